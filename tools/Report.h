#pragma once

#include <string>

#include "content/LevelModels.h"

namespace tools {

// A self-contained SVG of the difficulty curve: tiles, words and answer letters per level (thin)
// and per season on average (thick), with a tick at every season boundary.
std::string DifficultyChartSvg(const content::LevelModels& levels, int perSeason = 10);

}  // namespace tools
