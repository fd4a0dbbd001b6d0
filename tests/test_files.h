// Where the picture tests write what they draw: beside the test program
// (or in the working folder when the program's path cannot be read).
#pragma once

#include <filesystem>
#include <string>

#include "platform/bitmap.h"
#include "platform/display.h"

namespace pq::testfiles {

inline std::string besideTheProgram(const std::string& file) {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? file : (exe.parent_path() / file).string();
}

// The w by h piece of `obj` centred on its point (cx, cy), drawn at `scale`
// times the stage's size on a dark backdrop and saved as `file` beside the
// test program.
inline bool saveCloseUp(const DisplayObject& obj, double cx, double cy, int w, int h, double scale,
                        const std::string& file) {
  BitmapData pic(w, h, 0xFF202830, scale);
  Matrix at;
  at.tx = w / 2.0 - cx;
  at.ty = h / 2.0 - cy;
  pic.drawObject(obj, at);
  return pic.savePng(besideTheProgram(file));
}

}  // namespace pq::testfiles
