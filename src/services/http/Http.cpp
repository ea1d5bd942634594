/*
 * Keeps the process-wide request defaults and starts requests with them. Install must come first:
 * it stores the services, puts a RequestBehaviour on a node of the persistent scene and loads the
 * config. Each request function then builds a fresh Manager from the shared state and hands the
 * call over to it. Detach and Reset take the installation down again, after which a request throws
 * until the next Install.
 */
#include "services/http/Http.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "services/http/HttpConfig.h"
#include "services/http/Manager.h"
#include "services/http/RequestBehaviour.h"

namespace services {

namespace {

// Handlers in the order they were added, each under an id, since std::function-like callables
// cannot be compared for removal.
template <class F>
struct Handlers {
  std::vector<std::pair<int, F>> list;
  int next = 1;

  // Ids count up from 1 and are not reused after a removal: add, remove and add again gives 1,
  // then 2.
  int Add(F f) {
    list.emplace_back(next, std::move(f));
    return next++;
  }
  // An unknown id removes nothing.
  void Remove(int id) {
    std::erase_if(list, [id](const auto& e) { return e.first == id; });
  }
  // A request gets its own copy, so adding or removing a default handler later does not touch
  // requests already built.
  std::vector<F> Copy() const {
    std::vector<F> out;
    for (const auto& e : list) out.push_back(e.second);
    return out;
  }
};

struct State {
  std::vector<Header> headers;
  Handlers<CompleteHandler> defaultComplete;
  Handlers<ErrorHandler> defaultError;
  RequestBehaviour* requestBehaviour = nullptr;
  HttpConfig config;
  HttpServices services;
};

// Created on first use, which makes it available to callers that run during static initialization.
State& state() {
  static State s;
  return s;
}

// Every facade call starts here: the defaults as they are now, with the asset's headers.
Manager Build() {
  State& s = state();
  if (!s.requestBehaviour) throw std::logic_error("Http is used before it is installed");
  Manager::HeaderList headers;
  // Headers set in code are added first, those of the config after them.
  for (const auto& h : s.headers) Manager::AddHeader(headers, h.Key, h.Value);
  for (const auto& h : s.config.Headers) Manager::AddHeader(headers, h.Key, h.Value);
  return Manager(s.requestBehaviour, std::move(headers), s.config.Timout, s.defaultComplete.Copy(),
                 s.defaultError.Copy());
}

}  // namespace

void Http::Install(const HttpServices& services) {
  State& s = state();
  // A start of the facade begins with empty lists: a second game in the same process (tests)
  // must not carry the first one's headers, which would then be given twice.
  s.headers.clear();
  // Only the lists are cleared. The id counters run on, so an id from before this start cannot
  // remove a handler added after it.
  s.defaultComplete.list.clear();
  s.defaultError.list.clear();
  // Installed again (a new engine, new settings): one "Http" node per scene, polling only the
  // client it was given last.
  if (s.requestBehaviour) {
    // The old client is let go before anything else changes. If the scene is a different one, the
    // old node is forgotten and a new one is made below.
    s.requestBehaviour->SetClient(nullptr);
    if (s.services.persistentScene != services.persistentScene) s.requestBehaviour = nullptr;
  }
  s.services = services;
  if (s.requestBehaviour) {
    s.requestBehaviour->SetClient(services.client);
  } else if (services.persistentScene && services.container) {
    auto& node = platform::InstantiateRoot(
        [](platform::GameObject& root) { root.AddComponent<RequestBehaviour>(); }, "Http",
        *services.persistentScene, *services.container);
    s.requestBehaviour = node.GetComponent<RequestBehaviour>();
    s.requestBehaviour->SetClient(services.client);
  }
  // Loaded anew at each install; without resources the config falls back to its defaults.
  s.config = services.resources ? HttpConfig::Load(*services.resources) : HttpConfig{};
}

const HttpServices& Http::Services() {
  return state().services;
}

// Ignores a behaviour that is no longer the current one, so an old node that goes away late cannot
// unhook its successor. Headers, handlers and config stay as they are.
void Http::Detach(RequestBehaviour& behaviour) {
  State& s = state();
  if (s.requestBehaviour != &behaviour) return;
  s.requestBehaviour = nullptr;
  s.services = {};
}

// Unlike Install, this replaces the handler lists as a whole, so their ids start at 1 again.
void Http::Reset() {
  State& s = state();
  s.headers.clear();
  s.defaultComplete = {};
  s.defaultError = {};
  s.config = {};
  s.services = {};
  s.requestBehaviour = nullptr;
}

// Does not look for an existing key: adding the same one twice stores two entries, and Build
// passes both on in order.
void Http::AddDefaultHeader(std::string key, std::string value) {
  state().headers.push_back({std::move(key), std::move(value)});
}

const std::vector<Header>& Http::Headers() {
  return state().headers;
}

void Http::ClearDefaultHeaders() {
  state().headers.clear();
}

// Keep the returned id, as it is the only way to remove this one handler. It is called for
// requests started from now on.
int Http::AddDefaultComplete(CompleteHandler onComplete) {
  return state().defaultComplete.Add(std::move(onComplete));
}

void Http::RemoveDefaultComplete(int handler) {
  state().defaultComplete.Remove(handler);
}

int Http::AddDefaultError(ErrorHandler onError) {
  return state().defaultError.Add(std::move(onError));
}

void Http::RemoveDefaultError(int handler) {
  state().defaultError.Remove(handler);
}

// The handlers given here belong to this request alone and go along with the default ones. The
// same holds for the optional headers, and for the other request functions below.
void Http::Get(const std::string& url, CompleteHandler onComplete, ErrorHandler onError,
               std::optional<HeaderMap> headers) {
  Build().Get(url, std::move(onComplete), std::move(onError), std::move(headers));
}

void Http::Post(const std::string& url, std::string body, CompleteHandler onComplete,
                ErrorHandler onError, std::optional<HeaderMap> header) {
  Build().Post(url, std::move(body), std::move(onComplete), std::move(onError), std::move(header));
}

void Http::Put(const std::string& url, std::string body, CompleteHandler onComplete,
               ErrorHandler onError, std::optional<HeaderMap> headers) {
  Build().Put(url, std::move(body), std::move(onComplete), std::move(onError), std::move(headers));
}

void Http::GetTexture(const std::string& url, TextureHandler onComplete, ErrorHandler onError,
                      std::optional<HeaderMap> headers) {
  Build().GetTexture(url, std::move(onComplete), std::move(onError), std::move(headers));
}

void Http::GetTextureWithCache(const std::string& url, TextureHandler onComplete,
                               ErrorHandler onError, std::optional<HeaderMap> headers) {
  Build().GetTextureWithCache(url, std::move(onComplete), std::move(onError), std::move(headers));
}

}  // namespace services
