#pragma once

#include <vector>

#include "events/BoardEvents.h"
#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Instantiate.h"

namespace platform {
class GameObject;
class SignalBus;
}  // namespace platform

namespace board {

class SymbolPlace;
class ZoomSymbol;

// The row of enlarged letters that spells the selection while the player drags.
class SymbolZoomManager : public platform::di::IInitializable {
 public:
  // The scene binds the row's node and the template of one enlarged letter under these names.
  static constexpr char kParentId[] = "ZoomParent";
  static constexpr char kTemplateId[] = "ZoomTemplate";

  SymbolZoomManager(platform::SignalBus& signalBus, platform::GameObject& parent,
                    platform::Template zoomTemplate);
  using Inject =
      platform::di::Args<platform::SignalBus&, platform::di::Id<kParentId, platform::GameObject&>,
                         platform::di::Id<kTemplateId, platform::Template>>;

  void Initialize() override;
  bool EqualityCheck(const SymbolPlace& symbolPlace);

  void CreateDuplicateFromSymbols(const GameEvents::CreatSymbolComplete& e);
  void EnableSymbol(const GameEvents::AddSymbolForZoom& e);
  void DisableSymbol(const GameEvents::RemoveSymbolFromZoom& e);
  void ClearSymbol();

  const std::vector<ZoomSymbol*>& Symbols() const { return symbols; }

  static constexpr float kFadeInDuration = 0.5f;

 private:
  platform::Template zoomTemplate;
  platform::GameObject* parent;
  platform::SignalBus* signalBus;
  std::vector<ZoomSymbol*> symbols;
  ZoomSymbol* zoomSymbol = nullptr;
};

}  // namespace board
