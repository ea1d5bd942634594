/*
 * Runs the commands of a content tool for a word game, turning vocabulary and level files into
 * dictionaries, level lists, charts, pictures and sounds, or checking them. RunContentTool looks
 * the command up in the Commands table, Parse sorts the arguments by that entry's option names,
 * and one handler per command works from the resulting Parsed. The handlers leave the content
 * itself to the other tools modules and keep to input, order of steps and messages. They return 0
 * or 1 and throw for the rest; RunContentTool turns UsageError into 2 and other standard
 * exceptions into 1.
 */
#include "tools/ContentTool.h"

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>

#include "platform/sdl/SdlContext.h"
#include "platform/store/Files.h"
#include "platform/text/TextBreaks.h"
#include "tools/DictionaryPage.h"
#include "tools/Importer.h"
#include "tools/LetterPictures.h"
#include "tools/LevelCheck.h"
#include "tools/LevelGenerator.h"
#include "tools/Report.h"
#include "tools/Sounds.h"
#include "tools/ToolError.h"
#include "tools/Vocabulary.h"

namespace tools {

namespace {

constexpr const char* kOverview =
    "usage: quorvel-content <command> [options]\n"
    "\n"
    "commands:\n"
    "  build    vocabulary -> the game's dictionary (resources/dictionary.json)\n"
    "  page     vocabulary and page sources -> the dictionary web page (resources/dist/)\n"
    "  levels   vocabulary -> the level list (resources/wengine.json)\n"
    "  solve    list the words a level accepts\n"
    "  check    verify every level of a level list\n"
    "  import   turn an external English-Persian dictionary into a vocabulary file\n"
    "  report   draw the difficulty curve of a level list as SVG\n"
    "  letters  render the letter pictures A.png ... Z.png\n"
    "  sounds   synthesise the sound effects and the background music as Ogg Vorbis\n"
    "\n"
    "`quorvel-content <command> --help` describes a command.\n"
    "exit codes: 0 ok, 1 problems found or failure, 2 wrong usage\n";

// Describes one command to Parse. An option name, held without its dashes, belongs in `valued` or
// `flags`; a name in neither is refused as unknown. `positionals` is an exact count, not a
// minimum.
struct Command {
  const char* name;
  const char* help;
  std::set<std::string> valued;  // options that take a value
  std::set<std::string> flags;
  std::size_t positionals = 0;
};

// Built on the first call and kept for the whole run, which lets RunContentTool hold a pointer to
// an entry. The initialisers are positional, so solve and import spell out an empty flag set to
// reach their count of 1.
const std::vector<Command>& Commands() {
  static const std::vector<Command> kCommands = {
      {"build",
       "usage: quorvel-content build --vocabulary FILE --out FOLDER\n"
       "Checks the vocabulary (6 TAB-separated columns: english, persian, pos, tier, example,\n"
       "example_fa) and writes FOLDER/dictionary.json.\n",
       {"vocabulary", "out"},
       {}},
      {"page",
       "usage: quorvel-content page --vocabulary FILE --sources FOLDER --out FOLDER\n"
       "Copies the dictionary page's files (index.html, its CSS and script) from the sources\n"
       "folder into FOLDER and writes FOLDER/words.js, every vocabulary word with its IPA\n"
       "(espeak-ng, en-us), part of speech, meaning and example.\n",
       {"vocabulary", "sources", "out"},
       {}},
      {"levels",
       "usage: quorvel-content levels --vocabulary FILE --out FILE [--config FILE]\n"
       "                              [--seasons N] [--per-season N] [--seed N] [--strict]\n"
       "                              [--season-list FILE]\n"
       "Generates the level list. --config reads key=value lines (seasons, per_season, seed);\n"
       "options given on the command line win. Defaults: 50 seasons of 10 levels, seed 1.\n"
       "When the vocabulary cannot fill every season, writes the full seasons it could make and\n"
       "warns (with --strict: fails instead). With --season-list (the game's SeasonList.json),\n"
       "fails without writing when those seasons promise more levels than were made.\n",
       {"vocabulary", "out", "config", "seasons", "per-season", "seed", "season-list"},
       {"strict"}},
      {"solve",
       "usage: quorvel-content solve --levels FILE --dictionary FILE LEVEL\n"
       "Lists every dictionary word level LEVEL (1-based) accepts, by length, and whether the\n"
       "level can be solved (exit 1 when not).\n",
       {"levels", "dictionary"},
       {},
       1},
      {"check",
       "usage: quorvel-content check --levels FILE --dictionary FILE [--season-list FILE]\n"
       "Verifies every level: letters A-Z, word lengths between 2 and the tile count, enough\n"
       "words of each length, no repeat of an earlier level; with --season-list (the game's\n"
       "SeasonList.json), that its seasons promise no level the list lacks. Exit 1 when any\n"
       "problem.\n",
       {"levels", "dictionary", "season-list"},
       {}},
      {"import",
       "usage: quorvel-content import --format tsv|dsl INPUT --out FILE\n"
       "Builds a vocabulary file from an external dictionary: tsv is 'english TAB persian' per\n"
       "line, dsl the text format of dictionary exports. Keeps single words of 2-8 letters\n"
       "A-Z (first occurrence wins); tier 3, no examples.\n",
       {"format", "out"},
       {},
       1},
      {"report",
       "usage: quorvel-content report --levels FILE --out FILE.svg [--per-season N]\n"
       "Draws letters, words and answer letters per level as an SVG chart.\n",
       {"levels", "out", "per-season"},
       {}},
      {"letters",
       "usage: quorvel-content letters --out FOLDER\n"
       "Renders A.png ... Z.png (160 x 160, bold, ink #2B2150 on transparent).\n",
       {"out"},
       {}},
      {"sounds",
       "usage: quorvel-content sounds --out FOLDER [--seed N]\n"
       "Writes select, menuSelect, win, hint, coin, clearButton, submitFail and music as .ogg\n"
       "(mono, 22050 Hz). The seed picks the music's melody; the default is 7.\n",
       {"out", "seed"},
       {}},
  };
  return kCommands;
}

// What Parse made of the command line. Keys carry no dashes: `--per-season 5` is stored as
// options["per-season"] = "5". Values stay text until a handler checks them, and the references
// Required hands out last as long as this object does.
struct Parsed {
  std::map<std::string, std::string> options;
  std::set<std::string> flags;
  std::vector<std::string> positionals;
  bool help = false;

  const std::string& Required(const std::string& name) const {
    const auto it = options.find(name);
    if (it == options.end()) throw UsageError("--" + name + " is required");
    return it->second;
  }
  std::optional<std::string> Optional(const std::string& name) const {
    const auto it = options.find(name);
    if (it == options.end()) return std::nullopt;
    return it->second;
  }
};

// Goes through the arguments once, starting after the command name in args[0]. Option order is
// free, and an option given twice keeps its last value.
Parsed Parse(const Command& command, const std::vector<std::string>& args) {
  Parsed parsed;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      parsed.help = true;
      continue;
    }
    // `--` alone and words with a single dash, such as `-5`, count as plain arguments.
    if (arg.rfind("--", 0) != 0 || arg.size() == 2) {
      parsed.positionals.push_back(arg);
      continue;
    }
    std::string name = arg.substr(2);
    std::optional<std::string> value;
    // Both `--seed=5` and `--seed 5` are accepted. The split is at the first '=', so a value may
    // hold more of them, and `--out=` gives an empty value rather than none.
    if (const std::size_t eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    if (command.flags.count(name)) {
      if (value) throw UsageError("--" + name + " takes no value");
      parsed.flags.insert(name);
    } else if (command.valued.count(name)) {
      if (!value) {
        if (i + 1 >= args.size()) throw UsageError("--" + name + " needs a value");
        value = args[++i];
      }
      parsed.options[name] = *value;
    } else {
      throw UsageError("unknown option --" + name);
    }
  }
  // Help is exempt, so `solve --help` needs no LEVEL. Handlers rely on this check when they read
  // positionals[0]. For a command that takes none, the mismatch itself proves that the message can
  // name positionals[0].
  if (!parsed.help && parsed.positionals.size() != command.positionals)
    throw UsageError(command.positionals
                         ? "expected " + std::to_string(command.positionals) +
                               " argument(s), got " + std::to_string(parsed.positionals.size())
                         : "unexpected argument " + parsed.positionals[0]);
  return parsed;
}

// Parses a decimal number and holds it to min..max, both included. Callers that narrow the result
// to int pass a max that fits.
std::uint64_t Number(const std::string& option, const std::string& text, std::uint64_t min,
                     std::uint64_t max) {
  std::uint64_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // from_chars stops at the first character it can't use, so "12x" leaves `end` on the x and fails
  // here. A minus sign, a leading blank, an empty text and a value past 64 bits fail too.
  if (ec != std::errc() || end != text.data() + text.size() || n < min || n > max)
    throw UsageError(option + " \"" + text + "\" must be a whole number from " +
                     std::to_string(min) + " to " + std::to_string(max));
  return n;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
  try {
    platform::WriteFileAtomically(file, bytes);
  } catch (const platform::FileError& e) {
    throw ToolError(e.what());
  }
}

std::string ReadInput(const std::string& path) {
  try {
    return platform::ReadFile(path);
  } catch (const platform::FileError& e) {
    throw ToolError(e.what());
  }
}

int Build(const Parsed& p, std::ostream& out) {
  const std::vector<VocabEntry> words = ReadVocabulary(p.Required("vocabulary"));
  const std::filesystem::path folder = p.Required("out");
  Write(folder / "dictionary.json", DictionaryJson(words));
  out << "wrote " << words.size() << " words to " << (folder / "dictionary.json").string() << "\n";
  return 0;
}

int Page(const Parsed& p, std::ostream& out) {
  const std::vector<VocabEntry> words = ReadVocabulary(p.Required("vocabulary"));
  const std::filesystem::path sources = p.Required("sources");
  const std::filesystem::path folder = p.Required("out");
  IpaTranscriber ipa;
  // Everything is made before the first write, so bad sources leave the old page whole.
  const std::vector<PageFile> files = DictionaryPageFiles(words, sources, ipa);
  // Replaces files by name and removes nothing, so a file from an earlier run that the sources no
  // longer hold stays in the folder.
  for (const PageFile& file : files) Write(folder / file.name, file.bytes);
  out << "wrote the dictionary page (" << files.size() << " files, " << words.size()
      << " words) to " << folder.string() << "\n";
  return 0;
}

// A bar redrawn in place on a terminal; a line per tenth otherwise, so logs stay short.
class ProgressBar {
 public:
  // The in-place bar needs both: `err` must be the cerr object itself and its descriptor a
  // terminal. A string stream or a redirected stderr gets plain lines.
  explicit ProgressBar(std::ostream& err)
      : err_(err), terminal_(&err == &std::cerr && isatty(STDERR_FILENO)) {}

  // Expects done to be from 0 to total: past 100% the count of blanks below would go negative and
  // become a huge size. An empty job counts as 100%. For the million levels that Levels allows,
  // done * 100 is 100,000,000 and still fits an int.
  void operator()(int done, int total) {
    const int percent = total ? done * 100 / total : 100;
    if (terminal_) {
      if (percent == shown_) return;
      // The bar is 30 cells wide: 50% fills 50 * 30 / 100 = 15 of them. The carriage return draws
      // over the last bar, and as the text never gets shorter while done rises, no old characters
      // are left behind.
      const int filled = percent * 30 / 100;
      err_ << "\rlevels [" << std::string(static_cast<std::size_t>(filled), '#')
           << std::string(static_cast<std::size_t>(30 - filled), ' ') << "] " << percent << "% ("
           << done << "/" << total << ")" << std::flush;
    } else {
      // Compares tenths, so going from 39% to 47% prints "levels: 40%" and a following 48% prints
      // nothing.
      if (percent / 10 == shown_ / 10) return;
      err_ << "levels: " << percent / 10 * 10 << "% (" << done << "/" << total << ")\n";
    }
    shown_ = percent;
  }
  // Ends the bar's line so the next message starts on a fresh one. Plain lines already end in a
  // newline, and a bar never drawn needs none.
  void Finish() {
    if (terminal_ && shown_ >= 0) err_ << "\n";
  }

 private:
  std::ostream& err_;
  bool terminal_;
  int shown_ = -1;
};

int Levels(const Parsed& p, std::ostream& out, std::ostream& err) {
  const std::string& vocabularyPath = p.Required("vocabulary");
  const std::string& outPath = p.Required("out");
  GeneratorOptions options;
  // Replaces all options at once, so it has to come before the command-line values that override
  // single ones.
  if (auto config = p.Optional("config")) options = ReadLevelsConfig(*config);
  if (auto v = p.Optional("seasons"))
    options.seasons = static_cast<int>(Number("--seasons", *v, 1, 100000));
  if (auto v = p.Optional("per-season"))
    options.perSeason = static_cast<int>(Number("--per-season", *v, 1, 100000));
  if (auto v = p.Optional("seed")) options.seed = Number("--seed", *v, 0, UINT64_MAX);
  // Checked on the merged values, since the config may set either factor. The product is taken as
  // long long: 100000 * 100000 is 10,000,000,000, too large for a 32-bit int.
  if (static_cast<long long>(options.seasons) * options.perSeason > 1000000)
    throw UsageError("more than a million levels asked for");

  // Read first, so a bad file stops the run before the long part.
  std::optional<SeasonList::SeasonData> seasonList;
  if (auto path = p.Optional("season-list")) seasonList = ReadSeasonList(*path);

  const std::vector<VocabEntry> words = ReadVocabulary(vocabularyPath);
  ProgressBar bar(err);
  const GeneratedLevels made =
      GenerateLevels(words, vocabularyPath, options, [&](int d, int t) { bar(d, t); });
  bar.Finish();
  const int levels = static_cast<int>(made.levels.levelModels.size());
  // Without --strict a shortfall only warns and the shorter list goes on. The strict return comes
  // before Write, so an existing list is left alone.
  if (made.seasons < options.seasons) {
    err << (p.flags.count("strict") ? "error: " : "warning: ") << vocabularyPath
        << ": the vocabulary fills only " << made.seasons << " of " << options.seasons
        << " seasons (" << levels << " levels); add words or ask for fewer seasons\n";
    if (p.flags.count("strict")) return 1;
  }
  // Uses the number of levels really made, so a shortfall let through above can still stop the run
  // here when the season list needs those levels.
  if (seasonList) {
    const std::string problem = CheckSeasons(made.levels.levelModels.size(), *seasonList);
    if (!problem.empty()) {
      err << "error: " << p.Required("season-list") << ": " << problem << "; " << outPath
          << " is left as it was\n";
      return 1;
    }
  }
  Write(outPath, LevelListJson(made.levels));
  out << "wrote " << levels << " levels (" << made.seasons << " seasons of " << options.perSeason
      << ", seed " << options.seed << ") to " << outPath << "\n";
  return 0;
}

int Solve(const Parsed& p, std::ostream& out) {
  const std::string& levelsPath = p.Required("levels");
  const LevelModels levels = ReadLevelList(levelsPath);
  const WordIndex dictionary = IndexDictionary(ReadDictionary(p.Required("dictionary")));
  // The lower bound of 1 keeps `number - 1` from wrapping around. The upper limit depends on the
  // file, so it is tested apart and reported as a ToolError, not as wrong usage.
  const std::uint64_t number = Number("LEVEL", p.positionals[0], 1, UINT32_MAX);
  if (number > levels.levelModels.size())
    throw ToolError(levelsPath + ": there is no level " + std::to_string(number) +
                    " (the list holds " + std::to_string(levels.levelModels.size()) + ")");
  const Brisola::LevelModel& level = levels.levelModels[number - 1];
  const LevelSolution solution = SolveLevel(level, dictionary);

  out << "level " << number << ": letters";
  for (const std::string& letter : level.letters) out << " " << letter;
  out << "; word lengths";
  for (std::int32_t length : level.phrases) out << " " << length;
  out << "\n";
  // Relies on SolveLevel to give each length in `words` an entry in `needed`; at() throws
  // otherwise, and the run ends with exit 1.
  for (const auto& [length, found] : solution.words) {
    out << "  " << length << " letters (asks for " << solution.needed.at(length) << ", "
        << found.size() << " possible):";
    for (const std::string& word : found) out << " " << word;
    out << "\n";
  }
  if (solution.solvable) {
    out << "solvable\n";
    return 0;
  }
  out << "not solvable";
  if (solution.needed.empty()) out << ": it asks for no words";
  for (const std::string& s : solution.shortfalls) out << ": " << s;
  out << "\n";
  return 1;
}

int Check(const Parsed& p, std::ostream& out) {
  const std::string& levelsPath = p.Required("levels");
  const LevelModels levels = ReadLevelList(levelsPath);
  const std::string& dictionaryPath = p.Required("dictionary");
  const std::vector<WordModel> entries = ReadDictionary(dictionaryPath);
  const WordIndex dictionary = IndexDictionary(entries);
  const std::vector<LevelProblem> problems = CheckLevels(levels, dictionary);
  for (const LevelProblem& problem : problems)
    out << levelsPath << ": level " << problem.level << ": " << problem.problem << "\n";
  // One total covers level problems, refused meanings and the season list, and it decides the exit
  // code. Findings don't end the run, so the maintainer of a list sees them together.
  std::size_t count = problems.size();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string problem = LengthProblem("persian", entries[i].persian, kMaxMeaningLength);
    if (problem.empty()) continue;
    out << dictionaryPath << ": entry " << i + 1 << " \""
        << platform::TextPreview(entries[i].english) << "\": " << problem << "\n";
    ++count;
  }
  if (auto seasonList = p.Optional("season-list")) {
    const std::string problem =
        CheckSeasons(levels.levelModels.size(), ReadSeasonList(*seasonList));
    if (!problem.empty()) {
      out << *seasonList << ": " << problem << "\n";
      ++count;
    }
  }
  out << "checked " << levels.levelModels.size() << " levels: " << count
      << (count == 1 ? " problem" : " problems") << "\n";
  return count == 0 ? 0 : 1;
}

int Import(const Parsed& p, std::ostream& out) {
  const std::string& format = p.Required("format");
  // Refused before the input is opened. It also lets the conditional below treat whatever is not
  // tsv as dsl.
  if (format != "tsv" && format != "dsl")
    throw UsageError("--format \"" + format + "\" must be tsv or dsl");
  const std::string& input = p.positionals[0];
  const std::vector<VocabEntry> words = ImportDictionary(
      ReadInput(input), input, format == "tsv" ? ImportFormat::Tsv : ImportFormat::Dsl);
  const std::string& outPath = p.Required("out");
  Write(outPath, VocabularyText(words));
  out << "wrote " << words.size() << " words to " << outPath << "\n";
  return 0;
}

int Report(const Parsed& p, std::ostream& out) {
  const LevelModels levels = ReadLevelList(p.Required("levels"));
  int perSeason = 10;
  if (auto v = p.Optional("per-season"))
    perSeason = static_cast<int>(Number("--per-season", *v, 1, 100000));
  const std::string& outPath = p.Required("out");
  Write(outPath, DifficultyChartSvg(levels, perSeason));
  out << "wrote the chart of " << levels.levelModels.size() << " levels to " << outPath << "\n";
  return 0;
}

int Sounds(const Parsed& p, std::ostream& out) {
  const std::string& folder = p.Required("out");
  std::uint64_t seed = kDefaultSoundSeed;
  if (auto v = p.Optional("seed")) seed = Number("--seed", *v, 0, UINT64_MAX);
  for (const std::string& name : WriteSounds(folder, seed))
    out << "wrote " << folder << "/" << name << "\n";
  return 0;
}

int Letters(const Parsed& p, std::ostream& out) {
  const std::string& folder = p.Required("out");
  // Never named again, but it is built before the pictures are drawn and torn down only when this
  // function returns, so it outlives the call to WriteLetterPictures.
  platform::sdl::SdlContext sdl;
  WriteLetterPictures(folder);
  out << "wrote A.png ... Z.png to " << folder << "\n";
  return 0;
}

}  // namespace

int RunContentTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << kOverview;
    return 2;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    out << kOverview;
    return 0;
  }
  const Command* command = nullptr;
  for (const Command& c : Commands())
    if (args[0] == c.name) command = &c;
  if (!command) {
    err << "quorvel-content: unknown command \"" << args[0] << "\"\n\n" << kOverview;
    return 2;
  }
  try {
    const Parsed parsed = Parse(*command, args);
    if (parsed.help) {
      out << command->help;
      return 0;
    }
    const std::string name = command->name;
    if (name == "build") return Build(parsed, out);
    if (name == "page") return Page(parsed, out);
    if (name == "levels") return Levels(parsed, out, err);
    if (name == "solve") return Solve(parsed, out);
    if (name == "check") return Check(parsed, out);
    if (name == "import") return Import(parsed, out);
    if (name == "report") return Report(parsed, out);
    if (name == "sounds") return Sounds(parsed, out);
    // Letters is the fall-through: a command added to the table without a line above would land
    // here and render pictures.
    return Letters(parsed, out);
  } catch (const UsageError& e) {
    // Wrong usage, whether found by Parse or later by a handler, repeats the command's help after
    // the message. The broader catch has to stay second.
    err << "quorvel-content " << command->name << ": " << e.what() << "\n" << command->help;
    return 2;
  } catch (const std::exception& e) {
    err << "error: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace tools
