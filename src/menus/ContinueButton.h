#pragma once

#include "platform/core/Component.h"
#include "platform/di/Lifecycle.h"

class LevelMapData;
namespace LevelMap {
class LevelDataHandler;
}

// Plays the level chosen last (or the one after the last win).
class ContinueButton : public platform::Component, public platform::di::IInjectable {
 public:
  void Construct(LevelMapData& levelMapData, LevelMap::LevelDataHandler& levelDataHandler);
  void InjectDependencies(platform::di::Container& container) override;
  void OnClick();

 private:
  LevelMapData* levelMapData_ = nullptr;
  LevelMap::LevelDataHandler* levelDataHandler_ = nullptr;
};
