/*
 * Shows whether a word is a favourite and flips that flag on a click. SetWord copies the record
 * from the enclosing IWord, Click toggles the copy and fires ClickOnStar, and FollowStar takes
 * over the signal's record and redraws. With a bus, a click therefore redraws this star through
 * the subscription made in Start, not directly.
 */
#include "words/StarButton.h"

#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/analytics/EventTracker.h"
#include "words/IWord.h"

namespace words {

void StarButton::Construct(platform::SignalBus& bus, services::EventTracker* tracker) {
  signalBus = &bus;
  eventTracker = tracker;
}

void StarButton::Start() {
  // The flag keeps a repeated Start from subscribing twice and tells OnDestroy whether there is a
  // subscription to remove.
  if (signalBus && !subscribed) {
    signalBus->Subscribe<GameEvents::ClickOnStar, &StarButton::FollowStar>(this);
    subscribed = true;
  }
  SetWord();
}

void StarButton::OnDestroy() {
  if (signalBus && subscribed)
    signalBus->Unsubscribe<GameEvents::ClickOnStar, &StarButton::FollowStar>(this);
  subscribed = false;
}

void StarButton::SetWord() {
  if (auto* owner = gameObject().GetComponentInParent<WordList::IWord>()) word_ = owner->GetWord();
  SetState();
}

void StarButton::SetState() {
  if (image)
    image->SetSprite(word_.isFavorite ? levelButtonSetting.playSprite
                                      : levelButtonSetting.lockSprite);
}

void StarButton::FollowStar(const GameEvents::ClickOnStar& data) {
  if (data.Word.name == word_.name) word_ = data.Word;
  SetState();
}

void StarButton::Click() {
  word_.isFavorite = !word_.isFavorite;
  // Sent after the flip, so the event names the new state: a word just starred reports
  // favorite_add.
  SendEvent();
  // Every star of this word, this one included, and the store hear it.
  if (signalBus)
    signalBus->Fire(GameEvents::ClickOnStar{word_, word_.isFavorite});
  else
    SetState();
}

void StarButton::SendEvent() {
  if (eventTracker)
    eventTracker->SendSelectContent(word_.isFavorite ? "favorite_add" : "favorite_remove",
                                    word_.name);
}

}  // namespace words

template class platform::di::Injected<words::StarButton>;
