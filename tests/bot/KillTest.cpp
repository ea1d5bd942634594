/*
 * Runs the game again and again, kills most runs at random moments and checks after each one that
 * the saved data still agrees with what the game printed. RunKillTest starts several chains in
 * parallel; each PlayChain owns its folder, ledger and player, and continues from the data the
 * last run left behind. The chains meet only in Shared, which counts runs, prints violations and
 * tells them when enough kills are made. Its Summary gives the result once the threads have been
 * joined.
 */
#include "bot/KillTest.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iomanip>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "bot/GameProcess.h"
#include "bot/Ledger.h"
#include "bot/LifeScript.h"
#include "bot/RunLog.h"
#include "bot/Snapshot.h"
#include "coins/ResourceManager.h"
#include "platform/store/Files.h"
#include "play/BonusWordKeeper.h"
#include "play/FirstTimeWinPanel.h"

namespace bot {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Chances chosen to put kills where earnings are made: just after a word, as the win panel
// opens, while the reward counts up, on the way to the menu and back.
Style KillStyle() {
  Style style;
  style.leaveLevel = 0.08;
  style.quitInLevel = 0.02;
  style.nextAtOnce = 0.2;
  style.toMap = 0.1;
  style.retry = 0.03;
  style.quitAfterWin = 0.03;
  style.bonus = 0.15;
  return style;
}

// Sorts a run by the last mark the game printed. "bot try-bonus" must be tested before "bot try",
// which is a prefix of it and would otherwise claim the bonus words too.
std::string Moment(const std::string& mark) {
  if (mark.empty()) return "before a level opened";
  if (mark.rfind("bot won", 0) == 0) return "after a win";
  if (mark.rfind("bot try-bonus", 0) == 0) return "spelling a bonus word";
  if (mark.rfind("bot try", 0) == 0) return "spelling a word";
  return "between words";
}

// Tallies for all chains. The mutex guards the counters and maps and keeps printed lines whole;
// kills_ is atomic so that Enough can read it without the lock. The options and the stream are
// held by reference and must outlive this object.
class Shared {
 public:
  Shared(const KillOptions& options, std::ostream& out) : options_(options), out_(out) {}

  // Players side by side may overshoot the count by a run each.
  bool Enough() const { return kills_.load() >= options_.kills; }

  void Run(bool killed, const std::string& mark, int wins, int words) {
    std::lock_guard lock(mutex_);
    ++runs_;
    if (killed) {
      ++kills_;
      ++moments_[Moment(mark)];
    } else
      ++cleanExits_;
    levelsWon_ += wins;
    wordsFound_ += words;
  }

  // Prints the first few of each kind; returns whether this was the first of its kind.
  bool Report(const std::string& where, const std::vector<Violation>& found) {
    std::lock_guard lock(mutex_);
    if (!found.empty()) ++badRuns_;
    std::map<std::string, bool> kinds;
    bool first = false;
    // The local map makes a kind count once per run: three violations of one kind add 1 to its
    // runs, not 3.
    for (const Violation& v : found) {
      auto& entry = kinds_[v.kind];
      if (!kinds[v.kind]) ++entry.runs;
      kinds[v.kind] = true;
      // At most three different texts are kept and printed for each kind. The flag is taken before
      // the text is added, because an empty list is what marks a kind not met before.
      if (entry.examples.size() < 3 &&
          std::find(entry.examples.begin(), entry.examples.end(), v.what) == entry.examples.end()) {
        first = first || entry.examples.empty();
        entry.examples.push_back(v.what);
        out_ << where << ": " << v.kind << ": " << v.what << '\n' << std::flush;
      }
    }
    return first;
  }

  void NewPlayer() {
    std::lock_guard lock(mutex_);
    ++players_;
  }
  // What a player's folder was left with when the player ended.
  void Leftovers(std::size_t files) {
    std::lock_guard lock(mutex_);
    leftovers_ += files;
  }

  // Reads the tallies without the lock, so it may run only after the chains have ended. The result
  // is 0 or the number of runs with a violation; a run that broke two kinds counts once there but
  // appears in the lines of both.
  int Summary(double seconds) {
    out_ << "kill test: " << kills_.load() << " kills and " << cleanExits_ << " clean exits in "
         << runs_ << " runs of " << players_ << " players, " << std::fixed << std::setprecision(1)
         << seconds << " s; " << levelsWon_ << " levels won, " << wordsFound_
         << " words found\n  kill moments:";
    for (const auto& [moment, count] : moments_) out_ << ' ' << count << ' ' << moment << ';';
    out_ << "\n  after every run: each store opens and reads whole; coins = "
         << coins::ResourceManager::kStartCoin << " + " << play::FirstTimeWinPanel::startCoin
         << " a level passed + " << play::BonusWordKeeper::kCoins
         << " a bonus word paid + the daily gifts; no found word lost or doubled; no progress "
            "back\n  "
         << leftovers_
         << " temporary files left by replaces a kill cut short (harmless, never read)\n";
    if (kinds_.empty()) {
      out_ << "  no breach\n";
      return 0;
    }
    for (const auto& [kind, entry] : kinds_)
      out_ << "  " << kind << ": broken after " << entry.runs << " of " << runs_ << " runs\n";
    out_ << "  the first runs of each breach are kept in " << options_.work.string() << '\n';
    return badRuns_;
  }

 private:
  struct Kind {
    int runs = 0;
    std::vector<std::string> examples;
  };
  const KillOptions& options_;
  std::ostream& out_;
  std::atomic<int> kills_{0};
  std::mutex mutex_;
  int runs_ = 0, cleanExits_ = 0, players_ = 0, badRuns_ = 0, levelsWon_ = 0, wordsFound_ = 0;
  std::size_t leftovers_ = 0;
  std::map<std::string, int> moments_;
  std::map<std::string, Kind> kinds_;
};

// Counts only matches at the start of a line: for "bot won" the text "bot won 1\nx bot won\nbot
// won 2" gives 2.
int CountLines(const std::string& text, std::string_view prefix) {
  int n = 0;
  for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1))
    if (at == 0 || text[at - 1] == '\n') ++n;
  return n;
}

// Plays one player after another in this job's folder until the shared kill count is reached. Each
// pass writes a script from the current snapshot, runs the game, perhaps kills it, and reads the
// folder again, so the next script starts from whatever the kill left.
void PlayChain(int job, const KillOptions& options, const Solver& solver, Shared& shared) {
  // Gives each job its own random stream: seed 2 and job 3 start from 2000009. Kill times still
  // depend on the clock, so the same seed does not repeat a run exactly.
  std::mt19937_64 rng(options.seed * 1000003u + static_cast<std::uint64_t>(job));
  std::uniform_real_distribution<double> unit(0, 1);
  double startup = 0.3;  // seconds from start to the first level, as lately seen
  const fs::path folder = options.work / ("job-" + std::to_string(job));
  int player = 0, run = 0;
  Ledger ledger;
  Snapshot now;
  // The old player's leftover files are counted before the folder is erased. The ledger has to be
  // reset together with the data, or the new player would be checked against the old one's
  // history.
  auto newPlayer = [&] {
    shared.Leftovers(now.leftovers.size());
    ++player;
    run = 0;
    fs::remove_all(folder / "data");
    ledger = Ledger();
    now = ReadDataFolder(folder / "data", solver.LevelCount());
    shared.NewPlayer();
  };
  newPlayer();
  while (true) {
    // A player who has unlocked past the last level has nothing left to play, so a fresh one takes
    // over.
    if (now.lastUnlocked > solver.LevelCount()) newPlayer();
    if (shared.Enough()) break;
    ++run;
    LifeScript script(solver, now, KillStyle(), rng());
    const fs::path qws = folder / "run.qws", out = folder / "run.out", err = folder / "run.err";
    platform::WriteFileAtomically(qws, script.Write(options.levelsPerRun));

    const auto start = Clock::now();
    // Some runs die while the game starts and the menu opens, the rest in play: timed from
    // when the first level opened, so a slow machine still dies in play, only less far in.
    const bool inStartup = unit(rng) < options.startupShare;
    const double startupAt = options.minDelay + unit(rng) * startup;
    const double playAt = unit(rng) * options.maxDelay;
    std::optional<Clock::time_point> opened;
    int status = 0;
    bool killed = false;
    {
      // A new day every third run, so starts pay daily gifts and some die while they do.
      GameProcess game(
          {options.game.string(), "--headless", "--no-tutorials", "--seed", std::to_string(run),
           "--clock-offset-days", std::to_string(run / 3), "--data-dir", (folder / "data").string(),
           "--resources", options.resources.string(), "--script", qws.string()},
          out, err);
      // A startup kill is timed from the launch, a kill in play from the moment "bot level" is
      // first seen in the output file. If no level opens in the second case, this stays false and
      // the wait lasts until the game exits by itself.
      auto due = [&] {
        const auto now = Clock::now();
        if (inStartup) return now - start >= std::chrono::duration<double>(startupAt);
        if (!opened && platform::ReadFile(out).find("bot level") != std::string::npos) opened = now;
        return opened && now - *opened >= std::chrono::duration<double>(playAt);
      };
      while (!game.Poll() && !due()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      // Asked again because the loop also ends when the game has exited; such a run is not a kill,
      // and its exit status is judged below.
      if (!game.Poll()) {
        game.Kill();
        killed = true;
      }
      status = game.Wait();
    }
    // A moving average that follows the machine's speed: with 0.3 s before and a level opened
    // after 0.8 s, the new value is 0.24 + 0.16 = 0.40 s. Runs picked for a startup kill do not
    // set opened and leave it unchanged.
    if (opened)
      startup = 0.8 * startup + 0.2 * std::chrono::duration<double>(*opened - start).count();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    const std::string stdoutText = platform::ReadFile(out);
    const std::string stderrText = platform::ReadFile(err);
    ledger.Shown(stdoutText);
    std::vector<Violation> found;
    if (const std::string report = SanitizerReport(stderrText); !report.empty())
      found.push_back({"sanitizer", report});
    // A killed run ends by a signal as intended, so its status is no violation; sanitizer reports
    // count for both kinds of run.
    if (!killed && GameProcess::Describe(status) != "exit 0")
      found.push_back({"run", GameProcess::Describe(status) + ": " + LastError(stderrText)});
    // Read only after the game has ended, so the files no longer change. This snapshot is both
    // what the ledger checks and the starting point of the next pass.
    now = ReadDataFolder(folder / "data", solver.LevelCount());
    const auto breaches = ledger.Check(now);
    found.insert(found.end(), breaches.begin(), breaches.end());

    const std::string mark = LastMark(stdoutText);
    std::ostringstream where;
    where << "player " << job << '.' << player << " run " << run << " ("
          << (killed ? "killed" : "ended") << " at " << std::fixed << std::setprecision(2)
          << seconds << " s, " << (mark.empty() ? "before a level opened" : "after '" + mark + "'")
          << ")";
    shared.Run(killed, mark, CountLines(stdoutText, "bot won"),
               CountLines(stdoutText, "bot found"));
    // True only when a kind turns up for the first time in any chain, so later runs with known
    // kinds are not copied. The copy has to happen now, because the next pass reuses the same file
    // names; job 2, player 1, run 7 goes to "breach-2-1-7".
    if (shared.Report(where.str(), found)) {
      // Keep what shows the breach: the script, what the run printed and the data after it.
      const fs::path keep = options.work / ("breach-" + std::to_string(job) + "-" +
                                            std::to_string(player) + "-" + std::to_string(run));
      fs::create_directories(keep);
      for (const fs::path& f : {qws, out, err}) fs::copy_file(f, keep / f.filename());
      fs::copy(folder / "data", keep / "data", fs::copy_options::recursive);
    }
  }
  // The last player does not pass through newPlayer again, so its leftovers are added here.
  shared.Leftovers(now.leftovers.size());
}

}  // namespace

void RunChains(int jobs, const std::function<void(int)>& chain) {
  std::vector<std::thread> threads;
  // One slot per thread, sized before any thread starts, so each can write its own without a lock.
  std::vector<std::string> errors(static_cast<std::size_t>(jobs));
  for (int j = 0; j < jobs; ++j)
    threads.emplace_back([&, j] {
      // An exception that left the thread function would terminate the whole program, so its text
      // is stored instead.
      try {
        chain(j + 1);
      } catch (const std::exception& e) {
        errors[static_cast<std::size_t>(j)] = e.what();
      }
    });
  // All threads are joined before any error is thrown; destroying a joinable std::thread would
  // also terminate the program. With several errors, the one of the lowest job is reported.
  for (auto& t : threads) t.join();
  for (const std::string& e : errors)
    if (!e.empty()) throw std::runtime_error(e);
}

int RunKillTest(const KillOptions& options, const Solver& solver, std::ostream& out) {
  fs::remove_all(options.work);
  fs::create_directories(options.work);
  Shared shared(options, out);
  const auto start = Clock::now();
  // Returns only after every chain has ended, which keeps the captured references valid and lets
  // Summary read without the lock.
  RunChains(options.jobs, [&](int chain) { PlayChain(chain, options, solver, shared); });
  return shared.Summary(std::chrono::duration<double>(Clock::now() - start).count());
}

}  // namespace bot
