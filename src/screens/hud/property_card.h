// The property card `propertyD`, which slides in from the right edge while
// the player places something (name, picture, price and, for tiles, whether
// guests can walk on it), with a back button that ends placing; and the
// quick-destroy notice `quickdestroyNotif`, shown while quick destroy is on.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/panels.h"
#include "platform/clip.h"
#include "platform/display.h"
#include "platform/text.h"
#include "screens/hud/ui_kit.h"

namespace pq {

class PropertyCard : public PanelClip<PropertyCardApi> {
 public:
  PropertyCard();
  static constexpr double SHOWN_X = 565, SHOWN_Y = 335, HIDDEN_X = 700;

  TextPtr title_t, price_t, desc_t;
  ClipPtr pic;      // one frame per placeable kind, chosen by label
  std::shared_ptr<Button> btn_back;

  void callDefault() override;
  void callOpen() override;
  void callClose() override;
  void fill(const std::string& title, const std::string& picLabel, const std::string& price,
            const std::string& desc) override;
  void wireBack(std::function<void()> onBack) override { onBack_ = std::move(onBack); }

 protected:
  void resting() override { callDefault(); }

 private:
  std::function<void()> onBack_;
};

class QuickDestroyNotice : public PanelClip<QuickDestroyNotifApi> {
 public:
  QuickDestroyNotice();
  void showing() override { visible = true; }
  void hiding() override { visible = false; }

 protected:
  void resting() override { hiding(); }
};

}  // namespace pq
