/*
 * Reads the defaults asset and notes where it came from, falling back to the asset's name when no
 * path is found.
 */
#include "services/remoteconfig/DefaultValues.h"

#include "platform/resources/Resources.h"

namespace RemoteConfig {

DefaultValues DefaultValues::Load(const platform::Resources& resources) {
  const auto path = resources.Locate(kAssetName);
  const std::string source = path ? path->string() : std::string(kAssetName);
  auto asset = platform::json::Parse<DefaultValues>(resources.LoadText(kAssetName), source);
  // Not a field of the JSON record, so it is filled in after parsing.
  asset.source = source;
  return asset;
}

}  // namespace RemoteConfig
