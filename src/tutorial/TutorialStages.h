#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "platform/ui/UiEvent.h"

namespace words {
class SoundManager;
}  // namespace words
namespace tutorial {

class TutorialStage;

// Runs a tutorial's stages one after the other from the first, each time its object starts,
// and destroys the object after the last. onFinished tells its owner that the player saw it
// through, or that it ended on a target that went away.
class TutorialStages : public platform::Component, public platform::di::Injected<TutorialStages> {
 public:
  // Set by the scene.
  std::vector<TutorialStage*> stages;

  platform::UiEvent<> onFinished;

  using Inject = platform::di::Args<words::SoundManager*>;
  void Construct(words::SoundManager* sound);
  void ForceSetStage(int index);
  const std::vector<TutorialStage*>& GetTutorialStage() const { return stages; }
  int StageIndex() const { return stageIndex; }

 protected:
  void Start() override;
  virtual void StartStages();
  virtual void OnStageEnd();
  virtual void PlaySound();
  virtual void Completed();

  int stageIndex = 0;
  words::SoundManager* soundManager = nullptr;

 private:
  void Open(int index);
  void Release();
  // The open stage's target is gone: the tutorial ends as if seen through, and says so.
  void Abandon();
  int listener = 0;
  int abandonListener = 0;
};

}  // namespace tutorial

extern template class platform::di::Injected<tutorial::TutorialStages>;
