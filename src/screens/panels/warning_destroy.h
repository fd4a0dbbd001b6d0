// The destroy confirmation `warningDestroy`: the quick-destroy tool's click
// on a building opens it. It names the building and asks whether to
// demolish it (yes / no), or tells why it cannot be demolished now (OK).
// It sits on the detail panels' frame: placed at its default corner the
// first time, then where the player dragged it, clamped to the play area;
// it neither pauses nor resumes the game.
#pragma once

#include <memory>
#include <string>

#include "screens/hud/ui_kit.h"

namespace pq {

class Booth;

// The description block `desc`: the kind's picture `icon_booth` and the
// text `desc_t`; neither takes the mouse.
class DestroyDescription : public Sprite {
 public:
  DestroyDescription();
  void isi(const Booth& ob);
  void hiding() { visible = false; }
  Clip* icon_booth() const { return icon_.get(); }
  TextField* desc_t() const { return text_.get(); }

 private:
  ClipPtr icon_;
  TextPtr text_;
};

class WarningDestroy : public PanelClip<WarningDestroyApi> {
 public:
  WarningDestroy();

  void init(Application& m, bool flag = false) override;
  void selecting(MapObject* building) override;
  void closing() override;
  void removingAll() override;
  void positioning();
  void callCanDestroy();
  void callCannotDestroy();
  void acceptDestroy();
  void removeSelectObject();

  bool select = false;
  MapObject* selectedOb = nullptr;
  double posingx = 0, posingy = 0;
  DestroyDescription* desc() const { return desc_.get(); }

 protected:
  void setup() override;
  void resting() override { closing(); }
  void clicked(const std::string& n, DisplayObject& target) override;

 private:
  void showButtons(bool question);
  std::shared_ptr<DestroyDescription> desc_;
  // Whether the shown building is still on the map.
  std::weak_ptr<DisplayObject> alive_;
};

// Puts the confirmation on the game object (once) as its `warningDestroy`.
void installWarningDestroy(Application& app);

}  // namespace pq
