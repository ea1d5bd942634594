#pragma once

#include <cstdint>
#include <vector>

#include "platform/json/Json.h"
#include "services/http/Http.h"

namespace platform {
class Resources;
}

namespace services {

QW_JSON_RECORD(Header, Key, Value)

// The "HttpConfig" asset: headers every request carries and its time-out in seconds.
struct HttpConfig {
  std::vector<Header> Headers;
  std::int32_t Timout = 10;

  // A deployment without the asset keeps these defaults; a malformed one is an error naming
  // the file.
  static HttpConfig Load(const platform::Resources& resources);
};
QW_JSON_RECORD(HttpConfig, Headers, Timout)

}  // namespace services
