#pragma once

#include "platform/core/Component.h"
#include "platform/di/Inject.h"

class LevelMapData;
class SeasonList;
namespace LevelMap {
class LevelDataHandler;
}
namespace platform {
class Resources;
}

// Plays the level chosen last (or the one after the last win).
class ContinueButton : public platform::Component, public platform::di::Injected<ContinueButton> {
 public:
  void Construct(LevelMapData& levelMapData, LevelMap::LevelDataHandler& levelDataHandler,
                 SeasonList& seasonList, const platform::Resources& resources);
  using Inject = platform::di::Args<LevelMapData&, LevelMap::LevelDataHandler&, SeasonList&,
                                    const platform::Resources&>;
  void OnClick();

 private:
  LevelMapData* levelMapData = nullptr;
  LevelMap::LevelDataHandler* levelDataHandler = nullptr;
  SeasonList* seasonList = nullptr;
  const platform::Resources* resources = nullptr;
};

extern template class platform::di::Injected<ContinueButton>;
