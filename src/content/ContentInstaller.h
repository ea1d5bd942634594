#pragma once

#include <memory>

namespace platform::di {
class Container;
}
namespace Brisola {
struct LevelModel;
}

namespace content {

// The content's bindings: seasons, levels, the dictionary, pictures.
namespace ContentInstaller {

// Project scope: the season list (unless one is bound already), the handler of the current
// level number, and the dictionary as the source read on first use and kept for the run.
void BindProject(platform::di::Container& container);

// Level scene, first: the level list and the model of the level being played (the handed-over
// level handler says which). A level the dictionary cannot fill stops the build. A `given`
// model is played in place of the list's own.
void BindLevel(platform::di::Container& container,
               std::shared_ptr<Brisola::LevelModel> given = nullptr);
// Level and menu scenes: LevelMapData, the map's progress.
void BindLevelMapData(platform::di::Container& container);
// Level scene: ILevelDataHandler over the level's model.
void BindLevelDataHandler(platform::di::Container& container);
// Level and review scenes: ISpriteManager, created at start.
void BindSpriteManager(platform::di::Container& container);

}  // namespace ContentInstaller

}  // namespace content
