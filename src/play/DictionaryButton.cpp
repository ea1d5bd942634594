/*
 * Keeps a button's sprite in step with the level manager's list of submitted words, and hands
 * those words to the modal factory on a press. Start draws the first state and subscribes; each
 * later SubmitSuccess runs CheckAnswers again. The list is read from the manager each time and not
 * cached here, so sprite and press follow the same count.
 */
#include "play/DictionaryButton.h"

#include "events/PlayEvents.h"
#include "platform/di/Injected.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Image.h"
#include "play/LevelManager.h"

namespace play {

void DictionaryButton::Construct(LevelManager& levelManager, platform::SignalBus& bus,
                                 MultiWordModalFactory* modals) {
  manager = &levelManager;
  signalBus = &bus;
  factory = modals;
}

void DictionaryButton::Start() {
  SetButtonStatus(true);
  // A resumed level can already hold words, so the sprite is set from the list here without
  // waiting for a signal.
  CheckAnswers();
  // The word is recorded by the level manager's own handler, bound before this button.
  signalBus->Subscribe<GameEvents::SubmitSuccess, &DictionaryButton::CheckAnswers>(this);
  subscribed = true;
}

// A scene that ends before this button's first frame never subscribed it.
void DictionaryButton::OnDestroy() {
  if (signalBus && subscribed)
    signalBus->Unsubscribe<GameEvents::SubmitSuccess, &DictionaryButton::CheckAnswers>(this);
  subscribed = false;
}

void DictionaryButton::CheckAnswers() {
  SetButtonStatus(Count() > 0);
}

int DictionaryButton::Count() const {
  return manager ? static_cast<int>(manager->GetSubmittedWords().size()) : 0;
}

void DictionaryButton::SetButtonStatus(bool state) {
  if (image) image->SetSprite(state ? setting.playSprite : setting.lockSprite);
}

void DictionaryButton::OnClick() {
  // A count above 0 implies a manager, which ExtractSubmittedWords dereferences.
  if (Count() != 0 && factory) factory->Create(ExtractSubmittedWords());
}

std::vector<std::string> DictionaryButton::ExtractSubmittedWords() const {
  std::vector<std::string> words;
  for (const events::SaveWordModel& found : manager->GetSubmittedWords())
    words.push_back(found.word);
  return words;
}

}  // namespace play

template class platform::di::Injected<play::DictionaryButton>;
