// Text from outside made safe for a terminal: what is kept as it is and what is escaped.
#include "platform/headless/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace sirvel {
namespace {

struct PrintableCase {
  const char* what;
  // A std::string and no C string, because a case may hold a zero byte. Such a case has to give
  // its length, 7 for the one here, or the text would end at the zero.
  std::string bytes;
  std::string shown;
};

// A character is kept or escaped as a whole, but broken UTF-8 is escaped byte by byte: after a
// stray E3 the letter a is still shown. C2 9B is well formed and escaped all the same, being a
// control, while C2 A0 just after that range is kept. A backslash is doubled.
TEST(PrintableText, KeepsPrintableUtf8AndEscapesEveryOtherByte) {
  const PrintableCase cases[] = {
      {"plain ASCII", "tours/SV101.script", "tours/SV101.script"},
      {"Japanese", "ローン返済.script", "ローン返済.script"},
      {"a four-byte character", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"the escape that starts a terminal's control sequence", "a\x1b[2Jb", "a\\x1B[2Jb"},
      {"line feed, tab and a zero byte", std::string("a\nb\tc\0d", 7), "a\\x0Ab\\x09c\\x00d"},
      {"delete", "\x7f", "\\x7F"},
      {"a C1 control written as UTF-8",
       "\xC2\x9B"
       "1m",
       "\\xC2\\x9B1m"},
      {"the first character past the C1 controls", "\xC2\xA0", "\xC2\xA0"},
      {"a backslash, so that an escape reads back one way", "a\\x41", "a\\\\x41"},
      {"a lone continuation byte", "a\x80z", "a\\x80z"},
      {"a lead byte with its character cut off", "\xE3\x83", "\\xE3\\x83"},
      {"a lead byte followed by ASCII",
       "\xE3"
       "a",
       "\\xE3a"},
      {"an overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
      {"an overlong three-byte form", "\xE0\x80\xAF", "\\xE0\\x80\\xAF"},
      {"a surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"bytes no UTF-8 has", "\xFE\xFF", "\\xFE\\xFF"},
      {"Shift-JIS, which is not UTF-8", "\x83\x8D", "\\x83\\x8D"},
  };
  for (const PrintableCase& c : cases) {
    // The description is printed on failure, since the bytes alone would be hard to recognise.
    EXPECT_EQ(PrintableText(c.bytes), c.shown) << c.what;
  }
}

}  // namespace
}  // namespace sirvel
