#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/HttpClient.h"
#include "services/http/Http.h"

namespace services {

// Carries one request from its headers to its handlers. Built by every facade call from the
// facade's defaults as they are at that moment.
class Manager {
 public:
  enum class HttpMethod { Put = 0, Get = 1, Post = 2, Delete = 3, Texture = 4 };
  // Header keys in the order they were added; no key twice (compared without case).
  using HeaderList = std::vector<std::pair<std::string, std::string>>;

  Manager(RequestBehaviour* requestBehaviour, HeaderList headers, int timout,
          std::vector<CompleteHandler> defaultCompletes, std::vector<ErrorHandler> defaultError);

  void Post(const std::string& url, std::string body, CompleteHandler onComplete,
            ErrorHandler onError, std::optional<HeaderMap> headers);
  void Get(const std::string& url, CompleteHandler onComplete, ErrorHandler onError,
           std::optional<HeaderMap> headers);
  void Put(const std::string& url, std::string body, CompleteHandler onComplete,
           ErrorHandler onError, std::optional<HeaderMap> headers);
  void GetTexture(const std::string& url, TextureHandler onComplete, ErrorHandler onError,
                  std::optional<HeaderMap> headers);
  void GetTextureWithCache(const std::string& url, TextureHandler onComplete, ErrorHandler onError,
                           std::optional<HeaderMap> headers);

  // The picture in a PNG or JPEG file, or null when it cannot be read or decoded.
  static platform::SpritePtr ConvertToTexture(const std::filesystem::path& path);
  // Writes the picture as PNG into the image cache; a failure is logged and ignored.
  static void SaveImage(const platform::SpritePtr& image, const std::string& filename);
  // A file name for a cached address that cannot leave the cache folder.
  static std::string CacheFileName(const std::string& url);
  static std::filesystem::path CacheFolder();

  void SendRequest(HttpMethod method, const std::string& url, std::optional<HeaderMap> headers,
                   std::optional<std::string> body, CompleteHandler onComplete,
                   ErrorHandler onError);

  // Adds to a header list; the same key twice throws HttpError.
  static void AddHeader(HeaderList& list, const std::string& key, const std::string& value);

 private:
  struct Exchange {
    HttpMethod method;
    std::vector<CompleteHandler> completes;
    std::vector<ErrorHandler> errors;
  };
  static void CheckResult(Exchange& exchange, platform::http::Response response);

  RequestBehaviour* requestBehaviour;
  HeaderList headers;
  int timout;
  std::vector<CompleteHandler> defaultCompletes;
  std::vector<ErrorHandler> defaultError;
};

}  // namespace services
