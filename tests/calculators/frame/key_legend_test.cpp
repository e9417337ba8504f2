// The button bar drawn for every legend code, against the legend table written out here.
#include "calculators/frame/key_legend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/calculators/frame/bar_labels.h"

namespace sirvel::frame {
namespace {

struct LegendCase {
  LegendCode code;
  std::vector<std::string> labels;
};

TEST(KeyLegend, EveryCodeDrawsItsButtons) {
  const std::vector<std::string> pages = {"48,352 全部印刷:f.6", "160,352 部分印刷:f.7",
                                          "272,352 前 画 面:RUP", "384,352 メニュー:ESC",
                                          "496,352 終    了:f10"};
  auto with = [&](std::vector<std::string> row2) {
    std::vector<std::string> v = pages;
    v.insert(v.end(), row2.begin(), row2.end());
    return v;
  };
  const std::vector<std::string> programs = {"48,358 ＡＢ    :f.1", "160,358         :f.2",
                                             "272,358         :f.3", "384,358         :f.4"};
  auto upper = [&](std::vector<std::string> row1, bool ext) {
    if (ext) row1.insert(row1.end(), programs.begin(), programs.end());
    return row1;
  };
  const LegendCase cases[] = {
      {LegendCode::kSE, upper({"48,336 再 計 算:RET", "160,336 印    刷:f.6",
                               "384,336 メニュー:ESC", "496,336 終    了:f10"},
                              true)},
      {LegendCode::kSET,
       upper({"48,336 再 計 算:RET", "160,336 印    刷:f.6", "272,336 回数表示:f.7",
              "384,336 メニュー:ESC", "496,336 終    了:f10"},
             true)},
      {LegendCode::kSEP, upper({"48,336 印刷実行:RET", "160,336 印刷中止:Spc",
                                "384,336 メニュー:ESC", "496,336 終    了:f10"},
                               false)},
      {LegendCode::kSEP2,
       {"48,352 印刷実行:RET", "160,352 印刷中止:Spc", "384,352 メニュー:ESC",
        "496,352 終    了:f10"}},
      {LegendCode::kSS, {"48,336 再 計 算:RET", "384,336 メニュー:ESC", "496,336 終    了:f10"}},
      {LegendCode::kLON1,
       {"48,352 全部印刷:f.6", "272,352 前 画 面:RUP", "384,352 メニュー:ESC",
        "496,352 終    了:f10"}},
      {LegendCode::kLON2, with({"496,374 次ページ: ↓"})},
      {LegendCode::kLON3, with({"384,374 前ページ: ↑"})},
      {LegendCode::kLON4, with({"272,374 最 終 頁 :→", "496,374 次ページ: ↓"})},
      {LegendCode::kLON5,
       with({"272,374 最 終 頁 :→", "384,374 前ページ: ↑", "496,374 次ページ: ↓"})},
      {LegendCode::kLON6, with({"160,374 先 頭 頁 :←", "272,374 最 終 頁 :→", "384,374 前ページ: ↑",
                                "496,374 次ページ: ↓"})},
      {LegendCode::kLON7, with({"160,374 先 頭 頁 :←", "384,374 前ページ: ↑"})},
      {LegendCode::kLON8, with({"384,374 前ページ: ↑", "496,374 次ページ: ↓"})},
      {LegendCode::kLON9,
       {"48,352 確    定:RET", "160,352 一字訂正:Spc", "272,352 訂    正:BS.",
        "384,352 前 画 面:RUP", "496,352 終    了:f10"}},
  };
  const std::vector<std::string> fields =
      upper({"48,336 確    定:RET", "160,336 一字訂正:Spc", "272,336 訂    正:BS.",
             "384,336 メニュー:ESC", "496,336 終    了:f10"},
            true);
  std::vector<LegendCase> all(std::begin(cases), std::end(cases));
  for (LegendCode c : {LegendCode::kNone, LegendCode::kKIN, LegendCode::kRIRI, LegendCode::kKIK,
                       LegendCode::kLON10, LegendCode::kPRIN}) {
    all.push_back({c, fields});
  }
  Text ab = SJ("ＡＢ");
  ab.resize(10, ' ');
  const std::array<Text, 4> labels = {ab, Text(10, ' '), Text(10, ' '), Text(10, ' ')};
  for (const LegendCase& c : all) {
    SCOPED_TRACE(testing::Message() << c.code);
    Machine m(MachineOptions{});
    Runtime rt(m);
    kit::Graph graph(rt);
    DrawKeyLegend(rt, graph, labels, c.code);
    EXPECT_THAT(BarLabels(m), testing::ElementsAreArray(c.labels));
  }
}

TEST(KeyLegend, FramesStandOnlyAroundButtons) {
  Machine m(MachineOptions{});
  Runtime rt(m);
  kit::Graph graph(rt);
  const std::array<Text, 4> labels = {Text(10, ' '), Text(10, ' '), Text(10, ' '), Text(10, ' ')};
  DrawKeyLegend(rt, graph, labels, LegendCode::kLON7);
  const GraphicsPlane& g = m.graphics();
  // Slot 2 of the second row (←) has its frame: outline 5, top edge 6, bottom edge 7.
  EXPECT_EQ(g.Dot(159, 373), 5);
  EXPECT_EQ(g.Dot(180, 372), 6);
  EXPECT_EQ(g.Dot(180, 392), 7);
  EXPECT_EQ(g.Dot(257, 380), 7);
  // Slots 3 and 5 of the second row have none: the bar's fill shows.
  EXPECT_EQ(g.Dot(271, 373), 1);
  EXPECT_EQ(g.Dot(495, 373), 1);
}

}  // namespace
}  // namespace sirvel::frame
