#pragma once

#include "events/Word.h"
#include "events/WordEvents.h"
#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "words/ButtonSpriteSetting.h"

namespace platform {
class Button;
class Image;
class SignalBus;
}  // namespace platform
class EventTracker;

// Stars the word of the nearest page or list item above it. Every star of the same word follows
// each ClickOnStar, and the found-words store saves the flag.
class StarButton : public platform::Component, public platform::di::Injected<StarButton> {
 public:
  // Set by the scene.
  ButtonSpriteSetting levelButtonSetting;
  platform::Button* button = nullptr;
  platform::Image* image = nullptr;

  using Inject = platform::di::Args<platform::SignalBus&, EventTracker*>;
  void Construct(platform::SignalBus& signalBus, EventTracker* eventTracker);

  void SetWord();
  void UpdateWord() { SetWord(); }
  void Click();
  const Word& word() const { return word_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetState();
  // Keeps every star of the same word in step.
  void FollowStar(const GameEvents::ClickOnStar& data);
  void SendEvent();

  platform::SignalBus* signalBus = nullptr;
  EventTracker* eventTracker = nullptr;
  Word word_;
  bool subscribed = false;
};

extern template class platform::di::Injected<StarButton>;
