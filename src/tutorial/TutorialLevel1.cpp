#include "tutorial/TutorialLevel1.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "board/SymbolPlace.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "shell/TextFader.h"

void TutorialLevel1::Parked::Take(platform::GameObject* of) {
  if (!of) return;
  node = platform::WeakRef<platform::GameObject>(of);
  parent = platform::WeakRef<platform::GameObject>(of->parent());
  index = of->SiblingIndex();
}

void TutorialLevel1::Parked::Return() const {
  if (!node || !parent) return;
  node->SetParent(parent.get(), true);
  node->SetSiblingIndex(index);
}

void TutorialLevel1::InjectDependencies(platform::di::Container& container) {
  signalBus = &container.Resolve<platform::SignalBus>();
}

void TutorialLevel1::Start() {
  symbols.Take(symbolParent);
  zoom.Take(zoomParent);
  line.Take(lineParent);
  symbolH = FindSymbol('H');
  symbolI = FindSymbol('I');
  symbolM = FindSymbol('M');
  if (signalBus) {
    signalBus->Subscribe<GameEvents::SubmitFail, &TutorialLevel1::CantCreateTargetWord>(this);
    signalBus->Subscribe<GameEvents::SubmitSuccess, &TutorialLevel1::CreateTargetWord>(this);
  }
  if (hand) hand->SetActive(false);
  if (tutMessage) Animation::TextFader::FadeIn(*tutMessage);
  if (message) {
    message->transform().SetLocalScale({0, 0, 1});
    platform::Tween::Scale(message->transform(), platform::Vec3{1, 1, 1}, kMessagePopSeconds)
        .SetEase(platform::Ease::OutBack)
        .SetUpdate(true);
  }
  platform::WeakRef<TutorialLevel1> self(this);
  platform::Tween::DelayedCall(
      kLiftDelay,
      [self] {
        if (self && !self->finished) self->MoveObjectToHolder();
      },
      true)
      .SetTarget(this);
}

void TutorialLevel1::OnDestroy() {
  if (signalBus) signalBus->UnsubscribeOwner(this);
}

SymbolPlace* TutorialLevel1::FindSymbol(char character) const {
  if (!symbolParent) return nullptr;
  const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
  for (SymbolPlace* tile : symbolParent->GetComponentsInChildren<SymbolPlace>(true)) {
    const std::string& id = tile->GetImageId();
    if (id.size() == 1 && std::toupper(static_cast<unsigned char>(id[0])) == wanted) return tile;
  }
  return nullptr;
}

void TutorialLevel1::MoveObjectToHolder() {
  if (!targetHolder || lifted) return;
  for (platform::GameObject* node : {symbolParent, lineParent, zoomParent})
    if (node) node->SetParent(targetHolder, true);
  if (isPart1 && symbolM && behindBg) {
    tileM.Take(&symbolM->gameObject());
    symbolM->gameObject().SetParent(behindBg, true);
  }
  lifted = true;
  SetHandToFirstPosition();
}

void TutorialLevel1::SetHandToFirstPosition() {
  handTime = 0;
  if (hand && symbolH) {
    hand->SetActive(true);
    hand->transform().SetPosition(symbolH->transform().Position());
  }
}

// The hand follows the tiles where they are now, so a shuffle or a new window size never leaves
// it pointing at empty board.
void TutorialLevel1::Update() {
  if (!lifted || !hand || !symbolH || !symbolI) return;
  const bool toM = !isPart1 && symbolM;
  const float moving = toM ? 2 * kMoveSeconds : kMoveSeconds;
  handTime = std::fmod(handTime + platform::Time::UnscaledDeltaTime(), moving + kRestSeconds);
  const platform::Vec3 h = symbolH->transform().Position();
  const platform::Vec3 i = symbolI->transform().Position();
  auto lerp = [](platform::Vec3 a, platform::Vec3 b, float t) { return a + (b - a) * t; };
  platform::Vec3 at = i;
  if (handTime < kMoveSeconds) {
    at = lerp(h, i, handTime / kMoveSeconds);
  } else if (toM) {
    const platform::Vec3 m = symbolM->transform().Position();
    at = handTime < moving ? lerp(i, m, (handTime - kMoveSeconds) / kMoveSeconds) : m;
  }
  hand->transform().SetPosition(at);
}

void TutorialLevel1::CreateTargetWord(const GameEvents::SubmitSuccess& obj) {
  std::string word(obj.answer.begin(), obj.answer.end());
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (finished || word != answerToComplete) return;
  finished = true;
  platform::WeakRef<TutorialLevel1> self(this);
  ObjectBackToOriginalParent();
  if (isPart1 && signalBus) signalBus->Fire<GameEvents::FinishTutorialLevel1Part1>();
  if (!self) return;
  onFinished.Invoke();
  if (self) gameObject().Destroy();
}

void TutorialLevel1::ObjectBackToOriginalParent() {
  if (!lifted) return;
  lifted = false;
  if (isPart1) tileM.Return();
  symbols.Return();
  line.Return();
  zoom.Return();
  if (hand) hand->SetActive(false);
}

void TutorialLevel1::CantCreateTargetWord() {
  if (tutMessage && !errorMessage.empty()) {
    tutMessage->SetText(errorMessage);
    Animation::TextFader::FadeIn(*tutMessage);
  }
}
