#pragma once

#include <string>
#include <vector>

#include "services/remoteconfig/DefaultValue.h"

namespace platform {
class Resources;
}

namespace RemoteConfig {

// The "RemoteConfigDefaultValues" asset: a default for every key the game reads.
struct DefaultValues {
  static constexpr const char* kAssetName = "RemoteConfigDefaultValues";

  std::vector<DefaultValue> defaultValues;
  // The file it was read from, for messages.
  std::string source;

  // Throws the reader's error (naming the file) when it is missing or malformed.
  static DefaultValues Load(const platform::Resources& resources);
};
QW_JSON_RECORD(DefaultValues, defaultValues)

}  // namespace RemoteConfig
