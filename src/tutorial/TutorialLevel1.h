#pragma once

#include <string>

#include "events/GameEvents.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/Lifecycle.h"
#include "platform/ui/UiEvent.h"

namespace platform {
class SignalBus;
class Text;
}  // namespace platform
class SymbolPlace;

// The first level's lesson, in two parts: the board is lifted above a dimming layer and a hand
// slides over the letters of the word to make (part 1: H to I, with M hidden behind the layer;
// part 2: H, I, M). Making the word puts everything back and ends the part.
class TutorialLevel1 : public platform::Component, public platform::di::IInjectable {
 public:
  static constexpr float kMessagePopSeconds = 0.5f;
  static constexpr float kLiftDelay = 1.0f;
  static constexpr float kMoveSeconds = 1.0f;
  static constexpr float kRestSeconds = 0.7f;

  // Set by the scene.
  platform::GameObject* behindBg = nullptr;
  platform::GameObject* targetHolder = nullptr;
  platform::GameObject* symbolParent = nullptr;
  platform::GameObject* zoomParent = nullptr;
  platform::GameObject* lineParent = nullptr;
  platform::Text* tutMessage = nullptr;
  std::string answerToComplete;
  platform::GameObject* message = nullptr;
  std::string errorMessage;
  platform::GameObject* hand = nullptr;
  bool isPart1 = true;

  // The part is over: the word was made.
  platform::UiEvent<> onFinished;

  void InjectDependencies(platform::di::Container& container) override;
  SymbolPlace* FindSymbol(char character) const;
  void MoveObjectToHolder();
  void SetHandToFirstPosition();
  void CreateTargetWord(const GameEvents::SubmitSuccess& obj);
  void CantCreateTargetWord();
  void ObjectBackToOriginalParent();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Parked {
    platform::WeakRef<platform::GameObject> node, parent;
    int index = -1;
    void Take(platform::GameObject* of);
    void Return() const;
  };

  platform::SignalBus* signalBus = nullptr;
  Parked symbols, zoom, line, tileM;
  platform::WeakRef<SymbolPlace> symbolH, symbolI, symbolM;
  bool lifted = false;
  bool finished = false;
  float handTime = 0;
};
