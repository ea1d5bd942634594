#pragma once

#include <nlohmann/json.hpp>

#include "platform/engine/Instantiate.h"

namespace platform {
class GameObject;
namespace di {
class Container;
}
}  // namespace platform

class LineConnector;

// What the compositions bind for the board, the selection, the line and the letter zoom, in
// the order the level scene needs them (SymbolSpawnerInstaller comes after all of these).
namespace BoardBindings {

// Project scope: the radial layout, listening from the start for every board of the run.
void InstallProject(platform::di::Container& container);
// Level scene, with the other scene instances: the line, the zoom row and its template.
void BindSceneObjects(platform::di::Container& container, LineConnector& line,
                      platform::GameObject& zoomParent, platform::Template zoomTemplate);
// Level scene, right after: SymbolZoomManager, then SymbolManager (ISymbolManager). The zoom row
// initialises before the spawner, so it hears CreatSymbolComplete.
void BindSelection(platform::di::Container& container);
// Level scene, after the spawner: spelling on the keyboard (KeyboardSpelling, ticked).
void BindKeyboard(platform::di::Container& container);
// Level scene's common part: ISpriteManager, created at start.
void BindSpriteManager(platform::di::Container& container);

// The board for state dumps: tiles in creation order and the selection.
nlohmann::json Describe(platform::di::Container& container);

}  // namespace BoardBindings
