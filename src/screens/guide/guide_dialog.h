// The tutorial's dialog over the game screen: the mascot's text box, the
// pointer icons beside the tools, the puffs, the arrow, the pointer to the
// mission bar, its own dim layer and the skip button; and the one-off guide
// of the first janitor's room.
#pragma once

#include <string>

#include "platform/clip.h"

namespace pq {

class Application;
class TextField;

// The text box `Guide`: the mascot, the text, the next mark, the example
// picture.
class GuideBox : public Sprite {
 public:
  GuideBox();
  void init();
  // Sets the text; pops the box in when it is not shown, else moves it to
  // its resting point (`center`) or pops the text alone.
  void showing(const std::string& text, bool center = false);
  void moveToRight(bool stay = false);
  // On the right below the tutorial's cells, with the example picture to
  // its left: the room built there and the tiles to lay stay in sight.
  void moveBelowTheRoom();
  void defaultCenter();
  void hiding();
  void marcoAnime(const std::string& label, bool stopThere = false);
  void showExample(const std::string& label);
  void hideExample();

  bool ada = false;               // the box is shown
  Point centerP{310, 180};        // its resting point
  TextField* isi_t = nullptr;
  DisplayObject* btn_next = nullptr;
  Clip* marco = nullptr;
  Clip* contoh = nullptr;

 private:
  void exampleAbove();  // the example picture's place over the box
};

class GuideDialog : public Sprite {
 public:
  GuideDialog();
  ~GuideDialog() override;

  void init(Application& m);
  void showing(const std::string& step);
  void temporaryHide(bool on = true);
  void openingAll();
  void panahNav(const std::string& tool, bool intoDialog = false);
  void clickFunction(const std::string& targetName);
  void cannotClick(bool blocked = true);
  void hiding();
  void showBlack();
  void hideBlack();
  void hiding2();
  void hiding3();
  void hidingGuide();
  void hidingGuide3();
  void hideSementara(bool shown = false);
  void hideSementara2(bool shown = false);
  void removingAll();

  // The step's text (the resort's name in the first one).
  static std::string stepText(const std::string& step, const std::string& playerName);

  std::string spesifikasi;  // the step shown last
  bool canClick = false;
  bool tmpHide = false;
  bool skipped = false;     // the skip was taken: clicks are no longer heard
  Application* main = nullptr;

  GuideBox* Guide = nullptr;
  Clip* icon_clip[5] = {};
  Clip* asap[5] = {};
  Clip* panah = nullptr;
  Clip* mission = nullptr;
  DisplayObject* blackD = nullptr;
  DisplayObject* btn_skip = nullptr;

 private:
  void icon(int i, double x, double y, const std::string& label);
  void puff(int i, double x, double y);
  void closeBox(bool skip);
  bool listening_ = false;
};

// The one-off guide of the first janitor's room: a click anywhere closes it.
class GuideInGame : public Sprite {
 public:
  GuideInGame();
  void init(Application& m);
  void clicked();
  void removingAll();

  Application* main = nullptr;
  DisplayObject* Guide = nullptr;
  DisplayObject* clickAny = nullptr;
  DisplayObject* btn_bg = nullptr;

 private:
  bool listening_ = false;
};

}  // namespace pq
