#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace services {

// One event parameter. Several values may be set; the tracker picks one (integer first, then
// text, then double), so a builder never has to clear the others.
struct TrackerData {
  std::string Name;
  std::optional<std::string> StringValue;
  std::optional<double> DoubleValue;
  std::optional<std::int64_t> LongValue;
};

}  // namespace services
