/*
 * Steps through a list of words on one dictionary card, reusing the web view made for the first.
 * Initialize opens the last word; each accepted arrow click then moves `currentIndex` and
 * refreshes title, counter, star and page from it. The clicked arrow is locked for a moment, and a
 * delayed call sets both arrows to suit the position reached by then.
 */
#include "words/MultiWordModal.h"

#include <string>

#include "platform/di/Injected.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/analytics/EventTracker.h"
#include "shell/PersianNumbers.h"
#include "words/FoundWordManager.h"
#include "words/SingleWordModal.h"
#include "words/StarButton.h"

namespace Brisola::Dictionary {

void MultiWordModal::Initialize() {
  if (words.empty()) return;
  currentIndex = static_cast<int>(words.size()) - 1;
  if (index)
    index->SetText(shell::Persian::Counter(static_cast<std::int64_t>(words.size()),
                                           static_cast<std::int64_t>(words.size())));
  // The page opens on the newest word, so there is nothing to the right yet.
  if (rightArrow) rightArrow->SetInteractable(false);
  if (leftArrow && words.size() <= 1) leftArrow->SetInteractable(false);
  SetTitle(words.back());
  CreateWebView(words[currentIndex]);
  if (eventTracker) eventTracker->ScreenView(ScreenName, ScreenName);
}

void MultiWordModal::OnArrowClick(int direction) {
  const int next = currentIndex + direction;
  // With three words at index 2, a step of 1 gives 3 and is refused before anything changes, while
  // -1 gives 1 and goes through.
  if (next < 0 || next >= static_cast<int>(words.size())) return;
  if (direction == 1)
    ChangeArrowButton(rightArrow, rightArrowImage, rightArrowSetting);
  else
    ChangeArrowButton(leftArrow, leftArrowImage, leftArrowSetting);
  // Moved before the calls below, because UpdateIndex and GetWord read it.
  currentIndex = next;
  SetTitle(words[currentIndex]);
  UpdateIndex();
  if (starButton) starButton->SetWord();
  LoadPage(GetUrl(words[currentIndex]));
}

void MultiWordModal::ChangeArrowButton(platform::Button* button, platform::Image* image,
                                       const words::ButtonSpriteSetting& setting) {
  if (!button) return;
  // Set before the button is switched off, so the locked arrow is painted in the selected colour.
  button->disabledColor = selectedDisabledColor;
  button->SetInteractable(false);
  if (image && setting.playSprite) image->SetSprite(setting.playSprite);
  pending.push_back(platform::Tween::DelayedCall(
      ArrowLockSeconds,
      [this, button, image, setting] {
        if (image && setting.lockSprite) image->SetSprite(setting.lockSprite);
        button->disabledColor = defaultDisabledColor;
        // The button repaints on a change of state only: an arrow that stays off takes its
        // usual colour back through this step.
        button->SetInteractable(true);
        CheckCurrentIndex();
      },
      true));
}

void MultiWordModal::CheckCurrentIndex() {
  const int last = static_cast<int>(words.size()) - 1;
  // Of three words, index 2 leaves only the left arrow on, index 0 only the right, and index 1
  // both.
  if (currentIndex != 0 && currentIndex == last) {
    if (leftArrow) leftArrow->SetInteractable(true);
    if (rightArrow) rightArrow->SetInteractable(false);
  } else {
    if (rightArrow) rightArrow->SetInteractable(true);
    if (leftArrow) leftArrow->SetInteractable(currentIndex != 0);
  }
}

void MultiWordModal::UpdateIndex() {
  if (index)
    index->SetText(
        shell::Persian::Counter(currentIndex + 1, static_cast<std::int64_t>(words.size())));
}

events::Word MultiWordModal::GetWord() const {
  if (words.empty()) return {};
  return FindFoundWord(foundWordManager, words[currentIndex]);
}

void MultiWordModal::OnDestroy() {
  // Killed first, so no delayed call reaches a destroyed page.
  for (platform::Tween& t : pending) t.Kill();
  pending.clear();
  Modal::OnDestroy();
}

}  // namespace Brisola::Dictionary

template class platform::di::Injected<Brisola::Dictionary::MultiWordModal,
                                      Brisola::Dictionary::Modal>;
