/*
 * Plays one scripted headless run of the game from an empty profile and judges it by its output.
 * The work folder is reset, a LifeScript is written for the wanted levels, and the game's standard
 * output is read through a pipe to count wins. The exit status and the error file then decide the
 * result.
 */
#include "bot/FirstHour.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "bot/GameProcess.h"
#include "bot/LifeScript.h"
#include "bot/RunLog.h"
#include "bot/Snapshot.h"
#include "platform/store/Files.h"

namespace bot {

int RunFirstHour(const FirstHourOptions& options, const Solver& solver, std::ostream& out) {
  namespace fs = std::filesystem;
  fs::remove_all(options.work);
  fs::create_directories(options.work);
  const int levels = std::min(options.levels, solver.LevelCount());
  Style style;
  // The random detours are set to zero so that the run goes straight from level to level.
  style.shuffle = style.leaveLevel = style.toMap = style.retry = 0;
  style.expectCoins = true;
  style.lessons = true;
  style.stallSeconds = options.stallSeconds;
  // The folder was emptied above, so this snapshot describes a player with no saved data.
  const Snapshot fresh = ReadDataFolder(options.work / "data", solver.LevelCount());
  LifeScript script(solver, fresh, style, 1);
  const fs::path qws = options.work / "first-hour.qws", err = options.work / "first-hour.err";
  platform::WriteFileAtomically(qws, script.Write(levels));

  const auto start = std::chrono::steady_clock::now();
  GameProcess game({options.game.string(), "--headless", "--seed", "1", "--size", options.size,
                    "--data-dir", (options.work / "data").string(), "--resources",
                    options.resources.string(), "--script", qws.string()},
                   {}, err, GameProcess::Output::Pipe);
  int won = 0;
  // The descriptor is duplicated so that fclose closes only the copy and leaves the one
  // GameProcess holds alone.
  FILE* lines = ::fdopen(::dup(game.outputFd()), "r");
  char buffer[4096];
  // Reads until the game closes its output. Waiting for the exit first could hang, because a game
  // that fills an unread pipe blocks on its next write.
  while (lines && std::fgets(buffer, sizeof buffer, lines)) {
    std::istringstream in(buffer);
    std::string tag, what;
    if (in >> tag >> what && tag == "bot" && what == "won") ++won;
  }
  if (lines) std::fclose(lines);
  const int status = game.Wait();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  out << "first hour at " << options.size << ": " << won << " of " << levels
      << " levels won with the lessons on, " << std::fixed << std::setprecision(1) << seconds
      << " s (" << GameProcess::Describe(status) << ")\n";
  // Both conditions are needed: 19 wins of 20 with "exit 0" still fails, and so does a full count
  // followed by a signal.
  if (GameProcess::Describe(status) == "exit 0" && won == levels) return 0;
  const std::string error = LastError(platform::ReadFile(err));
  out << "  the run stopped early: " << (error.empty() ? "it reported no error" : error) << '\n';
  return 1;
}

}  // namespace bot
