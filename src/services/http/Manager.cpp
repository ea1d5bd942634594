/*
 * Turns a facade call into one HTTP request and brings the answer back to its handlers. The
 * request calls prepare headers, body and handlers and end in SendRequest, unless a cached image
 * already answers. SendRequest merges in the default headers, puts the default handlers in front
 * of the request's own and passes the request to the RequestBehaviour. When the answer comes,
 * CheckResult decodes an image if one was asked for and runs either the success list or the error
 * list.
 */
#include "services/http/Manager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>

#include "platform/crypto/Sha1.h"
#include "platform/log/Log.h"
#include "platform/resources/ImageEncoder.h"
#include "platform/resources/Resources.h"
#include "platform/store/Files.h"
#include "platform/text/Ascii.h"
#include "services/http/RequestBehaviour.h"

namespace services {

namespace {

// An image request is a plain GET on the wire; Texture matters later, when CheckResult decodes the
// body. The throw after the switch is reached only by a value outside the enum.
const char* MethodName(Manager::HttpMethod method) {
  switch (method) {
    case Manager::HttpMethod::Put:
      return "PUT";
    case Manager::HttpMethod::Get:
    case Manager::HttpMethod::Texture:
      return "GET";
    case Manager::HttpMethod::Post:
      return "POST";
    case Manager::HttpMethod::Delete:
      return "DELETE";
  }
  throw HttpError("unknown request method " + std::to_string(static_cast<int>(method)));
}

// Throws when there is no decoder, and lets the decoder's own exceptions through. Both callers
// catch them: CheckResult turns them into a request error, ConvertToTexture into null.
platform::SpritePtr Decode(const std::string& bytes, const std::string& name) {
  auto* decoder = Http::Services().decoder;
  if (!decoder) throw std::runtime_error("no image decoder");
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = name;
  sprite->bitmap = std::make_shared<platform::Bitmap>(decoder->Decode(bytes, name));
  return sprite;
}

}  // namespace

Manager::Manager(RequestBehaviour* requestBehaviour, HeaderList headers, int timout,
                 std::vector<CompleteHandler> defaultCompletes,
                 std::vector<ErrorHandler> defaultError)
    : requestBehaviour(requestBehaviour),
      headers(std::move(headers)),
      timout(timout),
      defaultCompletes(std::move(defaultCompletes)),
      defaultError(std::move(defaultError)) {}

// HeaderMap compares keys with case, so it can hold both "Accept" and "accept"; this scan catches
// such a pair, and also a clash between a request's headers and the defaults.
void Manager::AddHeader(HeaderList& list, const std::string& key, const std::string& value) {
  for (const auto& [k, v] : list)
    if (platform::ascii::SameIgnoringCase(k, key))
      throw HttpError("the request header \"" + key + "\" is given twice");
  list.emplace_back(key, value);
}

void Manager::Post(const std::string& url, std::string body, CompleteHandler onComplete,
                   ErrorHandler onError, std::optional<HeaderMap> headers) {
  if (!headers) headers.emplace();
  // The JSON headers cannot be overridden: a caller who passes either key, in any case, gets an
  // HttpError. A default header with one of these keys makes SendRequest throw in the same way.
  for (const char* key : {"Content-Type", "accept"}) {
    for (const auto& [k, v] : *headers)
      if (platform::ascii::SameIgnoringCase(k, key))
        throw HttpError(std::string("the request header \"") + key + "\" is given twice");
    headers->emplace(key, "application/json");
  }
  SendRequest(HttpMethod::Post, url, std::move(headers), std::move(body), std::move(onComplete),
              std::move(onError));
}

void Manager::Get(const std::string& url, CompleteHandler onComplete, ErrorHandler onError,
                  std::optional<HeaderMap> headers) {
  SendRequest(HttpMethod::Get, url, std::move(headers), std::nullopt, std::move(onComplete),
              std::move(onError));
}

void Manager::Put(const std::string& url, std::string body, CompleteHandler onComplete,
                  ErrorHandler onError, std::optional<HeaderMap> headers) {
  SendRequest(HttpMethod::Put, url, std::move(headers), std::move(body), std::move(onComplete),
              std::move(onError));
}

void Manager::GetTexture(const std::string& url, TextureHandler onComplete, ErrorHandler onError,
                         std::optional<HeaderMap> headers) {
  CompleteHandler take;
  if (onComplete)
    take = [onComplete = std::move(onComplete)](const DownloadHandler& d) {
      onComplete(d.texture);
    };
  SendRequest(HttpMethod::Texture, url, std::move(headers), std::nullopt, std::move(take),
              std::move(onError));
}

// A hit calls onComplete before this returns and sends no request, so the default handlers do not
// run. A miss passes on a wrapper that is never empty, so the image is saved even when the caller
// gave no handler.
void Manager::GetTextureWithCache(const std::string& url, TextureHandler onComplete,
                                  ErrorHandler onError, std::optional<HeaderMap> headers) {
  if (!onError) throw std::invalid_argument("GetTextureWithCache needs an error handler");
  const std::string name = CacheFileName(url);
  const auto path = CacheFolder() / name;
  // A cached file that no longer decodes is fetched again rather than shown as nothing.
  if (platform::FileExists(path))
    if (auto image = ConvertToTexture(path)) {
      if (onComplete) onComplete(image);
      return;
    }
  GetTexture(
      url,
      [onComplete = std::move(onComplete), name](platform::SpritePtr image) {
        // The handler comes first: if it throws, SaveImage is skipped and CheckResult logs the
        // exception. A failed save is only logged and does not reach the handlers.
        if (onComplete) onComplete(image);
        SaveImage(image, name);
      },
      std::move(onError), std::move(headers));
}

std::filesystem::path Manager::CacheFolder() {
  // Never the data folder itself: a name from outside must not land beside the player's files.
  return Http::Services().dataFolder / "image-cache";
}

// Only the last path segment before "?" or "#" counts, and characters other than letters, digits,
// ".", "_" and "-" are dropped: "a/pic%20one.png?v=2" gives "pic20one.png".
std::string Manager::CacheFileName(const std::string& url) {
  std::string address = url.substr(0, url.find_first_of("?#"));
  const auto slash = address.rfind('/');
  const std::string segment = slash == std::string::npos ? address : address.substr(slash + 1);
  std::string name;
  for (char c : segment)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-') name += c;
  // A name that is empty, "." or "..", or longer than 128 characters is replaced by the SHA-1 of
  // the whole address, query included, as hex.
  if (!name.empty() && name != "." && name != ".." && name.size() <= 128) return name;
  // The picture's own extension when it has a plain one, so the file still says what it is.
  std::string extension = ".png";
  const auto dot = name.rfind('.');
  // The size includes the dot, so one to four letters or digits pass: ".jpeg" has size 5 and is
  // kept, while a bare "." has size 1 and gives ".png".
  if (dot != std::string::npos && name.size() - dot >= 2 && name.size() - dot <= 5 &&
      std::all_of(name.begin() + static_cast<long>(dot) + 1, name.end(),
                  [](unsigned char c) { return std::isalnum(c); }))
    extension = name.substr(dot);
  return platform::ToHex(platform::Sha1(url)) + extension;
}

platform::SpritePtr Manager::ConvertToTexture(const std::filesystem::path& path) {
  try {
    return Decode(platform::ReadFile(path), path.string());
  } catch (const std::exception& e) {
    platform::log::Warning("cached image unreadable: ", e.what());
    return nullptr;
  }
}

void Manager::SaveImage(const platform::SpritePtr& image, const std::string& filename) {
  try {
    auto* encoder = Http::Services().encoder;
    if (!encoder) throw std::runtime_error("no PNG encoder");
    if (!image || !image->bitmap) throw std::runtime_error("no image");
    platform::WriteFileAtomically(CacheFolder() / filename, encoder->EncodePng(*image->bitmap));
  } catch (const std::exception& e) {
    platform::log::Warning("image not cached as ", filename, ": ", e.what());
  }
}

void Manager::SendRequest(HttpMethod method, const std::string& url, std::optional<HeaderMap> extra,
                          std::optional<std::string> body, CompleteHandler onComplete,
                          ErrorHandler onError) {
  platform::http::Request request;
  request.method = MethodName(method);
  request.url = url;
  request.timeoutSeconds = timout;
  request.headers = headers;
  if (extra)
    for (const auto& [key, value] : *extra) AddHeader(request.headers, key, value);
  request.body = std::move(body);

  // Shared ownership keeps the handler lists alive until the answer comes, independent of this
  // Manager. Copying the defaults first and pushing the request's own after them sets the order in
  // which CheckResult runs them.
  auto exchange = std::make_shared<Exchange>(Exchange{method, defaultCompletes, defaultError});
  if (onComplete) exchange->completes.push_back(std::move(onComplete));
  if (onError) exchange->errors.push_back(std::move(onError));
  if (!requestBehaviour) throw std::logic_error("Http is used before it is installed");
  requestBehaviour->Send(std::move(request), [exchange](platform::http::Response response) {
    CheckResult(*exchange, std::move(response));
  });
}

void Manager::CheckResult(Exchange& exchange, platform::http::Response response) {
  DownloadHandler download{std::move(response.body), response.status, nullptr};
  if (response.ok && exchange.method == HttpMethod::Texture) {
    try {
      download.texture = Decode(download.data, "downloaded image");
    } catch (const std::exception& e) {
      // A body that does not decode turns a successful answer into a failed one, so error handlers
      // may get a status such as 200.
      response.ok = false;
      response.error = e.what();
    }
  }
  const auto status = static_cast<int>(response.status);
  if (!response.ok) {
    for (auto& onError : exchange.errors) {
      try {
        onError(response.error, status);
      } catch (const std::exception& e) {
        platform::log::Error("request error handler failed: ", e.what());
        return;
      }
    }
    return;
  }
  for (auto& onComplete : exchange.completes) {
    try {
      onComplete(download);
    } catch (const std::exception& e) {
      // The rest of this request's handlers are skipped, as the failed one may be needed by them.
      platform::log::Error("request success handler failed: ", e.what());
      return;
    }
  }
}

}  // namespace services
