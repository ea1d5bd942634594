#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "services/remoteconfig/DefaultValues.h"

namespace platform {
class Resources;
class SignalBus;
}  // namespace platform

namespace RemoteConfig {

// Runs the start-up sequence of the remote switches once, when it starts: dependency check,
// defaults from the asset, then a fetch whose values are activated as soon as they arrive.
class Initializer : public platform::Component, public platform::di::Injected<Initializer> {
 public:
  platform::remoteconfig::DependencyStatus dependencyStatus =
      platform::remoteconfig::DependencyStatus::UnavailableOther;
  DefaultValues defaultValues;

  using Inject = platform::di::Args<platform::SignalBus&, const platform::Resources&>;
  void Construct(platform::SignalBus& bus, const platform::Resources& resources);

  void Initialize();
  // Key -> typed value of every asset entry; throws naming the file, the entry and the problem
  // for a text that is not of its type and for a key given twice.
  platform::remoteconfig::Defaults SetDefaults() const;
  // Throws std::invalid_argument when `data` is not a `type`.
  static platform::remoteconfig::DefaultValue Cast(std::string_view data, Type type);
  void FetchDataAsync();
  // True once the defaults are registered and the fetch has been asked for.
  bool IsInitialized() const { return initialized; }

 protected:
  void Start() override { Initialize(); }

 private:
  void DependencyChecked(platform::remoteconfig::IRemoteConfigService& service,
                         platform::remoteconfig::DependencyStatus status);

  platform::SignalBus* signalBus = nullptr;
  const platform::Resources* resources = nullptr;
  bool initialized = false;
};

}  // namespace RemoteConfig

extern template class platform::di::Injected<RemoteConfig::Initializer>;
