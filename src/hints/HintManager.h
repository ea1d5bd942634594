#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/Inject.h"

namespace coins {
class ResourceManager;
}  // namespace coins
namespace hints {
class HintButtonBase;
}  // namespace hints
namespace platform {
class SignalBus;
}

namespace Hint {

// Coordinates the legacy hint buttons of a level: decides once, as the level starts, whether one
// of them is video-marked, can make a random one pulse, and counts their uses.
class HintManager : public platform::Component, public platform::di::Injected<HintManager> {
 public:
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseStep = 0.4f;  // each way
  static constexpr int kPulseLoops = 3;

  // Set by the scene. A button may remove itself before the level starts.
  std::vector<platform::WeakRef<hints::HintButtonBase>> hintButtonBases;
  std::int32_t minCoinShowAd = 70;

  using Inject = platform::di::Args<platform::SignalBus&, coins::ResourceManager&>;
  void Construct(platform::SignalBus& signalBus, coins::ResourceManager& resourceManager);

  void InitWithAd();
  void InitWithoutAd();
  void WinGame() { win = true; }
  bool IsWin() const { return win; }
  void PlayRandomHintAnimation();

  std::int32_t GetPartOfTextHintUseCount() const { return showPartOfTextCount; }
  std::int32_t GetOnlyTextHintUseCount() const { return showOnlyTextCount; }
  std::int32_t GetAnswerCompleteCountHintUseCount() const { return showAnswerCompleteCount; }
  void AddPartOfTextHintUseCount() { ++showPartOfTextCount; }
  void AddShowOnlyTextCount() { ++showOnlyTextCount; }
  void AddAnswerCompleteCountHintUseCount() { ++showAnswerCompleteCount; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::SignalBus* signalBus = nullptr;
  coins::ResourceManager* resourceManager = nullptr;
  std::int32_t showPartOfTextCount = 0;
  std::int32_t showOnlyTextCount = 0;
  std::int32_t showAnswerCompleteCount = 0;
  bool win = false;
};

}  // namespace Hint

extern template class platform::di::Injected<Hint::HintManager>;
