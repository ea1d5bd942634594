/*
 * Registers the coin balance and the factory of the low-money popup with the project container.
 * The factory's work happens at each call, not at binding: it finds the active scene, builds the
 * popup there and hands it the label for its close button.
 */
#include "coins/CoinsInstaller.h"

#include <stdexcept>
#include <string>

#include "coins/PopupLowMoney.h"
#include "coins/ResourceManager.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/KeyValueStore.h"
#include "services/analytics/EventTracker.h"

namespace coins {

void CoinsInstaller::BindProject(platform::di::Container& container) {
  // NonLazy matters because the constructor itself repairs a damaged balance and credits a pending
  // reward; created on demand, that would wait for the first user of the balance.
  container.Bind<ResourceManager>().AsSingle().NonLazy();
}

void CoinsInstaller::BindLowMoneyPopup(platform::di::Container& container,
                                       platform::Template popupTemplate) {
  container.BindFactory<PopupLowMoney*(platform::GameObject*, std::string)>(
      [popupTemplate = std::move(popupTemplate)](platform::di::Container& c, platform::GameObject*,
                                                 std::string closeText) {
        // Looked up per call, so the popup opens in the scene active at that moment.
        auto& scenes = c.Resolve<platform::SceneManager>();
        platform::SceneContext* active = scenes.active();
        if (!active)
          throw std::logic_error("PopupLowMoney: there is no active scene to open it in");
        platform::GameObject& root = platform::InstantiateRoot(
            popupTemplate, "PopupLowMoney", active->scene(), active->container());
        auto* popup = root.GetComponentInChildren<PopupLowMoney>(true);
        if (!popup) throw std::logic_error("PopupLowMoney: the template has no PopupLowMoney");
        // PopupLowMoney::Start copies this label to the button, so it must be set before Start
        // runs.
        popup->buttonCloseText = std::move(closeText);
        return popup;
      });
}

}  // namespace coins
