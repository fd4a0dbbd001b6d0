// Text fields: plain or simple marked-up text, measured, optionally
// auto-sized, and editable input fields with a filter and a length limit.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display.h"
#include "platform/painter.h"

namespace pq {

class TextField : public DisplayObject {
 public:
  TextField();
  explicit TextField(const TextStyle& style, double w = 100, double h = 20);

  TextStyle style;
  // The box (used for alignment and wrapping unless autoSize).
  double boxWidth = 100, boxHeight = 20;
  bool autoSize = false;  // the box follows the text
  bool wordWrap = false;
  bool multiline = true;

  const std::string& text() const { return text_; }
  void setText(const std::string& t);
  // Simple markup: <font color="#RRGGBB">..</font>, <b>..</b>, <i>..</i>,
  // <br>; other tags are dropped, & < > must be written as entities.
  void setHtml(const std::string& markup);
  const std::string& html() const { return html_; }
  bool isHtml() const { return isHtml_; }

  // The size the text takes (stage units).
  double textWidth() const;
  double textHeight() const;
  void invalidate();  // after changing style or box

  // Input fields. A one-line input field draws only inside its box and
  // slides its text to keep the caret in view.
  bool input = false;
  std::string restrict;   // allowed characters ("A-Za-z " ranges), empty: any
  int maxChars = 0;       // 0: no limit
  bool focused() const;
  void setFocus();
  int caret() const { return caret_; }
  int selectionBegin() const { return selBegin_; }
  int selectionEnd() const { return selEnd_; }
  void setSelection(int begin, int end);
  // Typing into the field (applies the filter and the limit); returns
  // whether anything changed.
  bool typeText(const std::string& utf8);
  bool keyBackspace();
  bool keyDelete();
  void keyLeft();
  void keyRight();
  void keyHome();
  void keyEnd();
  bool accepts(char32_t ch) const;
  std::function<void()> onChange;  // after typing changed the text
  std::function<void()> onEnter;   // Return pressed while focused

  Content content() const override;
  Rect contentBounds() const override;
  bool hitContent(double lx, double ly) const override;  // the whole box
  void advanceFrame() override;  // caret blink

 private:
  void relayout() const;
  // Puts an edited text in place with the caret (no selection) at `caret`;
  // false when the text did not change.
  bool commitEdit(const std::u32string& edited, int caret);
  std::string text_, html_;
  bool isHtml_ = false;
  int caret_ = 0, selBegin_ = 0, selEnd_ = 0;
  int blink_ = 0;
  mutable std::shared_ptr<BitmapData> cache_;
  mutable double cachedScale_ = 0;
  mutable bool dirty_ = true;
  mutable TextSize measured_;
  mutable bool measuredValid_ = false;
  // What the measure and the cache were made for (style, box, caret).
  mutable std::string layoutKey_, drawKey_;
  mutable Point cacheOrigin_;
  mutable double scrollX_ = 0;  // how far a one-line input's text has slid left
};

using TextPtr = std::shared_ptr<TextField>;
TextPtr makeText(const TextStyle& style, double w, double h, const std::string& text = "");

// Measures text without a field.
TextSize measureText(const std::string& s, const TextStyle& style, bool markup = false);
// Starts this thread's font set-up without waiting for it: the system's font
// list is read on a thread of the text library's own meanwhile, so the first
// text measured waits less.
void startFontSetUp();
// Turns the simple markup of TextField::setHtml into Pango markup (exposed for tests).
std::string htmlToPango(const std::string& markup);

}  // namespace pq
