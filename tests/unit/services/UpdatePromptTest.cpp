/*
 * Plays launches of the menu to test the update check and its prompt. Each start loads the scene
 * anew, hands the checker a version document or a connection error, runs some frames and reads the
 * outcome from the engine's state dump and the stored preferences. The preferences live in memory
 * for the whole test, so successive starts share what earlier ones remembered. Preferences, clock
 * and notifications are installed globally, and are taken out again in reverse order after the
 * engine is gone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "events/Texts.h"
#include "platform/app/DesktopApplication.h"
#include "platform/app/StoreLink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/StateDump.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "scenes/UpdateMaterial.h"
#include "services/http/Http.h"
#include "services/notifications/NotificationManager.h"
#include "services/version/UpdateChecker.h"
#include "services/version/UpdatePanel.h"
#include "unit/TestFolder.h"

namespace {

using Clock = std::chrono::system_clock;
using namespace std::chrono_literals;

// Fixes the installed version at 1.3: the tests offer 1.4, 2.0 and 9.0 as newer, and 1.3.0 as the
// same version.
class VersionedApp : public platform::DesktopApplication {
 public:
  using DesktopApplication::DesktopApplication;
  std::string Version() const override { return "1.3"; }
};

// What was scheduled and cancelled, by identifier.
class RecordingNotifications : public services::INotification {
 public:
  // Send and Update both overwrite the entry for the identifier, so the map holds the latest
  // schedule and not a history.
  void Send(const services::DataNotification& n, const std::string&, int id) override {
    scheduled[id] = n;
  }
  void Update(int id, const services::DataNotification& n, const std::string&) override {
    scheduled[id] = n;
  }
  void DeleteNotification(int id) override {
    scheduled.erase(id);
    // Recorded even when nothing was scheduled under the identifier.
    cancelled.push_back(id);
  }
  void DeleteAllDisplayedNotifications() override {}
  void RequestAuthorization(std::function<void()> done) override {
    if (done) done();
  }
  bool Check(int id) override { return scheduled.count(id) > 0; }
  std::map<int, services::DataNotification> scheduled;
  std::vector<int> cancelled;
};

// Keeps each requested address as prefix and identifier joined. Setting `answer` to false plays a
// system where the store does not open.
class StoreLinkDouble : public platform::IStoreLink {
 public:
  bool Open(const std::string& prefix, const std::string& appId) override {
    asked.push_back(prefix + appId);
    return answer;
  }
  std::vector<std::string> asked;
  bool answer = true;
};

constexpr const char* kScene = "UpdateTest";

// The menu's update check and prompt, in a scene of their own, over a clock the test moves.
class UpdatePrompt : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Time::Reset();
    dir = FreshTestFolder("qw-update");
    app = std::make_unique<VersionedApp>(dir);
    platform::Prefs::Install(&store);
    // The clock reads the fixture's `now` at each call, so a test moves time just by assigning to
    // it.
    platform::WallClock::Use([this] { return now; });
    auto recording = std::make_unique<RecordingNotifications>();
    // Ownership passes to the manager on the next line. This raw pointer is for inspection and is
    // good only until TearDown replaces the manager's implementation.
    notifications = recording.get();
    services::NotificationManager::Use(std::move(recording));
    engine = std::make_unique<platform::Engine>(platform::EngineServices{app.get()}, dir);
    engine->InstallProject([this](platform::di::Container& c) {
      c.BindInstance<platform::SignalBus>(std::make_shared<platform::SignalBus>());
      // Looked at only while the project scope is built, so a test must set `storeLink` before
      // SetUp. It is bound by reference and has to outlive its use by the engine.
      if (storeLink) c.BindInstance<platform::IStoreLink>(*storeLink);
    });
    // The test plays the download host: the checker never starts its own request.
    engine->scenes().Register(kScene, [](platform::SceneContext& context) {
      scenes::UpdateMaterial::Build(context);
      // The inactive object can still be found by name, which Start relies on when it calls the
      // checker directly.
      context.scene().FindRoot("UpdateChecker")->SetActive(false);
    });
  }
  // A test may call this and SetUp by hand to build the game again. The in-memory preferences are
  // not cleared by that.
  void TearDown() override {
    engine.reset();
    services::NotificationManager::Use(nullptr);
    platform::WallClock::Use({});
    platform::Prefs::Install(nullptr);
    app.reset();
    std::filesystem::remove_all(dir);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0f / 60.0f);
  }
  // A start of the menu: the check runs, then the host answers with `document` (or fails).
  nlohmann::json Start(const std::optional<std::string>& document) {
    engine->scenes().LoadNow(kScene);
    Frames(2);
    auto* checker = engine->scenes()
                        .ActiveScene()
                        ->FindRoot("UpdateChecker")
                        ->GetComponent<services::UpdateChecker>();
    if (document) {
      services::DownloadHandler answer;
      answer.data = *document;
      answer.responseCode = 200;
      checker->OnRequestComplete(answer);
    } else {
      // Only a missing document takes the error path. A body that cannot be parsed is still
      // delivered as a completed request with status 200.
      checker->OnRequestError("Could not resolve host", 0);
    }
    // Two thirds of a second at 60 frames a second, for the prompt to appear before the state is
    // captured.
    Frames(40);
    return Update();
  }
  nlohmann::json Update() { return platform::StateDump::Capture(*engine)["state"]["update"]; }
  services::UpdatePanel* Panel() {
    auto* root = engine->scenes().ActiveScene()->FindRoot("UpdatePanel");
    // Null when the scene has no panel, so tests use the result directly only where a prompt is
    // showing.
    return root ? root->GetComponent<services::UpdatePanel>() : nullptr;
  }
  static std::string Document(const std::string& version, bool force, const std::string& text) {
    // The text is inserted without escaping, so it must not contain quotes or backslashes.
    return R"({"data":{"version":")" + version + R"(","is_force":)" + (force ? "true" : "false") +
           R"(,"description":")" + text + R"("}})";
  }

  std::filesystem::path dir;
  std::unique_ptr<VersionedApp> app;
  platform::SqliteKeyValueStore store{":memory:"};
  RecordingNotifications* notifications = nullptr;
  StoreLinkDouble* storeLink = nullptr;
  std::unique_ptr<platform::Engine> engine;
  // A fixed start 20000 days after the clock's epoch keeps the results independent of the real
  // date.
  Clock::time_point now = Clock::time_point{} + 24h * 20000;
};

TEST_F(UpdatePrompt, OptionalPromptOnTwoDaysThenWeekly) {
  const Clock::time_point start = now;
  struct Step {
    std::chrono::hours at;  // since the first evaluation
    bool shown;
    int showCount;
  };
  // Each row: the prompt's answer at that hour, and the evaluations counted so far.
  const std::vector<Step> steps{
      {0h, true, 1},     // never shown before
      {12h, false, 1},   // within a day of the last showing: not even counted
      {25h, true, 2},    // the second showing
      {50h, false, 3},   // after two, a week must pass since the last showing (at 25 h)
      {192h, false, 4},  // 167 h since it: not yet
      {194h, true, 5},   // 169 h
  };
  Clock::time_point lastShown{};
  // The rows share one store, so each depends on those before it and they cannot be reordered.
  for (const Step& step : steps) {
    SCOPED_TRACE("hour " + std::to_string(step.at.count()));
    now = start + step.at;
    const nlohmann::json update = Start(Document("1.4", false, "کلمه‌های تازه"));
    EXPECT_EQ(update["shown"], step.shown);
    EXPECT_EQ(store.GetInt(services::UpdateChecker::ShowCountKey), step.showCount);
    if (step.shown) {
      lastShown = now;
      EXPECT_EQ(update["forced"], false);
      EXPECT_EQ(update["dismissable"], true);
      EXPECT_EQ(update["text"], "کلمه‌های تازه");
      ASSERT_EQ(notifications->scheduled.count(services::NotificationManager::UpdateNotificationId),
                1u);
      // The reminder is set three days after the showing, and each new showing moves it.
      EXPECT_EQ(
          notifications->scheduled[services::NotificationManager::UpdateNotificationId].fireTime,
          now + 72h);
    }
    // Checked on hidden rows as well, because an evaluation that shows nothing must not move the
    // last showing. If hour 50 did, the week would end at hour 218 and the row at 194 would fail.
    EXPECT_EQ(store.GetDateTime(services::UpdateChecker::Key), lastShown);
    EXPECT_EQ(store.GetString(services::UpdateChecker::ForceUpdateKey), "");
  }

  // Dismissed, it goes away.
  Panel()->gameObject().FindDeep("UpdateSkipButton")->GetComponent<platform::Button>()->Click();
  Frames(60);
  EXPECT_EQ(Update()["shown"], false);
  EXPECT_EQ(Panel(), nullptr);
}

TEST_F(UpdatePrompt, AForcedUpdateHoldsOfflineUntilTheGameIsUpToDate) {
  // Starts at 1 so that both an increment and a reset of the count would be noticed.
  store.SetInt(services::UpdateChecker::ShowCountKey, 1);
  nlohmann::json update =
      Start(Document("1.4", true, "این نسخه دیگر کار نمی‌کند"));
  EXPECT_EQ(update["shown"], true);
  EXPECT_EQ(update["forced"], true);
  EXPECT_EQ(update["dismissable"], false);
  // The description itself is what is remembered: a text under this key means a forced update is
  // pending, and an empty one means none.
  EXPECT_EQ(store.GetString(services::UpdateChecker::ForceUpdateKey),
            "این نسخه دیگر کار نمی‌کند");
  EXPECT_EQ(notifications->scheduled[services::NotificationManager::UpdateNotificationId].text,
            "این نسخه دیگر کار نمی‌کند");
  EXPECT_EQ(store.GetInt(services::UpdateChecker::ShowCountKey), 1)
      << "the optional count is left alone";
  Panel()->Close();
  Frames(60);
  EXPECT_EQ(Update()["shown"], true) << "a forced prompt cannot be closed";

  // Two rounds, because the first offline start must not use up the remembered update.
  for (int offline = 0; offline < 2; ++offline) {
    now += 30h;
    update = Start(std::nullopt);
    EXPECT_EQ(update["forced"], true);
    EXPECT_EQ(update["dismissable"], false);
    EXPECT_EQ(update["text"], "این نسخه دیگر کار نمی‌کند");
  }

  // A version text that does not read changes nothing, not even the pending update; a document
  // that does not read is as good as no answer.
  EXPECT_EQ(Start(Document("1.x", false, "?"))["shown"], false);
  EXPECT_EQ(store.GetInt(services::UpdateChecker::ShowCountKey), 1);
  EXPECT_EQ(store.GetString(services::UpdateChecker::ForceUpdateKey),
            "این نسخه دیگر کار نمی‌کند");
  // Here the forced prompt returns, as it would offline. The "1.x" document above differs: it was
  // read as JSON, so its bad version hides the prompt for that start but keeps the pending text.
  EXPECT_EQ(Start("<html>502</html>")["forced"], true);

  // 1.3.0 counts as equal to 1.3, so the game is up to date. That clears the pending text and
  // cancels the reminder, and the offline start at the end finds nothing to show.
  update = Start(Document("1.3.0", false, "-"));
  EXPECT_EQ(update["shown"], false);
  EXPECT_EQ(store.GetString(services::UpdateChecker::ForceUpdateKey), "");
  EXPECT_EQ(notifications->scheduled.count(services::NotificationManager::UpdateNotificationId),
            0u);
  EXPECT_EQ(notifications->cancelled.back(), services::NotificationManager::UpdateNotificationId);
  EXPECT_EQ(Start(std::nullopt)["shown"], false) << "nothing pending any more";
}

// A document far too large or too deep is refused before it is parsed: as good as no answer.
// A forced update without a description is still remembered, under a text of its own.
TEST_F(UpdatePrompt, OutsizedDocumentsAreRefusedUnparsedAndAnEmptyForcedTextHolds) {
  std::string deep = Document("9.0", true, "deep");
  // Adds as many arrays as the depth limit allows around a document that already nests two
  // objects, so the total is two levels over. The large document likewise exceeds the byte limit
  // by the JSON around its text.
  for (int i = 0; i < services::UpdateChecker::kMaxDocumentDepth; ++i) deep = "[" + deep + "]";
  const std::string large =
      Document("9.0", true, std::string(services::UpdateChecker::kMaxDocumentBytes, 'x'));
  for (const std::string& refused : {deep, large}) {
    EXPECT_EQ(Start(refused)["shown"], false);
    // Both documents announce a forced update, so a remembered text here would mean that one had
    // been accepted.
    EXPECT_EQ(store.GetString(services::UpdateChecker::ForceUpdateKey), "");
  }
  EXPECT_EQ(Start(Document("1.4", true, ""))["forced"], true);
  now += 30h;
  const nlohmann::json offline = Start(std::nullopt);
  EXPECT_EQ(offline["forced"], true);
  // An empty description cannot serve as the pending mark, so the substitute text has to survive
  // into the offline start.
  EXPECT_EQ(offline["text"], events::Texts::Get(events::Texts::Key::UpdateForcedWithoutText));
}

TEST_F(UpdatePrompt, TheStoreButtonOpensTheGamesPageOrSaysThereIsNoStore) {
  for (const bool opens : {true, false}) {
    SCOPED_TRACE(opens ? "store opens" : "no store");
    StoreLinkDouble link;
    link.answer = opens;
    // The project scope binds the link only when it is built, so the game is taken down and set up
    // again around the assignment.
    TearDown();
    storeLink = &link;
    SetUp();
    // Forced, so the second pass shows its prompt too, although the clock has not moved since the
    // first.
    Start(Document("2.0", true, "نسخه‌ی ۲"));
    Panel()->gameObject().FindDeep("UpdateStoreButton")->GetComponent<platform::Button>()->Click();
    EXPECT_EQ(link.asked, std::vector<std::string>{"myket://details?id=com.quorvel.word"});
    EXPECT_EQ(Update()["storeMissing"], !opens);
    // Cleared before the local link goes out of scope, so that the next SetUp does not bind a dead
    // object.
    storeLink = nullptr;
  }
  // A system with no store link at all says the same.
  TearDown();
  SetUp();
  Start(Document("2.0", true, "نسخه‌ی ۲"));
  // No link is bound this time. The call skips the button and must report a missing store instead
  // of failing.
  Panel()->OpenMarket();
  EXPECT_EQ(Update()["storeMissing"], true);
}

}  // namespace
