// The configuration document a server answers with, through the desktop service: refused as a
// whole (nothing activated, the message names the address) or activated entry by entry, and
// kept in the store in a form the next start reads as the same values.
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "MemoryStore.h"
#include "platform/http/HttpClient.h"
#include "platform/json/Json.h"
#include "platform/remoteconfig/ConfigDocument.h"
#include "platform/remoteconfig/DesktopRemoteConfig.h"
#include "platform/store/KeyValueStore.h"

namespace {

using namespace platform::remoteconfig;

// Serves both as the source name for the direct parse and as the address the service is told to
// fetch.
constexpr const char* kAddress = "https://config.example/fuzz.json";

// Answers every request with the fuzzer's bytes at the next Poll().
class OneAnswer : public platform::http::IHttpClient {
 public:
  explicit OneAnswer(std::string body) : body_(std::move(body)) {}
  void Send(platform::http::Request, std::function<void(platform::http::Response)> done) override {
    done_.push_back(std::move(done));
  }
  void Poll() override {
    // The callbacks are moved out before any of them runs, so one that calls Send again queues for
    // the next Poll instead of growing the vector being looped over.
    auto waiting = std::move(done_);
    done_.clear();
    for (auto& done : waiting) done({true, 200, body_, "application/json", ""});
  }
  int Pending() const override { return static_cast<int>(done_.size()); }

 private:
  std::string body_;
  std::vector<std::function<void(platform::http::Response)>> done_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string body(fuzz::Text(data, size));
  // The verdict of parsing the bytes directly, kept to compare with what the service makes of the
  // same bytes further down.
  bool parsed = false;
  ConfigDocument document;
  try {
    document = ConfigDocument::Parse(body, kAddress);
    parsed = true;
  } catch (const platform::json::JsonError& error) {
    QW_FUZZ_CHECK(fuzz::NamesSource(error, kAddress));
  }
  if (parsed) {
    QW_FUZZ_CHECK(document.entries.size() <= ConfigDocument::kMaxEntries);
    for (const auto& [key, text] : document.entries)
      QW_FUZZ_CHECK(!key.empty() && key.size() <= ConfigDocument::kMaxKeyBytes);
    QW_FUZZ_CHECK(ConfigDocument::Parse(document.Write(), "written").entries == document.entries);
  }

  fuzz::MemoryStore store;
  OneAnswer http(body);
  DesktopRemoteConfig service(&http, store, [] { return std::string(kAddress); });
  // One default for each kind of value: boolean, integer, floating point and text. The keys of the
  // first three are looked up again below, where an accepted document must give them text that
  // parses as that type.
  const Defaults defaults = {
      {"referral_view", false}, {"hints", std::int64_t{3}}, {"ratio", 0.5}, {"title", ""}};
  service.SetDefaults(defaults, [](bool) {});
  service.Fetch(std::chrono::seconds(0), [] {});
  // OneAnswer replies to nothing until it is polled, so this has to stand between Fetch and
  // Activate.
  http.Poll();
  bool activated = false;
  // The flag is read straight after the call, so the callback has to have run by the time Activate
  // returns.
  service.Activate([&](bool a) { activated = a; });
  QW_FUZZ_CHECK(activated == (service.LastFetchStatus() == FetchStatus::Success));
  if (!activated) {
    QW_FUZZ_CHECK(store.GetString(DesktopRemoteConfig::kStoreKey).empty());
    for (const auto& [key, value] : defaults)
      QW_FUZZ_CHECK(service.GetValue(key).source == ValueSource::Default);
    return 0;
  }

  // Activation implies that the direct parse accepted the bytes too, so document is filled in from
  // here on.
  QW_FUZZ_CHECK(parsed);
  // An accepted value of a typed key reads as that type.
  if (const auto it = document.entries.find("referral_view"); it != document.entries.end())
    QW_FUZZ_CHECK(ParseBool(it->second).has_value());
  if (const auto it = document.entries.find("hints"); it != document.entries.end())
    QW_FUZZ_CHECK(ParseLong(it->second).has_value());
  if (const auto it = document.entries.find("ratio"); it != document.entries.end())
    QW_FUZZ_CHECK(ParseDouble(it->second).has_value());

  // Has no HTTP client, no address function and no defaults, so the values it gives can come only
  // from what the first service left in the shared store.
  DesktopRemoteConfig nextStart(nullptr, store, {});
  for (const auto& [key, text] : document.entries) {
    const ConfigValue now = service.GetValue(key);
    QW_FUZZ_CHECK(now.source == ValueSource::Remote && now.text == text);
    const ConfigValue later = nextStart.GetValue(key);
    QW_FUZZ_CHECK(later.source == ValueSource::Remote && later.text == text);
  }
  return 0;
}
