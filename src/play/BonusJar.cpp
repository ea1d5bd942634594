/*
 * Shows how many bonus words were found and lists them on a click. The words themselves stay with
 * the level manager; the jar reads them anew for each count and each opening of the list. Signals
 * drive the counter and the pulse, while clicks open or close the list and lead on to a word's
 * page.
 */
#include "play/BonusJar.h"

#include <nlohmann/json.hpp>

#include "content/DictionaryData.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/signals/SignalBus.h"
#include "platform/text/Ascii.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "play/BonusWordKeeper.h"
#include "play/LevelManager.h"
#include "shell/PersianNumbers.h"

namespace play {

void BonusJar::Start() {
  if (list) list->SetActive(false);
  // With bonus words disabled the jar hides itself and never subscribes, so no signal can make it
  // pulse.
  if (!BonusWordKeeper::Enabled()) {
    gameObject().SetActive(false);
    return;
  }
  Refresh();
  if (!signalBus) return;
  signalBus->Subscribe<GameEvents::BonusWordFound, &BonusJar::OnBonus>(this);
  signalBus->Subscribe<GameEvents::WordAlreadyFound, &BonusJar::OnAgain>(this);
}

void BonusJar::OnDestroy() {
  // The bus holds handlers bound to this object, so they have to go before it does.
  if (signalBus) signalBus->UnsubscribeOwner(this);
}

void BonusJar::OnBonus(const GameEvents::BonusWordFound&) {
  Refresh();
  Pulse();
}

void BonusJar::OnAgain(const GameEvents::WordAlreadyFound& again) {
  // A repeated word that is not a bonus word flashes its answer row instead.
  if (again.bonus) Pulse();
}

int BonusJar::Count() const {
  return manager ? static_cast<int>(manager->GetBonusWords().size()) : 0;
}

void BonusJar::Refresh() {
  if (count) count->SetText(shell::Persian::Number(Count()));
}

// Scale leaves the layout alone; a pulse still running is finished first.
void BonusJar::Pulse() {
  ++pulses;
  pulse.Kill(true);
  pulse = platform::Tween::PunchScale(transform(), {0.25f, 0.25f, 0}, 0.5f, 6);
  pulse.SetUpdate(true).SetTarget(this);
}

void BonusJar::OnClick() {
  if (!list || !rows) return;
  if (list->activeSelf()) {
    CloseList();
    return;
  }
  // The old rows are cleared before the list is refilled. They can remain among the children for a
  // while after Destroy, which is why Listed skips them.
  for (const auto& child : rows->children()) child->Destroy();
  const auto& words = manager->GetBonusWords();
  float y = 0;
  // Walks backwards, so the last word in the manager's list stands on top. With three words and a
  // rowHeight of 40, the rows sit at 0, -40 and -80 and y ends at -120, which makes the content
  // 120 high.
  for (auto it = words.rbegin(); it != words.rend(); ++it) {
    const std::string word = it->word;
    platform::GameObject* row = rows->CreateChild(word);
    const content::WordModel* entry = content::DictionaryData::Find(word);
    if (rowTemplate) rowTemplate(*row, word, entry ? entry->persian : std::string());
    auto& rect = row->EnsureRectTransform();
    rect.Place({0.5f, 1}, {0, y}, {rect.sizeDelta().x, rowHeight}, {0.5f, 1});
    y -= rowHeight;
    auto& press = row->AddComponent<platform::Button>();
    // The listener captures its own copy of the word, as it runs long after this loop.
    press.onClick.AddListener([this, word] { Open(word); });
  }
  auto& content = rows->EnsureRectTransform();
  content.SetSizeDelta({content.sizeDelta().x, -y});
  // Brings the content back to the top, whatever the list's position was when last closed.
  content.SetAnchoredPosition({content.anchoredPosition().x, 0});
  if (empty) empty->SetActive(words.empty());
  list->SetActive(true);
}

void BonusJar::CloseList() {
  if (list) list->SetActive(false);
}

// Turns the word to lower case for the page, as a click on an answer row does.
void BonusJar::Open(const std::string& upperWord) {
  if (pages) pages->Create(platform::ascii::Lower(upperWord));
}

// Each row node is named after its word, so the names give the list; a closed list gives none.
std::vector<std::string> BonusJar::Listed() const {
  std::vector<std::string> out;
  if (!rows || !ListOpen()) return out;
  for (const auto& child : rows->children())
    if (!child->IsDestroyRequested()) out.push_back(child->name());
  return out;
}

bool BonusJar::ListOpen() const {
  return list && list->activeSelf();
}

}  // namespace play

// An explicit instantiation has to stand in a namespace that encloses its template, so namespace
// play is closed before it and opened again after.
template class platform::di::Injected<play::BonusJar>;

namespace play {

nlohmann::json BonusJar::State() const {
  return {{"count", Count()},
          {"pulses", Pulses()},
          {"listOpen", ListOpen()},
          {"listed", Listed()},
          {"shown", gameObject().activeInHierarchy()}};
}

}  // namespace play
