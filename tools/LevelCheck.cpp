/*
 * Checks a level list against a dictionary and returns the problems as text, with file readers
 * whose failures surface as ToolError. SolveLevel is the core: it matches a level's tiles with a
 * word index and collects the words found per required length. CheckLevels runs it on levels that
 * pass the game's own rules, CheckAnswers runs it with the rows widened to every length to inspect
 * each word the tiles spell, and LevelKey supplies the identity used to spot repeats. Nothing is
 * kept between calls.
 */
#include "tools/LevelCheck.h"

#include <algorithm>
#include <unordered_map>

#include "content/DictionaryData.h"
#include "content/LevelRules.h"
#include "platform/store/Files.h"
#include "tools/PersianText.h"
#include "tools/ToolError.h"
#include "tools/WordSenses.h"

namespace tools {

WordIndex IndexDictionary(const std::vector<content::WordModel>& words) {
  WordIndex index;
  for (const content::WordModel& w : words) index.Add(w.english);
  return index;
}

namespace {

// Anything but a single upper-case letter is passed over, so a malformed tile adds nothing to what
// can be spelled.
LetterCounts TileCounts(const Brisola::LevelModel& level) {
  LetterCounts counts{};
  for (const std::string& letter : level.letters)
    if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z')
      ++counts[static_cast<std::size_t>(letter[0] - 'A')];
  return counts;
}

}  // namespace

LevelSolution SolveLevel(const Brisola::LevelModel& level, const WordIndex& dictionary) {
  LevelSolution out;
  out.needed = content::WordsNeeded(level);
  // Opens an empty list for every required length first. A length no word fits then reaches
  // Shortfalls as 0, and the lookup below can drop words of lengths the level does not ask for.
  for (const auto& [length, count] : out.needed) out.words[length];
  for (int id : dictionary.Formable(TileCounts(level), level.letters.size())) {
    const std::string& word = dictionary.Word(id);
    const auto it = out.words.find(static_cast<int>(word.size()));
    if (it != out.words.end()) it->second.push_back(word);
  }
  std::map<int, int> spelled;
  for (const auto& [length, words] : out.words) spelled[length] = static_cast<int>(words.size());
  out.shortfalls = content::Shortfalls(out.needed, spelled);
  // A level that asks for nothing may have no shortfalls either, so the first test keeps it from
  // counting as solvable.
  out.solvable = !out.needed.empty() && out.shortfalls.empty();
  return out;
}

std::string LevelKey(const Brisola::LevelModel& level) {
  std::vector<std::string> letters = level.letters;
  std::sort(letters.begin(), letters.end());
  std::vector<std::int32_t> phrases = level.phrases;
  std::sort(phrases.begin(), phrases.end());
  std::string key;
  for (const std::string& l : letters) key += l + ",";
  key += "|";
  for (std::int32_t p : phrases) key += std::to_string(p) + ",";
  return key;
}

std::vector<LevelProblem> CheckLevels(const content::LevelModels& levels,
                                      const WordIndex& dictionary) {
  std::vector<LevelProblem> problems;
  std::unordered_map<std::string, int> firstLevel;
  for (std::size_t i = 0; i < levels.levelModels.size(); ++i) {
    const Brisola::LevelModel& level = levels.levelModels[i];
    const int number = static_cast<int>(i + 1);
    auto report = [&](std::string problem) { problems.push_back({number, std::move(problem)}); };
    const std::vector<std::string> rules = content::LevelProblems(level);
    for (const std::string& problem : rules) report(problem);
    // A level that breaks the rules is not solved; it gets those problems and, below, the repeat
    // check.
    if (rules.empty())
      for (const std::string& shortfall : SolveLevel(level, dictionary).shortfalls)
        report("unsolvable: " + shortfall);
    // try_emplace leaves an existing entry alone, so if levels 4, 9 and 12 share a key, both 9 and
    // 12 are reported against 4.
    const auto [it, fresh] = firstLevel.try_emplace(LevelKey(level), number);
    if (!fresh) report("same letters and word lengths as level " + std::to_string(it->second));
  }
  return problems;
}

std::vector<LevelProblem> CheckAnswers(const content::LevelModels& levels,
                                       const std::vector<content::WordModel>& dictionary,
                                       const std::set<std::string>& neverAsk) {
  WordIndex index;
  std::vector<const content::WordModel*>
      first;  // by word id: the entry whose meaning the game shows
  for (const content::WordModel& w : dictionary) {
    const int id = index.Add(w.english);
    // A new word's id equals first.size(); a duplicate's lower id and a refused word's negative
    // one fail the test. So `first` stays indexed by id and keeps the earliest entry.
    if (id >= 0 && static_cast<std::size_t>(id) == first.size()) first.push_back(&w);
  }
  std::vector<LevelProblem> problems;
  std::vector<bool> seen(first.size());
  for (std::size_t i = 0; i < levels.levelModels.size(); ++i) {
    const Brisola::LevelModel& level = levels.levelModels[i];
    if (!content::LevelProblems(level).empty()) continue;  // CheckLevels names those
    // Every word the tiles spell is shown: one of a length without an open row as a bonus word.
    Brisola::LevelModel everyLength = level;
    // Asking for one word of each length makes SolveLevel open a list for each; the shortfalls it
    // finds do not matter here.
    everyLength.phrases.clear();
    for (int length = 2; length <= static_cast<int>(level.letters.size()); ++length)
      everyLength.phrases.push_back(length);
    for (const auto& [length, words] : SolveLevel(everyLength, index).words)
      for (const std::string& word : words) {
        // The word came out of this same index, so the lookup finds it and the id can be used as a
        // subscript.
        const int id = index.Find(word);
        if (seen[static_cast<std::size_t>(id)]) continue;
        seen[static_cast<std::size_t>(id)] = true;
        std::string lower = word;
        for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
        const int number = static_cast<int>(i + 1);
        // The three checks from here on are independent, so one word can add more than one
        // problem.
        if (neverAsk.count(lower))
          problems.push_back({number, "accepts " + word + ", a word of the never-ask list"});
        const std::string& meaning = first[static_cast<std::size_t>(id)]->persian;
        const std::string problem = PersianProblem(meaning);
        if (!problem.empty())
          problems.push_back({number, "accepts " + word + " whose meaning " + problem});
        if (IsLetterName(lower) && meaning.rfind("حرف", 0) == 0)
          problems.push_back({number, "accepts " + word + ", meaning only the name of a letter"});
      }
  }
  return problems;
}

std::string CheckSeasons(std::size_t levelCount, const content::SeasonList::SeasonData& seasons) {
  // Widened before multiplying, so large counts do not overflow int. 10 seasons of 20 promise 200:
  // a list of 200 passes, one of 199 gives the message.
  const long long promised =
      static_cast<long long>(seasons.seasonCount) * seasons.levelInSeasonCount;
  if (promised <= static_cast<long long>(levelCount)) return {};
  return std::to_string(seasons.seasonCount) + " seasons of " +
         std::to_string(seasons.levelInSeasonCount) + " promise " + std::to_string(promised) +
         " levels but the level list holds " + std::to_string(levelCount);
}

namespace {

// The platform's file error becomes the tools' own with its text unchanged, which leaves the
// readers below only JSON errors to translate.
std::string Read(const std::string& path) {
  try {
    return platform::ReadFile(path);
  } catch (const platform::FileError& e) {
    throw ToolError(e.what());
  }
}

}  // namespace

content::LevelModels ReadLevelList(const std::string& path) {
  const std::string text = Read(path);
  try {
    return platform::json::Parse<content::LevelModels>(text, path);
  } catch (const platform::json::JsonError& e) {
    throw ToolError(e.what());
  }
}

std::vector<content::WordModel> ReadDictionary(const std::string& path) {
  const std::string text = Read(path);
  try {
    bool hadData = false;
    std::vector<content::WordModel> words = content::DictionaryData::Parse(text, path, &hadData);
    // The flag decides, not the word count: an empty result with hadData set is returned as it is.
    if (!hadData) throw ToolError(path + ": no \"data\" list of words");
    return words;
  } catch (const platform::json::JsonError& e) {
    throw ToolError(e.what());
  }
}

content::SeasonList::SeasonData ReadSeasonList(const std::string& path) {
  const std::string text = Read(path);
  try {
    return content::SeasonList::ParseAsset(text, path);
  } catch (const platform::json::JsonError& e) {
    throw ToolError(e.what());
  }
}

}  // namespace tools
