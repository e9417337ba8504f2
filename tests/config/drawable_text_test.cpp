// Texts of a damaged configuration file made safe to draw.
#include "config/drawable_text.h"

#include <gtest/gtest.h>

namespace sirvel::config {
namespace {

TEST(DisplayTextTest, GoodTextsPassUnchanged) {
  for (const Text& t : {SJ(" ﾛｰﾝ（元利均等毎月返済）の計算         "), Text("SIRVEL2 Ver2.0      "),
                        Text(39, ' '), Text("\x7f~")}) {
    EXPECT_EQ(DrawableText(t), t);
  }
}

TEST(DisplayTextTest, BytesThatCannotBeDrawnBecomeBlanksInTheirPlaces) {
  struct Case {
    Text in, out;
  } cases[] = {
      {Text("A\x01"
            "B\x1f\n",
            5),
       "A B  "},
      {Text("\x80\xfe\xff"
            "C",
            4),
       "   C"},
      {Text("x\0y", 3), "x y"},
      {"ab\x82", "ab "},  // a lead byte cut off at the field's end
      {"\x82\x0a"
       "Z",
       "  Z"},  // a lead byte with no real second byte
      {SJ("終") + "\x82", SJ("終") + " "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DrawableText(c.in), c.out);
    EXPECT_EQ(DrawableText(c.in).size(), c.in.size());
  }
}

}  // namespace
}  // namespace sirvel::config
