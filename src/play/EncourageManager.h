#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "platform/engine/Instantiate.h"

namespace platform {
class SignalBus;
}

namespace play {

// One kind of praise popup.
struct EncourageData {
  platform::Template ui;  // carries an EncourageTextAnimation; empty spawns nothing
};

// Praises words found briskly: a word within `timerSize` seconds of the previous one (or of the
// level's start) gets a popup; slow words go without, except that after
// `numberNotEncourageToEncourage` unpraised slow words every slow word is praised too.
class EncourageManager : public platform::Component,
                         public platform::di::Injected<EncourageManager> {
 public:
  static constexpr int kEntryKeys = 20;

  // Set by the scene.
  std::vector<EncourageData> encourage;
  float timerSize = 20;
  int numberNotEncourageToEncourage = 1;
  platform::GameObject* canvas = nullptr;  // parent of the popups

  using Inject = platform::di::Args<platform::SignalBus&, platform::Instantiator>;
  void Construct(platform::SignalBus& signalBus, platform::Instantiator scope);
  void PlayEncourageSound();
  // The decision for one accepted word; it restarts the quick window.
  bool ShouldEncourage();
  void Tick(float seconds) { timer -= seconds; }

  float timer = 0;
  int notEncourageCount = 0;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Spawn();

  platform::SignalBus* signalBus = nullptr;
  platform::Instantiator ui;
};

}  // namespace play

extern template class platform::di::Injected<play::EncourageManager>;
