/*
 * Declares a button component that gets its level data, handler, season list and resources by
 * injection and uses them on a click.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/di/Inject.h"

namespace content {
class LevelMapData;
class SeasonList;
}  // namespace content
namespace LevelMap {
class LevelDataHandler;
}
namespace platform {
class Resources;
}

namespace map {

// Plays the level chosen last (or the one after the last win).
class ContinueButton : public platform::Component, public platform::di::Injected<ContinueButton> {
 public:
  // Inject below repeats these parameter types in the same order, so change both together.
  void Construct(content::LevelMapData& levelMapData, LevelMap::LevelDataHandler& levelDataHandler,
                 content::SeasonList& seasonList, const platform::Resources& resources);
  using Inject = platform::di::Args<content::LevelMapData&, LevelMap::LevelDataHandler&,
                                    content::SeasonList&, const platform::Resources&>;
  void OnClick();

 private:
  // These four pointers are null until Construct runs, and OnClick uses them unchecked.
  content::LevelMapData* levelMapData = nullptr;
  LevelMap::LevelDataHandler* levelDataHandler = nullptr;
  content::SeasonList* seasonList = nullptr;
  const platform::Resources* resources = nullptr;
};

}  // namespace map

// Including files reuse the instantiation in the source file.
extern template class platform::di::Injected<map::ContinueButton>;
