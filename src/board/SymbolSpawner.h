#pragma once

#include <string>
#include <vector>

#include "board/SymbolPlace.h"
#include "board/SymbolSpawnerInstallerData.h"
#include "content/IBoardTiles.h"
#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"

namespace platform {
class SignalBus;
}

namespace content {
class ILevelDataHandler;
class ISpriteManager;
}  // namespace content

namespace board {

// Builds the tiles of the level in a random order and shuffles their letters on request.
class SymbolSpawner : public platform::di::IInitializable, public content::IBoardTiles {
 public:
  static constexpr int kOrderKeys = 30;    // letter order at creation
  static constexpr int kShuffleKeys = 20;  // shuffle permutation
  static constexpr float kLargeBoardPicture = 135;
  static constexpr int kLargeBoard = 6;

  // Without a level data handler the board has no letters.
  SymbolSpawner(SymbolPlace::Factory& factory, SymbolSpawnerInstallerData& data,
                content::ISpriteManager& spriteResourceManager, platform::SignalBus& signalBus,
                content::ILevelDataHandler* levelDataHandler);
  using Inject = platform::di::Args<SymbolPlace::Factory&, SymbolSpawnerInstallerData&,
                                    content::ISpriteManager&, platform::SignalBus&,
                                    content::ILevelDataHandler*>;

  content::ILevelDataHandler* levelDataHandler;

  void Initialize() override { CreatSymbol(); }
  void CreatSymbol();
  void Shuffle();

  const std::vector<SymbolPlace*>& SymbolPlaces() const { return symbolPlaces; }
  platform::GameObject* TileOf(char letter) const override;

  // Positions sorted by key, ties keeping their order: the permutation of a shuffle.
  static std::vector<int> StableOrder(const std::vector<int>& keys);

 private:
  std::vector<std::string> RandomSymbolName() const;
  void SetGridValue(int count);
  void SpawnSymbol(const std::vector<std::string>& names);

  SymbolPlace::Factory* factory;
  SymbolSpawnerInstallerData* data;
  content::ISpriteManager* spriteResourceManager;
  std::vector<SymbolPlace*> symbolPlaces;
  platform::SignalBus* signalBus;
};

}  // namespace board
