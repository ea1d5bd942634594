#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>
#include "events/PlayEvents.h"
#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "platform/tween/Tween.h"
#include "words/SingleWordModalFactory.h"

namespace platform {
class GameObject;
class SignalBus;
class Text;
}  // namespace platform
namespace play {

// namespace platform
class LevelManager;

// The jar of the level's bonus words: its badge counts them, a press lists them (newest first)
// and a word of the list opens its dictionary page. Hidden while bonus words are switched off.
class BonusJar : public platform::Component, public platform::di::Injected<BonusJar> {
 public:
  // Set by the scene.
  platform::Text* count = nullptr;
  platform::GameObject* list = nullptr;   // the panel, hidden until a press
  platform::GameObject* rows = nullptr;   // where the list's words go
  platform::GameObject* empty = nullptr;  // the line shown while the jar is empty
  float rowHeight = 96;
  // Fills one row of the list for a word (upper case) and its meaning.
  std::function<void(platform::GameObject& row, const std::string& word,
                     const std::string& meaning)>
      rowTemplate;

  using Inject =
      platform::di::Args<LevelManager&, platform::SignalBus&, words::SingleWordModalFactory*>;
  void Construct(LevelManager& levels, platform::SignalBus& bus,
                 words::SingleWordModalFactory* page) {
    manager = &levels;
    signalBus = &bus;
    pages = page;
  }

  void OnClick();
  void CloseList();
  void Open(const std::string& upperWord);
  int Count() const;
  // The words the list shows, in its order.
  std::vector<std::string> Listed() const;
  bool ListOpen() const;
  int Pulses() const { return pulses; }
  // For scripts: "count", "pulses", "listOpen", "listed" and "shown" (false while bonus words
  // are switched off).
  nlohmann::json State() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnBonus(const GameEvents::BonusWordFound& found);
  void OnAgain(const GameEvents::WordAlreadyFound& again);
  void Refresh();
  void Pulse();

  LevelManager* manager = nullptr;
  platform::SignalBus* signalBus = nullptr;
  words::SingleWordModalFactory* pages = nullptr;
  platform::Tween pulse;
  int pulses = 0;
};

}  // namespace play

extern template class platform::di::Injected<play::BonusJar>;
