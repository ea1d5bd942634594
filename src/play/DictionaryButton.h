#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "play/WinPanel.h"
#include "words/ButtonSpriteSetting.h"

namespace platform {
class Button;
class Image;
class SignalBus;
}  // namespace platform
namespace play {

// namespace platform
class LevelManager;

// The level screen's way to the pages of the words found so far. It looks unavailable until the
// first word, and a press then does nothing.
class DictionaryButton : public platform::Component,
                         public platform::di::Injected<DictionaryButton> {
 public:
  // Set by the scene.
  words::ButtonSpriteSetting setting;
  platform::Button* button = nullptr;
  platform::Image* image = nullptr;

  using Inject = platform::di::Args<LevelManager&, platform::SignalBus&, MultiWordModalFactory*>;
  void Construct(LevelManager& manager, platform::SignalBus& signalBus,
                 MultiWordModalFactory* factory);

  void CheckAnswers();
  int Count() const;
  void SetButtonStatus(bool state);
  void OnClick();
  std::vector<std::string> ExtractSubmittedWords() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  LevelManager* manager = nullptr;
  platform::SignalBus* signalBus = nullptr;
  MultiWordModalFactory* factory = nullptr;
  bool subscribed = false;
};

}  // namespace play

extern template class platform::di::Injected<play::DictionaryButton>;
