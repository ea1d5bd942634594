/*
 * Takes events from the game and has one worker thread write them to disk as JSON lines. LogEvent
 * stamps and queues an event under the mutex and wakes the worker. Run swaps the whole queue out
 * and calls WriteBatch with the mutex released, so LogEvent does not wait for the disk. The file
 * handle, its size and the file error flags belong to the worker; the destructor touches the
 * handle only after joining it.
 */
#include "platform/app/JsonLinesAnalytics.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace platform {

std::string FormatUtcMilliseconds(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  const auto ms = floor<milliseconds>(time);
  // floor rounds towards the past even before 1970, so the remainder stays within 0 to 999: -1 ms
  // becomes second -1 and ".999".
  const auto whole = floor<seconds>(ms);
  const std::time_t t = system_clock::to_time_t(whole);
  std::tm utc{};
  if (!::gmtime_r(&t, &utc)) return {};
  char text[96];  // room for any int the fields may hold
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                static_cast<int>((ms - whole).count()));
  return text;
}

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, std::size_t capacity,
                                       std::uintmax_t maxBytes)
    : file_(std::move(file)), capacity_(capacity), maxBytes_(maxBytes) {
  try {
    worker_ = std::thread([this] { Run(); });
    running_ = true;
  } catch (const std::exception& e) {
    log::Error("analytics: cannot start the writer for ", file_.string(), ": ", e.what(),
               "; events are dropped");
  }
}

JsonLinesAnalytics::~JsonLinesAnalytics() {
  {
    // Setting the flag under the mutex keeps the worker from missing it between testing its
    // condition and going to sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  // The worker empties the queue before it exits, so events still waiting are handed to WriteBatch
  // first. If the thread never started, there is nothing to join.
  if (worker_.joinable()) worker_.join();
  CloseFile();
}

void JsonLinesAnalytics::LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) {
  try {
    const auto now = std::chrono::system_clock::now();
    {
      std::lock_guard lock(mutex_);
      if (!running_) return;
      // Only waiting events count towards the capacity; a batch the worker has already taken does
      // not.
      if (queue_.size() >= capacity_) {
        ++dropped_;
        if (!fullLogged_) {
          fullLogged_ = true;
          log::Warning("analytics: more than ", capacity_, " events waiting for ", file_.string(),
                       "; further events are dropped");
        }
        return;
      }
      queue_.push_back({now, std::move(name), std::move(parameters)});
      ++accepted_;
    }
    wake_.notify_one();
  } catch (const std::exception& e) {
    log::Error("analytics: event dropped: ", e.what());
  }
}

void JsonLinesAnalytics::Flush() {
  std::unique_lock lock(mutex_);
  // Events queued later do not extend the wait: with 7 accepted and 5 finished, this returns once
  // finished_ reaches 7. Without a worker it returns at once.
  const std::uint64_t target = accepted_;
  written_.wait(lock, [&] { return finished_ >= target || !running_; });
}

std::uint64_t JsonLinesAnalytics::dropped() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

void JsonLinesAnalytics::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) break;  // stopping, and everything is drained
    std::deque<Event> batch;
    batch.swap(queue_);
    lock.unlock();
    WriteBatch(batch);
    lock.lock();
    // Counted whether or not the write succeeded; otherwise Flush would wait forever after a
    // failure.
    finished_ += batch.size();
    written_.notify_all();
  }
}

void JsonLinesAnalytics::WriteBatch(const std::deque<Event>& batch) {
  std::string lines;
  // Nothing is written until the whole batch is encoded, so an exception here drops all its events
  // together.
  try {
    for (const Event& event : batch) {
      nlohmann::ordered_json params = nlohmann::ordered_json::object();
      for (const AnalyticsParameter& p : event.parameters)
        std::visit([&](const auto& value) { params[p.name] = value; }, p.value);
      nlohmann::ordered_json line = nlohmann::ordered_json::object();
      line["time"] = FormatUtcMilliseconds(event.time);
      line["name"] = event.name;
      line["params"] = std::move(params);
      lines += json::Dump(line);
      lines += '\n';
    }
  } catch (const std::exception& e) {
    log::Error("analytics: cannot encode events for ", file_.string(), ": ", e.what());
    return;
  }

  // Opened on demand, so a folder that appears later (or a fixed disk) is picked up again.
  if (!out_ && !OpenFile()) return;
  // An empty file is not rotated, so a batch larger than the limit is still written. With a limit
  // of 100 and 80 bytes in the file, 20 more fit and 21 cause a rotation.
  if (size_ > 0 && size_ + lines.size() > maxBytes_) {
    Rotate();
    if (!out_ && !OpenFile()) return;
  }
  const bool ok =
      std::fwrite(lines.data(), 1, lines.size(), out_) == lines.size() && std::fflush(out_) == 0;
  if (ok) size_ += lines.size();
  if (!ok) {
    // Saved first, because later calls may overwrite errno.
    const int error = errno;
    if (!writeLogged_) {
      writeLogged_ = true;
      log::Error("analytics: cannot write ", file_.string(), ": ", std::strerror(error),
                 "; events are dropped");
    }
    // A failed stream stays failed; reopen for the next batch.
    CloseFile();
  }
}

bool JsonLinesAnalytics::OpenFile() {
  out_ = std::fopen(file_.c_str(), "ab");
  if (!out_) {
    if (!openLogged_) {
      openLogged_ = true;
      log::Error("analytics: cannot open ", file_.string(), ": ", std::strerror(errno),
                 "; events are dropped");
    }
    return false;
  }
  std::error_code ec;
  // Append mode keeps what earlier runs wrote, so counting starts from the existing size, or from
  // 0 if it cannot be read.
  const std::uintmax_t size = std::filesystem::file_size(file_, ec);
  size_ = ec ? 0 : size;
  return true;
}

void JsonLinesAnalytics::Rotate() {
  // An open stream would go on writing to the renamed file. WriteBatch reopens the path
  // afterwards, which gives a new file, or the old one if the rename failed.
  CloseFile();
  std::filesystem::path previous = file_;
  previous += ".1";
  std::error_code ec;
  std::filesystem::rename(file_, previous, ec);
  if (ec && !rotateLogged_) {
    // Appending on is better than losing the events; the file keeps growing until a rename works.
    rotateLogged_ = true;
    log::Error("analytics: cannot move ", file_.string(), " aside: ", ec.message());
  }
}

void JsonLinesAnalytics::CloseFile() {
  if (!out_) return;
  std::fclose(out_);
  out_ = nullptr;
}

}  // namespace platform
