// quorvel-bot: plays the game through its script driver, for the kill test and the soak.
#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bot/FirstHour.h"
#include "bot/KillTest.h"
#include "bot/SkipKillTest.h"
#include "bot/Snapshot.h"
#include "bot/Soak.h"
#include "bot/Solver.h"

namespace {

const char* kUsage =
    "usage: quorvel-bot kill --game EXE --resources DIR --work DIR [--kills N] [--jobs N]\n"
    "                        [--seed N] [--min-delay S] [--max-delay S] [--levels-per-run N]\n"
    "                        [--mode play|skip]   (skip: kills around the skip of a level)\n"
    "       quorvel-bot soak --game EXE --resources DIR --work DIR [--levels N] [--chart F.svg]\n"
    "                        [--csv F] [--label TEXT] [--flat-kib-per-level N]\n"
    "       quorvel-bot first-hour --game EXE --resources DIR --work DIR [--size WxH]\n"
    "                        [--levels N] [--stall S]   (a new player with the lessons on)\n"
    "       quorvel-bot show --resources DIR --data DIR   (a data folder as the checks read it)\n";

// Holds the flags not read so far. Take and Need remove what they hand out, so after a command has
// read its options, whatever remains is a flag it doesn't know, and NoneLeft turns that into an
// error.
struct Args {
  std::string command;
  std::vector<std::pair<std::string, std::string>> flags;

  // The first value given wins, so a script's defaults can follow what its caller passed.
  std::string Take(const std::string& name, const std::string& fallback = {}) {
    std::string value = fallback;
    bool found = false;
    // Goes on after the first match so that repeats are erased too and don't reach NoneLeft. With
    // `--jobs 2 --jobs 8` the value is "2" and both pairs are gone. erase already returns the next
    // element, hence no ++it on that path.
    for (auto it = flags.begin(); it != flags.end();) {
      if (it->first != name) {
        ++it;
        continue;
      }
      if (!found) value = it->second;
      found = true;
      it = flags.erase(it);
    }
    return value;
  }
  // A flag that is absent and one given an empty value both count as missing, since Take falls
  // back to an empty string.
  std::string Need(const std::string& name) {
    std::string value = Take(name);
    if (value.empty()) throw std::invalid_argument(name + " is required");
    return value;
  }
};

// Reads the command, then strict pairs of flag and value: there are no bare switches. `kill --jobs
// 4 --seed` fails at `--seed` because no argument follows it.
Args Parse(int argc, char** argv) {
  Args args;
  if (argc < 2) throw std::invalid_argument("a command is required");
  args.command = argv[1];
  for (int i = 2; i < argc; i += 2) {
    const std::string flag = argv[i];
    // rfind with position 0 can match only at the start, so this is a prefix test.
    if (flag.rfind("--", 0) != 0 || i + 1 >= argc)
      throw std::invalid_argument("'" + flag + "' expects a value");
    args.flags.emplace_back(flag, argv[i + 1]);
  }
  return args;
}

// The cores this process may run on (taskset, cgroups), not all the machine has.
unsigned UsableCores() {
  cpu_set_t set;
  if (::sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
  // hardware_concurrency may return 0 when the count is unknown, so the result is kept at 1 or
  // more.
  return std::max(1u, std::thread::hardware_concurrency());
}

// Call it after the command's last Take or Need; a valid flag still in the list would be reported
// as unknown.
void NoneLeft(const Args& args) {
  if (!args.flags.empty()) throw std::invalid_argument("unknown option " + args.flags[0].first);
}

}  // namespace

// Exit status 0 means the run passed, 1 that a check failed or something threw, and 2 that the
// command line was wrong.
int main(int argc, char** argv) {
  try {
    Args args = Parse(argc, argv);
    if (args.command == "kill") {
      bot::KillOptions o;
      o.game = args.Need("--game");
      o.resources = args.Need("--resources");
      o.work = args.Need("--work");
      // Text that isn't a number makes std::stoi throw std::invalid_argument, which ends as a
      // usage error with status 2. A number too large throws std::out_of_range and ends with
      // status 1.
      o.kills = std::stoi(args.Take("--kills", "200"));
      // With 2 usable cores the default is 2 jobs, with 16 it is 4.
      o.jobs = std::stoi(args.Take("--jobs", std::to_string(std::min(4u, UsableCores()))));
      o.seed = std::stoull(args.Take("--seed", "1"));
      const std::string mode = args.Take("--mode", "play");
      if (mode != "play" && mode != "skip")
        throw std::invalid_argument("--mode is play or skip, not '" + mode + "'");
      o.minDelay = std::stod(args.Take("--min-delay", "0.02"));
      // A skip is stored within a frame or two of the press: its kills fall close to it.
      o.maxDelay = std::stod(args.Take("--max-delay", mode == "skip" ? "0.08" : "1.5"));
      o.levelsPerRun = std::stoi(args.Take("--levels-per-run", "6"));
      NoneLeft(args);
      if (o.kills < 1 || o.jobs < 1 || o.minDelay < 0 || o.maxDelay < o.minDelay)
        throw std::invalid_argument(
            "--kills and --jobs must be positive, --max-delay >= --min-delay");
      // The solver is made after the options are checked, so a mistyped flag is reported without
      // reading the resources first.
      const bot::Solver solver = bot::Solver::FromResources(o.resources);
      // Any nonzero result becomes 1, which keeps status 2 for usage errors.
      if (mode == "skip") return bot::RunSkipKillTest(o, solver, std::cout) == 0 ? 0 : 1;
      return bot::RunKillTest(o, solver, std::cout) == 0 ? 0 : 1;
    }
    if (args.command == "soak") {
      bot::SoakOptions o;
      o.game = args.Need("--game");
      o.resources = args.Need("--resources");
      o.work = args.Need("--work");
      o.levels = std::stoi(args.Take("--levels", "500"));
      o.chart = args.Take("--chart");
      o.csv = args.Take("--csv");
      o.label = args.Take("--label");
      o.flatKiBPerLevel = std::stod(args.Take("--flat-kib-per-level", "64"));
      NoneLeft(args);
      if (o.levels < 1) throw std::invalid_argument("--levels must be positive");
      const bot::Solver solver = bot::Solver::FromResources(o.resources);
      return bot::RunSoak(o, solver, std::cout) == 0 ? 0 : 1;
    }
    if (args.command == "first-hour") {
      bot::FirstHourOptions o;
      o.game = args.Need("--game");
      o.resources = args.Need("--resources");
      o.work = args.Need("--work");
      // Without the flag, the size that FirstHourOptions starts with stays.
      o.size = args.Take("--size", o.size);
      o.levels = std::stoi(args.Take("--levels", "20"));
      o.stallSeconds = std::stod(args.Take("--stall", "31"));
      NoneLeft(args);
      if (o.levels < 1 || o.stallSeconds < 0)
        throw std::invalid_argument("--levels must be positive and --stall not negative");
      const bot::Solver solver = bot::Solver::FromResources(o.resources);
      return bot::RunFirstHour(o, solver, std::cout) == 0 ? 0 : 1;
    }
    if (args.command == "show") {
      const bot::Solver solver = bot::Solver::FromResources(args.Need("--resources"));
      // Reading a data folder takes the number of levels, which is why this command needs
      // --resources as well.
      const bot::Snapshot s = bot::ReadDataFolder(args.Need("--data"), solver.LevelCount());
      // Comes before the first output, so an unknown flag leaves standard output empty.
      NoneLeft(args);
      std::cout << "coins " << s.coins << " (+" << s.pendingCoins << " pending), unlocked "
                << s.lastUnlocked << ", selected " << s.selected << ", " << s.found.size()
                << " words found\n";
      for (const auto& [level, words] : s.progress) {
        std::cout << "level " << level << ":";
        for (const std::string& w : words) std::cout << ' ' << w;
        std::cout << '\n';
      }
      for (const std::string& d : s.damage) std::cout << "damage: " << d << '\n';
      for (const std::string& l : s.leftovers) std::cout << "left over: " << l << '\n';
      // Damage alone decides the status; leftovers are listed but don't fail the command.
      return s.damage.empty() ? 0 : 1;
    }
    throw std::invalid_argument("unknown command '" + args.command + "'");
  } catch (const std::invalid_argument& e) {
    // This handler has to precede the std::exception one, which would otherwise catch
    // std::invalid_argument too and drop the usage text.
    std::fprintf(stderr, "quorvel-bot: %s\n%s", e.what(), kUsage);
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quorvel-bot: %s\n", e.what());
    return 1;
  }
}
