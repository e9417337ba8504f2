#pragma once
// A whole file's bytes, for the tests that read what a run wrote or a script of the project.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace sirvel::tests {

// Empty when the file cannot be read.
inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace sirvel::tests
