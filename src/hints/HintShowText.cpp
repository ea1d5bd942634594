/*
 * Announces a text hint and locks its button once the answer rows are used up. Condition asks the
 * rows whether one can still show its text, and a use fires ShowText with the price.
 * CheckHintStatus runs at start, after each successful submission and after each use, and calls
 * DisableButton when found and shown words add up to the row count.
 */
#include "hints/HintShowText.h"

#include "coins/ResourceManager.h"
#include "content/IAnswerRows.h"
#include "content/ILevelDataHandler.h"
#include "content/ILevelRecord.h"
#include "events/HintEvents.h"
#include "events/PlayEvents.h"
#include "hints/HintManager.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "words/SoundManager.h"

namespace hints {

void HintShowText::Construct(const content::ILevelDataHandler& level, content::IAnswerRows& rows,
                             content::ILevelRecord& save) {
  gameDataHandler = &level;
  spawner = &rows;
  levelSave = &save;
}

void HintShowText::Start() {
  HintButtonBase::Start();
  if (signalBus)
    signalBus->Subscribe<GameEvents::SubmitSuccess, &HintShowText::CheckHintStatus>(this);
  CheckHintStatus();
}

bool HintShowText::Condition() {
  return spawner->AnyRowForShowText();
}

void HintShowText::HintUse(std::function<void()>) {
  if (soundManager) soundManager->PlayHint();
  if (hintManager) hintManager->AddShowOnlyTextCount();
  signalBus->Fire(GameEvents::ShowText{GetPrice()});
  // Checked after the signal because this use may have filled the last open row.
  CheckHintStatus();
}

// Every row counts once it is found or shows its text. The saved translations stand for the
// shown texts when there are any; a found word and a translation of the same word count twice.
void HintShowText::CheckHintStatus() {
  const auto rows = static_cast<std::size_t>(gameDataHandler->GetCombinationsCount());
  content::LevelSaveData& save = levelSave->GetSave();
  // A copy, so the words added below do not enter the saved list.
  content::SaveWordList accounted = *save.submittedWords;
  // Found words that cover the rows on their own end the check here, without a call to
  // DisableButton.
  if (accounted.size() == rows) return;
  if (!save.translationHint->empty()) {
    accounted.insert(accounted.end(), save.translationHint->begin(), save.translationHint->end());
  } else {
    for (events::SaveWordModel& shown : spawner->GetShowText())
      accounted.push_back(std::move(shown));
  }
  // With 5 rows, 3 found words and 2 translations make 5 and lock the button; 4 in all leave it
  // usable.
  if (accounted.size() == rows) DisableButton();
}

void HintShowText::DisableButton() {
  disabled = true;
  if (buttonBackground) buttonBackground->SetColor(lockedBackgroundColor);
  if (bulbImage) bulbImage->SetColor(disabledColor);
  if (text) text->SetColor(disabledColor);
  // Scaling by each graphic's own alpha keeps translucent parts lighter: 0.5 under a disabled
  // alpha of 0.8 becomes 0.4.
  if (coinImage)
    for (platform::Graphic* g : coinImage->GetComponentsInChildren<platform::Graphic>(true))
      g->SetColor(disabledCoinColor.WithAlpha(disabledCoinColor.a * g->alpha()));
  if (hintButton) hintButton->SetInteractable(false);
}

}  // namespace hints

template class platform::di::Injected<hints::HintShowText, hints::HintButtonBase>;
