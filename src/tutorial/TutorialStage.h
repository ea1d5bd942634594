#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/UiEvent.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform
namespace words {
class SoundManager;
}  // namespace words
namespace tutorial {

class TutorialSpotlight;

// One step of a tutorial. It opens with Enable, closes with Disable, and raises onComplete once
// it is done (after closing itself); the running TutorialStages listens.
class TutorialStage : public platform::Component {
 public:
  // Set by the scene; each may be absent.
  platform::UiEvent<> onEnable, onDisable;
  platform::Text* text = nullptr;
  platform::Button* skipButton = nullptr;
  platform::GameObject* message = nullptr;
  // The tutorial's dimming layer, and what the stage shows through it besides its target.
  TutorialSpotlight* spotlight = nullptr;
  std::vector<platform::GameObject*> highlights;
  // What the message must leave in view: what the stage talks about and what its target changes.
  std::vector<platform::GameObject*> keepClear;
  // After this stage, the layer stands aside this long so the player sees what the press did.
  float revealSeconds = 0;

  platform::UiEvent<> onComplete;
  // The stage can no longer be done (its target left the screen); the tutorial ends.
  platform::UiEvent<> onAbandon;

  virtual void Enable();
  virtual void Disable();
  void InvokeComplete() { onComplete.Invoke(); }
  void SetSoundManager(words::SoundManager* manager) { soundManager = manager; }

 protected:
  // Dims around the highlights and `target`, the message kept clear of them.
  void Spotlight(platform::GameObject* target, const std::vector<platform::GameObject*>& extra);
  words::SoundManager* soundManager = nullptr;

 private:
  int lostListener = 0;
};

}  // namespace tutorial
