#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json/Json.h"
#include "platform/remoteconfig/ConfigValue.h"

namespace RemoteConfig {

// Reads a switch as it is active at the moment of the call: the fetched value once activated,
// else the registered default, else (also with no service) the empty value of the type. Callers
// that read once keep what they read; a later activation reaches only later reads.
class ValueGetter {
 public:
  static bool GetBool(std::string_view key) { return GetValue(key).BooleanValue(); }
  static std::int64_t GetLong(std::string_view key) { return GetValue(key).LongValue(); }
  static double GetDouble(std::string_view key) { return GetValue(key).DoubleValue(); }
  static std::string GetString(std::string_view key) { return GetValue(key).StringValue(); }
  // The text read as JSON; throws the reader's error naming the key.
  template <class T>
  static T GetJson(std::string_view key) {
    return platform::json::Parse<T>(GetString(key),
                                    "remote configuration \"" + std::string(key) + "\"");
  }

 private:
  static platform::remoteconfig::ConfigValue GetValue(std::string_view key);
};

}  // namespace RemoteConfig
