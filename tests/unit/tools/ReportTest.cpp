#include <gtest/gtest.h>

#include "tools/Report.h"

namespace tools {
namespace {

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(ReportTest, ChartHasALinePerMeasureAndATickPerSeason) {
  content::LevelModels levels;
  for (int i = 0; i < 30; ++i)
    levels.levelModels.push_back(
        {std::vector<std::string>(3 + i / 6, "A"), std::vector<std::int32_t>(2 + i / 10, 3)});
  const std::string svg = DifficultyChartSvg(levels, 10);
  EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
  EXPECT_EQ(svg, DifficultyChartSvg(levels, 10));
  EXPECT_EQ(Count(svg, "<polyline"), 6u);  // thin per level and thick per season, for three
  EXPECT_EQ(Count(svg, "stroke-opacity=\"0.3\""), 3u);
  for (const char* label : {"letters", "words", "answer letters", ">10<", ">20<", ">30<"})
    EXPECT_NE(svg.find(label), std::string::npos) << label;
  // The last level asks for 4 words of 3 letters: 12 answer letters, the top of the scale.
  EXPECT_NE(svg.find(">12<"), std::string::npos);
  EXPECT_EQ(svg.find("<image"), std::string::npos);  // self-contained
}

}  // namespace
}  // namespace tools
