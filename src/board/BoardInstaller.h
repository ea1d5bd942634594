#pragma once

#include "board/SymbolSpawnerInstallerData.h"
#include "platform/engine/Instantiate.h"

namespace platform {
class GameObject;
namespace di {
class Container;
}
}  // namespace platform

namespace board {

class LineConnector;

// The board's bindings: the tiles, the selection, the line and the letter zoom, submission.
namespace BoardInstaller {

// Project scope: the radial layout, listening from the start for every board of the run.
void BindProject(platform::di::Container& container);

// Board scenes, with the other scene instances: the line, the zoom row and its template.
void BindSceneObjects(platform::di::Container& container, LineConnector& line,
                      platform::GameObject& zoomParent, platform::Template zoomTemplate);
// Board scenes, right after: SymbolZoomManager, then SymbolManager (ISymbolManager). The zoom
// row initialises before the spawner, so it hears CreatSymbolComplete.
void BindSelection(platform::di::Container& container);
// Board scenes: SubmitInvoker (ticked; needs ISymbolManager).
void BindSubmitInvoker(platform::di::Container& container);
// Board scenes, after everything that hears the tiles announced: the tile factory (each tile
// in a scope of its own), the board settings, the spawner, which builds the tiles when the
// scene initialises, and the tiles as points scripts can name ("tile:H").
void BindTiles(platform::di::Container& container, SymbolSpawnerInstallerData data);
// Board scenes, after the spawner: spelling on the keyboard (KeyboardSpelling, ticked).
void BindKeyboard(platform::di::Container& container);

}  // namespace BoardInstaller

}  // namespace board
