#pragma once

#include "platform/core/Component.h"
#include "platform/ui/UiEvent.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform
class SoundManager;

// One step of a tutorial. It opens with Enable, closes with Disable, and raises onComplete once
// it is done (after closing itself); the running TutorialStages listens.
class TutorialStage : public platform::Component {
 public:
  // Set by the scene; each may be absent.
  platform::UiEvent<> onEnable, onDisable;
  platform::Text* text = nullptr;
  platform::Button* skipButton = nullptr;
  platform::GameObject* message = nullptr;

  platform::UiEvent<> onComplete;

  virtual void Enable();
  virtual void Disable();
  void InvokeComplete() { onComplete.Invoke(); }
  void SetSoundManager(SoundManager* manager) { soundManager = manager; }

 protected:
  SoundManager* soundManager = nullptr;
};
