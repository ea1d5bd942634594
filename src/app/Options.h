#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Command-line settings of the game executable.
struct Options {
  bool headless = false;
  bool verbose = false;
  bool help = false;
  bool developer = false;    // developer panels (level setter)
  bool noTutorials = false;  // every tutorial counts as seen (automation of later play)
  std::filesystem::path dataDir;
  std::filesystem::path resources;
  std::filesystem::path content;  // a content pack taking the place of the shipped word content
  std::filesystem::path script;
  std::filesystem::path frameStats;  // on exit, each scene's frame times as JSON
  std::optional<std::uint64_t> seed;
  int width = 720;  // headless viewport
  int height = 1280;
  std::optional<long> frames;  // stop after this many frames
  std::optional<int> level;    // open this level directly
  std::string server;          // download host instead of the configured one
  // Show this scheduled notification and exit, without a window (what the timers run).
  std::optional<int> postNotification;
  // Developer: the wall clock runs this many days ahead (or behind), for crossing days in scripts.
  int clockOffsetDays = 0;

  // Throws std::invalid_argument with a message naming the bad argument.
  static Options Parse(const std::vector<std::string>& args);
  static const char* Usage();
};

}  // namespace app
