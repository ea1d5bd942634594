#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/remoteconfig/ConfigValue.h"

namespace platform::remoteconfig {

// The answer to the dependency check: usable, or why not.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableMissing,
  UnavailableUpdateRequired,
  UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

enum class FetchStatus { NoFetchYet, Pending, Success, Failure };

// Typed defaults; the alternatives are in the order of the game's value types (text, double,
// long, boolean).
using DefaultValue = std::variant<std::string, double, std::int64_t, bool>;
using Defaults = std::map<std::string, DefaultValue, std::less<>>;

// Switches the maker can change without a release: typed defaults, values fetched from a server
// and activated when the game says so. Everything is called, and completes, on the main thread:
// the dependency check, SetDefaults and Activate before they return; Fetch once its answer is
// in (inside the request client's Poll), or before it returns when no request goes out.
class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;

  virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
  // Replaces the defaults; `done` is told whether they were registered.
  virtual void SetDefaults(Defaults defaults, std::function<void(bool registered)> done) = 0;
  // Asks the server unless a successful fetch of this run is younger than `cacheExpiration`.
  // Fetched values wait for Activate; `done` runs after LastFetchStatus() has its answer.
  virtual void Fetch(std::chrono::seconds cacheExpiration, std::function<void()> done) = 0;
  virtual FetchStatus LastFetchStatus() const = 0;
  // Makes the last fetched values the active ones; `activated` is false when nothing new was
  // fetched since the last activation.
  virtual void Activate(std::function<void(bool activated)> done) = 0;
  // The active value, else the default, else an empty static value.
  virtual ConfigValue GetValue(std::string_view key) const = 0;
};

// Where static readers find the service. main() installs it; tests install their own. Without
// one every key reads as the empty value of its type.
class Service {
 public:
  static IRemoteConfigService* Get() { return service_; }
  static void Install(IRemoteConfigService* service) { service_ = service; }

 private:
  static inline IRemoteConfigService* service_ = nullptr;
};

}  // namespace platform::remoteconfig
