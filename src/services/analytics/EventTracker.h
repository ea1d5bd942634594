#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/Analytics.h"
#include "platform/di/Inject.h"
#include "services/analytics/ITracker.h"
#include "services/analytics/Item.h"
#include "services/analytics/TrackerData.h"

namespace services {

// The one place the game reports what players do. Each operation names its event and
// parameters and hands them to every tracker in order. Main thread only.
class EventTracker {
 public:
  using TrackerData = ::services::TrackerData;

  explicit EventTracker(platform::IAnalyticsService& service) : service(service) {}
  using Inject = platform::di::Args<platform::IAnalyticsService&>;

  // Created on first use with a single AnalyticsTracker.
  std::vector<std::unique_ptr<ITracker>>& Trackers();
  void InitializeTRackers();

  void ScreenView(const std::string& screenName, const std::string& screenClass);
  void OpenLevel(int level);
  void LevelUp(int level);
  void EndLevel(int level, double time, int wrongCount);
  void EarnVirtualCurrency(int coin, const std::string& type);
  void SpendVirtualCurrency(int coin, const std::string& type);
  void SendSelectContent(const std::string& type, const std::string& id);
  void SelectItems(const Item& item);
  void UpdateVersion(const std::string& previousVersion, const std::string& currentVersion);

  // A signed change of the coin balance: positive is earned, anything else spent by its size.
  void ReportCoinChange(int change, const std::string& type);

 private:
  void Currency(const char* event, std::int64_t coin, const std::string& type);
  void Send(const std::string& name, const std::vector<TrackerData>& parameters);
  void Send(const std::string& name);

  platform::IAnalyticsService& service;
  std::optional<std::vector<std::unique_ptr<ITracker>>> trackers;
};

}  // namespace services
