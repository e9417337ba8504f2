/*
 * Has libpng decode the file to RGB bytes and packs them into pixels; `out` changes only once both
 * libpng steps succeed.
 */
#include "tests/support/png_reading.h"

#include <png.h>

namespace sirvel::tests {

bool ReadPng(const std::string& path, PngImage* out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // Must precede the buffer: PNG_IMAGE_SIZE takes its three bytes a pixel from it.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> buffer(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) return false;
  out->width = static_cast<int>(image.width);
  out->height = static_cast<int>(image.height);
  out->pixels.clear();
  for (size_t i = 0; i + 2 < buffer.size(); i += 3) {
    // Bytes 0x12, 0x34, 0x56 become 0x123456.
    out->pixels.push_back((buffer[i] << 16) | (buffer[i + 1] << 8) | buffer[i + 2]);
  }
  return true;
}

}  // namespace sirvel::tests
