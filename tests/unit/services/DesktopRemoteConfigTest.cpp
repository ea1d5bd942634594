/*
 * Drives the desktop remote configuration service through fetch, activation and restart, over a
 * scripted HTTP client and a SQLite store in a fresh folder. A fetch leaves a request in the
 * client, the test's answer reaches the service at the next Poll, and the fetched values show only
 * after Activate. Opening again builds a new store and service over the same file, which tells
 * apart what is kept on disk from what was only in memory. The service is built on the store, so
 * it is released first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/remoteconfig/DesktopRemoteConfig.h"
#include "platform/store/KeyValueStore.h"
#include "unit/TestFolder.h"
#include "unit/services/ScriptedHttp.h"

namespace {

using namespace platform::remoteconfig;
using namespace std::chrono_literals;

constexpr const char* kAddress = "https://config.example/quorvel.json";

struct Shop {
  int price = 0;
};
QW_JSON_RECORD(Shop, price)

class DesktopRemoteConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = FreshTestFolder("qw-remote-config");
    std::filesystem::create_directories(dir);
    Open();
  }
  void TearDown() override {
    service.reset();
    store.reset();
    std::filesystem::remove_all(dir);
  }
  // A new start: the store read again from its file, a service without defaults.
  void Open() {
    service.reset();
    store.reset();
    store = std::make_unique<platform::SqliteKeyValueStore>(dir / "player.db");
    service =
        std::make_unique<DesktopRemoteConfig>(&http, *store, [] { return std::string(kAddress); });
  }
  void Register() {
    service->SetDefaults({{"referral_view", false}, {"hints", std::int64_t{3}}}, [](bool) {});
  }
  bool Activate() {
    bool activated = false;
    // The flag is captured by reference and read right after the call, so this helper relies on
    // Activate calling back before it returns.
    service->Activate([&](bool a) { activated = a; });
    return activated;
  }
  // Fetches, answers with `response` and hands the answer back as the client would.
  void FetchAnswered(ScriptedHttp::Response response) {
    service->Fetch(0s, [] {});
    // Takes the oldest waiting request, so the fetch above must have sent one. The Poll that
    // follows delivers the answer, and the fetch status is settled when this helper returns.
    http.Answer(std::move(response));
    http.Poll();
  }

  std::filesystem::path dir;
  ScriptedHttp http;
  std::unique_ptr<platform::SqliteKeyValueStore> store;
  std::unique_ptr<DesktopRemoteConfig> service;
};

TEST_F(DesktopRemoteConfigTest, FetchedValuesShowOnlyOnceActivatedAndAreReadAtTheNextStart) {
  Register();
  int finished = 0;
  service->Fetch(0s, [&] { ++finished; });
  ASSERT_EQ(http.requests.size(), 1u);
  EXPECT_EQ(http.requests[0].method, "GET");
  EXPECT_EQ(http.requests[0].url, kAddress);
  EXPECT_EQ(service->LastFetchStatus(), FetchStatus::Pending);

  // "hints" comes as the text "5" and must still read as the whole number 5. "shop" is JSON held
  // inside a string, which is parsed a second time below to give the price 30.
  http.AnswerBody(R"({"entries": {"referral_view": true, "hints": "5",
                      "shop": "{\"price\": 30}"}, "state": "UPDATE"})");
  EXPECT_EQ(finished, 0) << "answers arrive inside the client's Poll";
  http.Poll();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(service->LastFetchStatus(), FetchStatus::Success);
  // Fetched but not activated: the defaults still answer, false and 3 rather than true and 5.
  EXPECT_EQ(service->GetValue("referral_view").source, ValueSource::Default);
  EXPECT_FALSE(service->GetValue("referral_view").BooleanValue());
  EXPECT_EQ(service->GetValue("hints").LongValue(), 3);

  EXPECT_TRUE(Activate());
  EXPECT_EQ(service->GetValue("referral_view").source, ValueSource::Remote);
  EXPECT_TRUE(service->GetValue("referral_view").BooleanValue());
  EXPECT_EQ(service->GetValue("hints").LongValue(), 5);
  EXPECT_EQ(platform::json::Parse<Shop>(service->GetValue("shop").StringValue(), "shop").price, 30);
  EXPECT_FALSE(Activate()) << "nothing new was fetched";

  // Register is not called after this, so a Remote source can only come from the file. A key found
  // in neither the stored values nor the defaults is Static and reads as 0.
  Open();
  EXPECT_EQ(service->GetValue("referral_view").source, ValueSource::Remote)
      << "read before any defaults or fetch";
  EXPECT_TRUE(service->GetValue("referral_view").BooleanValue());
  EXPECT_EQ(service->GetValue("hints").LongValue(), 5);
  EXPECT_EQ(service->GetValue("missing").source, ValueSource::Static);
  EXPECT_EQ(service->GetValue("missing").LongValue(), 0);
  EXPECT_FALSE(Activate());
}

TEST_F(DesktopRemoteConfigTest, ARefusedAnswerIsLoggedWithTheAddressAndActivatesNothing) {
  Register();
  // The text "true" is accepted for a boolean key. It is the opposite of the default false, so the
  // loop below can tell a kept remote value from a fall back to the default.
  FetchAnswered({true, 200, R"({"entries": {"referral_view": "true"}})", "", ""});
  ASSERT_TRUE(Activate());
  const std::string stored = store->GetString(DesktopRemoteConfig::kStoreKey);

  struct Case {
    const char* what;
    ScriptedHttp::Response response;
    const char* logged;
  };
  // The two type cases rest on the defaults from Register: "maybe" fails against a boolean default
  // and 2.5 against an integer one. In the oversized case the padding alone fills the limit, so
  // the JSON around it takes the body over.
  const std::vector<Case> cases = {
      {"not JSON", {true, 200, R"({"entries": {"referral_view": fals)", "", ""}, "line 1"},
      {"no entries", {true, 200, R"({"referral_view": false})", "", ""}, "\"entries\" object"},
      {"entries a list", {true, 200, R"({"entries": [false]})", "", ""}, "\"entries\" object"},
      {"a nested value",
       {true, 200, R"({"entries": {"referral_view": {"on": false}}})", "", ""},
       "entries/referral_view: expected a string, a number or a boolean, found object"},
      {"a value of another type",
       {true, 200, R"({"entries": {"referral_view": "maybe"}})", "", ""},
       "entries/referral_view is \"maybe\", expected true or false"},
      {"a fraction for a whole number",
       {true, 200, R"({"entries": {"hints": 2.5}})", "", ""},
       "expected a whole number"},
      {"too large",
       {true, 200,
        R"({"entries": {"referral_view": false, "pad": ")" +
            std::string(ConfigDocument::kMaxBytes, 'x') + "\"}}",
        "", ""},
       "more than the 65536"},
      {"a server error", {false, 503, "", "", ""}, "HTTP status 503"},
      {"no answer", {false, 0, "", "", "Connection refused"}, "Connection refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::testing::internal::CaptureStderr();
    FetchAnswered(c.response);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(service->LastFetchStatus(), FetchStatus::Failure);
    EXPECT_NE(log.find(kAddress), std::string::npos) << log;
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    // A refused answer must not stay behind as something to activate, and the stored text must
    // remain equal to the copy taken before the loop.
    EXPECT_FALSE(Activate());
    EXPECT_TRUE(service->GetValue("referral_view").BooleanValue()) << "the earlier values stay";
    EXPECT_EQ(store->GetString(DesktopRemoteConfig::kStoreKey), stored);
  }
}

TEST_F(DesktopRemoteConfigTest, ADamagedStoredCopyLeavesTheDefaultsInForce) {
  store->SetString(DesktopRemoteConfig::kStoreKey, R"({"entries": {"referral_view": tr)");
  // Written to the file now, because Open drops this store and reads the file again.
  store->Save();
  ::testing::internal::CaptureStderr();
  // Only Open runs under the capture, so the damaged copy has to be noticed while the service is
  // constructed, not at the first lookup.
  Open();
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("the stored \"RemoteConfigActivated\""), std::string::npos) << log;
  // The default is true because a key without any value reads as false, which would hide a default
  // that was not applied.
  service->SetDefaults({{"referral_view", true}}, [](bool) {});
  EXPECT_EQ(service->GetValue("referral_view").source, ValueSource::Default);
  EXPECT_TRUE(service->GetValue("referral_view").BooleanValue());
}

TEST_F(DesktopRemoteConfigTest, WithoutAnAddressTheFetchFailsAtOnceAndSendsNothing) {
  std::optional<std::string> address;
  // The lambda captures the optional by reference, so the assignment further down changes what
  // this same service sees.
  DesktopRemoteConfig offline(&http, *store, [&] { return address; });
  int finished = 0;
  offline.Fetch(0s, [&] { ++finished; });
  // The callback has run inside Fetch, with no Poll needed, since there is no request to wait for.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(offline.LastFetchStatus(), FetchStatus::Failure);
  EXPECT_TRUE(http.requests.empty());

  // The address is asked for at each fetch, so one that appears later is used.
  address = kAddress;
  offline.Fetch(0s, [&] { ++finished; });
  EXPECT_EQ(http.requests.size(), 1u);
}

}  // namespace
