// The paged list frame on its own: the page table over source sizes and
// page sizes, a removal on the last page, and every opening starting on the
// default tab at page 1.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app_harness.h"
#include "pack/map/map_object.h"
#include "screens/panels/paged_list.h"

namespace pq {
namespace {

// An object a list can show: alive while the test holds it.
class Dummy : public Sprite, public MapObject {
 public:
  const std::string& objectName() const override { return name; }
};

// A two-tab list over sources the test fills.
class TestList : public PagedList {
 public:
  explicit TestList(int size) : PagedList("d_test", "TEST", size, {{"tab_a", "A", "a"}, {"tab_b", "B", "b"}}) {}
  Value a = Value::list(), b = Value::list();

 protected:
  void buildRows() override {
    for (int i = 0; i < pageSize(); ++i)
      addRow(std::make_shared<ListRow>("note_" + std::to_string(i + 1), 100, 20), 0, i * 22.0);
  }
  Value sourceOf(const std::string& jenis) const override { return jenis == "a" ? a : b; }
};

class Frame : public ::testing::Test {
 protected:
  void make(int size, int n, int m = 0) {
    list = std::make_shared<TestList>(size);
    h.app->addChild(list);
    list->init(*h.app);
    fill(list->a, n, objects);
    fill(list->b, m, others);
    list->opened();
    list->finishTweens();
  }
  static void fill(Value& src, int n, std::vector<std::shared_ptr<Dummy>>& keep) {
    for (int i = 0; i < n; ++i) {
      keep.push_back(std::make_shared<Dummy>());
      src.push(Value::record({{"ob", Value::link(keep.back().get())}}));
    }
  }
  int shown() const {
    int k = 0;
    for (ListRow* r : list->rows()) k += r->visible ? 1 : 0;
    return k;
  }
  apptest::TempFolder folder;
  apptest::Harness h{folder.path()};
  std::shared_ptr<TestList> list;
  std::vector<std::shared_ptr<Dummy>> objects, others;
};

struct PageCase {
  int n, size;
  const char* first;  // the counter on opening
  bool next;          // btn_next shown on page 1
  int firstRows;
  const char* last;   // the counter on the last page
  int lastRows;
};

std::ostream& operator<<(std::ostream& os, const PageCase& c) { return os << c.n << " at " << c.size; }

class PageTable : public Frame, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageTable, CounterArrowsAndRows) {
  const PageCase& c = GetParam();
  make(c.size, c.n);
  EXPECT_EQ(list->page_t->text(), c.first);
  EXPECT_FALSE(list->btn_prev->visible);
  EXPECT_EQ(list->btn_next->visible, c.next);
  EXPECT_EQ(shown(), c.firstRows);
  // To the last page: the arrows swap and the last page holds the rest.
  for (int i = 0; i < 5; ++i) list->clickChild("btn_next");
  EXPECT_EQ(list->page_t->text(), c.last);
  EXPECT_EQ(list->btn_prev->visible, c.next);
  EXPECT_FALSE(list->btn_next->visible);
  EXPECT_EQ(shown(), c.lastRows);
  if (c.lastRows > 0) {
    EXPECT_EQ(list->rows()[0]->target(), list->_reference[(list->_page - 1) * c.size]["ob"].as<MapObject>());
  }
}

const PageCase kPages[] = {
    {0, 6, "0/0", false, 0, "0/0", 0},
    {1, 6, "1/1", false, 1, "1/1", 1},
    {6, 6, "1/1", false, 6, "1/1", 6},
    {7, 6, "1/2", true, 6, "2/2", 1},
    {12, 6, "1/2", true, 6, "2/2", 6},
    {13, 6, "1/3", true, 6, "3/3", 1},
    {0, 8, "0/0", false, 0, "0/0", 0},
    {1, 8, "1/1", false, 1, "1/1", 1},
    {6, 8, "1/1", false, 6, "1/1", 6},
    {7, 8, "1/1", false, 7, "1/1", 7},
    {12, 8, "1/2", true, 8, "2/2", 4},
    {13, 8, "1/2", true, 8, "2/2", 5},
    {0, 12, "0/0", false, 0, "0/0", 0},
    {1, 12, "1/1", false, 1, "1/1", 1},
    {6, 12, "1/1", false, 6, "1/1", 6},
    {7, 12, "1/1", false, 7, "1/1", 7},
    {12, 12, "1/1", false, 12, "1/1", 12},
    {13, 12, "1/2", true, 12, "2/2", 1},
};

INSTANTIATE_TEST_SUITE_P(Lists, PageTable, ::testing::ValuesIn(kPages), [](const auto& info) {
  return "n" + std::to_string(info.param.n) + "_by" + std::to_string(info.param.size);
});

TEST_F(Frame, ARemovalOnTheLastPageStepsBackToAPageThatExists) {
  make(6, 13);
  list->clickChild("btn_next");
  list->clickChild("btn_next");
  ASSERT_EQ(list->page_t->text(), "3/3");
  // The one entry of page 3 goes: page 2 of 2.
  list->a.removeAt(12);
  list->catchData_update();
  EXPECT_EQ(list->page_t->text(), "2/2");
  EXPECT_EQ(shown(), 6);
  // Seven at once (a room with its janitors, say): the page never passes the last.
  for (int i = 0; i < 7; ++i) list->a.removeAt(0);
  list->catchData_update();
  EXPECT_EQ(list->page_t->text(), "1/1");
  EXPECT_EQ(shown(), 5);
  // An object gone without its entry leaving counts as no entry.
  objects[7].reset();  // the first entry left
  list->catchData_update();
  EXPECT_EQ(shown(), 4);
  list->a = Value::list();
  list->catchData();
  list->catchData_update();
  EXPECT_EQ(list->page_t->text(), "0/0");
  EXPECT_FALSE(list->btn_prev->visible || list->btn_next->visible);
}

TEST_F(Frame, EveryOpeningStartsOnTheDefaultTabAtPageOne) {
  make(6, 13, 9);
  Clip* a = list->tab("tab_a");
  Clip* b = list->tab("tab_b");
  EXPECT_EQ(list->_select, a);
  EXPECT_EQ(a->currentFrame(), 2);
  list->clickOn(*b);
  EXPECT_EQ(list->_jenis, "b");
  EXPECT_EQ(a->currentFrame(), 1);
  EXPECT_EQ(b->currentFrame(), 2);
  EXPECT_EQ(list->page_t->text(), "1/2");
  list->clickChild("btn_next");
  EXPECT_EQ(list->page_t->text(), "2/2");
  list->clickOn(*b);  // the selected tab: nothing
  EXPECT_EQ(list->page_t->text(), "2/2");
  list->clickChild("btn_close");
  EXPECT_FALSE(list->visible);
  EXPECT_EQ(list->_select, nullptr);
  list->opened();
  EXPECT_EQ(list->_select, a);
  EXPECT_EQ(a->currentFrame(), 2);
  EXPECT_EQ(b->currentFrame(), 1);
  EXPECT_EQ(list->page_t->text(), "1/3");
  // A tab switch starts at page 1 too.
  list->clickChild("btn_next");
  list->clickOn(*b);
  EXPECT_EQ(list->page_t->text(), "1/2");
}

TEST(Pages, SignedAndClampedAtBothEnds) {
  EXPECT_EQ(pages::count(0, 6), 0);
  EXPECT_EQ(pages::count(-3, 6), 0);
  EXPECT_EQ(pages::clamp(0, 3), 1);
  EXPECT_EQ(pages::clamp(5, 3), 3);
  EXPECT_EQ(pages::clamp(1, 0), 0);
  EXPECT_EQ(pages::rowsOn(0, 0, 0, 6), 0);
  EXPECT_EQ(pages::rowsOn(2, 2, 12, 6), 6);
  EXPECT_EQ(pages::rowsOn(4, 2, 12, 6), 0);
}

}  // namespace
}  // namespace pq
