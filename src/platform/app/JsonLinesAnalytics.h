#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/Analytics.h"

namespace platform {

// "2026-12-22T22:41:05.123Z": UTC, milliseconds truncated.
std::string FormatUtcMilliseconds(std::chrono::system_clock::time_point time);

// Desktop analytics: one JSON object per line, appended to a local file by a worker thread so
// the frame never waits on the disk. Write failures are logged once per kind and the events
// dropped; analytics is never worth interrupting play for. A file that would grow past
// `maxBytes` is moved to "<file>.1" (replacing the one before) and a new one begun.
class JsonLinesAnalytics : public IAnalyticsService {
 public:
  static constexpr std::size_t kDefaultCapacity = 10000;
  static constexpr std::uintmax_t kDefaultMaxBytes = 4 << 20;

  explicit JsonLinesAnalytics(std::filesystem::path file, std::size_t capacity = kDefaultCapacity,
                              std::uintmax_t maxBytes = kDefaultMaxBytes);
  ~JsonLinesAnalytics() override;
  JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
  JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

  void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) override;

  // Returns once everything queued before the call is written or dropped.
  void Flush();

  // Events refused because the queue was full.
  std::uint64_t dropped() const;
  const std::filesystem::path& file() const { return file_; }

 private:
  struct Event {
    std::chrono::system_clock::time_point time;
    std::string name;
    std::vector<AnalyticsParameter> parameters;
  };

  void Run();
  void WriteBatch(const std::deque<Event>& batch);
  void CloseFile();
  bool OpenFile();
  void Rotate();

  const std::filesystem::path file_;
  const std::size_t capacity_;
  const std::uintmax_t maxBytes_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable written_;
  std::deque<Event> queue_;
  std::uint64_t accepted_ = 0;  // events handed to the queue, ever
  std::uint64_t finished_ = 0;  // of those, written or dropped by the worker
  std::uint64_t dropped_ = 0;
  bool stopping_ = false;
  bool running_ = false;
  bool fullLogged_ = false;

  // Worker thread only.
  std::FILE* out_ = nullptr;
  std::uintmax_t size_ = 0;  // of the open file
  bool openLogged_ = false;
  bool rotateLogged_ = false;
  bool writeLogged_ = false;

  std::thread worker_;
};

}  // namespace platform
