#include "platform/screen/draw_macro.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace sirvel {
namespace {

int CountInBox(const GraphicsPlane& p, int x1, int y1, int x2, int y2, int a) {
  int n = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) n += p.Dot(x, y) == a;
  }
  return n;
}

int CountAll(const GraphicsPlane& p, int a) {
  return CountInBox(p, 0, 0, 639, 399, a);
}

class DrawMacroTest : public testing::Test {
 protected:
  void Draw(const std::string& commands) { DrawMacro(plane, pen, commands); }
  GraphicsPlane plane;
  DrawPen pen;
};

TEST_F(DrawMacroTest, OutlineFromMovesAndStrokes) {
  Draw("BM20,44C4R384D311L384U311");
  // The outline (20, 44)-(404, 355): 385 dots across, 312 down, corners shared.
  EXPECT_EQ(CountAll(plane, 4), 2 * 385 + 2 * 310);
  EXPECT_EQ(plane.Dot(20, 44), 4);
  EXPECT_EQ(plane.Dot(404, 44), 4);
  EXPECT_EQ(plane.Dot(404, 355), 4);
  EXPECT_EQ(plane.Dot(20, 355), 4);
  EXPECT_EQ(plane.Dot(19, 44), 0);
  EXPECT_EQ(pen.x, 20);
  EXPECT_EQ(pen.y, 44);
  EXPECT_EQ(pen.colour, 4);
}

TEST_F(DrawMacroTest, StrokesInEveryDirection) {
  struct Case {
    const char* command;
    int end_x, end_y;
  } cases[] = {
      {"R5", 105, 100}, {"L5", 95, 100}, {"U5", 100, 95}, {"D5", 100, 105}, {"E5", 105, 95},
      {"F5", 105, 105}, {"G5", 95, 105}, {"H5", 95, 95},  {"R", 101, 100},  {"M110,120", 110, 120},
  };
  for (const Case& c : cases) {
    GraphicsPlane p;
    DrawPen from{100, 100, 3};
    DrawMacro(p, from, c.command);
    EXPECT_EQ(from.x, c.end_x) << c.command;
    EXPECT_EQ(from.y, c.end_y) << c.command;
    EXPECT_EQ(p.Dot(100, 100), 3) << c.command;
    EXPECT_EQ(p.Dot(c.end_x, c.end_y), 3) << c.command;
  }
}

TEST_F(DrawMacroTest, BlankPrefixMovesWithoutDrawingForOneCommandOnly) {
  Draw("BM10,10C2BR5R3BD4BE2BM50,50");
  EXPECT_EQ(CountAll(plane, 2), 4);  // only R3: (15,10)-(18,10)
  EXPECT_EQ(plane.Dot(14, 10), 0);
  EXPECT_EQ(plane.Dot(15, 10), 2);
  EXPECT_EQ(plane.Dot(18, 10), 2);
  EXPECT_EQ(pen.x, 50);
  EXPECT_EQ(pen.y, 50);
}

TEST_F(DrawMacroTest, PenCarriesOverToTheNextCall) {
  Draw("BM5,5C6");
  Draw("R2");
  EXPECT_EQ(CountAll(plane, 6), 3);
  EXPECT_EQ(pen.x, 7);
}

TEST_F(DrawMacroTest, ValuesPutInWithDrawVarRef) {
  EXPECT_EQ(DrawVarRef(77), "=77;");
  EXPECT_EQ(DrawVarRef(-3), "=-3;");
  // The frame of a grouping cell: y put in by value.
  Draw("BM510," + DrawVarRef(77) + "C1R40D20L40U20");
  EXPECT_EQ(plane.Dot(510, 77), 1);
  EXPECT_EQ(plane.Dot(550, 97), 1);
  EXPECT_EQ(CountAll(plane, 1), 2 * 41 + 2 * 19);
  // x put in by value, followed by ",y".
  Draw("BM" + DrawVarRef(187) + ",350C5R24D20L24U20");
  EXPECT_EQ(plane.Dot(187, 350), 5);
  EXPECT_EQ(plane.Dot(211, 370), 5);
  // A stroke length by value.
  Draw("BM0,0C7R" + DrawVarRef(9));
  EXPECT_EQ(CountInBox(plane, 0, 0, 9, 0, 7), 10);
}

TEST_F(DrawMacroTest, SeparatorsAndTrailingBlanks) {
  Draw("BM6,24C6R396 ");
  EXPECT_EQ(CountAll(plane, 6), 397);
  Draw(" BM 6 , 30 ; C 7 ; D 4  ");
  EXPECT_EQ(CountInBox(plane, 6, 30, 6, 34, 7), 5);
  Draw("bm0,0c3r2");  // lower case letters are taken as well
  EXPECT_EQ(CountInBox(plane, 0, 0, 2, 0, 3), 3);
}

TEST_F(DrawMacroTest, MenuButtonFaceIsPaintedInsideItsEdges) {
  plane.FillBox(0, 0, 639, 399, 1);
  Draw("BM480,47C3R24D17L24U17C4U1R25C5D19L26C4U19BF2P3,3");
  // The face (480, 47)-(504, 64) in 3, its top and left edges in 4, bottom and right in 5.
  // "C4U1" starts on the face's top-left corner, which so takes the edge colour.
  EXPECT_EQ(CountInBox(plane, 480, 47, 504, 64, 3), 25 * 18 - 1);
  EXPECT_EQ(plane.Dot(480, 47), 4);
  EXPECT_EQ(plane.Dot(490, 46), 4);
  EXPECT_EQ(plane.Dot(479, 55), 4);
  EXPECT_EQ(plane.Dot(490, 65), 5);
  EXPECT_EQ(plane.Dot(505, 55), 5);
  EXPECT_EQ(plane.Dot(478, 55), 1);  // nothing outside
  EXPECT_EQ(plane.Dot(506, 55), 1);
}

TEST_F(DrawMacroTest, MenuStepTrianglesAreFilled) {
  plane.FillBox(0, 0, 639, 399, 3);
  Draw("BM492,50C9F10L20E10BD5P9,9BD20C9L10F10E10L10BD5P9,9");
  // Upward triangle: apex (492, 50), base (482, 60)-(502, 60); filled row by row.
  for (int y = 50; y <= 60; ++y) {
    int half = y - 50;
    EXPECT_EQ(CountInBox(plane, 482, y, 502, y, 9), 2 * half + 1) << "y " << y;
  }
  // Downward triangle: base (482, 75)-(502, 75), apex (492, 85).
  for (int y = 75; y <= 85; ++y) {
    int half = 85 - y;
    EXPECT_EQ(CountInBox(plane, 482, y, 502, y, 9), 2 * half + 1) << "y " << y;
  }
  EXPECT_EQ(CountAll(plane, 9), 2 * 121);
}

TEST_F(DrawMacroTest, MenuFrameBandIsPaintedWithoutLeaking) {
  // The list frame of the menu: two outlines and the band between them, in attribute 8. The
  // outer line does not close at its top-left corner except diagonally.
  plane.FillBox(0, 19, 639, 399, 1);
  Draw("BM20,44C4R384D311L384U311");
  Draw("BM25,48C5R374D303L374U303");
  Draw("BM22,45C8R381D309L382U308BD1BR2R377D305L376U304BE2P8,8");
  EXPECT_EQ(plane.Dot(21, 45), 1);  // the corner gap stays as it was
  EXPECT_EQ(plane.Dot(10, 100), 1);
  EXPECT_EQ(plane.Dot(200, 200), 1);  // the window inside is not reached
  EXPECT_EQ(plane.Dot(22, 100), 8);   // the band
  EXPECT_EQ(plane.Dot(200, 46), 8);
  EXPECT_EQ(plane.Dot(402, 353), 8);
  EXPECT_EQ(plane.Dot(25, 100), 5);  // the inner line of attribute 5 sits inside the band
}

TEST_F(DrawMacroTest, BadCommandsRaiseIllegalCall) {
  const char* bad[] = {"Z5", "C", "C16", "P3", "P3,", "BM10", "M,5", "R=;"};
  for (const char* commands : bad) {
    try {
      Draw(commands);
      ADD_FAILURE() << commands << " was accepted";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), kErrIllegalCall) << commands;
    }
  }
}

}  // namespace
}  // namespace sirvel
