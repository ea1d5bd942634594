#include "bot/LifeScript.h"

#include <algorithm>

#include "bot/Ledger.h"
#include "play/BonusWordKeeper.h"
#include "play/FirstTimeWinPanel.h"

namespace bot {

LifeScript::LifeScript(const Solver& solver, const Snapshot& start, Style style, std::uint64_t seed)
    : solver_(solver),
      style_(style),
      rng_(seed),
      lastUnlocked_(start.lastUnlocked),
      selected_(start.selected),
      coins_(start.coins + start.pendingCoins),
      menuTutorialShown_(start.menuTutorialShown),
      progress_(start.progress),
      bonus_(start.bonusProgress),
      paid_(start.bonusPaid) {
  for (const events::Word& w : start.found) collected_.emplace(w.name, w.bonus);
}

bool LifeScript::Collect(const std::string& upper, bool bonus) {
  std::string lower = upper;
  for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
  const auto [known, fresh] = collected_.emplace(lower, bonus);
  if (!bonus || paid_.count(lower) || !known->second) return false;
  paid_.insert(lower);
  return true;
}

// The levels whose lessons take the presses they do not teach get none.
bool LifeScript::SpellBonus(int level, const std::vector<std::string>& rows) {
  if (level == 1 || level == 2 || level == 4 || level == 6) return false;
  auto& kept = bonus_[level];
  const std::string word = solver_.Bonus(level, rows, kept);
  if (word.empty()) return false;
  Line("echo bot try-bonus " + std::to_string(level) + " " + word);
  Line("drag " + Solver::DragPath(word));
  Line("frames 2");
  kept.push_back(word);
  Line("expect state /state/level/bonusWords " + Json(kept));
  const bool pays = Collect(word, true);
  if (pays) coins_ += play::BonusWordKeeper::kCoins;
  if (style_.expectCoins) Line("expect state /state/level/coins " + std::to_string(coins_));
  Line("echo bot bonus " + std::to_string(level) + " " + word + " " +
       std::to_string(pays ? play::BonusWordKeeper::kCoins : 0));
  return true;
}

bool LifeScript::Chance(double p) {
  // A chance of 0 returns before drawing, so a habit that is switched off takes no number from the
  // generator.
  return p > 0 && std::uniform_real_distribution<double>(0, 1)(rng_) < p;
}

std::string LifeScript::Json(const std::vector<std::string>& words) {
  std::string out = "[";
  for (const std::string& w : words) out += (out.size() > 1 ? ",\"" : "\"") + w + "\"";
  return out + "]";
}

std::string LifeScript::Write(int levels) {
  out_.clear();
  Line("wait 1.5");
  Line("expect scene MainMenu");
  Line("tap ContinueButton");
  Line("wait 0.5");
  int level = selected_;
  // Leaving a level adds no win, so the loop runs until enough wins are written or a style chance
  // has already written "quit".
  for (wins_ = 0; wins_ < levels && !quit_;) level = PlayLevel(level);
  if (!quit_) Line("quit");
  return out_;
}

bool LifeScript::Visit(int level, std::vector<std::string> rows) {
  Line("expect scene Game(New Input)");
  Line("expect state /state/level/number " + std::to_string(level));
  Line("expect state /state/level/submittedWords " + Json(rows));
  Line("expect state /state/level/bonusWords " + Json(bonus_[level]));
  if (style_.expectCoins) Line("expect state /state/level/coins " + std::to_string(coins_));
  std::string opened = "echo bot level " + std::to_string(level);
  for (const std::string& w : rows) opened += " " + w;
  Line(opened);

  if (style_.lessons) LessonAtOpen(level);
  const std::vector<std::string> words = solver_.Remaining(level, rows);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (Chance(style_.shuffle)) {
      Line("tap ShuffleButton");
      Line("wait 1.5");
    }
    if (Chance(style_.bonus)) SpellBonus(level, rows);
    const std::string& word = words[i];
    // The run may die with the word accepted and not yet confirmed: say what could have landed.
    Line("echo bot try " + std::to_string(level) + " " + word +
         (i + 1 == words.size() ? " last" : ""));
    Line("drag " + Solver::DragPath(word));
    Line("frames 2");
    rows.push_back(word);
    Collect(word, false);
    Line("expect state /state/level/submittedWords " + Json(rows));
    Line("echo bot found " + std::to_string(level) + " " + word);
    if (style_.lessons) LessonAfterWord(level, rows.size());
    if (i + 1 == words.size()) {
      Line("echo bot won " + std::to_string(level));
      return true;
    }
    if (Chance(style_.quitInLevel)) {
      Line("quit");
      quit_ = true;
      return false;
    }
    if (Chance(style_.leaveLevel)) {
      progress_[level] = rows;
      Line("tap ExitLevelButton");
      Line("wait 0.5");
      Line("expect scene MainMenu");
      Line("tap ContinueButton");
      Line("wait 0.5");
      return false;
    }
  }
  return true;
}

// Level 1 never resumes; every other level opens with what its record holds. "Continue" opens
// the level after the last win, which a replay does not move.
int LifeScript::PlayLevel(int level) {
  if (!Visit(level, level == 1 ? std::vector<std::string>() : progress_[level])) return selected_;
  progress_.erase(level);
  bonus_.erase(level);
  ++wins_;
  if (level == lastUnlocked_) {
    ++lastUnlocked_;
    coins_ += play::FirstTimeWinPanel::startCoin;
  }
  const int next = std::min(level + 1, solver_.LevelCount());
  selected_ = next;
  Line("wait 1.6");
  Line("expect state /state/level/openPanel \"win\"");
  if (Chance(style_.nextAtOnce)) {
    Next(next);
    return next;
  }
  // The first win's reward is credited a second after the panel opens.
  Line("wait 1.2");
  if (style_.expectCoins) Line("expect state /state/level/coins " + std::to_string(coins_));
  if (Chance(style_.quitAfterWin)) {
    Line("quit");
    quit_ = true;
    return next;
  }
  if (Chance(style_.retry)) {
    Line("tap RetryButton");
    Line("wait 0.5");
    return level;
  }
  if (Chance(style_.toMap)) {
    Line("tap BackButton");
    Line("wait 0.5");
    Line("expect scene MainMenu");
    Line("tap ContinueButton");
    Line("wait 0.5");
  } else {
    Next(next);
  }
  return next;
}

// Level 7 waits for the menu's tutorial: until it has been seen, "next" goes to the menu.
void LifeScript::Next(int next) {
  Line("tap NextButton");
  Line("wait 0.5");
  if (next == 7 && !menuTutorialShown_) {
    Line("expect scene MainMenu");
    if (style_.lessons) {
      // The map's lesson points at the words page; the bot looks, then goes back to the map.
      Line("wait 1.5");
      Line("expect state /state/tutorial/name \"TutorialMainMenu\"");
      PressWhereTheHandPoints();
      Line("expect state /state/tutorial null");
      Line("tap MapButton");
      Line("wait 0.5");
      menuTutorialShown_ = true;
    }
    Line("tap ContinueButton");
    Line("wait 0.5");
  }
}

void LifeScript::PressWhereTheHandPoints() {
  Line("expect state /state/tutorial/hand true");
  Line("expect state /state/tutorial/handReaches true");
  Line("tap state:/state/tutorial/handAt");
  Line("frames 2");
}

void LifeScript::LessonAtOpen(int level) {
  switch (level) {
    case 1:
      // The lesson shows H and I and glides the hand between them: the first word's drag.
      Line("wait 1.2");
      Line("expect state /state/tutorial/name \"TutorialLevel1Part1\"");
      Line("expect state /state/tutorial/behind [\"M\"]");
      break;
    case 2:
      Line("wait 1.2");
      Line("expect state /state/tutorial/name \"TutorialLevel2\"");
      Line("tap Level2WhySkip");
      Line("wait 1.2");
      Line("expect state /state/tutorial/stage 1");
      PressWhereTheHandPoints();
      Line("expect state /state/tutorial null");
      Line("wait 1.5");
      break;
    case 6:
      // The meaning hint, its answer shown, then the letter hint.
      Line("wait 1.2");
      Line("expect state /state/tutorial/name \"TutorialLevel6\"");
      PressWhereTheHandPoints();
      Line("wait 3.2");
      Line("expect state /state/tutorial/stage 1");
      PressWhereTheHandPoints();
      Line("expect state /state/tutorial null");
      Line("wait 1");
      break;
    case 11:
      if (style_.stallSeconds <= 0) break;
      // Stuck on the first level of season 2: the lesson shows the hints; the bot takes its word.
      Line("wait " + std::to_string(style_.stallSeconds));
      Line("expect state /state/tutorial/name \"TutorialHint\"");
      Line("expect state /state/tutorial/handReaches true");
      Line("tap HintPanelSkip");
      Line("frames 2");
      Line("expect state /state/tutorial null");
      break;
    default:
      break;
  }
}

void LifeScript::LessonAfterWord(int level, std::size_t found) {
  if (level == 1 && found == 1) {
    // Part 2 follows at once, and the next word is spelled right away.
    Line("expect state /state/tutorial/name \"TutorialLevel1Part2\"");
  } else if (level == 1 && found == 2) {
    Line("expect state /state/tutorial null");
  } else if (level == 4 && found == 1) {
    // The found word's row opens its page, where the star keeps it; then the page closes.
    Line("wait 1.5");
    Line("expect state /state/tutorial/name \"TutorialLevel4Part1\"");
    PressWhereTheHandPoints();
    Line("wait 1.5");
    Line("expect state /state/tutorial/name \"TutorialLevel4Part2\"");
    PressWhereTheHandPoints();
    Line("expect state /state/tutorial null");
    Line("tap CloseButton");
    Line("wait 1");
  }
}

}  // namespace bot
