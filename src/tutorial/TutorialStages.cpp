#include "tutorial/TutorialStages.h"

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "tutorial/TutorialStage.h"
#include "words/SoundManager.h"

void TutorialStages::InjectDependencies(platform::di::Container& container) {
  soundManager = container.TryResolve<SoundManager>();
  for (TutorialStage* stage : stages)
    if (stage) stage->SetSoundManager(soundManager);
}

void TutorialStages::Start() {
  StartStages();
}

void TutorialStages::StartStages() {
  if (stages.empty()) {
    Completed();
    return;
  }
  Open(stageIndex);
}

void TutorialStages::Open(int index) {
  stageIndex = index;
  TutorialStage* stage = stages.at(static_cast<std::size_t>(index));
  platform::WeakRef<TutorialStages> self(this);
  listener = stage->onComplete.AddListener([self] {
    if (self) self->OnStageEnd();
  });
  stage->Enable();
}

void TutorialStages::Release() {
  if (stageIndex >= 0 && static_cast<std::size_t>(stageIndex) < stages.size() && listener)
    stages[static_cast<std::size_t>(stageIndex)]->onComplete.RemoveListener(listener);
  listener = 0;
}

void TutorialStages::OnStageEnd() {
  Release();
  if (static_cast<std::size_t>(stageIndex) + 1 < stages.size()) {
    Open(stageIndex + 1);
    PlaySound();
  } else {
    ++stageIndex;
    Completed();
  }
}

void TutorialStages::PlaySound() {
  if (soundManager) soundManager->PlaySelectSound(0);
}

void TutorialStages::Completed() {
  onFinished.Invoke();
  gameObject().Destroy();
}

void TutorialStages::ForceSetStage(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= stages.size()) return;
  if (static_cast<std::size_t>(stageIndex) < stages.size()) {
    stages[static_cast<std::size_t>(stageIndex)]->Disable();
    Release();
  }
  Open(index);
}
