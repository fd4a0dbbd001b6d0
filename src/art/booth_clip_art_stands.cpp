// The stands' vendors behind their carts, the gift shop's seller and her
// sale, and the ice-cream stand's shutter and pennant.
#include <cmath>

#include "art/booth_clip_art_parts.h"

namespace pq::art::inside {

namespace {

// A vendor who only shows or hides: standing, busy at the cart.
void vendorClip(const std::string& name, Uniform u, Point at, Side side, bool mirror, double cut,
                double cutAbove = -1e9) {
  Builder b(name);
  b.label("stand");
  InsideFrame f{staffPicture(u, StaffMove::Serve, 0, 16, side, mirror, cut, cutAbove), at};
  for (int k = 1; k < 16; ++k)
    f.more.push_back(staffPicture(u, StaffMove::Serve, k, 16, side, mirror, cut, cutAbove));
  f.hold = 3;
  b.add(f);
  b.cue(InsideCue::Stop);
  keep(b.finish());
}

}  // namespace

void buildStands() {
  // Behind the cart, toward the back corner: head and shoulders over it.
  vendorClip("employeeHotdog", Uniform::Vendor, pt(0.16, 0.84), Side::Front, true, -15.5);
  children("Hotdog", {{"employee", "employeeHotdog", ""}});
  // The taco cook in the stall under the sombrero's brim.
  vendorClip("employeeTaco", Uniform::Vendor, pt(0.36, 0.46), Side::Front, true, -12.4, -19.5);
  children("Taco", {{"employee", "employeeTaco", ""}});

  // The gift shop: "anim" (a sale) to frame 6, "anim2" (a wave) to 12.
  {
    Builder b("employeeGiftshop_309");
    const Point at = pt(0.4, 0.42);
    const double cut = -11.5;
    b.label("stand");
    b.add(staffPicture(Uniform::Gift, StaffMove::Stand, 0, 0, Side::Front, true, cut), at);
    b.cue(InsideCue::Stop);
    b.label("anim");
    for (int k = 0; k < 5; ++k) b.add(staffPicture(Uniform::Gift, StaffMove::Serve, k, 5, Side::Front, true, cut), at);
    b.cue(InsideCue::Stop);
    b.label("anim2");
    for (int k = 0; k < 6; ++k) b.add(staffPicture(Uniform::Gift, StaffMove::Wave, k, 6, Side::Front, true, cut), at);
    b.cue(InsideCue::StopOnStand);
    keep(b.finish());
  }
  children("Giftshop", {{"employee", "employeeGiftshop_309", ""}});

  // The ice-cream stand: the shutter over the tubs while closed, and a
  // pennant fluttering on the handle.
  {
    Builder b("tutupIcecream");
    b.add(picture("icecreamShutter", [](Painter& p) {
            const double i0 = 0.26, i1 = 0.73, j0 = 0.2, j1 = 0.8, z0 = 17, z1 = 21;
            isoBox(p, i0, j0, i1, j1, z0, z1, 0xF9C6D8);
            for (double j = j0 + 0.1; j < j1; j += 0.1) {
              Point a = bp(i1, j, z0 + 0.4), e = bp(i1, j, z1 - 0.4);
              p.newPath();
              p.moveTo(a.x, a.y);
              p.lineTo(e.x, e.y);
              p.stroke(WHITE, 1.2);
            }
            Point s = bp((i0 + i1) / 2, (j0 + j1) / 2, z1);
            TextStyle st;
            st.size = 5;
            st.color = 0xB8364E;
            st.align = TextAlign::Center;
            p.newPath();
            p.roundRect(s.x - 11, s.y - 4, 22, 7, 2);
            fillOutlined(p, WHITE, 0.5);
            p.text("CLOSED", s.x, s.y - 3.4, st);
          }),
          {});
    b.cue(InsideCue::Stop);
    keep(b.finish());
  }
  {
    Builder b("clipIcecream");
    const Point pole = pt(0.45, 0.04, 19);
    for (int k = 0; k < 24; ++k) {
      b.add(picture("icecreamPennant/" + std::to_string(k), [k, pole](Painter& p) {
              double w = std::sin(k * 2 * PI / 24);
              p.newPath();
              p.moveTo(pole.x, pole.y);
              p.lineTo(pole.x, pole.y - 11);
              p.stroke(0x6A6E74, 0.8);
              p.newPath();
              p.moveTo(pole.x, pole.y - 11);
              p.quadTo(pole.x - 4, pole.y - 10 + w * 1.2, pole.x - 8, pole.y - 9 + w * 0.6);
              p.lineTo(pole.x, pole.y - 7);
              p.closePath();
              fillOutlined(p, FLOWER_PINK, 0.4);
            }),
            {});
    }
    keep(b.finish());
  }
  children("Icecream", {{"tutup", "tutupIcecream", ""}, {"clip", "clipIcecream", ""}});
}

}  // namespace pq::art::inside
