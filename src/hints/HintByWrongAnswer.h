#pragma once

#include <cstdint>

#include "events/PlayEvents.h"
#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"

namespace platform {
class SignalBus;
}

namespace hints {

// Counts rejected words and announces the fifth since the level began or since the counter was
// last reset.
class HintByWrongAnswer : public platform::di::IInitializable {
 public:
  static constexpr std::int32_t HintShow = 5;

  explicit HintByWrongAnswer(platform::SignalBus& signalBus) : signalBus(signalBus) {}
  using Inject = platform::di::Args<platform::SignalBus&>;

  void Initialize() override;
  void CheckCount(const GameEvents::SubmitFail& data);
  void ResetCount() { wrongCount = 0; }
  std::int32_t WrongCount() const { return wrongCount; }

 private:
  platform::SignalBus& signalBus;
  std::int32_t wrongCount = 0;
};

}  // namespace hints
