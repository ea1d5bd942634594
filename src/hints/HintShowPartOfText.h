#pragma once

#include "events/HintEvents.h"
#include "hints/HintButtonBase.h"
#include "platform/core/Object.h"
#include "platform/engine/Instantiate.h"

namespace content {
class IAnswerRows;
}  // namespace content
namespace hints {
class HintPanel;
}  // namespace hints
namespace LevelMap {
class LevelDataHandler;
}

namespace hints {

// The show-part-of-text hint: opens its panel and lets the player pick one letter tile.
class HintShowPartOfText : public platform::di::Injected<HintShowPartOfText, HintButtonBase> {
 public:
  static constexpr float kPickDelay = 0.4f;

  // Set by the scene.
  platform::Template hintPanel;
  platform::GameObject* canvas = nullptr;  // where the panel is made

  using Inject = platform::di::Args<platform::Instantiator, content::IAnswerRows&,
                                    LevelMap::LevelDataHandler*>;
  void Construct(platform::Instantiator scope, content::IAnswerRows& rows,
                 LevelMap::LevelDataHandler* level);

  std::string GetHintName() const override { return "hint_dictionary"; }
  bool Condition() override { return true; }
  void HintUse(std::function<void()> onComplete) override;

  HintPanel* InstanceOfPanel() const { return instanceOfPanel.get(); }

 protected:
  void Start() override;

 private:
  void CountPickedTile(const GameEvents::ShowPartOfText& s);

  platform::Instantiator panels;
  content::IAnswerRows* spawner = nullptr;
  LevelMap::LevelDataHandler* levelDataHandler = nullptr;
  platform::WeakRef<HintPanel> instanceOfPanel;
};

}  // namespace hints

extern template class platform::di::Injected<hints::HintShowPartOfText, hints::HintButtonBase>;
