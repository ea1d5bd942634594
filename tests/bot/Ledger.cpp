#include "bot/Ledger.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "coins/ResourceManager.h"
#include "play/BonusWordKeeper.h"
#include "play/FirstTimeWinPanel.h"

namespace bot {

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string List(const std::vector<std::string>& words) {
  std::string out = "[";
  for (const std::string& w : words) out += (out.size() > 1 ? "," : "") + w;
  return out + "]";
}

// Level 1 is the tutorial: it never resumes, so its record is never read.
constexpr int kFirstResumingLevel = 2;

}  // namespace

int Ledger::ExpectedCoins(const Snapshot& now) {
  return coins::ResourceManager::kStartCoin +
         play::FirstTimeWinPanel::startCoin * (now.lastUnlocked - 1) +
         play::BonusWordKeeper::kCoins * static_cast<int>(now.bonusPaid.size()) + now.giftCoins;
}

void Ledger::Shown(std::string_view output) {
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find('\n', start);
    // A line cut off by the kill was never wholly written: nothing it says was confirmed.
    if (end == std::string_view::npos) break;
    Mark(output.substr(start, end - start));
    start = end + 1;
  }
}

void Ledger::Mark(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::string tag, what, word;
  int level = 0;
  if (!(in >> tag >> what >> level) || tag != "bot") return;
  if (what == "level") {
    // A new visit: what it opened with is in its rows now.
    wonSince_.erase(level);
    auto& rows = inRows_[level];
    while (in >> word) rows.insert(word);
  } else if (what == "try" && in >> word) {
    std::string last;
    trying_ = Try{level, word, in >> last && last == "last"};
  } else if (what == "found" && in >> word) {
    // The level's last word found: until its win shows, a kill may land after the win was
    // stored, so the word stays the one the run may have won with.
    if (!(trying_ && trying_->last && trying_->level == level)) trying_.reset();
    inRows_[level].insert(word);
    wonSince_.erase(level);
    shownFound_.insert(Lower(word));
  } else if (what == "bonus" && in >> word) {
    int coins = 0;
    shownFound_.insert(Lower(word));
    if (in >> coins && coins > 0) shownPaid_.insert(Lower(word));
  } else if (what == "won") {
    trying_.reset();
    inRows_.erase(level);
    wonSince_.insert(level);
    highestWon_ = std::max(highestWon_, level);
  }
}

std::vector<Violation> Ledger::Check(const Snapshot& now) {
  // A word the run was spelling when it died may have landed. Its level's record holds either
  // the words before it or, when it was the last, nothing: the level was won, and the checks
  // below hold the store to everything a win stores.
  if (trying_ && trying_->last) {
    const int level = trying_->level;
    const bool wiped =
        level >= kFirstResumingLevel && !inRows_[level].empty() && now.Progress(level).empty();
    // Only an unlock that nothing shown explains: a replay's last word unlocks nothing.
    const int explained = std::max(last_.lastUnlocked, highestWon_ + 1);
    const bool unlocked = now.lastUnlocked > level && explained <= level;
    if (wiped || unlocked) Mark("bot won " + std::to_string(level));
  }
  trying_.reset();

  std::vector<Violation> out;
  for (const std::string& problem : now.damage) out.push_back({"store", problem});

  // A balance once off stays off; only a new difference is a new breach. A reward still pending
  // is the player's: the next start credits it.
  const int expected = ExpectedCoins(now);
  const int held = now.coins + now.pendingCoins;
  if (expected - held != coinsOff_) {
    out.push_back({"coins", "the balance is " + std::to_string(now.coins) + " with " +
                                std::to_string(now.pendingCoins) + " pending, the " +
                                std::to_string(now.lastUnlocked - 1) + " levels passed and " +
                                std::to_string(now.bonusPaid.size()) + " bonus words paid and " +
                                std::to_string(now.giftCoins) + " coins of gifts give " +
                                std::to_string(expected) + " (off by " +
                                std::to_string(expected - held) + ", was " +
                                std::to_string(coinsOff_) + ")"});
    coinsOff_ = expected - held;
  }

  std::map<std::string, int> copies;
  for (const events::Word& w : now.found) ++copies[w.name];
  for (const auto& [name, count] : copies)
    if (count > 1)
      out.push_back(
          {"words", "'" + name + "' is " + std::to_string(count) + " times in the collection"});
  for (const std::string& name : shownFound_)
    if (!copies.count(name))
      out.push_back({"words", "'" + name + "' was found on screen and is not in the collection"});
  for (const std::string& name : shownPaid_)
    if (!now.bonusPaid.count(name))
      out.push_back({"coins", "'" + name + "' paid a bonus on screen and is not on the paid list"});
  for (const std::string& name : now.bonusPaid)
    if (!copies.count(name))
      out.push_back({"words", "'" + name + "' is paid as a bonus and not in the collection"});
  if (now.giftCoins < last_.giftCoins)
    out.push_back({"coins", "the gifts paid went back from " + std::to_string(last_.giftCoins) +
                                " to " + std::to_string(now.giftCoins)});
  for (const std::string& name : last_.bonusPaid)
    if (!now.bonusPaid.count(name))
      out.push_back({"coins", "'" + name + "' left the paid list: it can be paid again"});
  for (const events::Word& w : last_.found)
    if (!copies.count(w.name) && !shownFound_.count(w.name))
      out.push_back({"words", "'" + w.name + "' was in the collection and is gone"});

  if (now.lastUnlocked < last_.lastUnlocked)
    out.push_back({"progress", "the unlocked level went back from " +
                                   std::to_string(last_.lastUnlocked) + " to " +
                                   std::to_string(now.lastUnlocked)});
  if (now.lastUnlocked <= highestWon_)
    out.push_back({"progress", "level " + std::to_string(highestWon_) +
                                   " was won on screen, the unlocked level is " +
                                   std::to_string(now.lastUnlocked)});
  for (const auto& [level, words] : inRows_) {
    if (level < kFirstResumingLevel) continue;
    const auto& stored = now.Progress(level);
    for (const std::string& w : words)
      if (std::find(stored.begin(), stored.end(), w) == stored.end())
        out.push_back({"progress", "level " + std::to_string(level) + ": " + w +
                                       " stood in a row and its record holds " + List(stored)});
  }
  for (int level : wonSince_) {
    if (level < kFirstResumingLevel) continue;
    if (!now.Progress(level).empty())
      out.push_back({"progress", "level " + std::to_string(level) +
                                     " was won and its record still holds " +
                                     List(now.Progress(level)) + ": it resumes unfinished"});
  }
  for (const auto& [level, words] : now.progress) {
    std::set<std::string> distinct(words.begin(), words.end());
    if (distinct.size() != words.size())
      out.push_back({"words", "level " + std::to_string(level) +
                                  ": its record holds a word twice: " + List(words)});
  }

  // A stored word stays owed until the level is won, whatever the next run shows.
  for (const auto& [level, words] : now.progress)
    if (!wonSince_.count(level)) inRows_[level].insert(words.begin(), words.end());
  last_ = now;
  return out;
}

}  // namespace bot
