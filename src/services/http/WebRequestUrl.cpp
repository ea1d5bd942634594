/*
 * Builds request addresses from a base per mode and a named path, loads both lists from their JSON
 * asset and checks the form of a server address.
 */
#include "services/http/WebRequestUrl.h"

#include <cctype>
#include <stdexcept>

#include "platform/resources/Resources.h"
#include "platform/text/Ascii.h"

namespace services {

namespace {
const char* ModeName(UrlMode mode) {
  return mode == UrlMode::DownloadUrl ? "DownloadUrl" : "ApiBaseUrl";
}
}  // namespace

// In both lists the first matching entry wins. The base is checked before the path, so a missing
// or empty one throws even when the path starts with "/" and would not use it. The back() call
// below relies on that check.
std::string WebRequestUrl::GeUrl(UrlMode urlMode, const std::string& pathKey) const {
  const BaseUrl* base = nullptr;
  for (const auto& b : baseUrl)
    if (b.urlMode == urlMode) {
      base = &b;
      break;
    }
  if (!base) throw std::runtime_error(std::string("no ") + ModeName(urlMode) + " base address");
  if (base->url.empty())
    throw std::runtime_error(std::string("the ") + ModeName(urlMode) + " base address is empty");
  const UrlPath* path = nullptr;
  for (const auto& p : urlPath)
    if (p.name == pathKey) {
      path = &p;
      break;
    }
  if (!path) throw std::runtime_error("no address path named \"" + pathKey + "\"");
  // An empty path means the base itself. Otherwise "v1" gives "b/v1" with base "b" and with base
  // "b/", while "/v1" is returned without a base.
  if (path->path.empty()) return base->url;
  if (path->path.front() == '/') return path->path;
  if (base->url.back() == '/') return base->url + path->path;
  return base->url + "/" + path->path;
}

void WebRequestUrl::SetBase(UrlMode urlMode, std::string url) {
  for (auto& b : baseUrl)
    if (b.urlMode == urlMode) {
      b.url = std::move(url);
      return;
    }
  baseUrl.push_back({urlMode, std::move(url)});
}

WebRequestUrl WebRequestUrl::Load(const platform::Resources& resources) {
  const auto path = resources.Locate("WebRequestUrl");
  if (!path) return {};
  return platform::json::Parse<WebRequestUrl>(resources.LoadText("WebRequestUrl"), path->string());
}

void WebRequestUrl::CheckServerUrl(const std::string& url, const std::string& source) {
  auto bad = [&](const std::string& why) {
    throw std::invalid_argument(source + ": '" + url + "' is not a server address (" + why + ")");
  };
  std::string scheme;
  const auto colon = url.find("://");
  if (colon != std::string::npos) scheme = platform::ascii::Lower(url.substr(0, colon));
  // The lambda always throws, so past this line colon is a real position and colon + 3 is where
  // the host starts.
  if (scheme != "http" && scheme != "https") bad("it must start with http:// or https://");
  const std::size_t hostStart = colon + 3;
  const std::size_t hostEnd = url.find_first_of("/?#", hostStart);
  if (hostStart >= url.size() || hostEnd == hostStart) bad("it names no host");
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) bad("it holds a space or a control character");
}

}  // namespace services
