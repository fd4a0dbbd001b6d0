// The screen kit's contract: the tooltip's layout, the transition cover,
// the volume sliders with their drag, the modal dialog's open and close,
// the click and hover dispatch by instance name, and the disabled look.
#include "app_harness.h"
#include "platform/stage.h"
#include "screens/hud/title_flow.h"
#include "title_fixture.h"

namespace pq::titletest {
namespace {

// A game object on a stage with the kit's shared screens, no title art.
struct KitStage {
  apptest::TempFolder folder;
  Stage stage;
  std::shared_ptr<Application> app;
  std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
  KitStage() {
    Store::setFolder(folder.path());
    app = std::make_shared<Application>();
    app->sound = sound;
    stage.addChild(app);
  }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) stage.step();
  }
};

struct BalloonParts {
  DisplayObject *single, *line, *singleText, *firstText, *secondText, *frame, *part2, *part3;
};

BalloonParts partsOf(Tooltip& t, bool two) {
  BalloonParts b{};
  b.single = t.getChildByName("balon_single");
  b.line = t.getChildByName("balon_line");
  DisplayObject* body = two ? b.line : b.single;
  b.singleText = b.single->getChildByName("isi_t");
  b.firstText = b.line->getChildByName("isi_t");
  b.secondText = b.line->getChildByName("isi2_t");
  b.frame = body->getChildByName("parte");
  b.part2 = b.frame->getChildByName("part2");
  b.part3 = b.frame->getChildByName("part3");
  return b;
}

TEST(TitleKitTooltip, OneLineToTheRightWithItsFrameSized) {
  KitStage k;
  auto tip = std::make_shared<Tooltip>();
  addScreen(*k.app, tip, layer::TOOLTIP);
  tip->init(*k.app);
  EXPECT_FALSE(tip->visible);
  EXPECT_FALSE(tip->mouseEnabled);
  tip->isi("Build a cottage", true);
  BalloonParts b = partsOf(*tip, false);
  auto* text = static_cast<TextField*>(b.singleText);
  double w = text->textWidth();
  EXPECT_TRUE(tip->visible);
  EXPECT_TRUE(b.single->visible);
  EXPECT_FALSE(b.line->visible);
  EXPECT_DOUBLE_EQ(text->x, 8.5);
  EXPECT_DOUBLE_EQ(b.frame->x, 1.25);
  EXPECT_DOUBLE_EQ(b.frame->scaleX, 1);
  // The middle piece is 8 narrower than the text; the right cap overlaps it by 1.
  EXPECT_NEAR(b.part2->width(), w - 8, 1.5);
  EXPECT_NEAR(b.part3->x, b.part2->x + (w - 8) - 1, 1e-9);
  tip->hiding();
  EXPECT_FALSE(tip->visible);
}

TEST(TitleKitTooltip, TwoLinesToTheLeftWithMarkupOnlyInTheSecond) {
  KitStage k;
  auto tip = std::make_shared<Tooltip>();
  addScreen(*k.app, tip, layer::TOOLTIP);
  tip->init(*k.app);
  tip->isi("<b>Spa</b>\n<font color='#FF0000'>LOCKED</font>\nthird line", false);
  BalloonParts b = partsOf(*tip, true);
  auto* first = static_cast<TextField*>(b.firstText);
  auto* second = static_cast<TextField*>(b.secondText);
  EXPECT_FALSE(b.single->visible);
  EXPECT_TRUE(b.line->visible);
  EXPECT_EQ(first->text(), "<b>Spa</b>");  // shown as typed
  EXPECT_FALSE(first->isHtml());
  EXPECT_TRUE(second->isHtml());
  EXPECT_EQ(second->html(), "<font color='#FF0000'>LOCKED</font>");
  double w = std::max(first->textWidth(), second->textWidth());
  // Mirrored: the text's right edge ends 4.25 left of the origin.
  EXPECT_DOUBLE_EQ(b.frame->scaleX, -1);
  EXPECT_NEAR(first->x + w, -4.25, 1e-9);
  EXPECT_NEAR(second->x, first->x, 1e-9);
}

TEST(TitleKitCover, PlaysItsAnimationAndHidesOnFrameThirteen) {
  KitStage k;
  auto cover = std::make_shared<Cover>("tutup");
  addScreen(*k.app, cover, layer::COVER);
  EXPECT_FALSE(cover->visible);
  cover->showing();
  EXPECT_TRUE(cover->visible);
  EXPECT_EQ(cover->currentLabel(), "anim");
  int frames = 0;
  while (cover->visible && frames < 30) {
    k.step();
    ++frames;
  }
  EXPECT_FALSE(cover->visible);
  EXPECT_EQ(cover->currentFrame(), 1);
  EXPECT_EQ(frames, 12);
  // Shown again while playing: starts over from "anim".
  cover->showing();
  k.step(5);
  cover->showing();
  EXPECT_EQ(cover->currentFrame(), 2);
}

TEST(TitleKitWait, TwoTextsInARowLeaveTheLastAndTheBackdropHasNone) {
  WaitScreen wait;
  wait.showing2("build map");
  wait.showing2("initialize objects");
  EXPECT_EQ(wait.desc()->text(), "initialize objects");
  EXPECT_TRUE(wait.desc()->visible);
  wait.showing();
  EXPECT_FALSE(wait.desc()->visible);
  EXPECT_TRUE(wait.visible);
  wait.hiding();
  EXPECT_FALSE(wait.visible);
}

TEST(TitleKitSlider, TheHandleClampsAndSetsTheVolume) {
  KitStage k;
  struct Case {
    double handleX, volume, shownX;
  } cases[] = {{37, 0.5, 37}, {-20, 0, 0}, {200, 1, 74}, {18.5, 0.25, 18.5}};
  VolumeSlider music("music_volbar");
  music.init(*k.app, "music");
  for (auto& c : cases) {
    k.sound->clear();
    music.dragger()->x = c.handleX;
    music.settingDragBar();
    EXPECT_DOUBLE_EQ(music.dragger()->x, c.shownX);
    EXPECT_DOUBLE_EQ(music.htg, c.shownX / 74);
    ASSERT_EQ(k.sound->musicVolumes.size(), 1u);
    EXPECT_DOUBLE_EQ(k.sound->musicVolumes[0], c.volume);
    EXPECT_DOUBLE_EQ(k.app->musicVol, c.volume);
  }
  // Above 0 clears the mute flag; 0 leaves it as it was.
  k.app->isMuteAll = true;
  music.dragger()->x = 0;
  music.settingDragBar();
  EXPECT_TRUE(k.app->isMuteAll);
  music.dragger()->x = 10;
  music.settingDragBar();
  EXPECT_FALSE(k.app->isMuteAll);
  // The track follows the volume when it is read back.
  k.app->sfxVol = 0.25;
  VolumeSlider sound("sound_volbar");
  sound.init(*k.app, "sound");
  EXPECT_DOUBLE_EQ(sound.dragger()->x, 18.5);
}

TEST(TitleKitSlider, DraggingTheHandleWithThePointer) {
  TitleGame g;
  g.toTitle();
  g.click("btn_option");
  g.waitForMenuRest();
  VolumeSlider* bar = g.flow->optionD1->musicBar();
  Point knob = centerOf(*bar->dragger()->getChildAt(0));
  Point track = bar->localToGlobal({0, 0});
  g.stage.queueInput(raw(RawInput::MouseMove, knob.x, knob.y));
  g.stage.queueInput(raw(RawInput::MouseDown, knob.x, knob.y));
  g.step();
  ASSERT_EQ(g.flow->optionD1->musicBar(), bar);
  // Moving to the middle of the track sets half the volume.
  g.stage.queueInput(raw(RawInput::MouseMove, track.x + 37, knob.y));
  g.step();
  EXPECT_NEAR(g.app->musicVol, 0.5, 0.011);
  g.stage.queueInput(raw(RawInput::MouseUp, track.x + 37, knob.y));
  g.step();
  double after = g.app->musicVol;
  // Let go: later moves change nothing.
  g.stage.queueInput(raw(RawInput::MouseMove, track.x + 5, knob.y));
  g.step();
  EXPECT_EQ(g.app->musicVol, after);
}

TEST(TitleKitOptions, QualityButtonsAndTheTwoDefaults) {
  TitleGame g;
  g.toTitle();
  g.click("btn_option");
  g.waitForMenuRest();
  OptionsDialog& o = *g.flow->optionD1;
  EXPECT_FALSE(o.getChildByName("btn_high")->visible);
  EXPECT_TRUE(o.getChildByName("teks_high")->visible);
  g.click("btn_low", &o);
  EXPECT_EQ(g.app->isQuality, "low");
  EXPECT_EQ(g.sound->qualityChanges, 1);
  EXPECT_FALSE(o.getChildByName("btn_low")->visible);
  EXPECT_TRUE(o.getChildByName("btn_high")->visible);
  // The title defaults move the handles but apply nothing.
  g.app->musicVol = 0.2;
  g.app->isMuteAll = true;
  g.sound->clear();
  g.click("btn_default", &o);
  EXPECT_EQ(g.app->isQuality, "high");
  EXPECT_EQ(g.app->musicVol, 1);
  EXPECT_DOUBLE_EQ(o.musicBar()->dragger()->x, 74);
  EXPECT_TRUE(g.app->isMuteAll);
  EXPECT_TRUE(g.sound->musicVolumes.empty());
  EXPECT_TRUE(g.sound->sounds.empty());  // muted: "click3" is silent

  // The game screen's defaults apply at once and unmute.
  OptionsDialog& in = *g.flow->optionD;
  in.init(*g.app);
  in.opened();
  g.step(10);
  g.app->isMuteAll = true;
  g.sound->clear();
  in.clickChild("btn_default");
  EXPECT_FALSE(g.app->isMuteAll);
  EXPECT_EQ(g.sound->musicVolumes, std::vector<double>{1});
  EXPECT_EQ(g.sound->soundVolumes, std::vector<double>{1});
}

// A dialog that uses the kit's modal open and close.
class PopDialog : public ScreenClip {
 public:
  PopDialog() {
    name = "followD";
    addCloseButton(100, 0);
  }
  void opened() override { openModal(Form::Pop); }
  int fills = 0, clicks = 0;

 protected:
  void fill() override { ++fills; }
  void clicked(const std::string& n, DisplayObject&) override {
    ++clicks;
    if (n == "btn_close") closeModal();
  }
};

TEST(TitleKitModal, OpensPausedAndDimmedAndClosesOnceOnADoubleClick) {
  TitleGame g;
  g.toTitle();
  auto d = std::make_shared<PopDialog>();
  addScreen(*g.app, d, layer::DIALOGS);
  d->init(*g.app);
  d->x = 320;
  d->y = 240;
  g.app->navigator3 = std::make_shared<apptest::FakeNav3>();
  d->opened();
  EXPECT_TRUE(d->visible);
  EXPECT_EQ(d->scaleX, 0);
  EXPECT_TRUE(g.app->autoPaused);
  EXPECT_TRUE(g.flow->blackD->visible);
  EXPECT_EQ(d->fills, 1);
  g.step(15);
  EXPECT_DOUBLE_EQ(d->scaleX, 1);
  g.sound->clear();
  d->clickChild("btn_close");
  g.step(2);
  d->clickChild("btn_close");  // brings the first closing to its end
  EXPECT_FALSE(d->visible);
  EXPECT_FALSE(d->listeningClicks());
  EXPECT_FALSE(g.flow->blackD->visible);
  EXPECT_FALSE(g.app->autoPaused);
  EXPECT_EQ(std::count(g.sound->sounds.begin(), g.sound->sounds.end(), "click3"), 1);
  // Released: no listener and no game object any more.
  d->removingAll();
  EXPECT_TRUE(d->released());
  EXPECT_FALSE(d->hasMouseListener(MouseEventType::Click));
}

// Clicks and hovers by instance name, through buttons and unnamed parts.
class NamedClip : public ScreenClip {
 public:
  NamedClip() {
    addButton("btn_ok", "OK", 0, 0, 80, 30);
    auto row = std::make_shared<Sprite>();
    row->name = "row_3";
    auto part = std::make_shared<Shape>([](Painter& p) {
      p.rect(0, 0, 60, 20);
      p.fill(0x808080);
    });
    row->addChild(part);
    row->y = 50;
    addChild(row);
    listenClicks();
    listenHover();
  }
  std::vector<std::string> clicks, hovers;

 protected:
  void clicked(const std::string& n, DisplayObject&) override { clicks.push_back(n); }
  void hovered(const std::string& n, DisplayObject*) override { hovers.push_back(n); }
};

TEST(TitleKitDispatch, HandlersReadTheInstanceNames) {
  KitStage k;
  auto c = std::make_shared<NamedClip>();
  c->x = 100;
  c->y = 100;
  k.stage.addChild(c);
  auto click = [&](double x, double y) {
    k.stage.queueInput(raw(RawInput::MouseMove, x, y));
    k.stage.queueInput(raw(RawInput::MouseDown, x, y));
    k.stage.queueInput(raw(RawInput::MouseUp, x, y));
    k.step();
  };
  click(140, 114);  // on the button's label
  click(130, 160);  // on the row's unnamed part
  EXPECT_EQ(c->clicks, (std::vector<std::string>{"btn_ok", "row_3"}));
  k.stage.queueInput(raw(RawInput::MouseMove, 300, 300));
  k.step();
  EXPECT_EQ(c->hovers, (std::vector<std::string>{"btn_ok", "row_3", ""}));
  // A disabled button ignores the pointer at the alpha asked for.
  auto* ok = c->child<Button>("btn_ok");
  ok->setEnabled(false, 0.35);
  EXPECT_DOUBLE_EQ(ok->alpha, 0.35);
  click(140, 114);
  EXPECT_EQ(c->clicks.size(), 2u);
  ok->setEnabled(true);
  click(140, 114);
  EXPECT_EQ(c->clicks.size(), 3u);
}

// A centred dialog built from the kit: its background button and its panel.
class FramedDialog : public ScreenClip {
 public:
  FramedDialog() {
    centreDialog("framedD");
    addBackgroundButton();
    addDialogPanel(200, 120, "FRAMED", 120);
    listenClicks();
  }
  std::vector<std::string> clicks;

 protected:
  void clicked(const std::string& n, DisplayObject&) override { clicks.push_back(n); }
};

TEST(TitleKitDialog, TheBackgroundButtonTakesTheWholeStageAroundThePanel) {
  KitStage k;
  auto d = std::make_shared<FramedDialog>();
  k.stage.addChild(d);
  EXPECT_FALSE(d->visible);
  EXPECT_EQ(d->layer, layer::DIALOGS);
  d->visible = true;
  struct Point {
    double x, y;
    const char* name;
  };
  // The stage's corners and the panel's edges from both sides.
  const Point points[] = {{1, 1, "btn_bg"},     {639, 1, "btn_bg"},   {1, 479, "btn_bg"},
                          {639, 479, "btn_bg"}, {219, 240, "btn_bg"}, {221, 240, "panel"},
                          {320, 240, "panel"},  {320, 299, "panel"},  {320, 301, "btn_bg"}};
  for (const Point& pt : points) {
    SCOPED_TRACE(std::to_string(pt.x) + ", " + std::to_string(pt.y));
    d->clicks.clear();
    k.stage.queueInput(raw(RawInput::MouseMove, pt.x, pt.y));
    k.step();
    // Only the background shows the hand: the panel is no button.
    EXPECT_EQ(k.stage.handCursor(), std::string(pt.name) == "btn_bg");
    k.stage.queueInput(raw(RawInput::MouseDown, pt.x, pt.y));
    k.stage.queueInput(raw(RawInput::MouseUp, pt.x, pt.y));
    k.step();
    EXPECT_EQ(d->clicks, std::vector<std::string>{pt.name});
  }
}

}  // namespace
}  // namespace pq::titletest
