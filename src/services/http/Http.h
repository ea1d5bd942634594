#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

struct Header {
  std::string Key;
  std::string Value;
};

// What a finished request received.
struct DownloadHandler {
  std::string data;  // the body's bytes
  long responseCode = 0;
  const std::string& text() const { return data; }
};

using HeaderMap = std::map<std::string, std::string>;
using CompleteHandler = std::function<void(const DownloadHandler&)>;
using ErrorHandler = std::function<void(const std::string& error, int responseCode)>;
using TextureHandler = std::function<void(platform::SpritePtr image)>;

// Process-wide request settings and the calls the game makes to its backend. Every request
// carries the default headers; its handlers run on the main thread.
class Http {
 public:
  static void AddDefaultHeader(std::string key, std::string value);
  static const std::vector<Header>& Headers();
  static void ClearDefaultHeaders();

  static void Get(const std::string& url, CompleteHandler onComplete = {},
                  ErrorHandler onError = {}, std::optional<HeaderMap> headers = {});
  static void Post(const std::string& url, std::string body, CompleteHandler onComplete = {},
                   ErrorHandler onError = {}, std::optional<HeaderMap> header = {});
  static void Put(const std::string& url, std::string body, CompleteHandler onComplete = {},
                  ErrorHandler onError = {}, std::optional<HeaderMap> headers = {});
  static void GetTexture(const std::string& url, TextureHandler onComplete,
                         ErrorHandler onError = {}, std::optional<HeaderMap> headers = {});
  static void GetTextureWithCache(const std::string& url, TextureHandler onComplete,
                                  ErrorHandler onError, std::optional<HeaderMap> headers = {});
};
