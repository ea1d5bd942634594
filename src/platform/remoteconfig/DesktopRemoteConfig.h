#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/remoteconfig/ConfigDocument.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace platform {
class IKeyValueStore;
namespace http {
class IHttpClient;
}
}  // namespace platform

namespace platform::remoteconfig {

// Fetches the configuration document (ConfigDocument) by GET from the address the provider
// gives at fetch time. Activated values are kept in the player's store, so the next start reads
// them before it fetches. No client or no address: the fetch fails as offline, nothing is sent.
class DesktopRemoteConfig final : public IRemoteConfigService {
 public:
  using AddressProvider = std::function<std::optional<std::string>()>;
  // The activated document, in the document's own form.
  static constexpr const char* kStoreKey = "RemoteConfigActivated";

  DesktopRemoteConfig(http::IHttpClient* http, IKeyValueStore& store, AddressProvider address);
  ~DesktopRemoteConfig() override;

  void CheckDependencies(std::function<void(DependencyStatus)> done) override;
  void SetDefaults(Defaults defaults, std::function<void(bool registered)> done) override;
  void Fetch(std::chrono::seconds cacheExpiration, std::function<void()> done) override;
  FetchStatus LastFetchStatus() const override { return status_; }
  void Activate(std::function<void(bool activated)> done) override;
  ConfigValue GetValue(std::string_view key) const override;

 private:
  void Received(const std::string& address, const std::string& body);
  void Failed(const std::string& why);

  http::IHttpClient* http_;
  IKeyValueStore& store_;
  AddressProvider address_;
  Defaults defaults_;
  ConfigDocument active_;
  std::optional<ConfigDocument> fetched_;
  FetchStatus status_ = FetchStatus::NoFetchYet;
  std::optional<std::chrono::steady_clock::time_point> lastSuccess_;
  // Answers that arrive after this object is gone find it expired.
  std::shared_ptr<DesktopRemoteConfig*> self_;
};

}  // namespace platform::remoteconfig
