/*
 * Looks the service up on every read and returns a default-constructed value when there is none.
 */
#include "services/remoteconfig/ValueGetter.h"

#include "platform/remoteconfig/RemoteConfigService.h"

namespace RemoteConfig {

platform::remoteconfig::ConfigValue ValueGetter::GetValue(std::string_view key) {
  auto* service = platform::remoteconfig::Service::Get();
  return service ? service->GetValue(key) : platform::remoteconfig::ConfigValue{};
}

}  // namespace RemoteConfig
