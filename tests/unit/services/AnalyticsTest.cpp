/*
 * Follows analytics calls from EventTracker to the platform service, using fakes that record or
 * throw instead of sending. EventTracker turns a call such as EndLevel into a name with typed
 * parameters and passes it to the trackers in its list; AnalyticsTracker hands such an event to
 * the service's LogEvent. The tests compare the order, type and value of parameters exactly, then
 * check that an exception from the service ends up on stderr and doesn't reach the caller.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/app/Analytics.h"
#include "services/analytics/AnalyticsTracker.h"
#include "services/analytics/EventTracker.h"

namespace {

using Value = std::variant<std::int64_t, double, std::string>;

struct LoggedEvent {
  std::string name;
  std::vector<platform::AnalyticsParameter> parameters;
};

class RecordingAnalytics : public platform::IAnalyticsService {
 public:
  void LogEvent(std::string name, std::vector<platform::AnalyticsParameter> parameters) override {
    events.push_back({std::move(name), std::move(parameters)});
  }
  std::vector<LoggedEvent> events;
};

class ThrowingAnalytics : public platform::IAnalyticsService {
 public:
  void LogEvent(std::string, std::vector<platform::AnalyticsParameter>) override {
    throw std::runtime_error("service is down");
  }
};

class RecordingTracker : public services::ITracker {
 public:
  // Both overloads note the name alone, so a test sees which events arrived whichever form of Send
  // carried them.
  void Send(const std::string& name, const std::vector<services::TrackerData>&) override {
    names.push_back(name);
  }
  void Send(const std::string& name) override { names.push_back(name); }
  std::vector<std::string> names;
};

// Names with their values, so a wrong type (3 sent as "3" or 3.0) shows in the failure.
std::vector<std::pair<std::string, Value>> Flat(const LoggedEvent& event) {
  std::vector<std::pair<std::string, Value>> out;
  for (const auto& p : event.parameters) out.emplace_back(p.name, p.value);
  return out;
}

class EventTrackerTest : public testing::Test {
 protected:
  // The single event sent so far. A wrong count fails the test but doesn't stop it, so an empty
  // event is added when there is none, to keep front() valid. The reference holds until
  // service.events next changes.
  const LoggedEvent& Only() {
    EXPECT_EQ(service.events.size(), 1u);
    if (service.events.empty()) service.events.push_back({});
    return service.events.front();
  }
  // Declared before tracker, which is built on it, so it is also destroyed after it.
  RecordingAnalytics service;
  services::EventTracker tracker{service};
};

TEST_F(EventTrackerTest, EndLevelSendsTheLevelAsTextTimeAsDoubleAndGuessesAsInteger) {
  // The tracker list takes ownership, so second stays usable only while that list keeps the
  // object.
  auto extra = std::make_unique<RecordingTracker>();
  RecordingTracker& second = *extra;
  tracker.Trackers().push_back(std::move(extra));

  tracker.EndLevel(12, 83.5, 3);

  const LoggedEvent& event = Only();
  EXPECT_EQ(event.name, "level_end");
  const std::vector<std::pair<std::string, Value>> expected = {
      {"level_name", std::string("12")},
      {"time_spend", 83.5},
      {"wrong_guesses", std::int64_t{3}},
  };
  EXPECT_EQ(Flat(event), expected);
  EXPECT_EQ(second.names, std::vector<std::string>{"level_end"}) << "every tracker hears it";
}

TEST_F(EventTrackerTest, AWordListEntryCarriesDiscountZeroAndNoSecondCategory) {
  // Seven fields go in and six parameters come out: the empty item_category2 is left out, while a
  // discount of 0 is a real value and is sent as 0.0.
  services::Item word{.item_list_id = "level_words",
                      .item_list_name = "level_words",
                      .item_id = "apple",
                      .item_name = "apple",
                      .discount = 0,
                      .item_category = "word_list",
                      .item_category2 = ""};
  tracker.SelectItems(word);

  const LoggedEvent& event = Only();
  EXPECT_EQ(event.name, "select_item");
  const std::vector<std::pair<std::string, Value>> expected = {
      {"item_list_id", std::string("level_words")},
      {"item_list_name", std::string("level_words")},
      {"item_id", std::string("apple")},
      {"item_name", std::string("apple")},
      {"discount", 0.0},
      {"item_category", std::string("word_list")},
  };
  EXPECT_EQ(Flat(event), expected);
}

TEST_F(EventTrackerTest, ACoinChangeIsEarnedWhenPositiveAndOtherwiseSpentByItsSize) {
  // The sign of the change picks the event, and value is its size. INT32_MIN has no positive
  // counterpart in 32 bits, so its size needs the wider type: 2147483648.
  struct Case {
    int change;
    std::string event;
    std::int64_t value;
  };
  const Case cases[] = {
      {-40, "spend_virtual_currency", 40},
      {25, "earn_virtual_currency", 25},
      {0, "spend_virtual_currency", 0},
      {INT32_MIN, "spend_virtual_currency", std::int64_t{1} << 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // The fixture's service lives through the whole loop, and Only expects exactly one event.
    service.events.clear();
    tracker.ReportCoinChange(c.change, "hint");
    const LoggedEvent& event = Only();
    EXPECT_EQ(event.name, c.event);
    const std::vector<std::pair<std::string, Value>> expected = {
        {"value", c.value},
        {"item_name", std::string("hint")},
        {"virtual_currency_name", std::string("coin")},
    };
    EXPECT_EQ(Flat(event), expected);
  }
}

TEST(AnalyticsTrackerTest, AParameterCarriesIntegerOverTextOverDoubleAndEmptyTextIsMissing) {
  // data lists name, text, double and integer in that order; sent is the value expected, or
  // nullopt when the parameter must be dropped.
  struct Case {
    const char* what;
    services::TrackerData data;
    std::optional<Value> sent;
  };
  const Case cases[] = {
      {"all three", {"p", "text", 1.5, 7}, Value{std::int64_t{7}}},
      {"text and double", {"p", "text", 1.5, std::nullopt}, Value{std::string("text")}},
      {"empty text and double", {"p", "", 1.5, std::nullopt}, Value{1.5}},
      {"double only", {"p", std::nullopt, 1.5, std::nullopt}, Value{1.5}},
      {"empty text only", {"p", "", std::nullopt, std::nullopt}, std::nullopt},
      {"nothing", {"p", std::nullopt, std::nullopt, std::nullopt}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingAnalytics service;
    services::AnalyticsTracker tracker(service);
    tracker.Send("e", {c.data});
    ASSERT_EQ(service.events.size(), 1u) << "an event goes out even with no parameters";
    const auto& params = service.events[0].parameters;
    if (c.sent) {
      ASSERT_EQ(params.size(), 1u);
      EXPECT_EQ(params[0].name, "p");
      // Compares the variant's type as well as its value, so 7 sent as 7.0 would fail.
      EXPECT_EQ(params[0].value, *c.sent);
    } else {
      EXPECT_TRUE(params.empty());
    }
  }
}

TEST(AnalyticsTrackerTest, AFailingServiceIsLoggedAndPlayGoesOn) {
  ThrowingAnalytics service;
  services::EventTracker tracker(service);
  // One capture spans both calls, so the log must name each event: level_start through
  // EventTracker, then game_quit through AnalyticsTracker directly, in the form of Send without
  // parameters.
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(tracker.OpenLevel(5));
  EXPECT_NO_THROW(services::AnalyticsTracker(service).Send("game_quit"));
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("level_start"), std::string::npos) << log;
  EXPECT_NE(log.find("game_quit"), std::string::npos) << log;
  EXPECT_NE(log.find("service is down"), std::string::npos) << log;
}

}  // namespace
