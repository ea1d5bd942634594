#pragma once

#include <string>
#include <vector>

#include "events/PlayEvents.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/Inject.h"
#include "platform/ui/UiEvent.h"

namespace platform {
class SignalBus;
class Text;
}  // namespace platform
namespace content {
class IBoardTiles;
class ILevelWords;
}  // namespace content
namespace tutorial {

class TutorialSpotlight;

// The first level's lesson, in two parts: the letters of the word to make show through a dimming
// layer and a hand slides over them (part 1: H to I, with M left under the layer; part 2: H, I,
// M). Making the word, now or before the part opened, ends the part.
class TutorialLevel1 : public platform::Component, public platform::di::Injected<TutorialLevel1> {
 public:
  static constexpr float kMessagePopSeconds = 0.5f;
  static constexpr float kLiftDelay = 1.0f;
  static constexpr float kMoveSeconds = 1.0f;
  static constexpr float kRestSeconds = 0.7f;

  // Set by the scene.
  TutorialSpotlight* spotlight = nullptr;
  platform::GameObject* zoomParent = nullptr;
  platform::Text* tutMessage = nullptr;
  std::string answerToComplete;
  platform::GameObject* message = nullptr;
  std::string errorMessage;
  std::vector<platform::GameObject*> keepClear;
  // The message waits while this holds anything on screen (the praise of the word just made).
  platform::GameObject* waitFor = nullptr;
  bool isPart1 = true;

  // The part is over: the word was made.
  platform::UiEvent<> onFinished;

  using Inject =
      platform::di::Args<platform::SignalBus&, content::ILevelWords*, content::IBoardTiles*>;
  void Construct(platform::SignalBus& bus, content::ILevelWords* words,
                 content::IBoardTiles* board) {
    signalBus = &bus;
    levelManager = words;
    tiles = board;
  }
  platform::GameObject* FindSymbol(char character) const;
  // The part's letters and the enlarged row show through the layer.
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
  void Finish();
  void PopMessage();

  platform::SignalBus* signalBus = nullptr;
  content::ILevelWords* levelManager = nullptr;
  const content::IBoardTiles* tiles = nullptr;
  platform::WeakRef<platform::GameObject> symbolH, symbolI, symbolM;
  bool gliding = false;
  bool messageShown = false;
  bool finished = false;
  float handTime = 0;
};

}  // namespace tutorial

extern template class platform::di::Injected<tutorial::TutorialLevel1>;
