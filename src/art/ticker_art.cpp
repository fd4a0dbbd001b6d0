#include "art/ticker_art.h"

#include <algorithm>
#include <cmath>

#include "art/palette.h"

namespace pq::art {

namespace {

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// 0 .. 1 of the part of the animation between a and b.
double phase(double t, double a, double b) { return clamp01((t - a) / (b - a)); }

// An ease out with a small overshoot past 1.
double backOut(double u) {
  const double s = 2.2;
  u -= 1;
  return u * u * ((s + 1) * u + s) + 1;
}

void sparkle(Painter& p, double x, double y, double size, Color c, double alpha) {
  p.polygon({{x, y - size}, {x + size * 0.28, y - size * 0.28}, {x + size, y}, {x + size * 0.28, y + size * 0.28},
             {x, y + size}, {x - size * 0.28, y + size * 0.28}, {x - size, y}, {x - size * 0.28, y - size * 0.28}});
  p.fill(c, alpha, true);
  p.stroke(shade(GOLD, -0.35), 0.7, alpha);
}

}  // namespace

void drawTickerCheck(Painter& p, double r, double t) {
  if (t < 0) return;
  const double pop = backOut(phase(t, 0, 0.22));
  const double stroke = phase(t, 0.12, 0.38);
  const double burst = phase(t, 0.28, 0.62);
  if (pop <= 0) return;

  // The sparkles fly out from behind the badge and fade.
  if (burst > 0 && burst < 1) {
    const double dist = r * (1.15 + 0.75 * burst), alpha = 1 - burst * burst;
    for (int i = 0; i < 8; ++i) {
      double a = (i * 45 + 22.5) * M_PI / 180;
      double size = (i % 2 ? 2.6 : 3.8) * (1 - 0.35 * burst);
      sparkle(p, std::cos(a) * dist, std::sin(a) * dist, size, i % 2 ? 0xFFF3B0 : GOLD, alpha);
    }
  }

  p.save();
  p.scale(pop, pop);
  // A soft shadow to the lower right, then the badge with its rim.
  p.circle(0.9, 1.3, r);
  p.fill(SHADOW, 0.3);
  p.circle(0, 0, r);
  p.fillRadial({-r * 0.35, -r * 0.45}, r * 1.6, {{0, 0xA6E685}, {0.55, GOOD}, {1, shade(GOOD, -0.2)}}, true);
  p.stroke(shade(GOOD, -0.45), 1.1);
  p.ellipse(-r * 0.2, -r * 0.48, r * 0.5, r * 0.24);
  p.fill(0xFFFFFF, 0.35);

  // The tick: the short stroke down, then the long one up.
  if (stroke > 0) {
    const Point a{-r * 0.48, -r * 0.02}, b{-r * 0.12, r * 0.36}, c{r * 0.52, -r * 0.38};
    const double first = 0.35;
    p.setRoundJoins(true);
    p.newPath();
    p.moveTo(a.x, a.y);
    if (stroke < first) {
      double u = stroke / first;
      p.lineTo(a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u);
    } else {
      double u = (stroke - first) / (1 - first);
      p.lineTo(b.x, b.y);
      p.lineTo(b.x + (c.x - b.x) * u, b.y + (c.y - b.y) * u);
    }
    const double w = std::max(1.8, r * 0.3);
    p.stroke(shade(GOOD, -0.5), w + 1.4, 0.5, true);
    p.stroke(0xFFFFFF, w);
  }
  p.restore();
}

}  // namespace pq::art
