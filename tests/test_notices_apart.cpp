// The notices that share the top of the screen (banners, the star notice,
// the autosave toast, the quick-destroy notice, an achievement pop-up) keep
// apart: the banners and the pop-up stack below the quick-destroy notice,
// the star notice rests clear of the quick-destroy notice and the toast,
// and while it is up the banners and the pop-up wait hidden under it.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "pack/instance/notif.h"
#include "screens/hud/ui_kit.h"
#include "test_shop_fixture.h"

namespace pq::shoptest {
namespace {

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The notices on screen, by name, banners as "banner".
std::vector<std::pair<std::string, DisplayObject*>> noticesShown(Application& a) {
  std::vector<std::pair<std::string, DisplayObject*>> out;
  for (int i = 0; i < a.numChildren(); ++i) {
    DisplayObject* c = a.getChildAt(i);
    if (!c->visible || c->alpha <= 0) continue;
    if (dynamic_cast<Notif*>(c))
      out.push_back({"banner", c});
    else if (c->name == "uplevelD" || c->name == "quickdestroyNotif" || c->name == "autoSavedClip" ||
             c->name == "achievement")
      out.push_back({c->name, c});
  }
  return out;
}

void longBanners(Application& a) {
  a.createNotif(104);
  a.createNotif(2, false, Value(), "Facility", "JapanResto");
  a.createNotif(103, false, Value(), "15000");
  a.createNotif(7);
}

struct NoticeCase {
  const char* name;
  std::function<void(ShopGame&)> raise;
  std::vector<std::string> hidden;  // notices that wait unseen meanwhile
};

std::ostream& operator<<(std::ostream& os, const NoticeCase& c) { return os << c.name; }

const NoticeCase kCases[] = {
    {"QuickDestroyAndBanners",
     [](ShopGame& g) {
       g.app->quickdestroyNotif->showing();
       longBanners(*g.app);
     },
     {}},
    {"BannersThenQuickDestroy",
     [](ShopGame& g) {
       longBanners(*g.app);
       g.step(30);
       g.app->quickdestroyNotif->showing();
     },
     {}},
    {"QuickDestroyAndPopUp",
     [](ShopGame& g) {
       g.app->quickdestroyNotif->showing();
       g.app->progression->createAchievement("acv_credit");
     },
     {}},
    {"LongBannersThenPopUp",
     [](ShopGame& g) {
       longBanners(*g.app);
       g.step(10);
       g.app->progression->createAchievement("acv_credit");
     },
     {"achievement"}},
    {"PopUpThenLongBanners",
     [](ShopGame& g) {
       g.app->progression->createAchievement("acv_credit");
       g.step(10);
       longBanners(*g.app);
     },
     {}},
    {"StarAndBanners",
     [](ShopGame& g) {
       longBanners(*g.app);
       g.step(30);
       g.app->uplevelD->showing(3, g.app.get(), 0, 0);
     },
     {"banner"}},
    {"StarQuickDestroyAndToast",
     [](ShopGame& g) {
       g.app->quickdestroyNotif->showing();
       g.app->autoSavedClip->isi("DAY 3 AUTOSAVED");
       g.app->uplevelD->showing(3, g.app.get(), 0, 0);
     },
     {}},
    {"Everything",
     [](ShopGame& g) {
       longBanners(*g.app);
       g.app->quickdestroyNotif->showing();
       g.app->autoSavedClip->isi("DAY 3 AUTOSAVED");
       g.app->progression->createAchievement("acv_credit");
       g.step(10);
       g.app->uplevelD->showing(3, g.app.get(), 0, 0);
     },
     {"banner", "achievement"}},
};

class NoticesApart : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(NoticesApart, NoneHidesAnother) {
  const NoticeCase& c = GetParam();
  ShopGame g;
  g.play(2, 10000);
  c.raise(g);
  g.step(40);  // every one come in and at rest
  const auto shown = noticesShown(*g.app);
  for (const std::string& n : c.hidden)
    for (const auto& [name, o] : shown) EXPECT_NE(name, n) << n << " should wait unseen";
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      if (shown[i].first == "banner" && shown[j].first == "banner") continue;  // the queue's own slots
      EXPECT_FALSE(overlap(shown[i].second->boundsIn(nullptr), shown[j].second->boundsIn(nullptr)))
          << shown[i].first << " and " << shown[j].first << " overlap";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NoticesApart, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<NoticeCase>& i) { return std::string(i.param.name); });

// A banner held under the star notice comes back once it is closed, with
// the time it had left.
TEST(NoticesApart, ABannerHeldUnderTheStarNoticeComesBackAfterIt) {
  ShopGame g;
  g.play(2, 10000);
  g.app->createNotif(7);
  g.step(20);
  Notif* sleeping = nullptr;
  for (const auto& [name, o] : noticesShown(*g.app))
    if (auto* b = dynamic_cast<Notif*>(o); b && b->jenis == 7) sleeping = b;
  ASSERT_NE(sleeping, nullptr);
  const uint32_t left = sleeping->counter;
  g.app->uplevelD->showing(3, g.app.get(), 0, 0);
  g.step(300);
  EXPECT_FALSE(sleeping->visible);
  EXPECT_EQ(sleeping->counter, left) << "it counted its time unseen";
  dynamic_cast<ScreenClip*>(g.app->uplevelD.get())->clickChild("btn_ok");
  g.step(18);  // its closing
  EXPECT_TRUE(sleeping->visible) << "the banner did not come back";
  EXPECT_FALSE(sleeping->ending);
}

}  // namespace
}  // namespace pq::shoptest
