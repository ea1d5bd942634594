/*
 * Builds a JSON snapshot of the board from what the container can offer: the spawner's tiles, the
 * selected letters and the letters in the zoom row. An object that cannot be resolved leaves its
 * array empty, so the keys "tiles", "selection" and "zoom" are present either way.
 */
#include "board/BoardState.h"

#include "board/Symbol.h"
#include "board/SymbolManager.h"
#include "board/SymbolPlace.h"
#include "board/SymbolSpawner.h"
#include "board/SymbolZoomManager.h"
#include "board/ZoomSymbol.h"
#include "content/SpriteResourceManager.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/Image.h"

namespace board {

namespace BoardState {

nlohmann::json Describe(platform::di::Container& c) {
  nlohmann::json out = nlohmann::json::object();
  auto tiles = nlohmann::json::array();
  if (auto* spawner = c.TryResolve<SymbolSpawner>()) {
    for (const SymbolPlace* tile : spawner->SymbolPlaces()) {
      const platform::Vec3 p = tile->transform().Position();
      // An index of -1 marks a tile that holds no symbol at this moment.
      tiles.push_back({{"name", tile->gameObject().name()},
                       {"letter", tile->GetImageId()},
                       {"index", tile->GetSymbol() ? tile->GetSymbol()->GetIndex() : -1},
                       {"canClick", tile->CanClick()},
                       {"x", p.x},
                       {"y", p.y}});
    }
  }
  out["tiles"] = tiles;
  auto selection = nlohmann::json::array();
  if (auto* manager = c.TryResolve<SymbolManager>())
    for (const std::string& letter : manager->GetListOfSymbols()) selection.push_back(letter);
  out["selection"] = selection;
  auto zoom = nlohmann::json::array();
  // Inactive children are passed over, as are those without a ZoomSymbol, an image or a sprite.
  // The letter comes from the sprite's name, not from a stored id.
  if (auto* row = c.TryResolveId<platform::GameObject>(SymbolZoomManager::kParentId))
    for (const auto& child : row->children())
      if (child->activeSelf())
        if (auto* z = child->GetComponent<ZoomSymbol>(); z && z->image && z->image->sprite())
          zoom.push_back(LetterOf(*z->image->sprite()));
  out["zoom"] = zoom;
  return out;
}

}  // namespace BoardState

}  // namespace board
