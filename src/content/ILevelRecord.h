#pragma once

#include "content/LevelSaveData.h"
#include "platform/store/PlayerStore.h"

namespace content {

// The stored progress of the level in play, for those who spend or skip inside it.
class ILevelRecord {
 public:
  virtual ~ILevelRecord() = default;

  virtual LevelSaveData& GetSave() = 0;
  // Wipes the stored record now and for good.
  virtual void Wipe() = 0;
  // Everything stored while the step lives, here and in the player's other stores, reaches
  // the disk together.
  virtual platform::PlayerStore::Step BeginStep() = 0;
};

}  // namespace content
