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
namespace services {
class EventTracker;
}  // namespace services

namespace words {

// Stars the word of the nearest page or list item above it. Every star of the same word follows
// each ClickOnStar, and the found-words store saves the flag.
class StarButton : public platform::Component, public platform::di::Injected<StarButton> {
 public:
  // Set by the scene.
  ButtonSpriteSetting levelButtonSetting;
  platform::Button* button = nullptr;
  platform::Image* image = nullptr;

  using Inject = platform::di::Args<platform::SignalBus&, services::EventTracker*>;
  void Construct(platform::SignalBus& signalBus, services::EventTracker* eventTracker);

  void SetWord();
  void UpdateWord() { SetWord(); }
  void Click();
  const events::Word& word() const { return word_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetState();
  // Keeps every star of the same word in step.
  void FollowStar(const GameEvents::ClickOnStar& data);
  void SendEvent();

  platform::SignalBus* signalBus = nullptr;
  services::EventTracker* eventTracker = nullptr;
  events::Word word_;
  bool subscribed = false;
};

}  // namespace words

extern template class platform::di::Injected<words::StarButton>;
