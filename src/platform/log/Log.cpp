/*
 * Filters messages by one process-wide level and prints them to stderr. The level is atomic, so
 * Enabled reads it without taking the mutex, which keeps lines from different threads apart. Write
 * itself does not check the level; Emit does that before formatting.
 */
#include "platform/log/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "platform/text/TextBreaks.h"

namespace platform::log {
namespace {
std::atomic<Level> g_level{Level::Info};
std::mutex g_mutex;
// A message quoting a whole label or word could run to megabytes; a log line never does.
constexpr std::size_t kMaxChars = 400;
const char* Tag(Level level) {
  switch (level) {
    case Level::Debug:
      return "debug";
    case Level::Info:
      return "info";
    case Level::Warning:
      return "warning";
    case Level::Error:
      return "error";
    case Level::Off:
      break;
  }
  return "";
}
}  // namespace

void SetLevel(Level level) {
  g_level = level;
}
Level GetLevel() {
  return g_level;
}
bool Enabled(Level level) {
  return level >= g_level.load() && level != Level::Off;
}

void Write(Level level, std::string_view message) {
  std::string shortened;
  if (message.size() > kMaxChars) {
    // The view is pointed at shortened below, so that string lives outside this block and lasts
    // until the print.
    shortened = TextPreview(message, kMaxChars);
    message = shortened;
  }
  std::lock_guard lock(g_mutex);
  std::fprintf(stderr, "[%s] %.*s\n", Tag(level), static_cast<int>(message.size()), message.data());
}

}  // namespace platform::log
