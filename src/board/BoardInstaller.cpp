/*
 * Registers the board's objects with the container, one function per stage, so the caller chooses
 * the scope and the order. Most are plain single bindings. The tiles go through a factory that
 * opens a child container for each tile, instantiates the template under the board node and
 * returns the SymbolPlace resolved from that child. The factory shares the settings and the list
 * of child containers through shared pointers, so both outlive the BindTiles call.
 */
#include "board/BoardInstaller.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/KeyboardSpelling.h"
#include "board/LineConnector.h"
#include "board/SubmitInvoker.h"
#include "board/SymbolManager.h"
#include "board/SymbolPlace.h"
#include "board/SymbolPlaceInstaller.h"
#include "board/SymbolPositionChanger.h"
#include "board/SymbolSpawner.h"
#include "board/SymbolZoomManager.h"
#include "board/TileTargets.h"
#include "content/ILevelDataHandler.h"
#include "content/ISpriteManager.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenHitTest.h"

namespace board {

void BoardInstaller::BindProject(platform::di::Container& c) {
  // Built without waiting for a resolve: it works by listening, so a late start would miss
  // signals.
  c.Bind<SymbolPositionChanger>().AsSingle().NonLazy();
}

void BoardInstaller::BindSceneObjects(platform::di::Container& c, LineConnector& line,
                                      platform::GameObject& zoomParent,
                                      platform::Template zoomTemplate) {
  c.BindInstance(line);
  // Bound under an id because the type GameObject alone says nothing about its role; BoardState
  // looks the zoom row up by the same id.
  c.BindInstance(zoomParent).WithId(SymbolZoomManager::kParentId);
  c.BindValue<platform::Template>(SymbolZoomManager::kTemplateId, std::move(zoomTemplate));
}

void BoardInstaller::BindSelection(platform::di::Container& c) {
  c.BindInterfacesAndSelfTo<SymbolZoomManager>().AsSingle();
  c.BindInterfacesAndSelfTo<SymbolManager, ISymbolManager>().AsSingle();
}

void BoardInstaller::BindSubmitInvoker(platform::di::Container& c) {
  c.BindInterfacesAndSelfTo<SubmitInvoker>().AsSingle();
}

void BoardInstaller::BindTiles(platform::di::Container& container,
                               SymbolSpawnerInstallerData data) {
  // Checked before anything is bound, so a refused call leaves the container unchanged. The
  // factory uses both only later, when a tile is made.
  if (!data.symbolPlace || !data.parent)
    throw std::logic_error("the board's tiles: the tile template and the board are needed");
  auto settings = std::make_shared<SymbolSpawnerInstallerData>(std::move(data));
  container.BindInstance(settings);

  // The tile scopes live as long as the factory, which lives as long as the scene scope.
  auto scopes = std::make_shared<std::vector<std::unique_ptr<platform::di::Container>>>();
  container.BindFactory<SymbolPlace*(platform::SpritePtr, int, std::int16_t)>(
      [settings, scopes](platform::di::Container& c, platform::SpritePtr sprite, int count,
                         std::int16_t index) {
        scopes->push_back(c.CreateSubContainer("SymbolPlace" + std::to_string(index)));
        // Refers to the container itself, not to its slot in the vector, so it stays valid when a
        // later push_back moves the slots.
        platform::di::Container& scope = *scopes->back();
        auto build = [&](platform::GameObject& root) {
          settings->symbolPlace(root);
          auto* installer = root.GetComponent<SymbolPlaceInstaller>();
          if (!installer)
            throw std::logic_error("tile template: its root has no SymbolPlaceInstaller");
          // Sprite, count and index are handed over before the bindings go in, and both steps must
          // be done before the Resolve below asks this scope for its SymbolPlace.
          installer->Construct(sprite, count, index);
          installer->InstallBindings(scope);
        };
        // The node takes the same name as its scope: index 3 gives "SymbolPlace3" for both.
        platform::Instantiate(build, "SymbolPlace" + std::to_string(index), *settings->parent,
                              scope);
        return &scope.Resolve<SymbolPlace>();
      });

  // Bound as itself too, since KeyboardSpelling and BoardState ask for the concrete SymbolSpawner.
  container.BindInterfacesAndSelfTo<SymbolSpawner, content::IBoardTiles>().AsSingle();
  container.BindInterfacesTo<TileTargets, platform::IScriptTargets>().AsSingle();
}

void BoardInstaller::BindKeyboard(platform::di::Container& c) {
  c.BindInterfacesAndSelfTo<KeyboardSpelling>().AsSingle();
}

}  // namespace board
