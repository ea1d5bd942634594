/*
 * Runs one part of a lesson in which the player spells a given word. Start finds the tiles,
 * subscribes to the submit events and then either finishes at once, if the word was already made,
 * or sets up the layer, message and hand. Update retries the message until it shows and moves the
 * hand each frame. The right word leads to Finish, which clears the layer, raises the events and
 * destroys the node.
 */
#include "tutorial/TutorialLevel1.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "content/IBoardTiles.h"
#include "content/ILevelWords.h"
#include "events/TutorialEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/di/Injected.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "shell/TextFader.h"
#include "tutorial/TutorialSpotlight.h"

namespace tutorial {

void TutorialLevel1::Start() {
  symbolH = FindSymbol('H');
  symbolI = FindSymbol('I');
  symbolM = FindSymbol('M');
  if (signalBus) {
    signalBus->Subscribe<GameEvents::SubmitFail, &TutorialLevel1::CantCreateTargetWord>(this);
    signalBus->Subscribe<GameEvents::SubmitSuccess, &TutorialLevel1::CreateTargetWord>(this);
  }
  // A word spelled while the part was on its way counts: the part is already done.
  std::string upper = answerToComplete;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (levelManager && levelManager->CheckForDuplicates(upper)) {
    Finish();
    // Finish destroys the node, so none of the setup below may follow it.
    return;
  }
  MoveObjectToHolder();
  if (message) message->transform().SetLocalScale({0, 0, 1});
  PopMessage();
  platform::WeakRef<TutorialLevel1> self(this);
  platform::Tween::DelayedCall(
      kLiftDelay,
      [self] {
        if (self && !self->finished) self->SetHandToFirstPosition();
      },
      true)
      .SetTarget(this);
}

void TutorialLevel1::OnDestroy() {
  if (signalBus) signalBus->UnsubscribeOwner(this);
}

platform::GameObject* TutorialLevel1::FindSymbol(char character) const {
  return tiles ? tiles->TileOf(character) : nullptr;
}

void TutorialLevel1::MoveObjectToHolder() {
  if (!spotlight) return;
  TutorialSpotlight::Request request;
  for (const auto& tile : {symbolH, symbolI})
    if (tile) request.holes.push_back(tile.get());
  // In part 1, M stays under the layer, out of reach.
  if (!isPart1 && symbolM) request.holes.push_back(symbolM.get());
  if (zoomParent) request.holes.push_back(zoomParent);
  request.card = message;
  request.keepClear = keepClear;
  spotlight->Show(request);
}

void TutorialLevel1::PopMessage() {
  // Update calls this each frame, so messageShown keeps the message from popping twice. While
  // waitFor has an active child it returns early and the next frame tries again.
  if (messageShown || finished) return;
  if (waitFor)
    for (const auto& child : waitFor->children())
      if (child->activeInHierarchy()) return;
  messageShown = true;
  if (tutMessage) Animation::TextFader::FadeIn(*tutMessage);
  if (message)
    platform::Tween::Scale(message->transform(), platform::Vec3{1, 1, 1}, kMessagePopSeconds)
        .SetEase(platform::Ease::OutBack)
        .SetUpdate(true);
}

void TutorialLevel1::SetHandToFirstPosition() {
  handTime = 0;
  // The hand needs both H and I. The direct Update call places it now instead of on the next
  // frame.
  gliding = static_cast<bool>(symbolH && symbolI);
  Update();
}

// The hand follows the tiles where they are on screen now, so a shuffle or a new window size
// never leaves it pointing at empty board.
void TutorialLevel1::Update() {
  PopMessage();
  if (!gliding || !spotlight || !symbolH || !symbolI) return;
  const bool toM = !isPart1 && symbolM;
  const float moving = toM ? 2 * kMoveSeconds : kMoveSeconds;
  handTime = std::fmod(handTime + platform::Time::UnscaledDeltaTime(), moving + kRestSeconds);
  auto centre = [](const platform::GameObject& tile) {
    const auto r = TutorialSpotlight::OnScreen(tile);
    return r ? r->Centre() : platform::Vec2{};
  };
  const platform::Vec2 h = centre(*symbolH.get()), i = centre(*symbolI.get());
  auto lerp = [](platform::Vec2 a, platform::Vec2 b, float t) { return a + (b - a) * t; };
  platform::Vec2 at = i;
  if (handTime < kMoveSeconds) {
    at = lerp(h, i, handTime / kMoveSeconds);
  } else if (toM) {
    const platform::Vec2 m = centre(*symbolM.get());
    at = handTime < moving ? lerp(i, m, (handTime - kMoveSeconds) / kMoveSeconds) : m;
  }
  spotlight->HandAt(at);
}

void TutorialLevel1::CreateTargetWord(const GameEvents::SubmitSuccess& obj) {
  std::string word(obj.answer.begin(), obj.answer.end());
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Only the submitted word is lowered, so answerToComplete must be in lower case itself: a
  // submitted "HI" matches "hi".
  if (finished || word != answerToComplete) return;
  Finish();
}

void TutorialLevel1::Finish() {
  // Set first, so that a word event raised from the handlers below cannot enter Finish again.
  finished = true;
  platform::WeakRef<TutorialLevel1> self(this);
  // The layer is cleared before the part 1 event, because TutorialManager answers that event by
  // activating part 2. Clearing afterwards could wipe what part 2 had put on a shared layer.
  ObjectBackToOriginalParent();
  if (isPart1 && signalBus) signalBus->Fire<GameEvents::FinishTutorialLevel1Part1>();
  // Handlers of either event may destroy this object, so self is tested after each one before a
  // member is used.
  if (!self) return;
  onFinished.Invoke();
  if (self) gameObject().Destroy();
}

void TutorialLevel1::ObjectBackToOriginalParent() {
  gliding = false;
  if (spotlight) spotlight->Clear();
}

void TutorialLevel1::CantCreateTargetWord() {
  // A failed word leaves the lesson running and changes only the text; an empty errorMessage keeps
  // the original one.
  if (tutMessage && !errorMessage.empty()) {
    tutMessage->SetText(errorMessage);
    Animation::TextFader::FadeIn(*tutMessage);
  }
}

}  // namespace tutorial

template class platform::di::Injected<tutorial::TutorialLevel1>;
