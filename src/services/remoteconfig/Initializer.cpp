/*
 * Loads the text defaults, has the service check its dependencies, registers the defaults as typed
 * values, then fetches and activates the server's values. Each asynchronous step is started from
 * the callback of the one before, which keeps the order without blocking. A failure before
 * registration ends the chain with a log line and leaves `initialized` false. Construct must come
 * before Initialize, which uses both injected pointers.
 */
#include "services/remoteconfig/Initializer.h"

#include <stdexcept>
#include <string>

#include "events/ServiceEvents.h"
#include "platform/core/Object.h"
#include "platform/di/Injected.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/signals/SignalBus.h"

namespace RemoteConfig {

using platform::remoteconfig::DependencyStatus;
using platform::remoteconfig::FetchStatus;
using platform::remoteconfig::Service;

void Initializer::Construct(platform::SignalBus& bus, const platform::Resources& res) {
  signalBus = &bus;
  resources = &res;
}

void Initializer::Initialize() {
  try {
    // A missing or malformed asset ends the sequence before the service is asked for anything, so
    // no fetch follows either.
    defaultValues = DefaultValues::Load(*resources);
  } catch (const std::exception& error) {
    platform::log::Error("remote configuration: ", error.what());
    return;
  }
  auto* service = Service::Get();
  if (!service) {
    platform::log::Warning("remote configuration: no service, every switch reads empty");
    return;
  }
  // The answer may come after this component is destroyed, hence the weak reference. The service
  // is captured as a plain pointer and has to outlive the callback.
  service->CheckDependencies(
      [self = platform::WeakRef<Initializer>(this), service](DependencyStatus status) {
        if (self) self->DependencyChecked(*service, status);
      });
}

void Initializer::DependencyChecked(platform::remoteconfig::IRemoteConfigService& service,
                                    DependencyStatus status) {
  dependencyStatus = status;
  if (status != DependencyStatus::Available) {
    platform::log::Warning("remote configuration is ",
                           platform::remoteconfig::DependencyStatusName(status));
    return;
  }
  // Fired before the defaults are registered, so a listener must not count on them yet.
  signalBus->Fire<GameEvents::OnServicesDependencyCheckComplete>();

  platform::remoteconfig::Defaults defaults;
  // One bad entry discards the whole set: the exception leaves before the map is returned, and
  // both registration and fetch are skipped.
  try {
    defaults = SetDefaults();
  } catch (const std::exception& error) {
    platform::log::Error("remote configuration: ", error.what(), "; no defaults registered");
    return;
  }
  service.SetDefaults(std::move(defaults), [self = platform::WeakRef<Initializer>(this)](bool) {
    if (!self) return;
    self->FetchDataAsync();
    // Marks that the fetch was requested, not that it was answered. The callback's bool is
    // ignored, so this is reached whatever the service reports.
    self->initialized = true;
  });
}

platform::remoteconfig::Defaults Initializer::SetDefaults() const {
  platform::remoteconfig::Defaults defaults;
  for (std::size_t i = 0; i < defaultValues.defaultValues.size(); ++i) {
    const DefaultValue& entry = defaultValues.defaultValues[i];
    const std::string where =
        defaultValues.source + ": defaultValues[" + std::to_string(i) + "] \"" + entry.key + "\"";
    try {
      // For a key already present, emplace keeps the first value and returns false in `second`;
      // that is turned into an error here.
      if (!defaults.emplace(entry.key, Cast(entry.defaultValue, entry.type)).second)
        throw std::invalid_argument("the key is given twice");
    } catch (const std::invalid_argument& problem) {
      // Adds the position, counted from 0, so a fault in the third entry is reported under
      // defaultValues[2] with its key.
      throw std::invalid_argument(where + ": " + problem.what());
    }
  }
  return defaults;
}

platform::remoteconfig::DefaultValue Initializer::Cast(std::string_view data, Type type) {
  const auto refuse = [data](const char* what) -> std::invalid_argument {
    return std::invalid_argument("\"" + std::string(data) + "\" is not " + what);
  };
  switch (type) {
    case Type::String:
      return std::string(data);
    case Type::Double:
      if (auto value = platform::remoteconfig::ParseDouble(data)) return *value;
      throw refuse("a Double");
    case Type::Long:
      if (auto value = platform::remoteconfig::ParseLong(data)) return *value;
      throw refuse("a Long");
    case Type::Bool:
      if (auto value = platform::remoteconfig::ParseBool(data)) return *value;
      throw refuse("a Bool (true or false)");
  }
  // Reached only when `type` holds a number outside the enum: 7 gives "type 7 is none of ...".
  throw std::invalid_argument("type " + std::to_string(static_cast<int>(type)) +
                              " is none of String 0, Double 1, Long 2, Bool 3");
}

void Initializer::FetchDataAsync() {
  auto* service = Service::Get();
  if (!service) return;
  // Every start asks the server; nothing waits for the activation.
  service->Fetch(std::chrono::seconds(0), [service] {
    // Without a successful fetch nothing is activated, and reads go on with what they had.
    if (service->LastFetchStatus() != FetchStatus::Success) return;
    service->Activate([](bool) {});
  });
}

}  // namespace RemoteConfig

template class platform::di::Injected<RemoteConfig::Initializer>;
