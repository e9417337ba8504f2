#pragma once
// Reads a PNG file back, as a person's image viewer would, for tests of what was written.
#include <cstdint>
#include <string>
#include <vector>

namespace sirvel::tests {

struct PngImage {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, row by row
};

// False when the file cannot be read as a PNG.
bool ReadPng(const std::string& path, PngImage* image);

}  // namespace sirvel::tests
