// The frame the seven detail panels `DB_object0` .. `DB_object6` share: how
// a panel opens on a map object (the selection marker, the fill, its place,
// the fade in), where it is placed (its default corner the first time, then
// where the player dragged it, clamped to the play area), how it closes and
// is released, and the weak link to the object it shows: an object that
// leaves the map while its panel is open closes the panel on the next frame,
// and nothing the panel does reaches a freed object.
//
// The game object opens and closes the panels (`DB_object0_active` ..
// `DB_object6_active`); a panel never opens itself.
#pragma once

#include <memory>
#include <string>

#include "screens/hud/ui_kit.h"

namespace pq {

class MapObject;

// A link to a map object that knows when the object is gone: freed, or
// released from the map and the game (a demolished building, a fired
// janitor, a destroyed plant, a guest that left).
class ObjectLink {
 public:
  void set(MapObject* ob);
  void reset();
  MapObject* get() const;
  template <class T>
  T* as() const {
    return dynamic_cast<T*>(get());
  }

 private:
  MapObject* ob_ = nullptr;
  std::weak_ptr<const void> life_;
};

// Whether a live map object has been released from the map and the game.
bool releasedFromMap(const MapObject& ob);

// Texts shown on the panels: a number as the game shows it ("12", "12.5"),
// and "$" followed by it.
std::string numText(double v);
std::string dollars(double v);

// Enables a button or part of a panel (alpha 1, clickable) or dims it
// (alpha `dim`, not clickable).
void setPartEnabled(DisplayObject* part, bool on, double dim = 0.35);
// Star i of `star1`..`star3` under `parent` is shown when i <= level.
void showStars(DisplayObject& parent, uint32_t level);

class DetailPanel : public PanelClip<DetailPanelApi> {
 public:
  // `right` and `bottom`: the first placement puts the panel's right edge
  // at x `right` and its lower edge at y `bottom`.
  DetailPanel(const std::string& instanceName, const ClipKind& art, double right, double bottom);

  void init(Application& m, bool flag = false) override;
  void selecting(MapObject* ob, bool docked = false) override;
  void closing() override;
  void removingAll() override;
  bool select() const override { return select_; }
  MapObject* selectedObject() const override { return shown_.get(); }

  // The default corner the first time, then the clamp to the play area.
  virtual void positioning();
  // Drops the shown object, taking its selection marker and tint off while
  // it is still on the map.
  void removeSelectObject();

  double posingx = 0, posingy = 0;

  // Children by instance name (null when the panel has none).
  TextField* textNamed(const std::string& n) const;
  Clip* clipNamed(const std::string& n) const;
  Button* buttonNamed(const std::string& n) const;

 protected:
  // The kind of object the panel shows.
  virtual bool shows(MapObject& ob) const = 0;
  // Step 3 of the opening: the panel's own fill.
  virtual void fillPanel(MapObject& ob) = 0;
  // Closes through the game object (`DB_objectN_active(false)`).
  virtual void closeByGame() = 0;
  // The placing of the opening (the guest panel docks).
  virtual void place(bool docked) {
    (void)docked;
    positioning();
  }
  void resting() override { closing(); }
  void advanceFrame() override;
  // The building panels' close: the sound, the game's close, the guide's
  // text box back while the tutorial runs.
  void closeBuildingPanel();

  // Children: a text that ignores the mouse, a picture clip that ignores it
  // at its first frame, and a shape that does.
  TextField* text(const std::string& n, const TextStyle& st, double x, double y, double w, double h);
  Clip* picture(const ClipKind& kind, const std::string& n, double x, double y, double scale = 1);
  void addStars(double x0, double y, double step, double r);
  // The title `title_t` on the plate of a panel w wide and its `btn_close`.
  void addTitleAndClose(double w, double size = 14);
  // Goes to the labelled frame when the picture has it.
  static void showFrame(Clip* c, const std::string& label);

  bool select_ = false;
  ObjectLink shown_;
  double right_, bottom_;
};

// Installs the seven panels on the game object in place of its stand-ins.
void installDetailPanels(Application& app);

}  // namespace pq
