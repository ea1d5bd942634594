/*
 * Turns a scripted tile name into a screen point. Resolve parses the letter and ordinal, walks the
 * spawner's tiles in their order, and projects the matching tile's position through the canvas of
 * the active scene.
 */
#include "board/TileTargets.h"

#include "board/SymbolPlace.h"
#include "board/SymbolSpawner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"

namespace board {

std::optional<platform::Vec2> TileTargets::Resolve(const std::string& name) {
  if (name.rfind("tile:", 0) != 0 || name.size() < 6) return std::nullopt;
  const std::string letter = name.substr(5, 1), ordinal = name.substr(6);
  if (ordinal.size() > 1 || (ordinal.size() == 1 && (ordinal[0] < '1' || ordinal[0] > '9')))
    return std::nullopt;
  // The ordinal counts from one: "tile:L2" gives a skip of 1, so the first L is passed over. The
  // loop lowers it only on tiles whose letter matches.
  int skip = ordinal.empty() ? 0 : ordinal[0] - '1';
  auto* root = scenes.ActiveScene() ? scenes.ActiveScene()->FindRoot("Canvas") : nullptr;
  if (!root || !root->GetComponent<platform::Canvas>()) return std::nullopt;
  for (SymbolPlace* tile : spawner.SymbolPlaces())
    if (tile->GetImageId() == letter && skip-- == 0)
      return root->GetComponent<platform::Canvas>()->WorldToScreen(
          tile->transform().Position().xy());
  return std::nullopt;
}

}  // namespace board
