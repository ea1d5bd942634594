#pragma once

#include <string>

#include "platform/json/Json.h"
#include "services/remoteconfig/Type.h"

namespace RemoteConfig {

// One entry of the defaults asset: the key, its default in text form, and its type.
struct DefaultValue {
  std::string key;
  std::string defaultValue;
  Type type = Type::String;
};
QW_JSON_RECORD(DefaultValue, key, defaultValue, type)

}  // namespace RemoteConfig
