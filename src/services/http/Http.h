#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace platform {
class IImageDecoder;
class IImageEncoder;
class Resources;
class Scene;
namespace di {
class Container;
}
namespace http {
class IHttpClient;
}
}  // namespace platform

namespace services {

class RequestBehaviour;

struct Header {
  std::string Key;
  std::string Value;
};

// What a finished request received.
struct DownloadHandler {
  std::string data;  // the body's bytes
  long responseCode = 0;
  // The decoded picture of an image request.
  platform::SpritePtr texture;
  const std::string& text() const { return data; }
};

using HeaderMap = std::map<std::string, std::string>;
using CompleteHandler = std::function<void(const DownloadHandler&)>;
using ErrorHandler = std::function<void(const std::string& error, int responseCode)>;
using TextureHandler = std::function<void(platform::SpritePtr image)>;

// A request that cannot be built (the same header twice) or an image cache call without an
// error handler; nothing is sent.
class HttpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the facade works with, handed over once when the project is built.
struct HttpServices {
  platform::http::IHttpClient* client = nullptr;  // none: every request fails as offline
  platform::Scene* persistentScene = nullptr;     // holds the "Http" node
  platform::di::Container* container = nullptr;
  platform::Resources* resources = nullptr;  // the "HttpConfig" asset
  platform::IImageDecoder* decoder = nullptr;
  platform::IImageEncoder* encoder = nullptr;
  std::filesystem::path dataFolder;
};

// Process-wide request settings and the calls the game makes to its backend. Every request
// carries the default headers; its handlers run on the main thread.
class Http {
 public:
  // Starts the facade: empty header and handler lists, the "Http" node in the persistent scene,
  // then the "HttpConfig" asset.
  static void Install(const HttpServices& services);
  static const HttpServices& Services();

  static void AddDefaultHeader(std::string key, std::string value);
  static const std::vector<Header>& Headers();
  static void ClearDefaultHeaders();

  // Default handlers run before a request's own. The returned number removes the handler;
  // requests built before the removal keep it.
  static int AddDefaultComplete(CompleteHandler onComplete);
  static void RemoveDefaultComplete(int handler);
  static int AddDefaultError(ErrorHandler onError);
  static void RemoveDefaultError(int handler);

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

  // Back to the state before Install: the node forgotten, no handlers, no headers (tests).
  static void Reset();

 private:
  friend class RequestBehaviour;
  static void Detach(RequestBehaviour& behaviour);
};

}  // namespace services
