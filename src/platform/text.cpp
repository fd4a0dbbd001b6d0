// Text with Pango: layouts, the simple markup, text fields and input editing.
#include "platform/text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/bitmap.h"
#include "platform/render.h"
#include "platform/stage.h"

// Fontconfig leaks a little while it parses its configuration; leak checks
// of our builds should not report that as ours, nor print the suppression
// on every run (the game's own error output stays empty).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace pq {

namespace {

// ---- UTF-8 --------------------------------------------------------------

constexpr char32_t REPLACEMENT = 0xFFFD;

// Decodes UTF-8; every byte that is not part of a valid sequence becomes U+FFFD.
std::u32string decodeUtf8(const std::string& s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0, n = s.size();
  while (i < n) {
    auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 1) {
      out.push_back(b);
      ++i;
      continue;
    }
    char32_t cp = len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = len > 0 && i + len <= n;
    for (int k = 1; ok && k < len; ++k) {
      auto c = static_cast<unsigned char>(s[i + k]);
      if ((c >> 6) != 2) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (ok) {
      static const char32_t minOf[5] = {0, 0, 0x80, 0x800, 0x10000};
      if (cp < minOf[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) ok = false;
    }
    if (ok) {
      out.push_back(cp);
      i += len;
    } else {
      out.push_back(REPLACEMENT);
      ++i;
    }
  }
  return out;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string encodeUtf8(const std::u32string& s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) appendUtf8(out, c);
  return out;
}

// Byte offset of the n-th code point of valid UTF-8.
int byteOffset(const char* s, int chars) {
  const char* p = s;
  for (int i = 0; i < chars && *p; ++i) p = g_utf8_next_char(p);
  return static_cast<int>(p - s);
}

// ---- markup ---------------------------------------------------------------

void appendEscaped(std::string& out, char32_t cp) {
  switch (cp) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    case '\'': out += "&apos;"; break;
    default: appendUtf8(out, cp);
  }
}

std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':'; }

struct Tag {
  std::string name;
  bool closing = false;
  std::vector<std::pair<std::string, std::string>> attrs;
};

// Parses the inside of <...>; false when it is not a tag at all.
bool parseTag(const std::string& body, Tag& tag) {
  size_t i = 0, n = body.size();
  if (i < n && body[i] == '/') tag.closing = true, ++i;
  size_t start = i;
  while (i < n && isNameChar(body[i])) ++i;
  if (i == start || !std::isalpha(static_cast<unsigned char>(body[start]))) return false;
  tag.name = lower(body.substr(start, i - start));
  while (i < n) {
    while (i < n && (std::isspace(static_cast<unsigned char>(body[i])) || body[i] == '/')) ++i;
    size_t ks = i;
    while (i < n && isNameChar(body[i])) ++i;
    if (i == ks) {
      if (i < n) ++i;  // stray character inside the tag: skip it
      continue;
    }
    std::string key = lower(body.substr(ks, i - ks)), value;
    while (i < n && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
    if (i < n && body[i] == '=') {
      ++i;
      while (i < n && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
      if (i < n && (body[i] == '"' || body[i] == '\'')) {
        char q = body[i++];
        size_t vs = i;
        while (i < n && body[i] != q) ++i;
        value = body.substr(vs, i - vs);
        if (i < n) ++i;
      } else {
        size_t vs = i;
        while (i < n && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        value = body.substr(vs, i - vs);
      }
    }
    tag.attrs.emplace_back(key, value);
  }
  return true;
}

bool parseColor(std::string v, std::string& out) {
  if (v.empty() || v[0] != '#') return false;
  v = v.substr(1);
  if (v.size() == 3) v = {v[0], v[0], v[1], v[1], v[2], v[2]};
  if (v.size() != 6) return false;
  for (char c : v)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  out = "#" + lower(v);
  return true;
}

// Decodes the entity at s[i] == '&'; returns its length (0: not an entity).
size_t decodeEntity(const std::string& s, size_t i, char32_t& cp) {
  size_t semi = s.find(';', i + 1);
  if (semi == std::string::npos || semi - i > 10) return 0;
  std::string name = s.substr(i + 1, semi - i - 1);
  static const std::pair<const char*, char32_t> named[] = {
      {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
  for (auto& [k, v] : named)
    if (name == k) {
      cp = v;
      return semi - i + 1;
    }
  if (name.size() >= 2 && name[0] == '#') {
    bool hex = name[1] == 'x' || name[1] == 'X';
    std::string digits = name.substr(hex ? 2 : 1);
    if (digits.empty() || digits.size() > 8) return 0;
    char32_t v = 0;
    for (char c : digits) {
      if (hex ? !std::isxdigit(static_cast<unsigned char>(c)) : !std::isdigit(static_cast<unsigned char>(c))) return 0;
      v = v * (hex ? 16 : 10) + static_cast<char32_t>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    if (v == 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) v = REPLACEMENT;
    cp = v;
    return semi - i + 1;
  }
  return 0;
}

// ---- Pango ---------------------------------------------------------------

void configureContext(PangoContext* ctx) {
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  // Unhinted metrics: text measures the same at every render scale.
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(ctx, fo);
  cairo_font_options_destroy(fo);
  // 72 dpi: a point is a pixel, so markup sizes are in pixels too.
  pango_cairo_context_set_resolution(ctx, 72);
}

// Each thread measures through its own context over its own font map (the
// frame caches are drawn on worker threads); both are let go when the
// thread ends, so leak checkers see only our own.
struct MeasureContext {
  PangoContext* ctx = nullptr;
  bool fonts = false;  // the thread's font map is in use
  ~MeasureContext() {
    if (ctx) g_object_unref(ctx);
    if (ctx || fonts) pango_cairo_font_map_set_default(nullptr);
    // No cairo_debug_reset_static_data(): it asserts while any cairo object
    // is still alive, and cached frame art lives in statics destroyed later.
  }
};
thread_local MeasureContext g_measure;

PangoContext* measureContext() {
  if (!g_measure.ctx) {
    g_measure.ctx = pango_font_map_create_context(pango_cairo_font_map_get_default());
    configureContext(g_measure.ctx);
  }
  return g_measure.ctx;
}

// Plain text of markup, for TextField::text().
std::string markupText(const std::string& markup) {
  std::string pm = htmlToPango(markup);
  char* text = nullptr;
  if (pango_parse_markup(pm.c_str(), -1, 0, nullptr, &text, nullptr, nullptr)) {
    std::string out = text;
    g_free(text);
    return out;
  }
  return gfx::sanitizeUtf8(markup);
}

// ---- restrict ------------------------------------------------------------

bool restrictAccepts(const std::string& restrict, char32_t ch) {
  if (restrict.empty()) return true;
  std::u32string r = decodeUtf8(restrict);
  bool result = r[0] == '^';  // a leading caret starts from "everything"
  bool excluding = false;
  size_t i = 0;
  while (i < r.size()) {
    char32_t c = r[i];
    if (c == '^') {
      excluding = !excluding;
      ++i;
      continue;
    }
    if (c == '\\' && i + 1 < r.size()) c = r[++i];
    char32_t lo = c, hi = c;
    ++i;
    if (i + 1 < r.size() && r[i] == '-') {
      char32_t end = r[i + 1];
      size_t used = 2;
      if (end == '\\' && i + 2 < r.size()) end = r[i + 2], used = 3;
      if (end >= lo) {
        hi = end;
        i += used;
      }
    }
    if (ch >= lo && ch <= hi) result = !excluding;
  }
  return result;
}

}  // namespace

// ---- shared helpers ------------------------------------------------------

namespace gfx {

std::string sanitizeUtf8(const std::string& s) {
  std::u32string cps = decodeUtf8(s);
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < cps.size(); ++i) {
    char32_t c = cps[i];
    if (c == '\r') {
      if (i + 1 < cps.size() && cps[i + 1] == '\n') continue;
      c = '\n';
    }
    if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) continue;
    appendUtf8(out, c);
  }
  return out;
}

PangoLayout* makeLayout(cairo_t* cr, const std::string& s, const TextStyle& style, bool markup, double wrapWidth) {
  g_measure.fonts = true;
  PangoLayout* layout = cr ? pango_cairo_create_layout(cr) : pango_layout_new(measureContext());
  if (cr) {
    configureContext(pango_layout_get_context(layout));
    pango_layout_context_changed(layout);
  }
  PangoFontDescription* fd = pango_font_description_new();
  pango_font_description_set_family(fd, style.font.empty() ? "Comic Neue" : style.font.c_str());
  pango_font_description_set_absolute_size(fd, std::max(style.size, 1.0) * PANGO_SCALE);
  pango_font_description_set_weight(fd, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(fd, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_layout_set_font_description(layout, fd);
  pango_font_description_free(fd);
  if (wrapWidth > 0) {
    pango_layout_set_width(layout, static_cast<int>(wrapWidth * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  pango_layout_set_alignment(layout, style.align == TextAlign::Center  ? PANGO_ALIGN_CENTER
                                     : style.align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                       : PANGO_ALIGN_LEFT);
  if (style.lineSpacing != 0) pango_layout_set_spacing(layout, static_cast<int>(style.lineSpacing * PANGO_SCALE));
  bool done = false;
  if (markup) {
    std::string pm = htmlToPango(s);
    PangoAttrList* attrs = nullptr;
    char* text = nullptr;
    if (pango_parse_markup(pm.c_str(), -1, 0, &attrs, &text, nullptr, nullptr)) {
      pango_layout_set_text(layout, text, -1);
      pango_layout_set_attributes(layout, attrs);
      pango_attr_list_unref(attrs);
      g_free(text);
      done = true;
    }
  }
  if (!done) pango_layout_set_text(layout, (markup ? markupText(s) : sanitizeUtf8(s)).c_str(), -1);
  return layout;
}

Rect layoutExtents(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  return {double(logical.x) / PANGO_SCALE, double(logical.y) / PANGO_SCALE, double(logical.width) / PANGO_SCALE,
          double(logical.height) / PANGO_SCALE};
}

void showLayout(cairo_t* cr, PangoLayout* layout, const TextStyle& style, double x, double y) {
  cairo_save(cr);
  pango_cairo_update_layout(cr, layout);
  if (style.outlineWidth > 0) {
    cairo_move_to(cr, x, y);
    pango_cairo_layout_path(cr, layout);
    cairo_set_source_rgb(cr, channel(style.outlineColor, 16), channel(style.outlineColor, 8),
                         channel(style.outlineColor, 0));
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, x, y);
  cairo_set_source_rgb(cr, channel(style.color, 16), channel(style.color, 8), channel(style.color, 0));
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
}

}  // namespace gfx

// ---- free functions --------------------------------------------------------

std::string htmlToPango(const std::string& markup) {
  const std::string src = gfx::sanitizeUtf8(markup);
  struct Open {
    std::string name, openText;
  };
  std::vector<Open> stack;
  std::string out;
  out.reserve(src.size() + 16);
  auto closeText = [](const std::string& name) { return name == "font" ? std::string("</span>") : "</" + name + ">"; };
  size_t i = 0, n = src.size();
  while (i < n) {
    char c = src[i];
    if (c == '<') {
      size_t end = src.find('>', i + 1);
      Tag tag;
      if (end != std::string::npos && parseTag(src.substr(i + 1, end - i - 1), tag)) {
        i = end + 1;
        const std::string& name = tag.name;
        if (name == "br") {
          out += '\n';
        } else if (name == "b" || name == "i" || name == "font") {
          if (!tag.closing) {
            std::string open = "<" + name + ">";
            if (name == "font") {
              open = "<span";
              for (auto& [k, v] : tag.attrs) {
                std::string col;
                if (k == "color" && parseColor(v, col)) {
                  open += " foreground=\"" + col + "\"";
                } else if (k == "size") {
                  char* endp = nullptr;
                  double px = std::strtod(v.c_str(), &endp);
                  if (endp != v.c_str() && px >= 1 && px <= 500)
                    open += " size=\"" + std::to_string(static_cast<int>(std::lround(px * PANGO_SCALE))) + "\"";
                } else if (k == "face" && !v.empty()) {
                  std::string face;
                  for (char32_t cp : decodeUtf8(v)) appendEscaped(face, cp);
                  open += " face=\"" + face + "\"";
                }
              }
              open += ">";
            }
            out += open;
            stack.push_back({name, open});
          } else {
            // Close the innermost open tag of that name, re-opening what
            // was opened inside it; a close with no open is dropped.
            int k = static_cast<int>(stack.size()) - 1;
            while (k >= 0 && stack[k].name != name) --k;
            if (k >= 0) {
              for (int j = static_cast<int>(stack.size()) - 1; j >= k; --j) out += closeText(stack[j].name);
              stack.erase(stack.begin() + k);
              for (size_t j = k; j < stack.size(); ++j) out += stack[j].openText;
            }
          }
        }
        continue;  // other tags are dropped
      }
      out += "&lt;";
      ++i;
    } else if (c == '>') {
      out += "&gt;";
      ++i;
    } else if (c == '&') {
      char32_t cp = 0;
      size_t len = decodeEntity(src, i, cp);
      if (len > 0) {
        appendEscaped(out, cp);
        i += len;
      } else {
        out += "&amp;";
        ++i;
      }
    } else {
      out += c;
      ++i;
    }
  }
  for (int j = static_cast<int>(stack.size()) - 1; j >= 0; --j) out += closeText(stack[j].name);
  return out;
}

TextSize measureText(const std::string& s, const TextStyle& style, bool markup) {
  PangoLayout* layout = gfx::makeLayout(nullptr, s, style, markup, style.wrapWidth);
  Rect r = gfx::layoutExtents(layout);
  g_object_unref(layout);
  return {r.w, r.h};
}

void startFontSetUp() {
  g_measure.fonts = true;
  measureContext();
}

TextPtr makeText(const TextStyle& style, double w, double h, const std::string& text) {
  auto t = std::make_shared<TextField>(style, w, h);
  if (!text.empty()) t->setText(text);
  return t;
}

// ---- TextField ---------------------------------------------------------------

namespace {

constexpr int BLINK_FRAMES = 15;  // half a second on, half off

double fieldWrap(const TextField& f) {
  if (f.wordWrap) return std::max(f.boxWidth, 1.0);
  return f.style.wrapWidth;
}

PangoLayout* fieldLayout(const TextField& f, cairo_t* cr) {
  return gfx::makeLayout(cr, f.isHtml() ? f.html() : f.text(), f.style, f.isHtml(), fieldWrap(f));
}

std::string styleKey(const TextField& f) {
  const TextStyle& s = f.style;
  char buf[256];
  std::snprintf(buf, sizeof buf, "%g|%d%d|%x|%d|%g|%g|%x|%g|%g|%g|%d%d", s.size, s.bold, s.italic, s.color,
                static_cast<int>(s.align), s.lineSpacing, s.outlineWidth, s.outlineColor, s.wrapWidth, f.boxWidth,
                f.boxHeight, f.autoSize, f.wordWrap);
  return s.font + "|" + buf;
}

}  // namespace

TextField::TextField() = default;

TextField::TextField(const TextStyle& s, double w, double h) : style(s), boxWidth(w), boxHeight(h) {}

void TextField::setText(const std::string& t) {
  if (!isHtml_ && t == text_) return;
  text_ = t;
  html_.clear();
  isHtml_ = false;
  int n = static_cast<int>(decodeUtf8(text_).size());
  caret_ = std::min(caret_, n);
  selBegin_ = std::min(selBegin_, n);
  selEnd_ = std::min(selEnd_, n);
  invalidate();
}

void TextField::setHtml(const std::string& markup) {
  if (isHtml_ && markup == html_) return;
  html_ = markup;
  isHtml_ = true;
  text_ = markupText(markup);
  int n = static_cast<int>(decodeUtf8(text_).size());
  caret_ = std::min(caret_, n);
  selBegin_ = std::min(selBegin_, n);
  selEnd_ = std::min(selEnd_, n);
  invalidate();
}

void TextField::invalidate() {
  dirty_ = true;
  measuredValid_ = false;
  layoutKey_.clear();
  if (autoSize) {
    relayout();
    if (!wordWrap) boxWidth = measured_.width;
    boxHeight = measured_.height;
    layoutKey_ = styleKey(*this);  // the new box is what was measured for
  }
}

// Brings the measure up to date with the style and the box.
void TextField::relayout() const {
  std::string key = styleKey(*this);
  if (key != layoutKey_) {
    layoutKey_ = key;
    measuredValid_ = false;
    dirty_ = true;
  }
  if (measuredValid_) return;
  PangoLayout* layout = fieldLayout(*this, nullptr);
  Rect r = gfx::layoutExtents(layout);
  g_object_unref(layout);
  measured_ = {r.w, r.h};
  measuredValid_ = true;
}

double TextField::textWidth() const {
  relayout();
  return measured_.width;
}

double TextField::textHeight() const {
  relayout();
  return measured_.height;
}

Rect TextField::contentBounds() const {
  if (autoSize) {
    relayout();
    return {0, 0, wordWrap ? boxWidth : measured_.width, measured_.height};
  }
  return {0, 0, boxWidth, boxHeight};
}

bool TextField::hitContent(double lx, double ly) const { return contentBounds().contains(lx, ly); }

Content TextField::content() const {
  relayout();
  const double scale = DisplayObject::renderScale();
  const bool hasFocus = input && focused();
  const bool caretOn = hasFocus && (blink_ / BLINK_FRAMES) % 2 == 0;
  std::string drawKey = std::to_string(caretOn) + std::to_string(hasFocus) + "|" + std::to_string(caret_) + "," +
                        std::to_string(selBegin_) + "," + std::to_string(selEnd_);
  if (drawKey != drawKey_) {
    drawKey_ = drawKey;
    dirty_ = true;
  }
  // cachedScale_ holds the art key the cache was drawn under.
  const double artKey = gfx::artCacheKey();
  const bool rekeyed = artKey != cachedScale_;
  if (!dirty_ && !rekeyed && (cache_ || (text_.empty() && !caretOn))) return {cache_.get(), cacheOrigin_, true};
  // Only the scale or quality changed: the old picture may stand in a while.
  if (!dirty_ && rekeyed && cache_ && gfx::artMayWait()) return {cache_.get(), cacheOrigin_, true, true};
  gfx::ArtTimer timer;
  dirty_ = false;
  cachedScale_ = artKey;
  cache_.reset();
  if (text_.empty() && !caretOn) return {};

  // Where the text sits in the box.
  PangoLayout* measure = fieldLayout(*this, nullptr);
  PangoRectangle inkP, logP, caretP;
  pango_layout_get_extents(measure, &inkP, &logP);
  pango_layout_index_to_pos(measure, byteOffset(pango_layout_get_text(measure), caret_), &caretP);
  g_object_unref(measure);
  auto units = [](const PangoRectangle& r) {
    return Rect{double(r.x) / PANGO_SCALE, double(r.y) / PANGO_SCALE, double(r.width) / PANGO_SCALE,
                double(r.height) / PANGO_SCALE};
  };
  Rect ink = units(inkP), logical = units(logP);
  Rect box = contentBounds();
  double tx = 0;
  if (fieldWrap(*this) <= 0) {
    if (style.align == TextAlign::Center) tx = (box.w - logical.w) / 2 - logical.x;
    if (style.align == TextAlign::Right) tx = box.w - logical.w - logical.x;
    if (style.align == TextAlign::Left) tx = -logical.x;
  }
  // A one-line input field keeps its text inside its box and slides it so
  // that the caret stays in view.
  const bool scrolls = input && !multiline && !autoSize && !wordWrap;
  if (scrolls) {
    // A text too long for its box lines up on the left, whatever the align.
    if (logical.w > box.w - 2) tx = -logical.x;
    const double caretX = tx + double(caretP.x) / PANGO_SCALE;
    const double room = std::max(box.w - 2, 1.0);
    if (caretX - scrollX_ > room) scrollX_ = caretX - room;
    if (caretX - scrollX_ < 0) scrollX_ = caretX;
    scrollX_ = std::clamp(scrollX_, 0.0, std::max(0.0, tx + logical.right() + 1 - box.w));
    tx -= scrollX_;
  } else {
    scrollX_ = 0;
  }
  Rect area = box;
  area = area.united({tx + logical.x, logical.y, std::max(logical.w, 1.0), logical.h});
  if (!ink.empty()) area = area.united({tx + ink.x, ink.y, ink.w, ink.h});
  double margin = std::ceil(style.outlineWidth) + 2;
  double x0 = std::floor(area.x - margin), y0 = std::floor(area.y - margin);
  double x1 = std::ceil(area.right() + margin), y1 = std::ceil(area.bottom() + margin);
  if (scrolls) x0 = std::floor(box.x), x1 = std::ceil(box.right());
  cache_ = std::make_shared<BitmapData>(static_cast<int>(x1 - x0), static_cast<int>(y1 - y0), 0, scale);
  cacheOrigin_ = {x0, y0};

  cache_->paint([&](Painter& p) {
    cairo_t* cr = p.impl()->cr;
    cairo_translate(cr, -x0, -y0);
    if (scrolls) {
      cairo_rectangle(cr, box.x, y0, box.w, y1 - y0);
      cairo_clip(cr);
    }
    PangoLayout* layout = fieldLayout(*this, cr);
    // Positions from an untransformed layout (a transformed one gets the
    // height of an empty line wrong).
    PangoLayout* geom = fieldLayout(*this, nullptr);
    const char* lt = pango_layout_get_text(geom);
    auto posOf = [&](int chars) {
      PangoRectangle pos;
      pango_layout_index_to_pos(geom, byteOffset(lt, chars), &pos);
      return Rect{tx + double(pos.x) / PANGO_SCALE, double(pos.y) / PANGO_SCALE, double(pos.width) / PANGO_SCALE,
                  double(pos.height) / PANGO_SCALE};
    };
    if (hasFocus && selEnd_ > selBegin_) {
      // One highlight box per line run of the selection.
      Rect run;
      auto flush = [&] {
        if (run.h > 0) {
          cairo_rectangle(cr, run.x, run.y, std::max(run.w, 1.0), run.h);
          cairo_set_source_rgba(cr, 0.5, 0.85, 0.9, 0.8);
          cairo_fill(cr);
        }
        run = {};
      };
      for (int c = selBegin_; c < selEnd_; ++c) {
        Rect r = posOf(c);
        double l = std::min(r.x, r.right()), w = std::abs(r.w);
        if (run.h > 0 && r.y == run.y) {
          double nl = std::min(run.x, l), nr = std::max(run.right(), l + w);
          run.x = nl;
          run.w = nr - nl;
        } else {
          flush();
          run = {l, r.y, w, r.h};
        }
      }
      flush();
    }
    gfx::showLayout(cr, layout, style, tx, 0);
    if (caretOn) {
      Rect r = posOf(caret_);
      double h = r.h > 0 ? r.h : style.size * 1.2;
      cairo_rectangle(cr, r.x, r.y, 1, h);
      cairo_set_source_rgb(cr, channel(style.color, 16), channel(style.color, 8), channel(style.color, 0));
      cairo_fill(cr);
    }
    g_object_unref(geom);
    g_object_unref(layout);
  });
  return {cache_.get(), cacheOrigin_, true};
}

void TextField::advanceFrame() {
  if (input && focused()) ++blink_;
}

bool TextField::focused() const {
  Stage* s = stage();
  return s && s->focus() == this;
}

void TextField::setFocus() {
  if (Stage* s = stage()) s->setFocus(this);
  blink_ = 0;
}

void TextField::setSelection(int begin, int end) {
  int n = static_cast<int>(decodeUtf8(text_).size());
  begin = std::clamp(begin, 0, n);
  end = std::clamp(end, 0, n);
  selBegin_ = std::min(begin, end);
  selEnd_ = std::max(begin, end);
  caret_ = end;
  blink_ = 0;
}

bool TextField::accepts(char32_t ch) const {
  if (ch < 0x20 || ch == 0x7F) return false;
  return restrictAccepts(restrict, ch);
}

bool TextField::typeText(const std::string& utf8) {
  std::u32string cur = decodeUtf8(text_);
  int n = static_cast<int>(cur.size());
  int b = std::clamp(selBegin_, 0, n), e = std::clamp(selEnd_, 0, n);
  if (b == e) b = e = std::clamp(caret_, 0, n);
  std::u32string add;
  for (char32_t c : decodeUtf8(utf8))
    if (accepts(c)) add.push_back(c);
  if (maxChars > 0) {
    int room = std::max(0, maxChars - (n - (e - b)));
    if (static_cast<int>(add.size()) > room) add.resize(room);
  }
  if (add.empty()) return false;
  cur.replace(b, e - b, add);
  return commitEdit(cur, b + static_cast<int>(add.size()));
}

bool TextField::commitEdit(const std::u32string& edited, int caret) {
  caret_ = selBegin_ = selEnd_ = caret;
  blink_ = 0;
  std::string next = encodeUtf8(edited);
  if (next == text_ && !isHtml_) return false;
  text_ = next;
  html_.clear();
  isHtml_ = false;
  invalidate();
  if (onChange) onChange();
  return true;
}

bool TextField::keyBackspace() {
  std::u32string cur = decodeUtf8(text_);
  int n = static_cast<int>(cur.size());
  int b = std::clamp(selBegin_, 0, n), e = std::clamp(selEnd_, 0, n);
  if (b == e) {
    int c = std::clamp(caret_, 0, n);
    if (c == 0) return false;
    b = c - 1;
    e = c;
  }
  cur.erase(b, e - b);
  return commitEdit(cur, b);
}

bool TextField::keyDelete() {
  std::u32string cur = decodeUtf8(text_);
  int n = static_cast<int>(cur.size());
  int b = std::clamp(selBegin_, 0, n), e = std::clamp(selEnd_, 0, n);
  if (b == e) {
    int c = std::clamp(caret_, 0, n);
    if (c == n) return false;
    b = c;
    e = c + 1;
  }
  cur.erase(b, e - b);
  return commitEdit(cur, b);
}

void TextField::keyLeft() {
  int c = selEnd_ > selBegin_ ? selBegin_ : std::max(caret_ - 1, 0);
  caret_ = selBegin_ = selEnd_ = c;
  blink_ = 0;
}

void TextField::keyRight() {
  int n = static_cast<int>(decodeUtf8(text_).size());
  int c = selEnd_ > selBegin_ ? selEnd_ : std::min(caret_ + 1, n);
  caret_ = selBegin_ = selEnd_ = c;
  blink_ = 0;
}

void TextField::keyHome() {
  caret_ = selBegin_ = selEnd_ = 0;
  blink_ = 0;
}

void TextField::keyEnd() {
  caret_ = selBegin_ = selEnd_ = static_cast<int>(decodeUtf8(text_).size());
  blink_ = 0;
}

}  // namespace pq
