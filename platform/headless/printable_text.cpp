#include "platform/headless/printable_text.h"

#include <cstdint>
#include <cstdio>

namespace sirvel {

namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
  char hex[5];
  std::snprintf(hex, sizeof hex, "\\x%02X", byte);
  out += hex;
}

// The length of the valid UTF-8 character at the start of `s`, 0 when there is none: the
// shortest form only, no surrogates, nothing past U+10FFFF.
size_t Utf8CharLength(std::string_view s, uint32_t* code) {
  const unsigned char lead = static_cast<unsigned char>(s[0]);
  size_t n;
  uint32_t c;
  if (lead < 0x80) {
    *code = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    c = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    c = lead & 0x07;
  } else {
    return 0;
  }
  if (s.size() < n) return 0;
  for (size_t i = 1; i < n; ++i) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    if ((b & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  if ((n == 3 && c < 0x800) || (n == 4 && c < 0x10000) || c > 0x10FFFF ||
      (c >= 0xD800 && c <= 0xDFFF)) {
    return 0;
  }
  *code = c;
  return n;
}

}  // namespace

std::string PrintableText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    uint32_t code = 0;
    const size_t n = Utf8CharLength(bytes, &code);
    if (n == 0 || code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
      // Each byte of a control character, or the one byte that starts no character.
      const size_t bad = n == 0 ? 1 : n;
      for (size_t i = 0; i < bad; ++i) AppendEscaped(out, static_cast<unsigned char>(bytes[i]));
      bytes.remove_prefix(bad);
      continue;
    }
    if (code == '\\') {
      out += "\\\\";
    } else {
      out.append(bytes.substr(0, n));
    }
    bytes.remove_prefix(n);
  }
  return out;
}

}  // namespace sirvel
