// A simple sunny scene until the game itself is wired in.
#include "app/start.h"

#include "platform/display.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/text.h"

namespace pq {

void startGame(Stage& stage, const RunOptions&) {
  auto scene = std::make_shared<Shape>([](Painter& p) {
    // Sky, sea and beach.
    p.rect(0, 0, STAGE_W, STAGE_H);
    p.fillLinear({0, 0}, {0, 300}, {{0, 0x7FD8E6}, {1, 0xBFE3F2}});
    p.rect(0, 250, STAGE_W, 110);
    p.fillLinear({0, 250}, {0, 360}, {{0, 0x3FB7D9}, {1, 0x7FD8E6}});
    p.moveTo(0, 330);
    p.curveTo(200, 300, 420, 350, STAGE_W, 320);
    p.lineTo(STAGE_W, STAGE_H);
    p.lineTo(0, STAGE_H);
    p.closePath();
    p.fill(0xF2D9A0);
    // Sun.
    p.circle(520, 90, 70);
    p.fillRadial({520, 90}, 70, {{0, 0xFFF3B0, 0.9}, {1, 0xFFD27A, 0}});
    p.circle(520, 90, 36);
    p.fill(0xFFD27A);
    // A palm.
    p.moveTo(130, 420);
    p.curveTo(140, 360, 150, 300, 175, 250);
    p.lineTo(185, 254);
    p.curveTo(162, 300, 154, 360, 148, 420);
    p.closePath();
    p.fill(0x9A6B3F);
    p.stroke(shade(0x9A6B3F, -0.3), 1.5);
    // Fronds drooping from the crown.
    for (double angle : {-170.0, -135.0, -100.0, -65.0, -30.0, 5.0}) {
      p.save();
      p.translate(180, 252);
      p.rotate(angle);
      p.moveTo(0, 0);
      p.quadTo(45, -22, 88, 14);
      p.quadTo(42, -4, 0, 0);
      p.fill(angle < -90 ? 0x5AA83A : 0x4E9A2E);
      p.restore();
    }
    p.circle(180, 254, 7);
    p.fill(0x7A5530);
  });
  stage.addChild(scene);

  TextStyle title;
  title.size = 56;
  title.color = 0xFFF8E7;
  title.outlineWidth = 3;
  title.outlineColor = 0x7A5530;
  title.align = TextAlign::Center;
  auto name = makeText(title, STAGE_W, 80, "Palm Quay");
  name->y = 150;
  stage.addChild(name);
}

}  // namespace pq
