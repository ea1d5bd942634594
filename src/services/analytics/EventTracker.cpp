/*
 * Translates game happenings into named analytics events. The public operations build a parameter
 * list with the small helpers Text, Integer and Double, and the private Send passes it to each
 * tracker in turn. The tracker list is made on first use, so creating an EventTracker costs next
 * to nothing.
 */
#include "services/analytics/EventTracker.h"

#include <utility>

#include "services/analytics/AnalyticsTracker.h"

namespace services {

namespace {

// These three helpers each set one value field and leave the others empty, so the tracker has no
// choice to make.
TrackerData Text(std::string name, std::string value) {
  TrackerData data;
  data.Name = std::move(name);
  data.StringValue = std::move(value);
  return data;
}
TrackerData Integer(std::string name, std::int64_t value) {
  TrackerData data;
  data.Name = std::move(name);
  data.LongValue = value;
  return data;
}
TrackerData Double(std::string name, double value) {
  TrackerData data;
  data.Name = std::move(name);
  data.DoubleValue = value;
  return data;
}

}  // namespace

std::vector<std::unique_ptr<ITracker>>& EventTracker::Trackers() {
  if (!trackers) InitializeTRackers();
  return *trackers;
}

// emplace replaces any list already there, so calling this again drops trackers added by hand and
// leaves one fresh AnalyticsTracker.
void EventTracker::InitializeTRackers() {
  trackers.emplace();
  trackers->push_back(std::make_unique<AnalyticsTracker>(service));
}

void EventTracker::ScreenView(const std::string& screenName, const std::string& screenClass) {
  Send("screen_view", {Text("screen_name", screenName), Text("screen_class", screenClass)});
}

void EventTracker::OpenLevel(int level) {
  // The level goes out as text here and in EndLevel, because the parameter is a name; LevelUp
  // sends it as a number.
  Send("level_start", {Text("level_name", std::to_string(level))});
}

void EventTracker::LevelUp(int level) {
  Send("level_up", {Integer("level", level)});
}

void EventTracker::EndLevel(int level, double time, int wrongCount) {
  Send("level_end", {Text("level_name", std::to_string(level)), Double("time_spend", time),
                     Integer("wrong_guesses", wrongCount)});
}

// The amount is sent as given, without a look at its sign. For a signed change use
// ReportCoinChange.
void EventTracker::EarnVirtualCurrency(int coin, const std::string& type) {
  Currency("earn_virtual_currency", coin, type);
}

void EventTracker::SpendVirtualCurrency(int coin, const std::string& type) {
  Currency("spend_virtual_currency", coin, type);
}

// A change of 50 is reported as 50 earned, -30 as 30 spent, and 0 as 0 spent.
void EventTracker::ReportCoinChange(int change, const std::string& type) {
  // Widened first: the size of the most negative int does not fit an int.
  const std::int64_t size = change;
  if (size > 0) {
    Currency("earn_virtual_currency", size, type);
  } else {
    Currency("spend_virtual_currency", -size, type);
  }
}

// Takes 64 bits so that the size of the most negative int, 2147483648, arrives intact.
void EventTracker::Currency(const char* event, std::int64_t coin, const std::string& type) {
  Send(event,
       {Integer("value", coin), Text("item_name", type), Text("virtual_currency_name", "coin")});
}

void EventTracker::SendSelectContent(const std::string& type, const std::string& id) {
  Send("select_content", {Text("content_type", type), Text("content_id", id)});
}

// Texts left empty are dropped later by AnalyticsTracker. The discount is a number, so it is sent
// even when it is 0.
void EventTracker::SelectItems(const Item& item) {
  Send("select_item",
       {Text("item_list_id", item.item_list_id), Text("item_list_name", item.item_list_name),
        Text("item_id", item.item_id), Text("item_name", item.item_name),
        Double("discount", item.discount), Text("item_category", item.item_category),
        Text("item_category2", item.item_category2)});
}

void EventTracker::UpdateVersion(const std::string& previousVersion,
                                 const std::string& currentVersion) {
  Send("update_version",
       {Text("previous_version", previousVersion), Text("current_version", currentVersion)});
}

// Goes through Trackers() and not the field, since that call creates the list when it is missing.
void EventTracker::Send(const std::string& name, const std::vector<TrackerData>& parameters) {
  for (auto& tracker : Trackers()) tracker->Send(name, parameters);
}

void EventTracker::Send(const std::string& name) {
  for (auto& tracker : Trackers()) tracker->Send(name);
}

}  // namespace services
