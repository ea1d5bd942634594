/*
 * Joins log arguments into one string and passes it on with its severity. The per-level helpers go
 * through Emit, which checks the level before it formats.
 */
#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace platform::log {

// The order matters, as Enabled compares with >=: at Warning (2), Info (1) is dropped and Error
// (3) passes.
enum class Level { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

void SetLevel(Level level);
Level GetLevel();
bool Enabled(Level level);
void Write(Level level, std::string_view message);

// Streams the arguments into one line, only when the level is enabled.
template <class... Args>
void Emit(Level level, const Args&... args) {
  if (!Enabled(level)) return;
  std::ostringstream out;
  (out << ... << args);
  Write(level, out.str());
}

template <class... Args>
void Debug(const Args&... a) {
  Emit(Level::Debug, a...);
}
template <class... Args>
void Info(const Args&... a) {
  Emit(Level::Info, a...);
}
template <class... Args>
void Warning(const Args&... a) {
  Emit(Level::Warning, a...);
}
template <class... Args>
void Error(const Args&... a) {
  Emit(Level::Error, a...);
}

}  // namespace platform::log
