/*
 * Runs the start sequence of the remote configuration inside an engine. The first frame checks the
 * dependencies, registers the asset's defaults and asks for a fetch; the answer is activated when
 * the HTTP client's Poll hands it back. The tests follow this through the source of a value:
 * Static before anything is registered, Default after the asset is read, Remote once fetched
 * values are active. Lookups go through the one service installed globally, so it is installed
 * before the engine is built and removed only after the engine is gone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/EventsInstaller.h"
#include "events/ServiceEvents.h"
#include "platform/app/DesktopApplication.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/remoteconfig/DesktopRemoteConfig.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/Files.h"
#include "platform/store/KeyValueStore.h"
#include "services/ServicesInstaller.h"
#include "services/remoteconfig/Initializer.h"
#include "services/remoteconfig/Keys.h"
#include "services/remoteconfig/ValueGetter.h"
#include "unit/TestFolder.h"
#include "unit/services/ScriptedHttp.h"

namespace {

using namespace platform::remoteconfig;
using RemoteConfig::ValueGetter;

// "referral_view" defaults to true here, so a registered default differs from the empty value.
constexpr const char* kAsset = R"({"defaultValues": [
  {"key": "referral_view", "defaultValue": "TRUE", "type": 3},
  {"key": "hints", "defaultValue": "12", "type": 2},
  {"key": "title", "defaultValue": "سلام", "type": 0}]})";

// Answers the dependency check as told and leaves the rest to the desktop service.
class CheckedService : public IRemoteConfigService {
 public:
  // The inner service is held by reference and must outlive this wrapper.
  CheckedService(IRemoteConfigService& inner, DependencyStatus answer)
      : inner_(inner), answer_(answer) {}
  void CheckDependencies(std::function<void(DependencyStatus)> done) override { done(answer_); }
  void SetDefaults(Defaults d, std::function<void(bool)> done) override {
    inner_.SetDefaults(std::move(d), std::move(done));
  }
  void Fetch(std::chrono::seconds e, std::function<void()> done) override {
    inner_.Fetch(e, std::move(done));
  }
  FetchStatus LastFetchStatus() const override { return inner_.LastFetchStatus(); }
  void Activate(std::function<void(bool)> done) override { inner_.Activate(std::move(done)); }
  ConfigValue GetValue(std::string_view key) const override { return inner_.GetValue(key); }

 private:
  IRemoteConfigService& inner_;
  DependencyStatus answer_;
};

// The project scope of the game reduced to the bus and the remote configuration, over a
// resources folder holding only the defaults asset.
class RemoteConfigStart : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Time::Reset();
    dir = FreshTestFolder("qw-remote-start");
    std::filesystem::create_directories(dir / "resources");
    WriteAsset(kAsset);
    app = std::make_unique<platform::DesktopApplication>(dir / "data");
    store = std::make_unique<platform::SqliteKeyValueStore>(dir / "player.db");
    // The address is read through the fixture when the service asks for it, so a test can still
    // change or clear it after SetUp.
    desktop = std::make_unique<DesktopRemoteConfig>(&http, *store, [this] { return address; });
    Service::Install(desktop.get());
  }
  void TearDown() override {
    // The engine goes first, as its project scope works with the installed service. The service is
    // then uninstalled before it is destroyed, and destroyed before the store it was built on. The
    // application outlives the engine that was given its pointer.
    engine.reset();
    Service::Install(nullptr);
    desktop.reset();
    store.reset();
    app.reset();
    std::filesystem::remove_all(dir);
  }
  void WriteAsset(const std::string& text) {
    platform::WriteFileAtomically(dir / "resources" / "RemoteConfigDefaultValues.json", text);
  }
  // Builds the project scope; the sequence begins with the first frame.
  void Build(const std::filesystem::path& resources = {}) {
    // Destroying the old engine leaves `initializer` pointing at a dead object until it is set
    // again at the end. An empty path stands for the fixture's own resources folder.
    engine.reset();
    engine = std::make_unique<platform::Engine>(platform::EngineServices{app.get()},
                                                resources.empty() ? dir / "resources" : resources);
    engine->InstallProject([this](platform::di::Container& c) {
      events::EventsInstaller::BindProject(c);
      // Subscribed before the first frame, so the sequence cannot announce its check unheard. The
      // counter is not reset here; a test that builds more than once has to do it.
      c.Resolve<platform::SignalBus>().Subscribe<GameEvents::OnServicesDependencyCheckComplete>(
          this, [this] { ++checks; });
      services::ServicesInstaller::BindRemoteConfig(c);
    });
    // Owned by the project scope, so the pointer is good only until the engine is reset or built
    // again.
    initializer = &engine->project().Resolve<RemoteConfig::Initializer>();
  }
  void Frame() { engine->Frame(1.0f / 60.0f); }
  ValueSource Source(const char* key) { return Service::Get()->GetValue(key).source; }

  std::filesystem::path dir;
  std::optional<std::string> address = "https://config.example/remote.json";
  ScriptedHttp http;
  std::unique_ptr<platform::DesktopApplication> app;
  std::unique_ptr<platform::SqliteKeyValueStore> store;
  std::unique_ptr<DesktopRemoteConfig> desktop;
  std::unique_ptr<platform::Engine> engine;
  RemoteConfig::Initializer* initializer = nullptr;
  int checks = 0;
};

TEST_F(RemoteConfigStart, FirstStartWithoutNetworkReadsEmptyThenTheAssetDefaults) {
  // With no address the fetch fails at once and sends nothing, which stands in for a start without
  // network.
  address.reset();
  Build();
  // The asset says TRUE, yet no frame has run, so the lookup gives the empty value.
  EXPECT_FALSE(ValueGetter::GetBool("referral_view")) << "nothing registered yet";
  EXPECT_EQ(ValueGetter::GetLong("hints"), 0);
  EXPECT_EQ(ValueGetter::GetString("title"), "");

  Frame();
  EXPECT_EQ(initializer->dependencyStatus, DependencyStatus::Available);
  EXPECT_EQ(checks, 1);
  // Initialized despite the failed fetch: it means that the defaults are registered and a fetch
  // was asked for, not that values arrived.
  EXPECT_TRUE(initializer->IsInitialized());
  EXPECT_TRUE(http.requests.empty());
  EXPECT_EQ(Service::Get()->LastFetchStatus(), FetchStatus::Failure);
  EXPECT_TRUE(ValueGetter::GetBool("referral_view"));
  EXPECT_EQ(ValueGetter::GetLong("hints"), 12);
  // The same default, registered as a Long, also reads as a floating-point number.
  EXPECT_EQ(ValueGetter::GetDouble("hints"), 12.0);
  EXPECT_EQ(ValueGetter::GetString("title"), "سلام");
  EXPECT_FALSE(ValueGetter::GetBool("unknown"));
  EXPECT_EQ(ValueGetter::GetString("unknown"), "");
}

TEST_F(RemoteConfigStart, DefaultsAreRegisteredBeforeTheFetchAndItsValuesActivateOnArrival) {
  std::vector<ValueSource> atSend;
  // Runs inside Send, so it samples the source at the very moment of the fetch. Finding Default
  // there proves that registration came first; a check after the frame could not show the order.
  http.onSend = [&](const platform::http::Request&) { atSend.push_back(Source("referral_view")); };
  Build();
  Frame();
  ASSERT_EQ(http.requests.size(), 1u);
  EXPECT_EQ(http.requests[0].url, *address);
  EXPECT_EQ(atSend, std::vector{ValueSource::Default});
  EXPECT_TRUE(initializer->IsInitialized()) << "set once the fetch is asked for";

  // Both forms are accepted, the text "false" and the bare number 7. Each differs from its
  // default, true and 12, so a lookup shows which one is in force.
  http.AnswerBody(R"({"entries": {"referral_view": "false", "hints": 7}})");
  // A frame does not poll the scripted client, so the answer stays queued until the explicit Poll.
  Frame();
  EXPECT_EQ(Source("referral_view"), ValueSource::Default) << "not yet handed back";
  http.Poll();
  EXPECT_EQ(Source("referral_view"), ValueSource::Remote);
  EXPECT_FALSE(ValueGetter::GetBool("referral_view"));
  EXPECT_EQ(ValueGetter::GetLong("hints"), 7);
  EXPECT_EQ(ValueGetter::GetString("title"), "سلام") << "a key the server left out";

  // The next start reads what was activated before it registers or fetches anything.
  engine.reset();
  Service::Install(nullptr);
  desktop.reset();
  // The right side is evaluated first, so the new store is constructed on the file before the old
  // one is released.
  store = std::make_unique<platform::SqliteKeyValueStore>(dir / "player.db");
  desktop = std::make_unique<DesktopRemoteConfig>(&http, *store, [this] { return address; });
  Service::Install(desktop.get());
  Build();
  // No frame has run since Build, so these values were read from the store and not fetched again.
  EXPECT_EQ(Source("referral_view"), ValueSource::Remote);
  EXPECT_FALSE(ValueGetter::GetBool("referral_view"));
  EXPECT_EQ(ValueGetter::GetLong("hints"), 7);
}

TEST_F(RemoteConfigStart, AnAssetEntryThatIsNotItsTypeStopsTheSequenceBeforeAnythingIsRegistered) {
  struct Case {
    const char* entries;
    const char* logged;  // empty: the sequence goes on
  };
  // Type 1 is read as a Double, 2 as a Long and 3 as a Bool; 9 is outside the set. The rows with
  // an empty message are controls that must pass. In the last row both entries are valid alone, so
  // only the repeated key is refused, and index 1 names the second of them.
  const Case cases[] = {
      {R"({"key": "hints", "defaultValue": "12", "type": 2})", ""},
      {R"({"key": "hints", "defaultValue": "12.5", "type": 2})", "\"12.5\" is not a Long"},
      {R"({"key": "ratio", "defaultValue": "0.25", "type": 1})", ""},
      {R"({"key": "ratio", "defaultValue": "quarter", "type": 1})", "is not a Double"},
      {R"({"key": "on", "defaultValue": "yes", "type": 3})", "\"yes\" is not a Bool"},
      {R"({"key": "on", "defaultValue": "true", "type": 9})", "type 9 is none of"},
      {R"({"key": "hints", "defaultValue": "1", "type": 2},
          {"key": "hints", "defaultValue": "2", "type": 2})",
       "defaultValues[1] \"hints\": the key is given twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries);
    // This clears only the record of requests. Callbacks from earlier cases still wait inside the
    // client, and this test answers none of them.
    http.requests.clear();
    checks = 0;
    WriteAsset(std::string(R"({"defaultValues": [)") + c.entries + "]}");
    // A fresh service for each case, since defaults registered by an earlier row would otherwise
    // still be found and break the Static check below.
    desktop = std::make_unique<DesktopRemoteConfig>(&http, *store, [this] { return address; });
    Service::Install(desktop.get());
    Build();
    ::testing::internal::CaptureStderr();
    Frame();
    const std::string log = ::testing::internal::GetCapturedStderr();
    // The announcement comes before the asset's values are registered, so it is counted even when
    // the asset stops the sequence.
    EXPECT_EQ(checks, 1) << "the check had answered";
    if (*c.logged == 0) {
      EXPECT_TRUE(initializer->IsInitialized());
      EXPECT_EQ(http.requests.size(), 1u);
      continue;
    }
    EXPECT_NE(log.find("RemoteConfigDefaultValues.json"), std::string::npos) << log;
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    EXPECT_FALSE(initializer->IsInitialized());
    EXPECT_TRUE(http.requests.empty());
    // Registration is all or nothing: in the repeated-key case the first "hints" entry is good,
    // and still it is not registered.
    EXPECT_EQ(Source("hints"), ValueSource::Static) << "no default of the asset registered";
    EXPECT_EQ(ValueGetter::GetLong("hints"), 0);
  }
  WriteAsset(kAsset);
  desktop = std::make_unique<DesktopRemoteConfig>(&http, *store, [this] { return address; });
  Service::Install(desktop.get());
  Build();
  Frame();
  EXPECT_EQ(ValueGetter::GetLong("hints"), 12) << "the 64-bit integer 12";
}

TEST_F(RemoteConfigStart, AnUnavailableServiceRegistersAndFetchesNothing) {
  // Only the dependency answer is replaced; the other calls reach the desktop service. A Static
  // source at the end therefore shows that SetDefaults was never passed on.
  CheckedService unavailable(*desktop, DependencyStatus::UnavailableUpdateRequired);
  Service::Install(&unavailable);
  Build();
  Frame();
  EXPECT_EQ(initializer->dependencyStatus, DependencyStatus::UnavailableUpdateRequired);
  // The signal announces an available service only, so listeners hear nothing of this answer.
  EXPECT_EQ(checks, 0);
  EXPECT_FALSE(initializer->IsInitialized());
  EXPECT_TRUE(http.requests.empty());
  EXPECT_FALSE(ValueGetter::GetBool("referral_view"));
  EXPECT_EQ(Source("referral_view"), ValueSource::Static);
}

TEST_F(RemoteConfigStart, TheShippedDefaultsGiveEverySwitchTheGameReadsABoolDefault) {
  // Reads the resources folder of the source tree instead of the fixture's small asset, so an edit
  // to the shipped defaults is tested here.
  Build(std::filesystem::path(QW_SOURCE_DIR) / "resources");
  ::testing::internal::CaptureStderr();
  Frame();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  ASSERT_TRUE(initializer->IsInitialized());
  // The two loops check different things: each entry of the asset is a Bool, and each key in kAll
  // has an entry. An extra Bool entry that is missing from kAll passes both.
  for (const RemoteConfig::DefaultValue& entry : initializer->defaultValues.defaultValues)
    EXPECT_EQ(entry.type, RemoteConfig::Type::Bool) << entry.key;
  for (std::string_view key : RemoteConfig::Keys::kAll)
    EXPECT_EQ(Service::Get()->GetValue(key).source, ValueSource::Default) << key;
}

// A scene whose installer picks its panel by the switch, as the settings page does.
struct PanelChoice {
  bool referral = false;
};

TEST_F(RemoteConfigStart, AValueActivatedAfterASceneWasComposedReachesOnlyLaterScenes) {
  Build();
  // The installer runs at each load and copies the switch into the panel choice, so a later
  // activation cannot change a scene that is already composed.
  engine->scenes().Register("Settings", [](platform::SceneContext& ctx) {
    ctx.container().BindInstance<PanelChoice>(
        std::make_shared<PanelChoice>(PanelChoice{ValueGetter::GetBool("referral_view")}));
  });
  Frame();
  engine->scenes().LoadNow("Settings");
  // The reference belongs to the first scene's container, so it is last used before the scene is
  // loaded again.
  auto& first = engine->scenes().active()->container().Resolve<PanelChoice>();
  EXPECT_TRUE(first.referral) << "the default";

  http.AnswerBody(R"({"entries": {"referral_view": false}})");
  http.Poll();
  EXPECT_FALSE(ValueGetter::GetBool("referral_view"));
  EXPECT_TRUE(first.referral) << "a composed scene keeps what it read";

  engine->scenes().LoadNow("Settings");
  EXPECT_FALSE(engine->scenes().active()->container().Resolve<PanelChoice>().referral);
}

}  // namespace
