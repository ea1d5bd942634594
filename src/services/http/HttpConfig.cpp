/*
 * Reads the request settings from their JSON asset; an absent asset gives the in-class defaults,
 * while a time-out of zero or below is refused with an error naming the file.
 */
#include "services/http/HttpConfig.h"

#include "platform/resources/Resources.h"

namespace services {

HttpConfig HttpConfig::Load(const platform::Resources& resources) {
  const auto path = resources.Locate("HttpConfig");
  if (!path) return {};
  HttpConfig config =
      platform::json::Parse<HttpConfig>(resources.LoadText("HttpConfig"), path->string());
  if (config.Timout <= 0)
    throw platform::ResourceError(path->string() + ": Timout must be at least 1 second, not " +
                                  std::to_string(config.Timout));
  return config;
}

}  // namespace services
