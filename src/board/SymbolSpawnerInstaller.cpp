/*
 * Binds what the board needs: the settings, a factory that builds each tile in a container of its
 * own, and a single spawner that uses both. Separate containers let every tile bind its own
 * letter, picture and arguments without clashing with the others.
 */
#include "board/SymbolSpawnerInstaller.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "board/SymbolPlace.h"
#include "board/SymbolPlaceInstaller.h"
#include "board/SymbolSpawner.h"
#include "content/ILevelDataHandler.h"
#include "content/ISpriteManager.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/signals/SignalBus.h"

void SymbolSpawnerInstaller::InstallBindings(platform::di::Container& container) {
  if (!data.symbolPlace || !data.parent)
    throw std::logic_error("SymbolSpawnerInstaller: the tile template and the board are needed");
  // Shared with the factory function, which can then run after this installer is gone.
  auto settings = std::make_shared<SymbolSpawnerInstallerData>(data);
  container.BindInstance(settings);

  // The tile scopes live as long as the factory, which lives as long as the scene scope.
  auto scopes = std::make_shared<std::vector<std::unique_ptr<platform::di::Container>>>();
  container.BindFactory<SymbolPlace*(platform::SpritePtr, int, std::int16_t)>(
      [settings, scopes](platform::di::Container& c, platform::SpritePtr sprite, int count,
                         std::int16_t index) {
        // The vector holds pointers, so its growth never moves a container and references to
        // earlier scopes stay valid.
        scopes->push_back(c.CreateSubContainer("SymbolPlace" + std::to_string(index)));
        platform::di::Container& scope = *scopes->back();
        // The order matters: the template creates the installer component, Construct hands it the
        // arguments, and only then can the bindings be made.
        auto build = [&](platform::GameObject& root) {
          settings->symbolPlace(root);
          auto* installer = root.GetComponent<SymbolPlaceInstaller>();
          if (!installer)
            throw std::logic_error("tile template: its root has no SymbolPlaceInstaller");
          installer->Construct(sprite, count, index);
          installer->InstallBindings(scope);
        };
        platform::Instantiate(build, "SymbolPlace" + std::to_string(index), *settings->parent,
                              scope);
        // Yields the tile the template built, since its installer bound that very instance.
        return &scope.Resolve<SymbolPlace>();
      });

  container.BindInterfacesAndSelfTo<SymbolSpawner, IBoardTiles>().AsSingle();
}
