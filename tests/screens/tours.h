#pragma once
// The screen tours: one script a program, tests/screens/tours/<PROGRAM>.script, that visits
// every screen the program has.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/file_text.h"

namespace sirvel::tests {

inline std::filesystem::path ToursDir() {
  return std::filesystem::path(SIRVEL_SOURCE_DIR) / "tests/screens/tours";
}

// The programs that have a tour ("SIRVEL2", "SV101", ...), in order.
inline std::vector<std::string> TouredPrograms() {
  std::vector<std::string> programs;
  for (const auto& entry : std::filesystem::directory_iterator(ToursDir())) {
    if (entry.path().extension() == ".script") programs.push_back(entry.path().stem().string());
  }
  std::sort(programs.begin(), programs.end());
  return programs;
}

inline std::string TourScript(const std::string& program) {
  return ReadWholeFile(ToursDir() / (program + ".script"));
}

}  // namespace sirvel::tests
