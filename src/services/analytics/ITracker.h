/*
 * Lets EventTracker own and call any tracker through one base type, hence the virtual destructor.
 */
#pragma once

#include <string>
#include <vector>

#include "services/analytics/TrackerData.h"

namespace services {

class ITracker {
 public:
  virtual ~ITracker() = default;
  virtual void Send(const std::string& name, const std::vector<TrackerData>& parameters) = 0;
  virtual void Send(const std::string& name) = 0;
};

}  // namespace services
