#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace platform {
class Resources;
}

namespace services {

enum class UrlMode { ApiBaseUrl = 0, DownloadUrl = 1 };

struct BaseUrl {
  UrlMode urlMode = UrlMode::ApiBaseUrl;
  std::string url;
};
QW_JSON_RECORD(BaseUrl, urlMode, url)

struct UrlPath {
  std::string name;
  std::string path;
};
QW_JSON_RECORD(UrlPath, name, path)

// The backend's addresses (the "WebRequestUrl" asset): a base per mode and named paths.
struct WebRequestUrl {
  std::vector<BaseUrl> baseUrl;
  std::vector<UrlPath> urlPath;

  // Base and path joined by a "/" unless the base ends with one; a path starting with "/"
  // stands alone. A missing or empty base, or a missing path, throws std::runtime_error
  // naming it: the caller sends nothing and carries on as offline.
  std::string GeUrl(UrlMode urlMode, const std::string& pathKey) const;

  // Replaces the base of a mode (or adds one).
  void SetBase(UrlMode urlMode, std::string url);

  // Without the asset every address is missing, so the game stays offline.
  static WebRequestUrl Load(const platform::Resources& resources);
  // Throws std::invalid_argument naming `source` unless `url` is an http or https address.
  static void CheckServerUrl(const std::string& url, const std::string& source);
};
QW_JSON_RECORD(WebRequestUrl, baseUrl, urlPath)

}  // namespace services
