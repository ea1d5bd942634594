/*
 * Answers remote config calls from a map the test fills. Callbacks run before the call returns,
 * and activation reports false, so a switch takes effect through GetValue alone.
 */
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/remoteconfig/RemoteConfigService.h"

// Remote switches a test sets; nothing is ever fetched.
struct RemoteSwitches : platform::remoteconfig::IRemoteConfigService {
  using DependencyStatus = platform::remoteconfig::DependencyStatus;
  // The transparent std::less<> lets find() take a string_view without building a string.
  std::map<std::string, std::string, std::less<>> values;
  void CheckDependencies(std::function<void(DependencyStatus)> done) override {
    done(DependencyStatus::Available);
  }
  // The defaults are dropped, so a key missing from values gives a default-constructed
  // ConfigValue.
  void SetDefaults(platform::remoteconfig::Defaults, std::function<void(bool)> done) override {
    done(true);
  }
  void Fetch(std::chrono::seconds, std::function<void()> done) override { done(); }
  platform::remoteconfig::FetchStatus LastFetchStatus() const override {
    return platform::remoteconfig::FetchStatus::Failure;
  }
  void Activate(std::function<void(bool)> done) override { done(false); }
  platform::remoteconfig::ConfigValue GetValue(std::string_view key) const override {
    auto it = values.find(key);
    if (it == values.end()) return {};
    return {it->second, platform::remoteconfig::ValueSource::Remote};
  }
};
