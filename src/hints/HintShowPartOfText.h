#pragma once

#include "events/HintEvents.h"
#include "hints/HintButtonBase.h"
#include "platform/core/Object.h"
#include "platform/engine/Instantiate.h"

class AnswerSymbolGroupSpawner;
class HintPanel;
namespace LevelMap {
class LevelDataHandler;
}

// The show-part-of-text hint: opens its panel and lets the player pick one letter tile.
class HintShowPartOfText : public HintButtonBase {
 public:
  static constexpr float kPickDelay = 0.4f;

  // Set by the scene.
  platform::Template hintPanel;
  platform::GameObject* canvas = nullptr;  // where the panel is made

  void InjectDependencies(platform::di::Container& container) override;

  std::string GetHintName() const override { return "hint_dictionary"; }
  bool Condition() override { return true; }
  void HintUse(std::function<void()> onComplete) override;

  HintPanel* InstanceOfPanel() const { return instanceOfPanel.get(); }

 protected:
  void Start() override;

 private:
  void CountPickedTile(const GameEvents::ShowPartOfText& s);

  platform::di::Container* container = nullptr;
  AnswerSymbolGroupSpawner* spawner = nullptr;
  LevelMap::LevelDataHandler* levelDataHandler = nullptr;
  platform::WeakRef<HintPanel> instanceOfPanel;
};
