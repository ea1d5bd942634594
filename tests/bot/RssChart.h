#pragma once

#include <string>
#include <vector>

#include "bot/Soak.h"

namespace bot {

// The resident set (MiB) against the level, with the title line given.
std::string RssChartSvg(const std::vector<RssSample>& samples, const std::string& title);

}  // namespace bot
