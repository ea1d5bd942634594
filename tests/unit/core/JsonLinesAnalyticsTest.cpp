/*
 * Tests an event log that writes one JSON object per line from behind a bounded queue. LogEvent
 * hands an event over, a writer stores it later, and Flush is what lets a test read the file and
 * find its events there. Each fixture test works in a temporary folder of its own. Besides the
 * normal format, the tests force the hard cases: paths that cannot be written, a writer that is
 * stuck, and a file that reaches its size limit.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/JsonLinesAnalytics.h"

namespace {

using platform::AnalyticsParameter;
using platform::JsonLinesAnalytics;

class JsonLinesAnalyticsTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "qw-analytics-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and pattern
    // then holds the real folder name.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, so cleanup cannot break a test.
    std::filesystem::remove_all(folder_, ignored);
  }
  // A file that cannot be opened gives an empty list, so callers check the size before they index.
  std::vector<std::string> Lines(const std::filesystem::path& file) const {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  static std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  std::filesystem::path folder_;
};

// 59 s + 999900 us is 59.9999 s. Truncation gives 59.999, whereas rounding would carry into the
// next day.
TEST(FormatUtcMillisecondsTest, WritesUtcWithTruncatedMilliseconds) {
  using namespace std::chrono;
  const sys_days day = 2026y / December / 22;
  struct Case {
    system_clock::time_point time;
    const char* text;
  };
  const Case cases[] = {
      {system_clock::time_point{}, "1970-01-01T00:00:00.000Z"},
      {day + 22h + 41min + 5s + 123ms, "2026-12-22T22:41:05.123Z"},
      {day + 23h + 59min + 59s + 999900us, "2026-12-22T23:59:59.999Z"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::FormatUtcMilliseconds(c.time), c.text);
}

TEST_F(JsonLinesAnalyticsTest, AppendsOneObjectPerEventWithParametersInOrder) {
  const auto file = folder_ / "analytics.jsonl";
  std::ofstream(file) << "{\"earlier\":true}\n";
  {
    JsonLinesAnalytics analytics(file);
    analytics.LogEvent("level_end", {{"level_name", std::string("12")},
                                     {"time_spend", 83.5},
                                     {"wrong_guesses", std::int64_t{3}}});
    analytics.LogEvent("select_content", {{"content_type", std::string("say \"hi\"\n")},
                                          {"whole_double", 2.0},
                                          {"a_first", std::int64_t{-1}}});
    analytics.LogEvent("app_open", {});
    analytics.Flush();

    // Reading while the logger is still open shows that Flush alone gets the lines into the file.
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "{\"earlier\":true}") << "appended, never truncated";
    const std::regex level_end(
        R"(\{"time":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z","name":"level_end",)"
        R"("params":\{"level_name":"12","time_spend":83\.5,"wrong_guesses":3\}\})");
    EXPECT_TRUE(std::regex_match(lines[1], level_end)) << lines[1];

    const auto second = nlohmann::json::parse(lines[2]);
    // The quotes and the newline survive only if they are escaped; a raw newline would also have
    // split the line and made the count above wrong.
    EXPECT_EQ(second["params"]["content_type"], "say \"hi\"\n");
    EXPECT_TRUE(second["params"]["whole_double"].is_number_float()) << lines[2];
    // Compared in the raw text, because nlohmann::json sorts object keys when it parses and so
    // loses the written order.
    EXPECT_LT(lines[2].find("whole_double"), lines[2].find("a_first")) << "given order, not sorted";
    EXPECT_EQ(nlohmann::json::parse(lines[3])["params"], nlohmann::json::object());
  }
}

TEST_F(JsonLinesAnalyticsTest, AnUnwritableFileIsLoggedOnceAndEventsAreDropped) {
  // A folder in place of the file exists but cannot be opened for writing.
  std::filesystem::create_directory(folder_ / "a_folder");
  const std::filesystem::path cases[] = {
      folder_ / "missing" / "analytics.jsonl", folder_ / "a_folder",
      "/dev/full",  // every write fails as on a full disk
  };
  for (const auto& file : cases) {
    SCOPED_TRACE(file);
    testing::internal::CaptureStderr();
    {
      JsonLinesAnalytics analytics(file);
      for (int i = 0; i < 3; ++i) {
        EXPECT_NO_THROW(analytics.LogEvent("level_start", {{"level_name", std::string("1")}}));
        analytics.Flush();  // one batch each, so each event meets the failure afresh
      }
    }
    const std::string log = testing::internal::GetCapturedStderr();
    // Three failed batches must leave a single message naming the file.
    EXPECT_EQ(Count(log, file.string()), 1u) << log;
  }
}

TEST_F(JsonLinesAnalyticsTest, ManyEventsFromOneThreadAllArriveInOrder) {
  const auto file = folder_ / "analytics.jsonl";
  constexpr int kEvents = 5000;
  JsonLinesAnalytics analytics(file);
  for (int i = 0; i < kEvents; ++i) analytics.LogEvent("tick", {{"n", std::int64_t{i}}});
  analytics.Flush();

  const auto lines = Lines(file);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kEvents));
  for (int i = 0; i < kEvents; i += 997)
    EXPECT_EQ(nlohmann::json::parse(lines[i])["params"]["n"], i);
  EXPECT_EQ(nlohmann::json::parse(lines.back())["params"]["n"], kEvents - 1);
  EXPECT_EQ(analytics.dropped(), 0u);
}

TEST_F(JsonLinesAnalyticsTest, AFullQueueDropsAndCountsInsteadOfWaiting) {
  // The writer blocks opening a pipe nobody reads yet, so the queue cannot drain.
  const auto pipe = folder_ / "pipe";
  // Opening a FIFO for writing blocks until some process opens it for reading.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  constexpr int kEvents = 10;
  constexpr std::size_t kCapacity = 2;
  std::string written;
  testing::internal::CaptureStderr();
  {
    JsonLinesAnalytics analytics(pipe, kCapacity);
    for (int i = 0; i < kEvents; ++i) analytics.LogEvent("tick", {{"n", std::int64_t{i}}});
    // At most one batch left the queue before the writer blocked.
    EXPECT_GE(analytics.dropped(), kEvents - 2 * kCapacity);

    // O_NONBLOCK lets this open return without waiting for a writer. It has to come before Flush,
    // which would otherwise wait for a writer that is itself waiting for a reader.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    analytics.Flush();
    char buffer[4096];
    // The loop ends when read returns 0 because the writer has closed, or -1 because the pipe is
    // empty for now.
    for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) written.append(buffer, n);
    ::close(reader);
    // Each event is either a written line or a counted drop; none may vanish or be counted twice.
    EXPECT_EQ(Count(written, "\n") + analytics.dropped(), static_cast<std::size_t>(kEvents));
  }
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Count(log, "dropped"), 1u) << log;
}

}  // namespace

namespace {

TEST_F(JsonLinesAnalyticsTest, AFullLogMovesAsideKeepingOnePreviousFile) {
  const auto file = folder_ / "analytics.jsonl";
  const auto previous = folder_ / "analytics.jsonl.1";
  {
    // Earlier runs left a file near the limit: the next event starts a new one.
    std::ofstream(file) << std::string(900, 'x') << '\n';
    JsonLinesAnalytics analytics(file, JsonLinesAnalytics::kDefaultCapacity, 1000);
    // A line here takes 78 or 79 bytes with its newline, so at most twelve fit in 1000 bytes and
    // sixty events force several moves.
    for (int i = 0; i < 60; ++i) {
      analytics.LogEvent("level_start", {{"level", i}});
      analytics.Flush();  // one event a batch, so every line meets the limit on its own
    }
  }
  ASSERT_TRUE(std::filesystem::exists(previous));
  EXPECT_LE(std::filesystem::file_size(file), 1000u);
  EXPECT_LE(std::filesystem::file_size(previous), 1000u);
  // The newest events are all there, in order; the oldest file (the x line) is gone.
  std::vector<std::string> lines = Lines(previous);
  for (const std::string& line : Lines(file)) lines.push_back(line);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("\"level\":59"), std::string::npos);
  // If 20 lines are left, they must be levels 40 to 59. A line lost at a move would shift the
  // sequence and fail below.
  int level = 60 - static_cast<int>(lines.size());
  for (const std::string& line : lines)
    EXPECT_NE(line.find("\"level\":" + std::to_string(level++)), std::string::npos) << line;
}

}  // namespace
