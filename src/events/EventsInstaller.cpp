/*
 * Creates the signal bus and declares the game events on it before binding it, so the container
 * never hands out a bus without them.
 */
#include "events/EventsInstaller.h"

#include <memory>

#include "events/GameEvents.h"
#include "platform/di/Container.h"
#include "platform/signals/SignalBus.h"

namespace events {

void EventsInstaller::BindProject(platform::di::Container& container) {
  auto bus = std::make_shared<platform::SignalBus>();
  DeclareGameEvents(*bus);
  container.BindInstance<platform::SignalBus>(std::move(bus));
}

}  // namespace events
