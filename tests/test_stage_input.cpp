/*
 * Feeds a Stage made-up pointer, key and text input and compares what the listeners log, word for
 * word and in order, with an expected string. Input is only queued at first and takes effect when
 * step() runs, so a test queues, steps and then looks at the log or the objects. The hovered
 * chain, the pressed object, a running drag and the focus carry over from step to step, so many
 * checks build on the state left by the one before them.
 */
#include <gtest/gtest.h>

#include <string>

#include "display_fixture.h"
#include "platform/clip.h"
#include "platform/stage.h"
#include "platform/text.h"
#include "platform/tween.h"

using namespace pq;
using pq::testing::Box;
using pq::testing::makeBox;

namespace {

RawInput mouse(RawInput::Type t, double x, double y) {
  RawInput in{};
  in.type = t;
  in.x = x;
  in.y = y;
  return in;
}

RawInput key(RawInput::Type t, int code) {
  RawInput in{};
  in.type = t;
  in.key = code;
  return in;
}

const char* typeName(MouseEventType t) {
  switch (t) {
    case MouseEventType::Down: return "down";
    case MouseEventType::Up: return "up";
    case MouseEventType::Click: return "click";
    case MouseEventType::Over: return "over";
    case MouseEventType::Out: return "out";
    case MouseEventType::Move: return "move";
    case MouseEventType::RightClick: return "right";
  }
  return "?";
}

// Logs "name:type" for every mouse event an object's own handlers get.
void logEvents(DisplayObject& o, std::string& log) {
  // Move is left out, so a pointer that moves without entering or leaving an object logs nothing;
  // the hover test expects an empty string for that.
  for (auto t : {MouseEventType::Down, MouseEventType::Up, MouseEventType::Click, MouseEventType::Over,
                 MouseEventType::Out, MouseEventType::RightClick})
    o.addMouseListener(t, [&log, &o](MouseEvent& e) {
      log += o.name + ":" + typeName(e.type);
      // The target is added only when it is another object: a press on the button logs
      // "button:down " there and "panel:down<button " on the panel, which tells bubbled events
      // from direct ones.
      if (e.target != &o) log += "<" + (e.target ? e.target->name : std::string("?"));
      log += " ";
    });
}

// stage { panel (0,0 100x100) { button (10,10 30x30) } }, other (200,0 50x50)
struct Scene {
  Stage stage;
  std::shared_ptr<Box> panel = makeBox("panel", 0, 0, 100, 100);
  std::shared_ptr<Box> button = makeBox("button", 10, 10, 30, 30);
  std::shared_ptr<Box> other = makeBox("other", 200, 0, 50, 50);
  std::string log;
  Scene() {
    stage.addChild(panel);
    panel->addChild(button);
    stage.addChild(other);
    for (DisplayObject* o : {static_cast<DisplayObject*>(panel.get()), static_cast<DisplayObject*>(button.get()),
                             static_cast<DisplayObject*>(other.get())})
      logEvents(*o, log);
  }
  // Clearing first limits the result to the events of this one step, which takes all the inputs in
  // the order given. An empty list still steps, to show what changes under a still pointer.
  std::string run(std::initializer_list<RawInput> inputs) {
    log.clear();
    for (auto& in : inputs) stage.queueInput(in);
    stage.step();
    return log;
  }
};

}  // namespace

TEST(StageStep, PhasesRunInOrder) {
  Stage stage;
  std::string log;
  auto box = makeBox("box", 0, 0, 10, 10);
  box->onMove([&](MouseEvent&) { log += "input "; });
  stage.addChild(box);
  ClipKind kind("Logger", 2);
  kind.script(1, [&](Clip&) { log += "timeline "; });
  auto clip = makeClip(kind);
  box->addChild(clip);
  double v = 0;
  TweenOptions o;
  o.onUpdate = [&] { log += "tween "; };
  tweens().to(&v, 1, {{&v, 1}}, o);
  stage.addFrameHandler(&log, [&] { log += "handler"; });

  stage.queueInput(mouse(RawInput::MouseMove, 5, 5));
  EXPECT_EQ(stage.frameCount(), 0u);
  stage.step();
  EXPECT_EQ(log, "input timeline tween handler");
  EXPECT_EQ(stage.frameCount(), 1u);
  // The tween writes to v and its callback to log, both locals of this test, so it is ended before
  // they go.
  tweens().killAll();
}

TEST(StageStep, FrameHandlersAddedOrRemovedDuringAStep) {
  Stage stage;
  std::string log;
  // The values are not used; the four addresses serve as distinct owners to add and remove
  // handlers by.
  int a, b, c, d;
  stage.addFrameHandler(&a, [&] {
    log += "a";
    // Removal works at once: a runs before b, so b is skipped in this same step. The handler added
    // for d waits for the next step, hence "ac" and not "acd".
    stage.removeFrameHandler(&b);
    stage.addFrameHandler(&d, [&] { log += "d"; });
  });
  stage.addFrameHandler(&b, [&] { log += "b"; });
  stage.addFrameHandler(&c, [&] {
    log += "c";
    stage.removeFrameHandler(&c);  // itself
  });
  stage.step();
  EXPECT_EQ(log, "ac");
  EXPECT_FALSE(stage.hasFrameHandler(&b));
  EXPECT_TRUE(stage.hasFrameHandler(&d));
  log.clear();
  stage.step();
  EXPECT_EQ(log, "a");  // a replaced d with a fresh one, which waits a step

  // Adding again for an owner replaces its handler.
  stage.removeFrameHandler(&a);
  stage.addFrameHandler(&d, [&] { log += "D"; });
  log.clear();
  stage.step();
  EXPECT_EQ(log, "D");
}

TEST(StageMouse, DownBubblesUntilStoppedAndStageHandlersSeeEverything) {
  Scene s;
  s.stage.addStageMouseHandler(&s, [&](MouseEvent& e) {
    s.log += std::string("stage:") + typeName(e.type) + "<" + (e.target ? e.target->name : "?") + " ";
  });
  // The pointer had no place before, so the press first brings the over events, outer object
  // first. Over does not bubble: the panel logs nothing for the button's. Down does, and the stage
  // handler comes last each time.
  EXPECT_EQ(s.run({mouse(RawInput::MouseDown, 15, 15)}),
            "panel:over stage:over<panel button:over stage:over<button "
            "button:down panel:down<button stage:down<button ");

  // This stops the climb to the panel only: the button's own logging listener and the stage
  // handler still get the event.
  s.button->onDown([](MouseEvent& e) { e.stopPropagation(); });
  EXPECT_EQ(s.run({mouse(RawInput::MouseUp, 15, 15), mouse(RawInput::MouseDown, 15, 15)}),
            "button:up panel:up<button stage:up<button button:click panel:click<button stage:click<button "
            "button:down stage:down<button ");

  // Pressed and released on nothing: the stage itself is the target.
  EXPECT_EQ(s.run({mouse(RawInput::MouseUp, 15, 15), mouse(RawInput::MouseDown, 400, 400),
                   mouse(RawInput::MouseUp, 400, 400)}),
            "button:up panel:up<button stage:up<button button:click panel:click<button stage:click<button "
            "button:out stage:out<button panel:out stage:out<panel "
            "stage:down<stage stage:up<stage stage:click<stage ");
}

TEST(StageMouse, ClickOnlyWhenReleasedOverThePressedObject) {
  struct Case {
    const char* what;
    double downX, downY, upX, upY;
    const char* clicks;
  };
  // A click needs the release to be over the pressed object or something inside it, and its target
  // is the pressed object. Pressing the panel at 80,80 and releasing at 15,15, over the button,
  // logs "panel:click " without "<button"; the other way round gives no click.
  const Case cases[] = {
      {"same object", 15, 15, 20, 20, "button:click panel:click<button "},
      {"released on a sibling", 15, 15, 210, 10, ""},
      {"pressed parent, released on its child", 80, 80, 15, 15, "panel:click "},
      {"pressed child, released on its parent", 15, 15, 80, 80, ""},
  };
  for (const Case& c : cases) {
    Scene s;
    s.run({mouse(RawInput::MouseDown, c.downX, c.downY)});
    std::string log = s.run({mouse(RawInput::MouseUp, c.upX, c.upY)});
    std::string clicks;
    for (size_t p = log.find(":click"); p != std::string::npos; p = log.find(":click", p + 1)) {
      // Cuts out the whole word around ":click", with its trailing space. In "button:up
      // button:click " the match is at 16, the space before it at 9, so b is 10; the next space is
      // at 22, which gives 13 characters, "button:click ".
      size_t b = log.rfind(' ', p);
      b = b == std::string::npos ? 0 : b + 1;
      clicks += log.substr(b, log.find(' ', p) - b + 1);
    }
    EXPECT_EQ(clicks, c.clicks) << c.what;
  }
}

TEST(StageMouse, HandlersMayRemoveTheTargetMidEvent) {
  Scene s;
  s.button->onUp([](MouseEvent& e) { e.currentTarget->removeFromParent(); });
  s.button->onClick([&](MouseEvent&) { s.log += "clicked-off-stage "; });
  s.run({mouse(RawInput::MouseDown, 15, 15)});
  // Kept only as an address to look up: the object is gone after the Up handler, and -1 below
  // means no such child.
  DisplayObject* raw = s.button.get();
  s.button.reset();  // the stage holds the last reference until the Up handler drops it
  std::string log = s.run({mouse(RawInput::MouseUp, 15, 15)});
  EXPECT_EQ(log.find("clicked-off-stage"), std::string::npos);
  EXPECT_EQ(s.panel->getChildIndex(raw), -1);
  // The next events go where the pointer is now.
  EXPECT_EQ(s.run({mouse(RawInput::MouseDown, 15, 15)}), "panel:down ");
}

TEST(StageMouse, OverAndOutFollowTheHoveredChain) {
  Scene s;
  s.button->buttonMode = true;
  EXPECT_EQ(s.run({mouse(RawInput::MouseMove, 80, 80)}), "panel:over ");
  EXPECT_FALSE(s.stage.handCursor());
  EXPECT_EQ(s.run({mouse(RawInput::MouseMove, 15, 15)}), "button:over ");
  EXPECT_TRUE(s.stage.handCursor());
  EXPECT_EQ(s.run({mouse(RawInput::MouseMove, 20, 20)}), "");
  // Only the difference between the old and the new chain is reported. Entering the button above
  // gave no "panel:out", since the panel stayed in the chain; here the whole chain is left, inner
  // object first.
  EXPECT_EQ(s.run({mouse(RawInput::MouseMove, 210, 10)}), "button:out panel:out other:over ");
  EXPECT_EQ(s.run({mouse(RawInput::MouseMove, 15, 15)}), "other:out panel:over button:over ");
  EXPECT_EQ(s.run({mouse(RawInput::MouseMove, 500, 10)}), "button:out panel:out ");
  EXPECT_FALSE(s.stage.handCursor());

  // mouseChildren off: the panel is the one hovered over its child.
  s.panel->mouseChildren = false;
  EXPECT_EQ(s.run({mouse(RawInput::MouseMove, 15, 15)}), "panel:over ");

  // Under a still pointer, objects that move away or come along are noticed
  // on the next step.
  s.panel->mouseChildren = true;
  EXPECT_EQ(s.run({}), "button:over ");
  s.panel->x = 300;
  EXPECT_EQ(s.run({}), "button:out panel:out ");
  s.other->x = 0;
  EXPECT_EQ(s.run({}), "other:over ");
}

TEST(StageDrag, FollowsThePointerInParentUnitsWithinBounds) {
  Stage stage;
  auto parent = makeSprite("parent");
  parent->x = 100;
  parent->scaleX = parent->scaleY = 2;
  auto knob = makeBox("knob", 10, 10, 4, 4);
  parent->addChild(knob);
  stage.addChild(parent);
  auto at = [&](double x, double y) {
    stage.queueInput(mouse(RawInput::MouseMove, x, y));
    stage.step();
    return Point{knob->x, knob->y};
  };
  at(130, 30);  // parent (15, 15): 5, 5 from the knob's origin
  // With false the knob keeps its distance from the pointer. The pointer at 130,30 is (130 - 100)
  // / 2 = 15 and 30 / 2 = 15 in the parent's units, 5 from the knob's 10,10, so starting the drag
  // does not move it.
  knob->startDrag(false, Rect{0, 0, 50, 20});
  EXPECT_EQ((Point{knob->x, knob->y}), (Point{10, 10}));
  EXPECT_EQ(at(150, 40), (Point{20, 15}));
  // Unbounded, this would be (400 - 100) / 2 - 5 = 145 and 400 / 2 - 5 = 195. The bounds hold the
  // knob's origin, not its far edge, so it stops at exactly 50,20.
  EXPECT_EQ(at(400, 400), (Point{50, 20}));
  EXPECT_EQ(at(0, 0), (Point{0, 0}));
  knob->stopDrag();
  EXPECT_EQ(at(150, 40), (Point{0, 0}));

  knob->startDrag(true);  // its origin at the pointer, no bounds
  // With true the knob jumps at once, without a step, to the last pointer position: 150,40 is
  // 25,20 in the parent's units.
  EXPECT_EQ((Point{knob->x, knob->y}), (Point{25, 20}));
  EXPECT_EQ(at(300, 100), (Point{100, 50}));
  // Ends the running drag without naming an object; otherwise the move to 0,0 would take the knob
  // to -50,0.
  stage.endDrag(nullptr);
  EXPECT_EQ(at(0, 0), (Point{100, 50}));
}

TEST(StageKeys, KeysGoToStageHandlersAndRightClickToTheMenu) {
  Stage stage;
  std::string log;
  int a, b;
  stage.addKeyHandler(&a, [&](const KeyEvent& k) {
    log += std::string("a") + (k.down ? "v" : "^") + std::to_string(k.keyCode) + " ";
    // The first key-up removes b while that same event is being handed out. As a comes first, b
    // never logs a "^", not even for the left arrow.
    if (!k.down) stage.removeKeyHandler(&b);
  });
  stage.addKeyHandler(&b, [&](const KeyEvent& k) { log += std::string("b") + (k.down ? "v" : "^") + " "; });
  stage.queueInput(key(RawInput::KeyDown, KEY_LEFT));
  stage.queueInput(key(RawInput::KeyDown, 'A'));
  stage.step();
  EXPECT_TRUE(stage.isKeyDown(KEY_LEFT));
  EXPECT_TRUE(stage.isKeyDown('A'));
  stage.queueInput(key(RawInput::KeyUp, KEY_LEFT));
  stage.queueInput(key(RawInput::KeyUp, 'A'));
  stage.step();
  EXPECT_FALSE(stage.isKeyDown(KEY_LEFT));
  EXPECT_EQ(log, "av37 bv av65 bv a^37 a^65 ");

  // Without a focused field typed text goes nowhere.
  RawInput text{};
  text.type = RawInput::Text;
  text.text = "x";
  stage.queueInput(text);
  stage.step();
  EXPECT_EQ(stage.focus(), nullptr);

  double menuX = -1;
  stage.onContextMenu = [&](double x, double) { menuX = x; };
  auto box = makeBox("box", 0, 0, 10, 10);
  stage.addChild(box);
  bool right = false;
  box->addMouseListener(MouseEventType::RightClick, [&](MouseEvent&) { right = true; });
  stage.queueInput(mouse(RawInput::RightDown, 5, 5));
  stage.step();
  EXPECT_TRUE(right);
  EXPECT_EQ(menuX, 5);
}

TEST(StageFocus, TypingGoesToTheFocusedInputField) {
  Stage stage;
  auto field = makeText(TextStyle{}, 100, 20);
  field->x = field->y = 10;
  field->input = true;
  field->restrict = "A-Za-z ";
  field->maxChars = 6;
  int enters = 0;
  field->onEnter = [&] { ++enters; };
  auto label = makeText(TextStyle{}, 100, 20, "label");  // not an input field
  label->y = 100;
  auto box = makeBox("box", 300, 300, 50, 50);
  stage.addChild(field);
  stage.addChild(label);
  stage.addChild(box);
  std::string keys;
  stage.addKeyHandler(&keys, [&](const KeyEvent& k) {
    if (k.down) keys += keyName(k.keyCode) + " ";
  });
  auto type = [&](const std::string& t) {
    RawInput in{};
    in.type = RawInput::Text;
    in.text = t;
    stage.queueInput(in);
  };
  // Sends key codes only. Characters arrive as separate Text inputs, so press('Q') reaches the key
  // handler but puts no letter in the field.
  auto press = [&](int code) {
    stage.queueInput(key(RawInput::KeyDown, code));
    stage.queueInput(key(RawInput::KeyUp, code));
  };

  stage.queueInput(mouse(RawInput::MouseDown, 20, 20));
  stage.queueInput(mouse(RawInput::MouseUp, 20, 20));
  type("Ab1c!");  // filtered
  stage.step();
  ASSERT_EQ(stage.focus(), field.get());
  EXPECT_TRUE(field->focused());
  EXPECT_EQ(field->text(), "Abc");

  // The caret stands after "Abc". Two steps left put it behind the A, so "x" gives "Axbc"; Home
  // and "Z" give "ZAxbc"; at the end only "d" still fits within maxChars.
  press(KEY_LEFT);
  press(KEY_LEFT);
  type("x");
  press(KEY_HOME);
  type("Z");
  press(KEY_END);
  type("defg");  // only room for one more
  stage.step();
  EXPECT_EQ(field->text(), "ZAxbcd");
  // Backspace takes the "d" before the caret, and Delete after Home takes the "Z" behind it, which
  // leaves "Axbc".
  press(KEY_BACKSPACE);
  press(KEY_HOME);
  press(KEY_DELETE);
  press('Q');  // not an editing key: the game sees it
  press(KEY_RETURN);
  stage.step();
  EXPECT_EQ(field->text(), "Axbc");
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(keys, "Q ");  // editing keys and the handled Return stay with the field

  // Pressing anything else takes the focus away; typing then goes nowhere.
  for (auto* elsewhere : {static_cast<DisplayObject*>(label.get()), static_cast<DisplayObject*>(box.get())}) {
    field->setFocus();
    ASSERT_TRUE(field->focused());
    Point p = elsewhere->localToGlobal({5, 5});
    stage.queueInput(mouse(RawInput::MouseDown, p.x, p.y));
    // "zz" passes the restrict pattern and would just fit, 4 + 2 = 6 characters, so unchanged text
    // proves the focus was lost and not that the letters were filtered.
    type("zz");
    press(KEY_RETURN);
    stage.step();
    EXPECT_EQ(stage.focus(), nullptr);
    EXPECT_EQ(field->text(), "Axbc");
  }
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(keys, "Q Return Return ");

  // A focused field taken off the stage loses the focus.
  field->setFocus();
  field->removeFromParent();
  EXPECT_EQ(stage.focus(), nullptr);
}
