/*
 * Records three scenes' frame times by hand and checks the figures parsed back from ToJson.
 * Nothing depends on real timing.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/FrameStats.h"

namespace {

// A scene's own frames give its figures; the frame that built it counts only as its opening.
TEST(FrameStats, EachSceneHasItsFramesAndItsOpeningsApart) {
  platform::FrameStats stats;
  stats.Record("Start", 0, 3.0, false);
  stats.Record("MainMenu", 1, 40.0, true);
  // 100 frames: 50 even ones at 0.25, 49 odd ones at 0.75 and frame 61 at 9.5. In sorted order the
  // 50th is the median and the 99th the p99, so the spike shows only in max_ms.
  for (long frame = 2; frame < 102; ++frame)
    stats.Record("MainMenu", frame, frame == 61 ? 9.5 : 0.25 + (frame % 2) * 0.5, false);
  stats.Record("Review", 102, 2.0, true);
  stats.Record("Review", 103, 1.5, true);

  const nlohmann::json json = nlohmann::json::parse(stats.ToJson());
  ASSERT_EQ(json.size(), 3u);
  const nlohmann::json& menu = json["MainMenu"];
  EXPECT_EQ(menu["frames"], 100);
  EXPECT_DOUBLE_EQ(menu["median_ms"].get<double>(), 0.25);
  EXPECT_DOUBLE_EQ(menu["p99_ms"].get<double>(), 0.75);
  EXPECT_DOUBLE_EQ(menu["max_ms"].get<double>(), 9.5);
  EXPECT_EQ(menu["max_frame"], 61);
  EXPECT_EQ(menu["openings"], 1);
  EXPECT_DOUBLE_EQ(menu["open_ms"].get<double>(), 40.0);
  // Both Review records are openings, so no frame is its own and max_frame is -1.
  EXPECT_EQ(json["Review"]["frames"], 0);
  EXPECT_EQ(json["Review"]["max_frame"], -1);
  EXPECT_DOUBLE_EQ(json["Review"]["open_ms"].get<double>(), 2.0);
  EXPECT_EQ(json["Start"]["max_frame"], 0);
}

}  // namespace
