// The drawing back-end through its public face: display lists drawn into
// bitmaps offscreen, text, and the bitmap operations.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <vector>

#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/contextmenu.h"
#include "platform/display.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/text.h"

using namespace pq;

namespace {

// Shifts the wanted byte down and masks off the rest: 0xFFC04040 with a shift of 16 gives 0xC0, or
// 192.
int chan(uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }
int A(uint32_t c) { return chan(c, 24); }
int R(uint32_t c) { return chan(c, 16); }
int G(uint32_t c) { return chan(c, 8); }
int B(uint32_t c) { return chan(c, 0); }

// Renders at 2 pixels a unit, as the window does by default.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The render scale is shared by all display objects, so the value found is kept and TearDown
    // puts it back for the tests that follow.
    oldScale_ = DisplayObject::renderScale();
    DisplayObject::setRenderScale(2);
  }
  void TearDown() override { DisplayObject::setRenderScale(oldScale_); }

  // The ink of a bitmap (pixels with alpha), in units.
  static Rect inkOf(const BitmapData& b) {
    // The box starts inside out, so the first inked pixel sets all four sides, and an x1 still at
    // -1 afterwards means that no pixel had ink.
    int x0 = b.pixelWidth(), y0 = b.pixelHeight(), x1 = -1, y1 = -1;
    for (int y = 0; y < b.pixelHeight(); ++y)
      for (int x = 0; x < b.pixelWidth(); ++x)
        if (b.pixels()[y * b.pixelWidth() + x] >> 24) {
          x0 = std::min(x0, x);
          y0 = std::min(y0, y);
          x1 = std::max(x1, x);
          y1 = std::max(y1, y);
        }
    if (x1 < 0) return {};
    double s = b.scale();
    // x1 and y1 are the last inked pixels, hence the + 1. At scale 2, pixels 200 to 219 give x =
    // 100 and w = 10.
    return {x0 / s, y0 / s, (x1 + 1 - x0) / s, (y1 + 1 - y0) / s};
  }

  double oldScale_ = 1;
};

const ClipKind& squaresKind() {
  // One static kind serves all callers, so the frames it has made are shared between calls, and
  // the reference stays valid for clips that outlive the call.
  static const ClipKind k = ClipKind("Squares", 3).art([](Painter& p, int frame) {
    if (frame == 3) return;  // draws nothing
    p.rect(0, 0, 10, 10);
    p.fill(frame == 1 ? 0xFF0000 : 0x0000FF);
  });
  return k;
}

}  // namespace

TEST_F(RenderTest, ClipFrameIsDrawnAtItsPlaceAndCached) {
  auto root = makeSprite();
  auto clip = makeClip(squaresKind());
  clip->x = 100;
  clip->y = 50;
  root->addChild(clip);

  BitmapData out(200, 100);
  out.drawObject(*root, Matrix{});
  // The square covers 100 up to but not including 110 across and 50 to 60 down, so 109.5 is still
  // red while 99.5 and 110 are clear.
  EXPECT_EQ(out.getPixel32(100, 50), 0xFFFF0000u);
  EXPECT_EQ(out.getPixel32(109.5, 59.5), 0xFFFF0000u);
  EXPECT_EQ(out.getPixel32(99.5, 55), 0u);
  EXPECT_EQ(out.getPixel32(110, 55), 0u);

  // The art is cut to its ink at the render scale, and made once.
  Content c = squaresKind().frameContent(1);
  ASSERT_NE(c.bitmap, nullptr);
  // Ten units at 2 pixels a unit make 20 pixels, with no margin round the ink.
  EXPECT_EQ(c.bitmap->pixelWidth(), 20);
  EXPECT_EQ(c.origin, (Point{0, 0}));
  // Comparing the pointers, not the pixels, shows that the second request gets the bitmap already
  // made.
  EXPECT_EQ(squaresKind().frameContent(1).bitmap, c.bitmap);
  EXPECT_EQ(squaresKind().frameBounds(1), (Rect{0, 0, 10, 10}));

  clip->gotoAndStop(2);
  // A new target for each frame, so that ink left by an earlier one can't be taken for this one's.
  BitmapData out2(200, 100);
  out2.drawObject(*root, Matrix{});
  EXPECT_EQ(out2.getPixel32(105, 55), 0xFF0000FFu);

  // A frame that draws nothing has an empty bitmap, never none.
  Content empty = squaresKind().frameContent(3);
  ASSERT_NE(empty.bitmap, nullptr);
  EXPECT_EQ(empty.bitmap->pixelWidth(), 0);
  clip->gotoAndStop(3);
  BitmapData out3(200, 100);
  out3.drawObject(*root, Matrix{});
  EXPECT_TRUE(inkOf(out3).empty());

  // drawFrame puts the same art through a translation.
  BitmapData direct(50, 50);
  direct.drawFrame(squaresKind(), 2, 20, 30);
  EXPECT_EQ(direct.getPixel32(25, 35), 0xFF0000FFu);
  EXPECT_EQ(inkOf(direct), (Rect{20, 30, 10, 10}));
}

TEST_F(RenderTest, TransformsAlphaAndVisibilityComeFromTheTree) {
  auto root = makeSprite();
  auto parent = makeSprite();
  parent->x = 20;
  parent->scaleX = 2;
  root->addChild(parent);
  auto box = std::make_shared<Shape>([](Painter& p) {
    p.rect(0, 0, 10, 10);
    p.fill(0xFFFFFF);
  });
  box->x = 5;
  parent->addChild(box);

  BitmapData out(100, 40);
  out.drawObject(*root, Matrix{});
  // Local x 5..15 through x2 and +20: 30..50.
  EXPECT_EQ(inkOf(out), (Rect{30, 0, 20, 10}));

  parent->alpha = 0.5;
  box->alpha = 0.5;
  BitmapData faded(100, 40);
  faded.drawObject(*root, Matrix{});
  // Alphas multiply down the tree: 0.5 * 0.5 = 0.25, and 0.25 * 255 is about 64.
  EXPECT_NEAR(A(faded.getPixel32(40, 5)), 64, 2);

  box->visible = false;
  BitmapData hidden(100, 40);
  hidden.drawObject(*root, Matrix{});
  EXPECT_TRUE(inkOf(hidden).empty());
}

TEST_F(RenderTest, ColourTransformsFollowTheFormula) {
  struct Case {
    const char* what;
    ColorTransform parent, child;
    uint32_t fill;  // ARGB of the shape
    uint32_t want;
  };
  // Red is halved, 0x80 to 0x40. Green is already full, so the added 0.2 is cut off at 0xFF. Blue
  // is multiplied away and then set to full by its offset.
  ColorTransform general;
  general.rMul = 0.5;
  general.gOff = 0.2;
  general.bMul = 0;
  general.bOff = 1;
  // Used under a parent that tints half to white, where the order shows. Red 0x33 is 0.2, halved
  // to 0.1, then 0.1 * 0.5 + 0.5 = 0.55, which is 0x8C. The other way round it would be (0.2 * 0.5
  // + 0.5) * 0.5 = 0.3.
  ColorTransform halfRed;
  halfRed.rMul = 0.5;
  const Case cases[] = {
      // r: 0x80/255 * 0.5 + 0.5 = 0.751 -> 192; g, b: 0.251 -> 64.
      {"tint", {}, ColorTransform::tint(0xFF0000, 0.5), 0xFF808080, 0xFFC04040},
      {"tint keeps alpha", {}, ColorTransform::tint(0x00FF00, 1), 0x80FF0000, 0x8000FF00},
      {"general mul and offset", {}, general, 0xFF80FF40, 0xFF40FFFF},
      // The child's transform first, then the parent's: (0.2 * 0.5) tinted half to white.
      {"concatenated", ColorTransform::tint(0xFFFFFF, 0.5), halfRed, 0xFF336666, 0xFF8CB3B3},
  };
  for (const auto& c : cases) {
    auto root = makeSprite();
    auto parent = makeSprite();
    parent->colorTransform = c.parent;
    root->addChild(parent);
    uint32_t fill = c.fill;
    auto shape = std::make_shared<Shape>([fill](Painter& p) {
      p.rect(0, 0, 8, 8);
      // The painter takes colour and opacity apart, so 0x80FF0000 is split into 0xFF0000 and 128 /
      // 255, about 0.502.
      p.fill(fill & 0xFFFFFF, (fill >> 24) / 255.0);
    });
    shape->colorTransform = c.child;
    parent->addChild(shape);
    BitmapData out(8, 8);
    out.drawObject(*root, Matrix{});
    uint32_t got = out.getPixel32(4, 4);
    // The margins allow for rounding to 8 bits, which costs more in the colours once they have
    // been scaled by a partial alpha and back.
    EXPECT_NEAR(A(got), A(c.want), 2) << c.what;
    EXPECT_NEAR(R(got), R(c.want), 3) << c.what;
    EXPECT_NEAR(G(got), G(c.want), 3) << c.what;
    EXPECT_NEAR(B(got), B(c.want), 3) << c.what;
    EXPECT_EQ(out.getPixel32(0, 0), got) << c.what << ": the whole shape is transformed";
  }
}

TEST_F(RenderTest, MarkedUpTextChangesColour) {
  TextStyle st;
  st.size = 30;
  auto field = makeText(st, 300, 40);
  field->setHtml("<font color=\"#FF0000\">HHHH</font><font color=\"#0000FF\">HHHH</font>");
  auto root = makeSprite();
  root->addChild(field);
  BitmapData out(300, 40);
  out.drawObject(*root, Matrix{});
  // All eight letters are the same, so the colour has to change at exactly half the text's width,
  // whatever font is used.
  double half = field->textWidth() / 2;
  int redLeft = 0, blueLeft = 0, redRight = 0, blueRight = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 300; ++x) {
      // The quarter unit keeps the sample off the pixel edges, which lie at whole and half units
      // at 2 pixels a unit.
      uint32_t c = out.getPixel32(x + 0.25, y + 0.25);
      // Soft glyph edges are skipped, since only nearly opaque pixels show the plain text colour.
      if (A(c) < 250) continue;
      bool red = R(c) > 200 && B(c) < 60, blue = B(c) > 200 && R(c) < 60;
      (x < half ? redLeft : redRight) += red;
      (x < half ? blueLeft : blueRight) += blue;
    }
  EXPECT_GT(redLeft, 50);
  EXPECT_GT(blueRight, 50);
  // No pixel of the wrong colour is tolerated on either side, so a change one letter early or late
  // fails.
  EXPECT_EQ(blueLeft, 0);
  EXPECT_EQ(redRight, 0);
  EXPECT_EQ(field->text(), "HHHHHHHH");
}

TEST_F(RenderTest, TextSitsInItsBoxByAlignmentWithAnOutline) {
  TextStyle st;
  st.size = 20;
  st.color = 0xFFFFFF;
  for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
    st.align = align;
    auto field = makeText(st, 200, 30, "Palm");
    auto root = makeSprite();
    root->addChild(field);
    BitmapData out(200, 30);
    out.drawObject(*root, Matrix{});
    Rect ink = inkOf(out);
    ASSERT_FALSE(ink.empty());
    if (align == TextAlign::Left) {
      EXPECT_LT(ink.x, 4);
    } else if (align == TextAlign::Center) {
      // The middle of a box 200 wide is 100. The margin covers the blank space that glyphs carry
      // at their sides.
      EXPECT_NEAR(ink.x + ink.w / 2, 100, 3);
    } else {
      EXPECT_GT(ink.right(), 196);
    }
  }

  // The outline shows as dark pixels just outside the white glyphs.
  st.align = TextAlign::Left;
  // The loop has left the alignment at Right, so it is reset above before the outline is added to
  // the same style.
  st.outlineWidth = 2;
  st.outlineColor = 0x000000;
  auto field = makeText(st, 200, 30, "l");
  auto root = makeSprite();
  root->addChild(field);
  BitmapData out(200, 30);
  out.drawObject(*root, Matrix{});
  int white = 0, dark = 0;
  for (int i = 0; i < out.pixelWidth() * out.pixelHeight(); ++i) {
    uint32_t p = out.pixels()[i];
    // The raw pixels are premultiplied, so their red can be compared directly only where alpha is
    // close to full.
    if (A(p) < 250) continue;
    if (R(p) > 240) ++white;
    if (R(p) < 20) ++dark;
  }
  EXPECT_GT(white, 20);
  // An outline 2 units wide round a letter as thin as "l" has to show at least half as many dark
  // pixels as there are white ones.
  EXPECT_GT(dark, white / 2);
}

TEST_F(RenderTest, AutoSizeAndWrapShapeTheBox) {
  TextStyle st;
  st.size = 14;
  auto field = makeText(st, 10, 10);
  // The box starts at 10 by 10, too small for the text, so matching widths below can come only
  // from the box following its text.
  field->autoSize = true;
  field->setText("A few words here");
  EXPECT_NEAR(field->boxWidth, field->textWidth(), 0.01);
  EXPECT_NEAR(field->width(), field->textWidth(), 0.01);
  double oneLine = field->textHeight();
  field->setText("A few words here\nand a second line");
  // Two lines need not be exactly twice the height of one, so 1.7 is enough to tell them apart.
  EXPECT_GT(field->textHeight(), oneLine * 1.7);

  auto wrapped = makeText(st, 60, 20);
  wrapped->wordWrap = true;
  wrapped->autoSize = true;
  wrapped->setText("one two three four five six");
  // With wrapping on, autoSize leaves the width as given and grows the height alone. More than 2.5
  // single lines means at least three.
  EXPECT_EQ(wrapped->boxWidth, 60);
  EXPECT_LE(wrapped->textWidth(), 60);
  EXPECT_GT(wrapped->boxHeight, oneLine * 2.5);
}

TEST_F(RenderTest, CaretBlinksInAFocusedInputField) {
  Stage stage;
  TextStyle st;
  st.size = 16;
  auto field = makeText(st, 100, 20);
  field->input = true;
  stage.addChild(field);
  Content idle = field->content();
  // Both no bitmap and a blank one count as showing nothing. The same holds for the hidden half of
  // the blink below.
  EXPECT_TRUE(idle.bitmap == nullptr || inkOf(*idle.bitmap).empty());

  field->setFocus();
  ASSERT_TRUE(field->focused());
  Content on = field->content();
  ASSERT_NE(on.bitmap, nullptr);
  Rect caret = inkOf(*on.bitmap);
  EXPECT_FALSE(caret.empty());
  // At 2 pixels a unit this allows a caret of up to 3 pixels across.
  EXPECT_LE(caret.w, 1.5);  // a thin line
  EXPECT_GT(caret.h, 10);

  // The blink is counted in frames, not in clock time, so advancing 15 of them by hand reaches the
  // hidden phase without waiting.
  for (int i = 0; i < 15; ++i) field->advanceFrame();
  Content off = field->content();
  EXPECT_TRUE(off.bitmap == nullptr || inkOf(*off.bitmap).empty());
  // Focus is given up while both the field and the stage still exist.
  stage.setFocus(nullptr);
}

TEST_F(RenderTest, LargeBitmapsDrawOnlyTheirVisiblePart) {
  // A map-sized bitmap far bigger than the stage, moved by a camera.
  auto map = std::make_shared<BitmapData>(2400, 1200, 0xFF3FB7D9);
  // A mark to find again: 1500 - 1200 = 300 and 800 - 600 = 200, so it should land at 300 to 310
  // by 200 to 210 on the screen.
  map->fillRect({1500, 800, 10, 10}, 0xFFFF0000);
  auto view = std::make_shared<Bitmap>(map);
  view->x = -1200;
  view->y = -600;
  Stage stage;
  stage.addChild(view);
  BitmapData screen(STAGE_W, STAGE_H);
  screen.drawObject(stage, Matrix{});
  EXPECT_EQ(screen.getPixel32(305, 205), 0xFFFF0000u);
  EXPECT_EQ(screen.getPixel32(10, 10), 0xFF3FB7D9u);
  // The far corner shows map point 1839, 1079, still well inside the bitmap, so the visible part
  // has to reach this far.
  EXPECT_EQ(screen.getPixel32(639, 479), 0xFF3FB7D9u);
}

TEST_F(RenderTest, StageScreenshotIsWritten) {
  Stage stage;
  auto sq = std::make_shared<Shape>([](Painter& p) {
    p.rect(10, 10, 20, 20);
    p.fill(0x00FF00);
  });
  stage.addChild(sq);
  auto path = std::filesystem::temp_directory_path() / "pq_render_stage.png";
  ASSERT_TRUE(renderStageToPng(stage, path.string(), 1));
  EXPECT_GT(std::filesystem::file_size(path), 100u);
  std::ifstream in(path, std::ios::binary);
  char sig[4] = {};
  in.read(sig, 4);
  // A PNG file starts with the byte 0x89 followed by the letters PNG, so the first byte is
  // skipped.
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  std::filesystem::remove(path);
  // A path that can't be opened is reported by the return value, not by an exception.
  EXPECT_FALSE(renderStageToPng(stage, "/nonexistent-folder/x.png", 1));
}

// ---- text measuring -----------------------------------------------------------

TEST(TextMeasure, WidthsAreSensibleAndGrowWithLength) {
  TextStyle st;
  st.size = 12;
  double prev = 0;
  for (const char* s : {"a", "ab", "abc", "abcdefgh", "abcdefgh abcdefgh"}) {
    TextSize t = measureText(s, st);
    EXPECT_GT(t.width, prev) << s;
    // An average letter is narrower than the font size, so size times length is an upper bound.
    // strlen counts bytes, which are letters here because the samples are ASCII.
    EXPECT_LT(t.width, 12.0 * std::strlen(s)) << s;
    EXPECT_GT(t.height, 10);
    EXPECT_LT(t.height, 24);
    prev = t.width;
  }
  EXPECT_EQ(measureText("", st).width, 0);
  // Holds for a proportional font only; in a fixed-width one the two strings would be equally
  // wide.
  EXPECT_GT(measureText("WWWW", st).width, measureText("iiii", st).width * 2);

  TextStyle big = st;
  big.size = 24;
  double ratio = measureText("Palm Quay", big).width / measureText("Palm Quay", st).width;
  // Glyph widths need not grow in exact proportion to the size, so the ratio is only asked to be
  // near 2.
  EXPECT_NEAR(ratio, 2, 0.15);

  // Colour markup does not change the size; a wrap width makes lines.
  EXPECT_NEAR(measureText("<font color=\"#FF0000\">Palm</font> Quay", st, true).width,
              measureText("Palm Quay", st).width, 0.5);
  TextStyle wrap = st;
  wrap.wrapWidth = 40;
  TextSize wrapped = measureText("one two three four", wrap);
  EXPECT_LE(wrapped.width, 40);
  EXPECT_GT(wrapped.height, measureText("one", st).height * 2.5);
}

TEST(TextMeasure, SizeDoesNotDependOnRenderScale) {
  double old = DisplayObject::renderScale();
  TextStyle st;
  st.size = 13;
  DisplayObject::setRenderScale(1);
  auto a = makeText(st, 100, 20, "Guests: 1,234");
  // Measured before the scale changes, so that each width belongs to the scale its field was made
  // under.
  double w1 = a->textWidth();
  DisplayObject::setRenderScale(2);
  auto b = makeText(st, 100, 20, "Guests: 1,234");
  EXPECT_NEAR(b->textWidth(), w1, 0.01);
  // Restored by hand, as this test does not use the RenderTest fixture. The check before it is an
  // EXPECT, so this line is reached even when it fails.
  DisplayObject::setRenderScale(old);
}

TEST(TextMarkup, ConvertsTheSimpleMarkupSafely) {
  struct Case {
    const char* in;
    const char* pango;
  };
  // The result has to be well-formed whatever comes in. Text is kept, while unknown tags and
  // attributes are dropped. Open tags are closed at the end, and overlapping ones are closed and
  // reopened, as in "<b><i>x</b>y</i>". A three-digit colour has its digits doubled, a colour name
  // is left out, and a byte that isn't UTF-8 becomes U+FFFD.
  const Case cases[] = {
      {"a & b", "a &amp; b"},
      {"x < y > z", "x &lt; y &gt; z"},
      {"<b>bold</b> <i>it</i>", "<b>bold</b> <i>it</i>"},
      {"<font color=\"#FF0000\">r</font>", "<span foreground=\"#ff0000\">r</span>"},
      {"<FONT COLOR='#0f0'>g</FONT>", "<span foreground=\"#00ff00\">g</span>"},
      {"<font color=\"red\">x</font>", "<span>x</span>"},
      {"<font color=\"#FF0000\" onclick=\"evil()\">a</font>", "<span foreground=\"#ff0000\">a</span>"},
      {"one<br>two<br/>three<BR />", "one\ntwo\nthree\n"},
      {"<b>unclosed", "<b>unclosed</b>"},
      {"stray</i> close", "stray close"},
      {"<b><i>x</b>y</i>", "<b><i>x</i></b><i>y</i>"},
      {"<p>para</p><span foreground='red'>s</span>", "paras"},
      {"&lt;tag&gt; &amp;amp; &#65;&#x42; &bogus;", "&lt;tag&gt; &amp;amp; AB &amp;bogus;"},
      {"quote \" and '", "quote \" and '"},
      {"bad \xff byte", "bad \xEF\xBF\xBD byte"},
  };
  for (const auto& c : cases) EXPECT_EQ(htmlToPango(c.in), c.pango) << c.in;

  // What the field shows as plain text.
  TextField f;
  // The plain text is what a reader would see: tags gone, entities decoded and <br> turned into a
  // line break.
  f.setHtml("<b>a</b> &amp; <i>b</i><br>c &lt;3");
  EXPECT_EQ(f.text(), "a & b\nc <3");
  EXPECT_TRUE(f.isHtml());
  f.setText("plain <b>");
  // Text set as plain is not parsed, so the "<b>" stays as typed, and the field forgets that it
  // held markup.
  EXPECT_EQ(f.text(), "plain <b>");
  EXPECT_FALSE(f.isHtml());
}

// ---- input fields ----------------------------------------------------------------

TEST(TextInput, RestrictFollowsRangesCaretsAndEscapes) {
  struct Case {
    const char* restrict;
    char32_t ch;
    bool ok;
  };
  // A caret switches from allowing to refusing: "0-9^5" takes the digits except 5, and a leading
  // caret allows all but what follows. A backslash makes the next character literal; it is doubled
  // here for C++, so the field sees \-a. A hyphen with nothing after it stands for itself, and
  // ranges work on characters beyond ASCII.
  const Case cases[] = {
      {"", U'x', true},         {"A-Za-z ", U'q', true},  {"A-Za-z ", U'Q', true},    {"A-Za-z ", U' ', true},
      {"A-Za-z ", U'1', false}, {"^0-9", U'5', false},    {"^0-9", U'x', true},       {"0-9^5", U'5', false},
      {"0-9^5", U'4', true},    {"\\-a", U'-', true},     {"\\-a", U'b', false},      {"a\\^", U'^', true},
      {"a-c", U'd', false},     {"a-", U'-', true},       {"é-ü", U'ö', true},        {"A-Z", U'é', false},
      {"\\\\", U'\\', true},
  };
  for (const auto& c : cases) {
    TextField f;
    f.restrict = c.restrict;
    EXPECT_EQ(f.accepts(c.ch), c.ok) << c.restrict << " / " << static_cast<uint32_t>(c.ch);
  }
  TextField f;
  // Control characters are refused even though an empty restrict lets other characters through.
  EXPECT_FALSE(f.accepts(U'\n'));
  EXPECT_FALSE(f.accepts(U'\x07'));
}

TEST(TextInput, TypingEditsUtf8TextAtTheCaret) {
  TextField f;
  f.input = true;
  f.restrict = "A-Za-zé ";
  // The limit counts characters, not bytes: "abcééé" is full at six although it takes nine bytes.
  f.maxChars = 6;
  int changes = 0;
  f.onChange = [&] { ++changes; };

  EXPECT_TRUE(f.typeText("ab1c"));  // the digit is filtered out
  EXPECT_EQ(f.text(), "abc");
  EXPECT_EQ(f.caret(), 3);
  // When no character gets through, the call returns false and onChange stays quiet, which the
  // count at the end relies on.
  EXPECT_FALSE(f.typeText("123"));
  EXPECT_TRUE(f.typeText("éééé"));  // only three fit
  EXPECT_EQ(f.text(), "abcééé");
  EXPECT_EQ(f.caret(), 6);
  EXPECT_FALSE(f.typeText("x"));

  EXPECT_TRUE(f.keyBackspace());  // one character, two bytes
  EXPECT_EQ(f.text(), "abcéé");
  f.keyHome();
  f.keyRight();
  // Home and one step right put the caret at 1, so Delete takes the "b" after it and the caret
  // stays where it is.
  EXPECT_TRUE(f.keyDelete());
  EXPECT_EQ(f.text(), "acéé");
  EXPECT_EQ(f.caret(), 1);

  f.setSelection(1, 3);  // "cé"
  // The room is worked out without the selected text: four characters less two leave space for all
  // of XYZ, making five.
  EXPECT_TRUE(f.typeText("XYZ"));  // replaces the selection, within the limit
  EXPECT_EQ(f.text(), "aXYZé");
  EXPECT_EQ(f.caret(), 4);
  EXPECT_EQ(f.selectionBegin(), f.selectionEnd());

  f.setSelection(0, 5);
  // With a selection, Left goes to its start and does not step one further from the caret.
  f.keyLeft();  // collapses to the start
  EXPECT_EQ(f.caret(), 0);
  EXPECT_FALSE(f.keyBackspace());
  f.keyEnd();
  EXPECT_EQ(f.caret(), 5);
  EXPECT_FALSE(f.keyDelete());
  // Ends beyond the text are pulled in to 0 and 5.
  f.setSelection(-4, 99);
  EXPECT_EQ(f.selectionBegin(), 0);
  EXPECT_EQ(f.selectionEnd(), 5);
  // Two typings, a Backspace, a Delete and the replaced selection make five. Refused input and
  // caret moves don't count.
  EXPECT_EQ(changes, 5);
}

// ---- bitmap operations -------------------------------------------------------------

TEST(BitmapOps, SizesPixelsAndDirtyAreas) {
  struct Size {
    int w, h;
    double scale;
    int pw, ph;
  };
  // Pixel sizes are units times scale with halves going up: 5 * 1.5 = 7.5 gives 8 and 3 * 1.5 =
  // 4.5 gives 5. A negative size becomes 0, and the other side keeps its own size.
  for (auto s : {Size{10, 5, 1, 10, 5}, Size{10, 5, 2, 20, 10}, Size{5, 3, 1.5, 8, 5}, Size{0, 4, 2, 0, 8},
                 Size{-3, 2, 1, 0, 2}}) {
    BitmapData b(s.w, s.h, 0, s.scale);
    EXPECT_EQ(b.pixelWidth(), s.pw) << s.w << "x" << s.h << "@" << s.scale;
    EXPECT_EQ(b.pixelHeight(), s.ph) << s.w << "x" << s.h << "@" << s.scale;
  }

  BitmapData b(10, 10, 0xFF102030, 2);
  EXPECT_EQ(b.getPixel32(9.9, 9.9), 0xFF102030u);
  EXPECT_EQ(b.getPixel32(10, 0), 0u);  // outside
  EXPECT_EQ(b.getPixel32(-0.1, 0), 0u);

  // Half-transparent colours come back un-premultiplied.
  b.setPixel32(3, 4, 0x80FF8040);
  uint32_t p = b.getPixel32(3.5, 4.5);
  EXPECT_EQ(A(p), 0x80);
  // Storing a colour multiplied by its alpha in 8 bits loses a little, so only the alpha comes
  // back exactly.
  EXPECT_NEAR(R(p), 0xFF, 1);
  EXPECT_NEAR(G(p), 0x80, 2);
  EXPECT_NEAR(B(p), 0x40, 2);
  EXPECT_EQ(b.getPixel32(2.9, 4), 0xFF102030u);
  EXPECT_EQ(b.getPixel32(0, 0) >> 24, 0xFFu);

  // Empties the area gathered by the earlier writes, so that the next take reports the fill alone.
  b.takeDirty();
  uint64_t v = b.version();
  b.fillRect({8, 8, 5, 5}, 0xFFFFFFFF);  // clipped to the bitmap
  // The dirty area is in pixels, not units: the fill is cut to 8 to 10, which at scale 2 is 16 to
  // 20. Taking it also resets it, as the next line checks.
  EXPECT_EQ(b.takeDirty(), (Rect{16, 16, 4, 4}));
  EXPECT_TRUE(b.takeDirty().empty());
  EXPECT_GT(b.version(), v);
  EXPECT_EQ(b.getPixel32(9, 9), 0xFFFFFFFFu);

  auto c = b.clone();
  // Wiping the clone must leave the original's pixels alone, even where the two share memory until
  // a write.
  c->fillRect({0, 0, 10, 10}, 0);
  EXPECT_EQ(b.getPixel32(9, 9), 0xFFFFFFFFu);
  EXPECT_EQ(c->getPixel32(9, 9), 0u);
}

TEST(BitmapOps, CopyPixelsReplacesOrMerges) {
  BitmapData src(4, 4, 0x80FF0000, 2);
  BitmapData dst(8, 8, 0xFF0000FF, 2);
  dst.copyPixels(src, {0, 0, 4, 4}, {0, 0}, true);
  uint32_t merged = dst.getPixel32(1, 1);
  EXPECT_EQ(A(merged), 255);
  // Half-covering red over blue: red keeps its 128, and blue is left with 255 * (255 - 128) / 255
  // = 127.
  EXPECT_NEAR(R(merged), 128, 2);
  EXPECT_NEAR(B(merged), 127, 2);

  dst.copyPixels(src, {0, 0, 4, 4}, {4, 4}, false);
  uint32_t replaced = dst.getPixel32(5, 5);
  // Without merging, the source's alpha replaces the opaque one below, so nothing of the blue
  // remains.
  EXPECT_EQ(A(replaced), 0x80);
  EXPECT_NEAR(R(replaced), 255, 1);
  EXPECT_EQ(B(replaced), 0);
  EXPECT_EQ(dst.getPixel32(4.5, 3.5), 0xFF0000FFu);  // just outside the copy

  // Rectangles reaching out of either bitmap copy what overlaps.
  BitmapData edge(8, 8, 0, 2);
  // The source rectangle starts 2 units before the bitmap, so its first real pixel lands at 4 + 2
  // = 6. Beyond 8 the target ends. That leaves 6 to 8 to be written.
  edge.copyPixels(src, {-2, -2, 8, 8}, {4, 4}, false);
  EXPECT_EQ(A(edge.getPixel32(7.5, 7.5)), 0x80);
  EXPECT_EQ(A(edge.getPixel32(6, 6)), 0x80);
  EXPECT_EQ(edge.getPixel32(5.5, 7.5), 0u);  // from outside src: not copied

  // A copy within one bitmap reads the pixels as they were.
  BitmapData strip(4, 1, 0, 1);
  for (int x = 0; x < 4; ++x) strip.setPixel32(x, 0, 0xFF000000u | (x + 1));
  // Source and target overlap by two pixels. The row 1, 2, 3, 4 must become 1, 1, 2, 3; copying
  // left to right in place would spread the first value to give 1, 1, 1, 1.
  strip.copyPixels(strip, {0, 0, 3, 1}, {1, 0}, false);
  EXPECT_EQ(B(strip.getPixel32(1, 0)), 1);
  EXPECT_EQ(B(strip.getPixel32(2, 0)), 2);
  EXPECT_EQ(B(strip.getPixel32(3, 0)), 3);

  // Between scales the copy is resampled to the same units.
  BitmapData low(4, 4, 0xFF00FF00, 1);
  BitmapData high(8, 8, 0, 2);
  // Two units of the coarse bitmap are 2 pixels there but 4 here, so the copy fills units 3 to 5
  // and stops before 5.1.
  high.copyPixels(low, {0, 0, 2, 2}, {3, 3}, false);
  EXPECT_EQ(high.getPixel32(3, 3), 0xFF00FF00u);
  EXPECT_EQ(high.getPixel32(4.9, 4.9), 0xFF00FF00u);
  EXPECT_EQ(high.getPixel32(5.1, 4), 0u);
}

// Source-over of premultiplied pixels, each channel rounded to nearest.
uint32_t sourceOver(uint32_t s, uint32_t d) {
  // The part of the destination that shows through. With a source alpha of 128 this is 127, and a
  // destination channel of 255 gives (255 * 127 + 127) / 255 = 127. Adding 127 before dividing is
  // what rounds to nearest.
  const uint32_t inv = 255 - (s >> 24);
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8)
    out |= std::min<uint32_t>(255, ((s >> shift) & 0xFF) + (((d >> shift) & 0xFF) * inv + 127) / 255) << shift;
  return out;
}

// Merging is exact source-over on premultiplied pixels, each channel
// s + d * (255 - sa) / 255 rounded to nearest: clear, opaque and partly
// covering sources over clear, opaque and partly covered destinations, the
// copy clipped where it runs off the target.
TEST(BitmapOps, MergedCopyIsExactSourceOver) {
  BitmapData src(9, 7, 0, 1), dst(12, 10, 0, 1);
  uint32_t seed = 12345;
  // A fixed seed gives the same pixels on every run. The low 8 bits are dropped because in a
  // generator of this kind they repeat after a short cycle.
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFFFF; };
  auto premultiplied = [&](uint32_t a) {
    uint32_t c = 0;
    // Taking the remainder by a + 1 keeps each colour at or below its alpha, as premultiplied
    // pixels require; a clear pixel gets no colour at all.
    for (int shift = 0; shift < 24; shift += 8) c |= (a ? next() % (a + 1) : 0) << shift;
    return a << 24 | c;
  };
  const uint32_t alphas[] = {0, 255, 1, 128, 254, 77};
  auto fill = [&](BitmapData& b) {
    uint32_t* px = b.pixels();
    for (int i = 0; i < b.pixelWidth() * b.pixelHeight(); ++i) px[i] = premultiplied(alphas[next() % 6]);
    // The pixels were written straight through the pointer, so the whole bitmap is reported as
    // changed by hand.
    b.markDirty({0, 0, double(b.pixelWidth()), double(b.pixelHeight())});
  };
  fill(src);
  fill(dst);
  // The merge overwrites its target, so the expected values have to be worked out from a copy
  // taken beforehand.
  std::vector<uint32_t> before(dst.pixels(), dst.pixels() + 12 * 10);
  // Placed at 5, 4, only 7 of the 9 columns and 6 of the 7 rows fit on the target.
  dst.copyPixels(src, {0, 0, 9, 7}, {5, 4}, true);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x) {
      const uint32_t d = before[y * 12 + x];
      uint32_t want = d;
      if (x >= 5 && y >= 4) want = sourceOver(src.pixels()[(y - 4) * 9 + (x - 5)], d);
      EXPECT_EQ(dst.pixels()[y * 12 + x], want) << "pixel " << x << "," << y;
    }
}

// Art with wide transparent margins, merged onto a busy destination at
// several places (some running off it): every pixel is the source-over of
// the two, whichever rows and columns of the source hold ink.
struct SparseArt {
  const char* name;
  std::vector<Rect> inked;  // pixel rectangles of the 40 by 40 source that are not clear
};
// GoogleTest finds this by its argument's type, so it has to stay in the same namespace as
// SparseArt; a failure then shows the name and not raw bytes.
void PrintTo(const SparseArt& a, std::ostream* os) { *os << a.name; }

class SparseMergedCopy : public ::testing::TestWithParam<SparseArt> {};

TEST_P(SparseMergedCopy, EqualsSourceOverEverywhere) {
  constexpr int S = 40, D = 64;
  BitmapData src(S, S, 0, 1);
  uint32_t seed = 777;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFFFF; };
  // Zero is left out on purpose: each pixel in an inked rectangle really has ink, so the shapes
  // below are what they say.
  const uint32_t alphas[] = {255, 1, 128, 254, 77};
  for (const Rect& r : GetParam().inked)
    for (int y = int(r.y); y < int(r.bottom()); ++y)
      for (int x = int(r.x); x < int(r.right()); ++x) {
        const uint32_t a = alphas[next() % 5];
        uint32_t c = 0;
        for (int shift = 0; shift < 24; shift += 8) c |= next() % (a + 1) << shift;
        src.pixels()[y * S + x] = a << 24 | c;
      }
  src.markDirty({0, 0, S, S});
  // The first two places hold all the art. At -9, -21 the copy starts inside the source and 31 by
  // 19 pixels remain; at 40, 45 the right and bottom are cut off, leaving 24 by 19.
  for (Point at : {Point{0, 0}, Point{13, 7}, Point{-9, -21}, Point{40, 45}}) {
    BitmapData dst(D, D, 0, 1);
    // Every third pixel is partly clear and the rest are opaque. The constant is valid
    // premultiplied colour, since none of its channels exceeds its alpha of 0x40.
    for (int i = 0; i < D * D; ++i) dst.pixels()[i] = i % 3 ? 0xFF000000u | next() : 0x40102030u;
    dst.markDirty({0, 0, D, D});
    std::vector<uint32_t> before(dst.pixels(), dst.pixels() + D * D);
    dst.copyPixels(src, {0, 0, S, S}, at, true);
    for (int y = 0; y < D; ++y)
      for (int x = 0; x < D; ++x) {
        const int sx = x - int(at.x), sy = y - int(at.y);
        const bool over = sx >= 0 && sy >= 0 && sx < S && sy < S;
        const uint32_t want = over ? sourceOver(src.pixels()[sy * S + sx], before[y * D + x]) : before[y * D + x];
        // An ASSERT, so a broken merge stops at the first wrong pixel instead of reporting
        // thousands.
        ASSERT_EQ(dst.pixels()[y * D + x], want) << "pixel " << x << "," << y << " with the art at " << at.x << ","
                                                 << at.y;
      }
  }
}

// One pixel in each row and each column, so no row or column is fully clear, though nearly all of
// the square is.
std::vector<Rect> diagonal() {
  std::vector<Rect> d;
  for (int i = 0; i < 40; ++i) d.push_back({double(i), double(i), 1, 1});
  return d;
}

// Chosen for code that skips clear parts: nothing inked, ink only at the corners, clear rows
// between two blobs, a narrow column through all rows, pairs of rows lying across 16 and 32, and
// no clear pixel at all.
const SparseArt kSparseArt[] = {
    {"Clear", {}},
    {"CornerPixels", {{0, 0, 1, 1}, {39, 0, 1, 1}, {0, 39, 1, 1}, {39, 39, 1, 1}}},
    {"BlobsApartByClearRows", {{5, 2, 6, 3}, {20, 25, 10, 4}}},
    {"ColumnAcrossRowBlocks", {{17, 0, 2, 40}}},
    {"RowsAtABlocksEdge", {{3, 15, 30, 2}, {10, 31, 4, 2}}},
    {"Diagonal", diagonal()},
    {"Solid", {{0, 0, 40, 40}}},
};
// The name becomes part of the test's name, so it may hold only letters and digits and must differ
// from the others in the list.
INSTANTIATE_TEST_SUITE_P(Shapes, SparseMergedCopy, ::testing::ValuesIn(kSparseArt),
                         [](const auto& info) { return std::string(info.param.name); });

// Bitmaps large enough to be pages of their own: a transparent fill of
// whole rows (long runs of them giving their pages back) clears just them;
// a shared copy taken at the first write equals what it shared,
// transparent runs included.
struct LargeClear {
  const char* name;
  int y, h;  // rows cleared, of 1200 by 1200 pixels (4800 bytes a row: pages end mid-row)
};
void PrintTo(const LargeClear& c, std::ostream* os) { *os << c.name; }

class LargeBitmapPixels : public ::testing::TestWithParam<LargeClear> {};

TEST_P(LargeBitmapPixels, TransparentRowsClearOnlyThemAndSharingCopiesEveryPixel) {
  constexpr int W = 1200, H = 1200;
  BitmapData b(W, H, 0, 1);
  // Clear pixels scattered and in long runs (rows 100 to 129).
  auto pattern = [](int i) { return i % 7 == 0 || (i / W >= 100 && i / W < 130) ? 0u : 0xFF000000u | uint32_t(i); };
  // An opaque pixel carries its own index as its colour. The highest, 1439999, fits in 24 bits, so
  // a pixel copied to the wrong place is noticed.
  for (int i = 0; i < W * H; ++i) b.pixels()[i] = pattern(i);
  b.markDirty({0, 0, W, H});
  // Cloned before the clear, so the loop below checks two things at once: the cleared rows in b,
  // and that the clone still has all the old pixels.
  auto shared = b.clone();
  const auto [name, y0, h] = GetParam();
  b.fillRect({0, double(y0), W, double(h)}, 0);
  for (int i = 0; i < W * H; ++i) {
    const bool cleared = i / W >= y0 && i / W < y0 + h;
    ASSERT_EQ(b.pixels()[i], cleared ? 0u : pattern(i)) << "pixel " << i % W << "," << i / W;
    ASSERT_EQ(shared->pixels()[i], pattern(i)) << "shared pixel " << i % W << "," << i / W;
  }
  // The cleared rows take drawing again.
  b.fillRect({0, double(y0), 1, 1}, 0xFF123456);
  EXPECT_EQ(b.getPixel32(0, y0), 0xFF123456u);

  auto copy = shared->clone();
  // This write makes the clone take its own pixels. It changes the last one alone, so the loop
  // compares all those before it, and the shared bitmap must keep its old corner.
  copy->setPixel32(W - 1, H - 1, 0xFF00FF00);
  for (int i = 0; i < W * H - 1; ++i) ASSERT_EQ(copy->pixels()[i], pattern(i)) << "copied pixel " << i;
  EXPECT_EQ(shared->getPixel32(W - 1, H - 1), pattern(W * H - 1));
}

// The first and third cover rows 100 to 129, which were clear already; the fourth starts below
// them. One row and four rows try short clears, and 150 + 1050 ends exactly at the last row.
const LargeClear kLargeClears[] = {
    {"Whole", 0, 1200},
    {"OneRow", 77, 1},
    {"PagesEndingMidRow", 3, 1100},
    {"ToTheLastRow", 150, 1050},
    {"FirstRows", 0, 4},
};
INSTANTIATE_TEST_SUITE_P(Clears, LargeBitmapPixels, ::testing::ValuesIn(kLargeClears),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BitmapOps, ClearWhereMaskClearsOnlyUnderTheMask) {
  BitmapData target(20, 20, 0xFF00FF00, 2);
  BitmapData mask(10, 10, 0, 2);
  mask.fillRect({0, 0, 5, 10}, 0xFF000000);  // left half set
  // The set half of the mask, 5 units by 10, is laid at 5, 5, so the target is cleared from 5 to
  // 10 across and 5 to 15 down.
  target.clearWhereMask(mask, {0, 0, 10, 10}, {5, 5});
  EXPECT_EQ(target.getPixel32(6, 6), 0u);
  EXPECT_EQ(target.getPixel32(9.9, 14.9), 0u);
  EXPECT_EQ(target.getPixel32(10, 6), 0xFF00FF00u);  // mask's clear half
  EXPECT_EQ(target.getPixel32(4.9, 6), 0xFF00FF00u);
  EXPECT_EQ(target.getPixel32(6, 15), 0xFF00FF00u);

  // A mask at another scale is sampled in units.
  BitmapData coarse(4, 4, 0, 1);
  // One mask pixel at scale 1 covers units 1 to 2, which is a block of 2 by 2 pixels in the finer
  // target.
  coarse.setPixel32(1, 1, 0xFFFFFFFF);
  BitmapData fine(4, 4, 0xFF0000FF, 2);
  fine.clearWhereMask(coarse, {0, 0, 4, 4}, {0, 0});
  EXPECT_EQ(fine.getPixel32(1.2, 1.7), 0u);
  EXPECT_EQ(fine.getPixel32(2.1, 1.5), 0xFF0000FFu);
}

TEST(BitmapOps, PaintAndSavePng) {
  BitmapData b(10, 10, 0, 1);
  b.paint([](Painter& p) {
    p.circle(5, 5, 4);
    p.fill(0xFFD27A);
  });
  EXPECT_EQ(b.getPixel32(5, 5), 0xFFFFD27Au);
  EXPECT_EQ(b.getPixel32(0, 0), 0u);
  auto path = std::filesystem::temp_directory_path() / "pq_bitmap_ops.png";
  EXPECT_TRUE(b.savePng(path.string()));
  EXPECT_GT(std::filesystem::file_size(path), 50u);
  std::filesystem::remove(path);
  BitmapData empty(0, 0, 0, 1);
  // A bitmap with no pixels can't be written as an image, and the call says so by returning false.
  EXPECT_FALSE(empty.savePng(path.string()));
}

TEST(BitmapOps, LayersFadeAsOneAndShearsLean) {
  // Two overlapping squares in one layer at half strength: the overlap is
  // painted once, whether straight into a bitmap or recorded as clip art.
  auto twoSquares = [](Painter& p) {
    // Without the layer each square would be faded by itself, and the overlap would reach 1 - 0.5
    // * 0.5 = 0.75, about 191, instead of 128.
    p.beginLayer();
    p.rect(1, 1, 4, 4);
    p.fill(0xFF0000);
    p.rect(3, 3, 4, 4);
    p.fill(0xFF0000);
    p.endLayer(0.5);
  };
  BitmapData b(10, 10, 0, 1);
  b.paint(twoSquares);
  EXPECT_NEAR(b.getPixel32(2, 2) >> 24, 128, 2);
  EXPECT_NEAR(b.getPixel32(4, 4) >> 24, 128, 2);
  EXPECT_EQ(b.getPixel32(8, 8), 0u);
  ClipKind k = ClipKind("Layered").art([&](Painter& p, int) { twoSquares(p); });
  // The squares span 1 to 5 and 3 to 7, so the bounds run from 1 to 7 both ways; the layer must
  // not add a margin.
  Rect r = k.frameBounds(1);
  EXPECT_EQ(r.x, 1);
  EXPECT_EQ(r.y, 1);
  EXPECT_EQ(r.w, 6);
  EXPECT_EQ(r.h, 6);
  // A shear leans a square into a parallelogram; a degenerate one is ignored.
  BitmapData s(10, 10, 0, 1);
  s.paint([](Painter& p) {
    // Each point moves down by half its x. At x = 3.5 the square covers y 1.75 to 3.75, so 3.5 is
    // inside; at x = 0.5 it ends at 2.25.
    p.transform({1, 0.5, 0, 1, 0, 0});
    // A matrix of zeros would flatten everything drawn after it to a point, so the painter has to
    // leave the shear in force.
    p.transform({0, 0, 0, 0, 0, 0});
    p.rect(0, 0, 4, 2);
    p.fill(0x00FF00);
  });
  EXPECT_NE(s.getPixel32(3.5, 3.5), 0u);
  EXPECT_EQ(s.getPixel32(0.5, 3.5), 0u);
}

// ---- the right-click menu ------------------------------------------------------------

TEST(ContextMenuTest, OpensOnRightClickAndRunsTheChosenEntry) {
  double old = DisplayObject::renderScale();
  DisplayObject::setRenderScale(1);
  Stage stage;
  auto& menu = ContextMenu::get();
  // get() hands out one shared menu, so entries left from before are cleared first.
  menu.clearItems();
  int chosen = 0, underneath = 0;
  menu.addItem("First", [&] { chosen = 1; });
  menu.addItem("Second", [&] { chosen = 2; });
  menu.install(stage);
  auto game = makeSprite("game");
  // The sprite draws nothing, so it needs a hit area to receive clicks. It covers the stage and
  // counts whatever the menu lets through.
  game->hitArea = Rect{0, 0, double(STAGE_W), double(STAGE_H)};
  game->onClick([&](MouseEvent&) { ++underneath; });
  stage.addChild(game);

  auto input = [&](RawInput::Type t, double x, double y) {
    RawInput in{};
    in.type = t;
    in.x = x;
    in.y = y;
    // Input is only queued here; nothing reacts until stage.step() runs, so each check comes after
    // a step.
    stage.queueInput(in);
  };
  auto click = [&](double x, double y) {
    input(RawInput::MouseDown, x, y);
    input(RawInput::MouseUp, x, y);
    stage.step();
  };

  // Opened near the right edge it stays inside the stage.
  input(RawInput::RightDown, 630, 470);
  stage.step();
  ASSERT_TRUE(menu.isOpen());
  Rect r = menu.panel()->boundsIn(nullptr);
  EXPECT_LE(r.right(), STAGE_W);
  EXPECT_LE(r.bottom(), STAGE_H);

  // A click outside only closes it.
  click(10, 10);
  EXPECT_FALSE(menu.isOpen());
  // The click that closes the menu is used up by it: it neither reaches the game nor runs an
  // entry.
  EXPECT_EQ(underneath, 0);
  EXPECT_EQ(chosen, 0);

  input(RawInput::RightDown, 100, 100);
  stage.step();
  ASSERT_TRUE(menu.isOpen());
  // It stays on top of what the game adds later.
  stage.addChild(makeSprite("late"));
  // The new sprite is on top until this step, in which the menu moves itself back to the end of
  // the child list.
  stage.step();
  EXPECT_EQ(stage.getChildAt(stage.numChildren() - 1)->name, "contextMenu");
  // Entries are named from zero, so item1 is the second.
  DisplayObject* second = menu.panel()->getChildByName("item1");
  ASSERT_NE(second, nullptr);
  // The point lies inside the entry. It is turned into stage coordinates because that is what
  // queued input uses.
  Point at = second->localToGlobal({20, 11});
  click(at.x, at.y);
  EXPECT_EQ(chosen, 2);
  EXPECT_FALSE(menu.isOpen());
  EXPECT_EQ(underneath, 0);

  // Escape closes it too.
  input(RawInput::RightDown, 100, 100);
  stage.step();
  RawInput esc{};
  esc.type = RawInput::KeyDown;
  esc.key = KEY_ESCAPE;
  stage.queueInput(esc);
  stage.step();
  EXPECT_FALSE(menu.isOpen());

  // Done while the stage still exists. Clearing the entries also drops the callbacks, which refer
  // to local variables of this test.
  menu.release();
  menu.clearItems();
  DisplayObject::setRenderScale(old);
}
