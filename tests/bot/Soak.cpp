/*
 * Plays many levels in one game process and judges from outside whether the run finished, stayed
 * free of sanitizer reports and held its memory flat. RunSoak writes the whole script before the
 * game starts, then follows the lines the game prints, taking a memory sample when a level first
 * opens. Once the output ends it collects the exit status and the error text, and fits a line
 * through the later samples. Each failed check adds one to the number it returns.
 */
#include "bot/Soak.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "bot/GameProcess.h"
#include "bot/LifeScript.h"
#include "bot/RssChart.h"
#include "bot/RunLog.h"
#include "bot/Snapshot.h"
#include "platform/store/Files.h"

namespace bot {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Mostly straight through, with trips to the menu so scenes come and go in every way.
Style SoakStyle() {
  Style style;
  style.shuffle = 0.05;
  style.leaveLevel = 0.03;
  style.toMap = 0.05;
  style.retry = 0;
  style.bonus = 0.05;
  style.expectCoins = true;
  return style;
}

double MiB(long kib) {
  return static_cast<double>(kib) / 1024.0;
}

// Least-squares growth (KiB per level) of the samples from `from` on.
double GrowthPerLevel(const std::vector<RssSample>& samples, std::size_t from) {
  // A slope needs two points; with fewer there is no growth to report.
  if (samples.size() < from + 2) return 0;
  // Sums for the usual line fit. Levels 1, 2, 3 at 100, 110, 120 KiB give n 3, sx 6, sy 330, sxx
  // 14, sxy 680, so the slope is (2040 - 1980) / (42 - 36) = 10 KiB a level.
  double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (std::size_t i = from; i < samples.size(); ++i) {
    const double x = samples[i].level, y = static_cast<double>(samples[i].kib);
    n += 1;
    sx += x;
    sy += y;
    sxx += x * x;
    sxy += x * y;
  }
  const double d = n * sxx - sx * sx;
  // `d` is zero when the samples all share one level, where no slope exists.
  return d == 0 ? 0 : (n * sxy - sx * sy) / d;
}

}  // namespace

int RunSoak(const SoakOptions& options, const Solver& solver, std::ostream& out) {
  // Has to happen before the data folder is read below, or the script would be planned from an
  // earlier run's progress. Whatever else `work` held is lost too.
  fs::remove_all(options.work);
  fs::create_directories(options.work);
  // The capped number is also what the wins are measured against: asking for 500 levels of a list
  // of 300 needs 300 wins.
  const int levels = std::min(options.levels, solver.LevelCount());
  // `data` does not exist yet, so this is the state of a new player, from which the script is
  // planned.
  const Snapshot fresh = ReadDataFolder(options.work / "data", solver.LevelCount());
  LifeScript script(solver, fresh, SoakStyle(), 1);
  const fs::path qws = options.work / "soak.qws", err = options.work / "soak.err";
  platform::WriteFileAtomically(qws, script.Write(levels));

  // Levels rise strictly in this list, since a level opened again adds no sample. The fit
  // therefore never sees two samples at the same level.
  std::vector<RssSample> samples;
  int won = 0;
  const auto start = Clock::now();
  GameProcess game({options.game.string(), "--headless", "--no-tutorials", "--seed", "1",
                    "--data-dir", (options.work / "data").string(), "--resources",
                    options.resources.string(), "--script", qws.string()},
                   {}, err, GameProcess::Output::Pipe);
  // The stream gets a duplicate descriptor, so `fclose` below does not close the one `game` holds.
  FILE* lines = ::fdopen(::dup(game.outputFd()), "r");
  char buffer[4096];
  // Runs until the pipe is closed at its other end. Waiting for the exit before the output is
  // drained could hang, with the game blocked on a full pipe.
  while (lines && std::fgets(buffer, sizeof buffer, lines)) {
    std::istringstream in(buffer);
    std::string tag, what;
    int level = 0;
    // Only lines of the form "bot won 12" or "bot level 12" pass; other output is ignored.
    if (!(in >> tag >> what >> level) || tag != "bot") continue;
    if (what == "won") ++won;
    // Sampled as each level first opens, with the scene built and the run paused on this line.
    if (what == "level" && (samples.empty() || samples.back().level < level))
      samples.push_back(
          {level, std::chrono::duration<double>(Clock::now() - start).count(), game.ResidentKiB()});
  }
  if (lines) std::fclose(lines);
  const int status = game.Wait();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const std::string stderrText = platform::ReadFile(err);

  int problems = 0;
  out << "soak: " << won << " of " << levels << " levels won in one run, " << std::fixed
      << std::setprecision(1) << seconds << " s (" << GameProcess::Describe(status) << ")\n";
  // A clean exit is not enough: a run that exits with 0 after too few wins is a problem as well.
  if (GameProcess::Describe(status) != "exit 0" || won < levels) {
    ++problems;
    const std::string error = LastError(stderrText);
    out << "  the run stopped early: " << (error.empty() ? "it reported no error" : error) << '\n';
  }
  // Counted apart from the exit status, so a run that a sanitizer ends early can add two problems.
  if (const std::string report = SanitizerReport(stderrText); !report.empty()) {
    ++problems;
    out << "  sanitizer: " << report << " (the whole report is in " << err.string() << ")\n";
  } else {
    out << "  no sanitizer report\n";
  }
  if (!samples.empty()) {
    long peak = 0;
    for (const RssSample& s : samples) peak = std::max(peak, s.kib);
    // The first fifth is left out of the fit as warm-up: of 500 samples the fit starts at index
    // 100, which is level 101 when every level was sampled.
    const std::size_t from = samples.size() / 5;
    const double growth = GrowthPerLevel(samples, from);
    // The slope times the levels spanned, in MiB: 10 KiB a level from level 101 to 500 is 3990
    // KiB, about 3.9 MiB.
    const double total = growth * (samples.back().level - samples[from].level) / 1024.0;
    out << std::setprecision(1) << "  resident set: " << MiB(samples.front().kib)
        << " MiB at level 1, " << MiB(samples[from].kib) << " MiB at level " << samples[from].level
        << ", " << MiB(samples.back().kib) << " MiB at level " << samples.back().level << ", peak "
        << MiB(peak) << " MiB\n";
    // A short run is all warm-up: its slope says nothing about leaks.
    if (levels >= 100) {
      // Shrinking memory gives a negative slope and counts as flat.
      const bool flat = growth < options.flatKiBPerLevel;
      out << "  memory " << (flat ? "flat" : "grows") << ": fitted growth from level "
          << samples[from].level << " " << std::setprecision(2) << growth << " KiB a level ("
          << total << " MiB in all; limit " << options.flatKiBPerLevel << " KiB a level)\n";
      if (!flat) ++problems;
    }
    if (!options.csv.empty()) {
      // A stream of its own, so the fixed precision set on `out` does not round the seconds here.
      std::ostringstream csv;
      csv << "level,seconds,rss_kib\n";
      for (const RssSample& s : samples) csv << s.level << ',' << s.seconds << ',' << s.kib << '\n';
      platform::WriteFileAtomically(options.csv, csv.str());
    }
    if (!options.chart.empty()) {
      std::ostringstream title;
      title << "Resident set as each level opens: " << won << " levels in one run";
      if (!options.label.empty()) title << ", " << options.label;
      title << ", " << std::fixed << std::setprecision(0) << seconds << " s";
      platform::WriteFileAtomically(options.chart, RssChartSvg(samples, title.str()));
    }
  }
  return problems;
}

}  // namespace bot
