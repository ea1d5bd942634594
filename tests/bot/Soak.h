#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "bot/Solver.h"

namespace bot {

struct SoakOptions {
  std::filesystem::path game;
  std::filesystem::path resources;
  std::filesystem::path work;   // emptied first: the player's data, the script, the run's output
  int levels = 500;             // from a new player, in one run
  std::filesystem::path chart;  // an SVG of the resident set per level, when given
  std::string label;            // what the chart's title says of the build
  std::filesystem::path csv;    // the samples, when given
  // Memory counts as flat when the resident set, fitted over the last four fifths of the run,
  // grows by less than this a level. Judged only from 100 levels on: before that the allocator
  // is still warming. A pronunciation clip is about 120 KiB, so keeping one every other level
  // already shows.
  double flatKiBPerLevel = 64;
};

struct RssSample {
  int level = 0;
  double seconds = 0;
  long kib = 0;
};

// Plays `levels` levels in one run of the game and samples its resident set as each level
// opens. Returns 0 when the run played them all, ended cleanly, printed no sanitizer report and
// (for a long run) held its memory flat.
int RunSoak(const SoakOptions& options, const Solver& solver, std::ostream& out);

}  // namespace bot
