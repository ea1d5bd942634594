#pragma once

#include <string>
#include <vector>

#include "platform/app/Analytics.h"
#include "services/analytics/ITracker.h"

namespace services {

// Forwards events to the analytics service. Nothing it does may stop the game: every failure
// is logged and the event dropped.
class AnalyticsTracker : public ITracker {
 public:
  explicit AnalyticsTracker(platform::IAnalyticsService& service) : service(service) {}

  void Send(const std::string& name, const std::vector<TrackerData>& parameters) override;
  void Send(const std::string& name) override;

 private:
  platform::IAnalyticsService& service;
};

}  // namespace services
