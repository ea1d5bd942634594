#pragma once

#include "events/Word.h"
#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "platform/tween/Tween.h"
#include "words/ButtonSpriteSetting.h"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform
namespace services {
class EventTracker;
}  // namespace services
namespace words {

class SoundManager;

// Pronounces the word of the nearest page or list item above it, then rests for a second so a
// double press plays once.
class SpeakerButton : public platform::Component, public platform::di::Injected<SpeakerButton> {
 public:
  static constexpr float LockSeconds = 1.0f;

  // Set by the scene.
  platform::Button* button = nullptr;
  platform::Image* image = nullptr;
  ButtonSpriteSetting speakerSetting;
  // A line that says no sound can be heard here, shown at the first press without an audio
  // device (optional).
  platform::GameObject* silentNotice = nullptr;

  using Inject = platform::di::Args<SoundManager*, services::EventTracker*>;
  void Construct(SoundManager* soundManager, services::EventTracker* eventTracker);

  void PlaySound();
  const events::Word& word() const { return word_; }

 protected:
  void OnDestroy() override;

 private:
  void DisableTemporarily();
  void EnableButton();

  SoundManager* soundManager = nullptr;
  services::EventTracker* eventTracker = nullptr;
  events::Word word_;
  platform::Tween rest;
};

}  // namespace words

extern template class platform::di::Injected<words::SpeakerButton>;
