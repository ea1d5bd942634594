#pragma once

#include <nlohmann/json.hpp>

#include "events/PlayEvents.h"
#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "platform/tween/Tween.h"

namespace platform {
class GameObject;
class SignalBus;
class Text;
}  // namespace platform

namespace play {

// The card that shows for a moment over the board: a bonus word with its meaning (and the coins
// its first finding paid), or the word that was already found.
class WordNotice : public platform::Component, public platform::di::Injected<WordNotice> {
 public:
  static constexpr float kShowSeconds = 1.8f;

  // Set by the scene.
  platform::GameObject* card = nullptr;
  platform::Text* title = nullptr;
  platform::Text* word = nullptr;
  platform::Text* meaning = nullptr;

  using Inject = platform::di::Args<platform::SignalBus&>;
  void Construct(platform::SignalBus& bus) { signalBus = &bus; }

  // What shows, for scripts: null, or title, word, meaning.
  nlohmann::json State() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnBonus(const GameEvents::BonusWordFound& found);
  void OnAgain(const GameEvents::WordAlreadyFound& again);
  void Show(const std::string& titleText, const std::string& wordText,
            const std::string& meaningText);

  platform::SignalBus* signalBus = nullptr;
  platform::Tween hide;
  platform::Tween pop;
};

}  // namespace play

extern template class platform::di::Injected<play::WordNotice>;
