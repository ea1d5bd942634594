/*
 * Kills the game around the moment a player pays coins to skip the newest level, then checks that
 * the data folder holds the whole skip or none of it. Each chain loops over one data folder: it
 * writes a script from the stored state, runs the game, kills it a random time after the skip mark
 * appears in its output, and compares that output with the folder read afresh. What one run leaves
 * is the next run's starting state, so these steps depend on their order. The chains share one
 * tally, whose kill count ends their loops and whose summary gives the result.
 */
#include "bot/SkipKillTest.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <iomanip>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "bot/GameProcess.h"
#include "bot/Ledger.h"
#include "bot/RunLog.h"
#include "bot/Snapshot.h"
#include "hints/SkipPanel.h"
#include "platform/store/Files.h"
#include "platform/store/KeyValueStore.h"

namespace bot {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kPrice = hints::SkipPanel::kPrice;
// Large enough that one top-up lasts several skips: at the 120 coins the summary names, 1200 pays
// for ten.
constexpr int kTopUp = 1200;

// The script compares this text with the game's state, so the words are quoted: TEA and EAT give
// ["TEA","EAT"], and no words give []. Nothing is escaped, so a word must hold no quote or
// backslash.
std::string Json(const std::vector<std::string>& words) {
  std::string out = "[";
  for (const std::string& w : words) out += (out.size() > 1 ? ",\"" : "\"") + w + "\"";
  return out + "]";
}

std::string List(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : ",") + w;
  return "[" + out + "]";
}

// The newest level as the run opens it, and what it held before the press.
struct Attempt {
  int level = 0;
  int coins = 0;
  std::vector<std::string> rows;
};

// What a run echoed, whole lines only.
struct Shown {
  std::string found;      // bot found N WORD
  bool pressing = false;  // bot skip N: the press on the coin option is next
  bool skipped = false;   // bot skipped N: the next level stands open
};

Shown Read(const std::string& out) {
  Shown shown;
  std::istringstream lines(out);
  // getline sets eof when the text ends before a newline, so "bot skip 5\nbot ski" yields only its
  // first line, while text that ends in a newline loses nothing.
  std::string line;
  // The last line may be cut short by the kill, and so confirms nothing.
  while (std::getline(lines, line) && !lines.eof()) {
    std::istringstream in(line);
    std::string tag, what, word;
    int level = 0;
    if (!(in >> tag >> what >> level) || tag != "bot") continue;
    if (what == "found" && in >> word) shown.found = word;
    // Whole tokens are compared, so "skipped" does not count as "skip" here.
    if (what == "skip") shown.pressing = true;
    if (what == "skipped") shown.skipped = true;
  }
  return shown;
}

// From the menu into the newest level, perhaps a word found, then the skip. Every step is
// checked on screen, so a game that drifts from its store ends the run with the line that saw it.
std::string Script(const Solver& solver, const Attempt& a, std::mt19937_64& rng) {
  std::ostringstream s;
  const std::string n = std::to_string(a.level);
  s << "wait 1.5\nexpect scene MainMenu\ntap ContinueButton\nwait 0.5\n"
    << "expect scene Game(New Input)\nexpect state /state/level/number " << n << '\n'
    << "expect state /state/level/coins " << a.coins << '\n'
    << "expect state /state/level/submittedWords " << Json(a.rows) << '\n'
    << "echo bot level " << n << '\n';
  const std::vector<std::string> words = solver.Remaining(a.level, a.rows);
  // A copy, because the attempt must keep the rows as they stood before the run: Check adds the
  // found word itself, and only if its echo came through.
  std::vector<std::string> rows = a.rows;
  // Never the last word: that would win the level instead.
  if (words.size() >= 2 && std::bernoulli_distribution(0.5)(rng)) {
    const std::string& found = words.front();
    rows.push_back(found);
    s << "drag " << Solver::DragPath(found) << "\nframes 2\n"
      << "expect state /state/level/submittedWords " << Json(rows) << '\n'
      << "echo bot found " << n << ' ' << found << '\n';
  }
  // The skip mark must go out before the press. The kill timer starts on it, and Check takes its
  // absence to mean that no press was made.
  s << "tap SkipButton\nwait 0.7\nexpect active SkipPanel true\n"
    << "echo bot skip " << n
    << '\n'
    // A few frames between the line and the press, so kills fall before it as well as after.
    << "frames " << std::uniform_int_distribution<int>(0, 20)(rng) << '\n'
    << "tap SkipCoinButton\nframes 2\n"
    << "expect state /state/level/number " << a.level + 1 << '\n'
    << "expect state /state/level/coins " << a.coins - kPrice << '\n'
    << "echo bot skipped " << n << "\nwait 0.3\nquit\n";
  return s.str();
}

// The whole skip or none of it: the balance, the unlock, the selection and the record agree.
std::vector<Violation> Check(const Attempt& a, const Shown& shown, const Snapshot& before,
                             const Snapshot& now) {
  std::vector<Violation> out;
  for (const std::string& problem : now.damage) out.push_back({"store", problem});
  // The unlocked level decides which of two states everything else must match. From level 5 with
  // 300 coins and a price of 120, either 6 unlocked, 6 selected and 180 coins, or 5, 5 and 300. An
  // unlock of 5 with 180 coins is a mix, and so is any unlock other than 5 or 6.
  const bool passed = now.lastUnlocked == a.level + 1;
  const std::string state = "the balance is " + std::to_string(now.coins) + " (" +
                            std::to_string(a.coins) + " before), the unlocked level " +
                            std::to_string(now.lastUnlocked) + ", the selected " +
                            std::to_string(now.selected) + ", level " + std::to_string(a.level) +
                            "'s record " + List(now.Progress(a.level));
  if (!passed && now.lastUnlocked != a.level)
    out.push_back({"mix", "the skip of level " + std::to_string(a.level) + " left " + state});
  else if (now.coins != (passed ? a.coins - kPrice : a.coins) || now.selected != now.lastUnlocked)
    out.push_back({"mix", std::string(passed ? "skipped" : "not skipped") + ", yet " + state});
  // The script wins no level, so no reward can be waiting after it.
  if (now.pendingCoins != 0)
    out.push_back({"mix", "a reward of " + std::to_string(now.pendingCoins) + " is pending"});

  std::vector<std::string> rows = a.rows;
  if (!shown.found.empty()) rows.push_back(shown.found);
  const auto& record = now.Progress(a.level);
  if (passed && !record.empty())
    out.push_back({"mix", "skipped, and the record still holds " + List(record)});
  // A word echoed as found must survive a kill that leaves the level unskipped. Level 1 is left
  // out because it opens with empty rows whatever its record holds.
  if (!passed && a.level > 1)
    for (const std::string& w : rows)
      if (std::find(record.begin(), record.end(), w) == record.end())
        out.push_back({"progress", w + " stood in a row and the record holds " + List(record)});
  // Shown implies stored, but not the reverse: a kill may land after the skip is stored and before
  // the next level is echoed. The tally counts that case as unconfirmed.
  if (shown.skipped && !passed)
    out.push_back({"progress", "level " + std::to_string(a.level + 1) +
                                   " was shown open and is not stored: " + state});
  if (!shown.pressing && passed)
    out.push_back({"progress", "skipped with no press on the coin option: " + state});

  std::map<std::string, int> copies;
  for (const events::Word& w : now.found) ++copies[w.name];
  for (const auto& [name, count] : copies)
    if (count > 1) out.push_back({"words", "'" + name + "' is in the collection twice"});
  // The collection may only grow: it must still hold all it held before the run, plus the word
  // echoed as found. Rows use upper case and the collection lower case, hence the conversion.
  std::set<std::string> owed;
  for (const events::Word& w : before.found) owed.insert(w.name);
  if (!shown.found.empty()) {
    std::string lower = shown.found;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    owed.insert(lower);
  }
  for (const std::string& name : owed)
    if (!copies.count(name)) out.push_back({"words", "'" + name + "' is gone from the collection"});
  return out;
}

class Tally {
 public:
  explicit Tally(std::ostream& out) : out_(out) {}

  int Kills() const { return kills_.load(); }
  // Puts each run in exactly one of four groups, so clean, kept, confirmed and unconfirmed add up
  // to the runs. A clean exit does not count towards the kills asked for.
  void Run(bool killed, bool passed, const Shown& shown) {
    std::lock_guard lock(mutex_);
    ++runs_;
    if (!killed)
      ++clean_;
    else if (!passed)
      ++kept_;
    else if (shown.skipped)
      ++confirmed_;
    else
      ++unconfirmed_;
    if (killed) ++kills_;
  }
  void NewPlayer() {
    std::lock_guard lock(mutex_);
    ++players_;
  }
  // The first few of each kind are printed; true for the first of its kind.
  bool Report(const std::string& where, const std::vector<Violation>& found) {
    // A run counts once as bad however many breaches it has, and still counts when its kinds
    // already have three examples and nothing is printed. The kinds are shared by all chains, so
    // "first" means first in the whole test.
    std::lock_guard lock(mutex_);
    if (!found.empty()) ++badRuns_;
    bool first = false;
    for (const Violation& v : found) {
      auto& examples = kinds_[v.kind];
      if (examples.size() >= 3) continue;
      first = first || examples.empty();
      examples.push_back(v.what);
      out_ << where << ": " << v.kind << ": " << v.what << '\n' << std::flush;
    }
    return first;
  }
  // Reads the counters without the lock, so it may be called only after every chain has ended.
  int Summary(double seconds, const fs::path& work) {
    out_ << "skip kill test: " << kills_.load() << " kills and " << clean_ << " clean exits in "
         << runs_ << " runs of " << players_ << " players, " << std::fixed << std::setprecision(1)
         << seconds << " s\n  killed with the level kept: " << kept_
         << "; skipped, the next level not yet shown: " << unconfirmed_
         << "; skipped and shown: " << confirmed_
         << "\n  after every run: the 120 coins, the unlock, the selection and the wiped record "
            "all stored or none; no found word lost or doubled\n";
    if (kinds_.empty()) {
      out_ << "  no breach\n";
      return 0;
    }
    out_ << "  " << badRuns_ << " runs broke a rule; the first of each kind are kept in "
         << work.string() << '\n';
    return badRuns_;
  }

 private:
  std::ostream& out_;
  std::mutex mutex_;
  // Atomic because the chains read it in their loop condition without taking the mutex, which
  // guards the other counters and the output.
  std::atomic<int> kills_{0};
  int runs_ = 0, clean_ = 0, kept_ = 0, unconfirmed_ = 0, confirmed_ = 0, players_ = 0;
  int badRuns_ = 0;
  std::map<std::string, std::vector<std::string>> kinds_;
};

void PlayChain(int job, const KillOptions& options, const Solver& solver, Tally& tally) {
  // The factor keeps nearby seeds from sharing streams between jobs: seed 1 job 2 gives 1000005,
  // seed 2 job 1 gives 2000007. The scripts and delays come from this stream, but kills fall by
  // wall time, so a seed does not repeat a test exactly.
  std::mt19937_64 rng(options.seed * 1000003u + static_cast<std::uint64_t>(job));
  std::uniform_real_distribution<double> unit(0, 1);
  const fs::path folder = options.work / ("job-" + std::to_string(job));
  const fs::path data = folder / "data";
  int player = 0, run = 0;
  Snapshot now;
  auto newPlayer = [&] {
    ++player;
    run = 0;
    fs::remove_all(data);
    now = ReadDataFolder(data, solver.LevelCount());
    tally.NewPlayer();
  };
  newPlayer();
  // The count is shared and a run under way is finished, so the total can overshoot: with 200
  // kills wanted and 4 jobs, four runs in progress at 199 can end at 203.
  while (tally.Kills() < options.kills) {
    // The last level offers no skip.
    if (now.lastUnlocked >= solver.LevelCount()) newPlayer();
    // The store is closed at the end of this block, before the game opens the same folder. The
    // snapshot is read again so that the attempt expects the topped-up balance.
    if (now.coins < kPrice) {
      platform::SqliteKeyValueStore store(data / "player.db");
      store.SetInt("coin", now.coins + kTopUp);
      store.Save();
      now = ReadDataFolder(data, solver.LevelCount());
    }
    ++run;
    Attempt attempt{
        now.lastUnlocked, now.coins,
        now.lastUnlocked == 1 ? std::vector<std::string>() : now.Progress(now.lastUnlocked)};
    const fs::path qws = folder / "run.qws", out = folder / "run.out", err = folder / "run.err";
    platform::WriteFileAtomically(qws, Script(solver, attempt, rng));

    // Counted from the skip mark, not from the start of the run. A long delay can outlast the
    // script, which then quits by itself and makes a clean exit.
    const double delay = unit(rng) * options.maxDelay;
    std::optional<Clock::time_point> pressing;
    bool killed = false;
    int status = 0;
    {
      GameProcess game({options.game.string(), "--headless", "--no-tutorials", "--seed",
                        std::to_string(run), "--data-dir", data.string(), "--resources",
                        options.resources.string(), "--script", qws.string()},
                       out, err);
      // Reads the output file on each poll until the mark appears, then keeps that first time and
      // only watches the clock.
      auto due = [&] {
        if (!pressing && platform::ReadFile(out).find("bot skip ") != std::string::npos)
          pressing = Clock::now();
        return pressing && Clock::now() - *pressing >= std::chrono::duration<double>(delay);
      };
      while (!game.Poll() && !due()) std::this_thread::sleep_for(std::chrono::microseconds(500));
      // Asked again because the loop also ends when the game does; only a run still going is
      // killed and counted as a kill.
      if (!game.Poll()) {
        game.Kill();
        killed = true;
      }
      status = game.Wait();
    }

    const std::string stdoutText = platform::ReadFile(out);
    const std::string stderrText = platform::ReadFile(err);
    const Shown shown = Read(stdoutText);
    // Kept before the new read replaces it: Check needs the old collection to notice lost words.
    const Snapshot before = now;
    now = ReadDataFolder(data, solver.LevelCount());
    std::vector<Violation> breaches;
    if (const std::string report = SanitizerReport(stderrText); !report.empty())
      breaches.push_back({"sanitizer", report});
    // Only a run that ended by itself is judged by its exit status. A failed script step shows up
    // here, with the last error line to explain it.
    if (!killed && GameProcess::Describe(status) != "exit 0")
      breaches.push_back({"run", GameProcess::Describe(status) + ": " + LastError(stderrText)});
    const auto broken = Check(attempt, shown, before, now);
    breaches.insert(breaches.end(), broken.begin(), broken.end());
    tally.Run(killed, now.lastUnlocked == attempt.level + 1, shown);

    std::ostringstream where;
    where << "player " << job << '.' << player << " run " << run << " (level " << attempt.level
          << ", " << (killed ? "killed" : "ended") << " after '" << LastMark(stdoutText) << "')";
    // The copies must be made now, since the next run reuses the same script, output and data
    // paths. The name includes the player because run numbers restart with each one.
    if (tally.Report(where.str(), breaches)) {
      const fs::path keep = options.work / ("breach-" + std::to_string(job) + "-" +
                                            std::to_string(player) + "-" + std::to_string(run));
      fs::create_directories(keep);
      for (const fs::path& f : {qws, out, err}) fs::copy_file(f, keep / f.filename());
      fs::copy(data, keep / "data", fs::copy_options::recursive);
    }
  }
}

}  // namespace

// The chains borrow the options, solver and tally by reference, which holds because RunChains
// returns only once all its threads have ended. The result counts bad runs, not single breaches.
int RunSkipKillTest(const KillOptions& options, const Solver& solver, std::ostream& out) {
  fs::remove_all(options.work);
  fs::create_directories(options.work);
  Tally tally(out);
  const auto start = Clock::now();
  RunChains(options.jobs, [&](int chain) { PlayChain(chain, options, solver, tally); });
  return tally.Summary(std::chrono::duration<double>(Clock::now() - start).count(), options.work);
}

}  // namespace bot
