/*
 * Opens the menu during play, moves the pointer onto its resume button and prints the button's
 * face one step later and again after five more.
 */
#include "hud_fixture.h"
#include "app/map_input.h"
namespace pq::hudtest {
TEST(ZzTmpHover, Probe) {
  HudGame g;
  useMapInput(*g.app);
  g.loadDay(3);
  // Gives up after 200 steps if playInput stays null.
  for (int i = 0; i < 200 && !g.app->playInput; ++i) g.step();
  g.step(40);
  g.press(g.nav3->btn_menu);
  g.step(10);
  auto* menu = screenNamed(*g.app, "menuD");
  auto* b = menu->child<Button>("btn_resume");
  Point p = centerOf(*b);
  g.stage.queueInput(titletest::raw(RawInput::MouseMove, p.x, p.y));
  g.step();
  printf("face after move %d\n", (int)b->face());
  g.step(5);
  printf("face after 5 %d\n", (int)b->face());
  // Prints -1 when there is no cursor object, otherwise 0 or 1.
  printf("cursor %p vis %d\n", (void*)g.app->mouseCursor.get(), g.app->mouseCursor ? (int)g.app->mouseCursor->visible : -1);
}
}
