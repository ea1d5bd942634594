#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;
};

// Where game events end up. Implementations must never throw into the caller and must not
// block the frame; what they do with an event (store, send, drop) is their own affair.
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  virtual void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) = 0;
};

}  // namespace platform
