/*
 * Answers each key from the first layer that has it: the activated document, then the registered
 * defaults, then an empty value. A fetched document goes through Received, which parses it and
 * checks it against the defaults, and waits in fetched_ until Activate moves it to active_ and
 * stores it, where the constructor finds it at the next start. SetDefaults has to run before an
 * answer arrives, because a key without a default is accepted with any text.
 */
#include "platform/remoteconfig/DesktopRemoteConfig.h"

#include <charconv>
#include <utility>

#include "platform/http/HttpClient.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/text/FloatChars.h"

namespace platform::remoteconfig {
namespace {

std::string DefaultText(const DefaultValue& value) {
  struct {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(double number) const {
      char buffer[32];
      // The string is built from the range that ends at result.ptr, so the buffer needs no
      // terminating zero.
      const auto result = ToChars(buffer, buffer + sizeof buffer, number);
      return std::string(buffer, result.ptr);
    }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
  } visitor;
  return std::visit(visitor, value);
}

// A fetched value must read as the type of the default under the same key, or readers would
// quietly get the empty value instead of either.
const char* TypeProblem(const DefaultValue& def, const std::string& text) {
  // The cases are positions in DefaultValue, so reordering that variant means changing them too.
  // With a whole-number default, a fetched "2.5" gives "a whole number"; a text default (index 0)
  // accepts anything.
  switch (def.index()) {
    case 1:
      return ParseDouble(text) ? nullptr : "a number";
    case 2:
      return ParseLong(text) ? nullptr : "a whole number";
    case 3:
      return ParseBool(text) ? nullptr : "true or false";
    default:
      return nullptr;
  }
}

}  // namespace

DesktopRemoteConfig::DesktopRemoteConfig(http::IHttpClient* http, IKeyValueStore& store,
                                         AddressProvider address)
    : http_(http),
      store_(store),
      address_(std::move(address)),
      self_(std::make_shared<DesktopRemoteConfig*>(this)) {
  const std::string stored = store_.GetString(kStoreKey);
  if (stored.empty()) return;
  try {
    // Written back with every value quoted, an accepted document may have grown a little.
    active_ = ConfigDocument::Parse(stored, std::string("the stored \"") + kStoreKey + "\"",
                                    2 * ConfigDocument::kMaxBytes);
  } catch (const json::JsonError& error) {
    // Only switches: the defaults serve until the next activation writes a good copy.
    log::Error("remote configuration: ", error.what(), "; the defaults are used");
  }
}

DesktopRemoteConfig::~DesktopRemoteConfig() = default;

void DesktopRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> done) {
  // Everything it needs was handed to the constructor; an absent network is a failed fetch.
  done(DependencyStatus::Available);
}

void DesktopRemoteConfig::SetDefaults(Defaults defaults, std::function<void(bool)> done) {
  defaults_ = std::move(defaults);
  done(true);
}

void DesktopRemoteConfig::Fetch(std::chrono::seconds cacheExpiration, std::function<void()> done) {
  const auto now = std::chrono::steady_clock::now();
  // An expiration of zero or less goes past the cache. With 3600 seconds and a success 600 seconds
  // ago, `done` runs at once and nothing is sent. Stored values don't count as a success, so the
  // first fetch of a run isn't answered from here.
  if (cacheExpiration.count() > 0 && lastSuccess_ && now - *lastSuccess_ < cacheExpiration) {
    status_ = FetchStatus::Success;
    done();
    return;
  }
  std::optional<std::string> address = address_ ? address_() : std::nullopt;
  if (!http_ || !address || address->empty()) {
    status_ = FetchStatus::Failure;
    log::Debug("remote configuration: no address configured, working offline");
    done();
    return;
  }
  // Set before Send, so that an answer given inside Send would not have its status overwritten.
  status_ = FetchStatus::Pending;
  http::Request request;
  request.url = *address;
  http_->Send(
      std::move(request), [weak = std::weak_ptr<DesktopRemoteConfig*>(self_), address = *address,
                           done = std::move(done)](http::Response response) {
        const auto alive = weak.lock();
        // `done` is dropped uncalled here, since what it would report on is gone.
        if (!alive) return;
        DesktopRemoteConfig& self = **alive;
        if (!response.ok) {
          self.Failed("no configuration from " + address + ": " +
                      (response.error.empty() ? "HTTP status " + std::to_string(response.status)
                                              : response.error));
        } else {
          self.Received(address, response.body);
        }
        // Runs last, when the status is settled and nothing more of this object is used.
        done();
      });
}

void DesktopRemoteConfig::Received(const std::string& address, const std::string& body) {
  // Parsed into a local, so a refused document leaves an earlier one in fetched_ untouched.
  ConfigDocument document;
  try {
    document = ConfigDocument::Parse(body, address);
  } catch (const json::JsonError& error) {
    Failed(std::string("refused the configuration from ") + error.what());
    return;
  }
  for (const auto& [key, text] : document.entries) {
    const auto def = defaults_.find(key);
    if (def == defaults_.end()) continue;
    // One bad entry refuses the whole document; a set is never taken in part.
    if (const char* expected = TypeProblem(def->second, text)) {
      Failed("refused the configuration from " + address + ": entries/" + key + " is \"" + text +
             "\", expected " + expected);
      return;
    }
  }
  fetched_ = std::move(document);
  lastSuccess_ = std::chrono::steady_clock::now();
  status_ = FetchStatus::Success;
}

// Keeps fetched_, active_ and lastSuccess_, so an earlier fetch can still be activated after a
// failed one.
void DesktopRemoteConfig::Failed(const std::string& why) {
  status_ = FetchStatus::Failure;
  log::Warning("remote configuration: ", why);
}

void DesktopRemoteConfig::Activate(std::function<void(bool)> done) {
  if (!fetched_) {
    done(false);
    return;
  }
  // The set is replaced, not merged: a key the new document lacks falls back to its default.
  active_ = std::move(*fetched_);
  // A moved-from optional still holds a value; without the reset the next Activate would report
  // true again.
  fetched_.reset();
  // One value holds the whole set, so a crash keeps either the old set or the new one.
  store_.SetString(kStoreKey, active_.Write());
  store_.Save();
  done(true);
}

ConfigValue DesktopRemoteConfig::GetValue(std::string_view key) const {
  // Presence decides, not content: an active entry with empty text still hides the default.
  if (const auto it = active_.entries.find(key); it != active_.entries.end())
    return {it->second, ValueSource::Remote};
  if (const auto it = defaults_.find(key); it != defaults_.end())
    return {DefaultText(it->second), ValueSource::Default};
  return {};
}

}  // namespace platform::remoteconfig
