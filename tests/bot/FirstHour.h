#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "bot/Solver.h"

namespace bot {

struct FirstHourOptions {
  std::filesystem::path game;
  std::filesystem::path resources;
  std::filesystem::path work;  // emptied first: the player's data, the script, the run's output
  std::string size = "450x800";
  int levels = 20;
  // Seconds the bot waits on the first level of season 2 before its first word (0: none).
  double stallSeconds = 31;
};

// A new player's first hour: from a fresh profile with the lessons on, one run plays `levels`
// levels at one screen size, pressing only what is on screen (during a lesson, where its hand
// points). Returns 0 when every level was won and the run ended cleanly.
int RunFirstHour(const FirstHourOptions& options, const Solver& solver, std::ostream& out);

}  // namespace bot
