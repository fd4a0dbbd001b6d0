// Where the picture tests write what they draw: beside the test program
// (or in the working folder when the program's path cannot be read).
#pragma once

#include <filesystem>
#include <string>

namespace pq::testfiles {

inline std::string besideTheProgram(const std::string& file) {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? file : (exe.parent_path() / file).string();
}

}  // namespace pq::testfiles
