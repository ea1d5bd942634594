/*
 * Runs a level's hint button from press to payment, leaving the choice of word to subclasses.
 * StartStep collects the level's letters, wires the button and draws the price or the free-use
 * badge. A press first checks that there is something to give, then opens a save step, charges or
 * accepts a free use, gives the hint and counts it. The use count, stored under HintName, decides
 * both what CanBuy charges and what ChangeUi shows.
 */
#include "hints/Hint.h"

#include <algorithm>
#include <string>

#include "coins/ResourceManager.h"
#include "content/DictionaryData.h"
#include "content/ILevelRecord.h"
#include "content/ILevelWords.h"
#include "content/LevelModels.h"
#include "events/Texts.h"
#include "hints/WordSearch.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/PersianNumbers.h"

namespace Brisola::Hint {

void Hint::Construct(content::ILevelWords& manager, const LevelModel& model,
                     platform::SignalBus& bus, coins::ResourceManager& coins,
                     coins::PopupLowMoney::Factory& lowMoney, platform::IKeyValueStore& prefs,
                     content::ILevelRecord& save, const WordSearch& search) {
  levelManager = &manager;
  levelModel = &model;
  signalBus = &bus;
  resourceManager = &coins;
  factory = &lowMoney;
  store = &prefs;
  levelSave = &save;
  wordSearch = &search;
}

// Subclasses must have set HintName, HintPrice and FreeHint before this runs, since the drawing
// below reads all three.
void Hint::StartStep() {
  letters.clear();
  // One character per tile; the level's letters are one-letter texts.
  for (const std::string& letter : levelModel->letters)
    if (!letter.empty()) letters.push_back(letter.front());
  // The listener holds a weak reference, so a press that comes after the hint is gone does
  // nothing.
  if (button)
    button->onClick.AddListener([self = platform::WeakRef<Hint>(this)] {
      if (self) self->OnClick();
    });
  SetPrice();
  ChangeUi();
}

void Hint::SetPrice() {
  if (price) price->SetText(shell::Persian::Number(HintPrice));
}

void Hint::ChangeUi() {
  // Paid uses are counted too, so this goes below zero: 2 free uses and 5 presses give -3. Hence
  // the <= 0 test.
  const int free = GetFreeCount();
  if (badgeContainer) badgeContainer->SetActive(free > 0);
  if (priceContainer) priceContainer->SetActive(free <= 0);
  if (free > 0 && badge) badge->SetText(shell::Persian::Number(free));
}

// The charge, the level's record of the hint and the use count reach the disk in one step: a
// process ending at any moment keeps all three or none.
void Hint::OnClick() {
  bool usable = false;
  CanUse([&](bool status) { usable = status; });
  if (!usable) return;
  if (!HasHintToGive()) {
    NothingToGive();
    return;
  }
  // Opened before CanBuy so that the charge falls inside the step, and held in a local until the
  // function returns.
  auto step = levelSave->BeginStep();
  if (!CanBuy()) return;
  UseHint();
  // Must follow CanBuy, which reads the old count: with FreeHint 1 the first press sees 1 left and
  // is free, the next sees 0 and pays.
  UpdateFreeSystem();
}

bool Hint::CanBuy() {
  if (GetFreeCount() > 0) return true;
  if (resourceManager->GetCoinValue() < HintPrice) {
    factory->Create(nullptr, events::Texts::Get(events::Texts::Key::LowCoinsContinue));
    return false;
  }
  resourceManager->ChangeCoin(-HintPrice, false, HintName);
  return true;
}

int Hint::GetHintUseCount() const {
  return store ? store->GetInt(HintName, 0) : 0;
}

void Hint::UpdateFreeSystem() {
  store->SetInt(HintName, GetHintUseCount() + 1);
  store->Save();
  ChangeUi();
}

std::optional<std::string> Hint::FindShortestValidWord(const std::vector<char>& charArray) {
  // CheckLetters counts against the level's own letters, not charArray; the two agree when called
  // through FindWord.
  return wordSearch->FindShortestValidWord(
      std::string_view(charArray.data(), charArray.size()),
      [this](const std::string& word) { return CheckLetters(word) && CheckCondition(word); });
}

// With the tiles c, a and t, "cat" passes, but "tat" needs two t's against one and fails.
bool Hint::CheckLetters(const std::string& combination) const {
  return std::all_of(combination.begin(), combination.end(), [&](char c) {
    return GetCharCount(c, combination) <=
           static_cast<int>(std::count(letters.begin(), letters.end(), c));
  });
}

int Hint::GetCharCount(char character, const std::string& combination) {
  return static_cast<int>(std::count(combination.begin(), combination.end(), character));
}

bool Hint::IsCombinationValid(const std::string& combination) {
  return content::DictionaryData::Find(combination) != nullptr;
}

}  // namespace Brisola::Hint

template class platform::di::Injected<Brisola::Hint::Hint>;
