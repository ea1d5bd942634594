#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>

#include "bot/Solver.h"

namespace bot {

struct KillOptions {
  std::filesystem::path game;
  std::filesystem::path resources;
  std::filesystem::path work;  // emptied first; the runs of each first breach are kept here
  int kills = 200;
  int jobs = 4;  // players played side by side, each in its own data folder
  std::uint64_t seed = 1;
  // This share of runs is killed while starting: from minDelay seconds after the start to when
  // the first level opened lately. The rest up to maxDelay seconds after their first level
  // opened (uniform, wall time).
  double startupShare = 0.15;
  double minDelay = 0.02;
  double maxDelay = 1.5;
  int levelsPerRun = 6;
};

// Plays players through the game, SIGKILLs each run at a random moment and checks the data
// folder after every run. Writes progress and a summary to `out`; returns the number of runs
// that broke a rule.
int RunKillTest(const KillOptions& options, const Solver& solver, std::ostream& out);

// Runs `chain(1..jobs)` on threads of their own and rethrows the first error once all have ended.
void RunChains(int jobs, const std::function<void(int)>& chain);

}  // namespace bot
