/*
 * Registers the board's layout, selection, keyboard spelling and sprite objects in the container,
 * one function per stage so that the callers choose scope and order. Describe goes the other way:
 * it looks the live objects up again and turns the tiles, the selection and the zoom row into
 * JSON.
 */
#include "installers/BoardBindings.h"

#include "board/KeyboardSpelling.h"
#include "board/LineConnector.h"
#include "board/SubmitInvoker.h"
#include "board/Symbol.h"
#include "board/SymbolManager.h"
#include "board/SymbolPositionChanger.h"
#include "board/SymbolSpawner.h"
#include "board/SymbolZoomManager.h"
#include "board/WCSymbolPlace.h"
#include "board/ZoomSymbol.h"
#include "content/ISpriteManager.h"
#include "content/SpriteResourceManager.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/resources/Resources.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenHitTest.h"

namespace BoardBindings {

void InstallProject(platform::di::Container& c) {
  c.Bind<SymbolPositionChanger>().AsSingle().NonLazy();
}

void BindSceneObjects(platform::di::Container& c, LineConnector& line,
                      platform::GameObject& zoomParent, platform::Template zoomTemplate) {
  c.BindInstance(line);
  // The id tells the zoom row apart from other bound GameObjects, and Describe finds it again by
  // the same id.
  c.BindInstance(zoomParent).WithId(SymbolZoomManager::kParentId);
  c.BindValue<platform::Template>(SymbolZoomManager::kTemplateId, std::move(zoomTemplate));
}

void BindSelection(platform::di::Container& c) {
  c.BindInterfacesAndSelfTo<SymbolZoomManager>().AsSingle();
  c.BindInterfacesAndSelfTo<SymbolManager, ISymbolManager>().AsSingle();
}

void BindKeyboard(platform::di::Container& c) {
  c.BindInterfacesAndSelfTo<KeyboardSpelling>().AsSingle();
}

void BindSpriteManager(platform::di::Container& c) {
  c.Bind<ISpriteManager>().To<SpriteResourceManager>().AsSingle().NonLazy();
}

// Each object is looked up with a Try call, so a scope without the spawner, the selection manager
// or the zoom row still gives all three keys, with an empty array for what is absent.
nlohmann::json Describe(platform::di::Container& c) {
  nlohmann::json out = nlohmann::json::object();
  auto tiles = nlohmann::json::array();
  if (auto* spawner = c.TryResolve<SymbolSpawner>()) {
    for (const SymbolPlace* tile : spawner->SymbolPlaces()) {
      const platform::Vec3 p = tile->transform().Position();
      // A tile without a symbol is still listed, with index -1.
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
  // A child adds a letter only if it is active and has a ZoomSymbol whose image holds a sprite;
  // the rest are skipped without a placeholder. Four children with two of them active and filled
  // give two letters, in child order.
  if (auto* row = c.TryResolveId<platform::GameObject>(SymbolZoomManager::kParentId))
    for (const auto& child : row->children())
      if (child->activeSelf())
        if (auto* z = child->GetComponent<ZoomSymbol>(); z && z->image && z->image->sprite())
          zoom.push_back(LetterOf(*z->image->sprite()));
  out["zoom"] = zoom;
  return out;
}

}  // namespace BoardBindings
