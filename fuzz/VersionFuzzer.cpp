// The version document from the download host and the version history file
// (versionData.json), split at the first NUL byte. The document goes through the update check's
// evaluation, the file through VersionManager's start.
#include <chrono>
#include <filesystem>
#include <string>

#include "FuzzCheck.h"
#include "events/Texts.h"
#include "platform/app/Analytics.h"
#include "platform/app/DesktopApplication.h"
#include "platform/core/Scene.h"
#include "platform/core/WallClock.h"
#include "platform/di/Container.h"
#include "platform/engine/Prefs.h"
#include "platform/log/Log.h"
#include "platform/store/Files.h"
#include "platform/store/KeyValueStore.h"
#include "services/analytics/EventTracker.h"
#include "services/http/Http.h"
#include "services/version/UpdateChecker.h"
#include "services/version/UpdatePanel.h"
#include "services/version/VersionManager.h"

namespace {

using namespace std::chrono_literals;

// The fixed version gives the checks below a known side to compare with.
class RunningApp : public platform::DesktopApplication {
 public:
  using DesktopApplication::DesktopApplication;
  std::string Version() const override { return "1.3.0"; }
};

class NoAnalytics : public platform::IAnalyticsService {
 public:
  void LogEvent(std::string, std::vector<platform::AnalyticsParameter>) override {}
};

// Built once and shared by all inputs, so Document and History each clear the store before they
// use it. The tracker is built from the analytics member and must stay declared after it.
struct World {
  std::filesystem::path data = fuzz::Scratch("version");
  std::unique_ptr<RunningApp> app;
  platform::SqliteKeyValueStore store{":memory:"};
  NoAnalytics analytics;
  services::EventTracker tracker{analytics};
  services::LastUnlockedLevel lastLevel{[] { return 3u; }};
  platform::di::Container container;

  World() {
    platform::log::SetLevel(platform::log::Level::Off);
    std::filesystem::remove_all(data);
    // Built here and not as a plain member so that the folder is emptied first.
    app = std::make_unique<RunningApp>(data);
    // The checker is handed no store in Document, yet its effects are looked for in this one, so
    // it must be the installed one.
    platform::Prefs::Install(&store);
    // A clock that stands still, 20000 days after its epoch, lets a stored time be compared for
    // exact equality.
    platform::WallClock::Use([] { return platform::WallClock::TimePoint{} + 24h * 20000; });
    container.BindInstance<platform::IApplication>(*app);
  }
};

// A snapshot of the update check's stored values. The defaulted comparison covers all three, so
// equal snapshots mean that none of them changed.
struct Stored {
  std::string forceUpdate;
  int showCount;
  platform::IKeyValueStore::TimePoint updateTime;
  bool operator==(const Stored&) const = default;
};

Stored Read(const platform::IKeyValueStore& store) {
  return {store.GetString(services::UpdateChecker::ForceUpdateKey),
          store.GetInt(services::UpdateChecker::ShowCountKey),
          store.GetDateTime(services::UpdateChecker::Key)};
}

// Runs the checker on the body, then works out the expected outcome separately from the same text
// and compares it with the panel and the store.
void Document(World& world, std::string_view body) {
  world.store.DeleteAll();
  // Present before every run, so each outcome shows whether the old text was kept, cleared or
  // replaced.
  world.store.SetString(services::UpdateChecker::ForceUpdateKey, "pending");
  // Varies the count from 0 to 3 while staying repeatable for the same input: a body of 10 bytes
  // gives 2.
  world.store.SetInt(services::UpdateChecker::ShowCountKey, static_cast<int>(body.size() % 4));
  const Stored before = Read(world.store);

  platform::Scene scene("version");
  auto& checker = scene.CreateRoot("UpdateChecker")->AddComponent<services::UpdateChecker>();
  checker.updatePanel = [](platform::GameObject& root) {
    root.AddComponent<services::UpdatePanel>();
  };
  // Supplies the application, and with it the running version, so it has to come before the answer
  // is handled.
  checker.InjectDependencies(world.container);
  services::DownloadHandler answer;
  answer.data = std::string(body);
  answer.responseCode = 200;
  checker.OnRequestComplete(answer);
  const Stored after = Read(world.store);
  // The panel is reached through the checker, which belongs to the local scene, so it is used only
  // while that scene lives.
  const services::UpdatePanel* panel = checker.Panel();

  services::UpdateModel model;
  try {
    // The limits are applied before parsing, so a body that is too large or too deep ends in the
    // same branch as a malformed one.
    platform::json::CheckDocumentBounds(body, "the version document",
                                        services::UpdateChecker::kMaxDocumentBytes,
                                        services::UpdateChecker::kMaxDocumentDepth);
    model = platform::json::Parse<services::UpdateModel>(body, "the version document");
  } catch (const platform::json::JsonError&) {
    // No answer to go by: only the pending forced update shows, and nothing is stored.
    QW_FUZZ_CHECK(after == before);
    QW_FUZZ_CHECK(panel && panel->IsForce() && panel->Description() == "pending");
    return;
  }
  int order = 0;
  try {
    // Negative when the document offers a newer version than the running one: 1.3.0 against 1.4.0
    // is below zero.
    order = services::UpdateChecker::CompareVersions(world.app->Version(), model.data.version);
  } catch (const services::VersionFormatError&) {
    // The document was readable but its version was not. Unlike the branch above, the pending
    // forced update is not shown, though it stays stored.
    QW_FUZZ_CHECK(after == before);
    QW_FUZZ_CHECK(!panel);
    return;
  }
  const std::string& v = model.data.version;
  // Swapping the arguments must flip the sign and keep the size, and a missing last part counts as
  // zero, so 1.4 equals 1.4.0.
  QW_FUZZ_CHECK(services::UpdateChecker::CompareVersions(v, world.app->Version()) == -order);
  QW_FUZZ_CHECK(services::UpdateChecker::CompareVersions(v, v + ".0") == 0);
  // The running version is already current, so the pending text is cleared and the count is left
  // alone.
  if (order >= 0) {
    QW_FUZZ_CHECK(!panel && after.forceUpdate.empty() && after.showCount == before.showCount);
  } else if (model.data.is_force) {
    // A forced update without a description falls back to a fixed text. What is shown is also what
    // is stored, replacing "pending".
    const std::string text = model.data.description.empty()
                                 ? events::Texts::Get(events::Texts::Key::UpdateForcedWithoutText)
                                 : model.data.description;
    QW_FUZZ_CHECK(panel && panel->IsForce() && panel->Description() == text);
    QW_FUZZ_CHECK(after.forceUpdate == text);
  } else {
    // Never shown before: more than a week has passed since, whatever the count.
    QW_FUZZ_CHECK(after.showCount == before.showCount + 1 && after.forceUpdate.empty());
    QW_FUZZ_CHECK(after.updateTime == platform::WallClock::Now());
    QW_FUZZ_CHECK(panel && !panel->IsForce() && panel->Description() == model.data.description);
  }
}

// Puts the bytes in place as the history file, starts a manager on them and checks what it leaves
// on disk, with stricter demands on the entries if the file was readable to begin with.
void History(World& world, std::string_view file) {
  // Files set aside for an earlier input must go, or they could satisfy the search for a damaged
  // copy at the end.
  for (const auto& entry : std::filesystem::directory_iterator(world.data))
    if (entry.path().filename() != "device-id") std::filesystem::remove_all(entry.path());
  const std::filesystem::path path = world.data / "versionData.json";
  platform::WriteFileAtomically(path, file);
  world.store.DeleteAll();
  // Differs from the running 1.3.0, so the manager starts as it would after an update.
  world.store.SetString(services::VersionManager::CurrentVersionKey, "1.2");

  bool strict = true;
  services::Versions before;
  try {
    // Has to happen before Initialize, which may rewrite the file. The result decides which set of
    // checks applies.
    before = platform::json::Parse<services::Versions>(file, path.string());
  } catch (const platform::json::JsonError& error) {
    QW_FUZZ_CHECK(fuzz::NamesSource(error, path.string()));
    strict = false;
  }
  services::VersionManager manager(world.tracker, *world.app, world.store, world.lastLevel);
  manager.Initialize();

  // What is left on disk reads strictly as what the manager holds: the older entries aged,
  // then the running version, just updated.
  services::Versions onDisk;
  try {
    onDisk = platform::json::Parse<services::Versions>(platform::ReadFile(path), "rewritten");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    QW_FUZZ_CHECK(!"the history left on disk reads strictly");
  }
  // Compared as written JSON, so every field that is written takes part.
  QW_FUZZ_CHECK(platform::json::Write(onDisk) == platform::json::Write(manager.History()));
  QW_FUZZ_CHECK(!onDisk.versions.empty());
  QW_FUZZ_CHECK(onDisk.versions.back().version == "1.3.0");
  QW_FUZZ_CHECK(onDisk.versions.back().state == services::VersionState::UpdatedLevel);
  if (strict) {
    const std::size_t kept = before.versions.size();
    // Two entries may stay two or become three. An empty list must become one, since the result
    // was found not to be empty.
    QW_FUZZ_CHECK(onDisk.versions.size() == kept || onDisk.versions.size() == kept + 1);
    // Leaves out the last entry, which is the running version. As the new list is at most one
    // longer than the old, the index also stays inside the old one.
    for (std::size_t i = 0; i + 1 < onDisk.versions.size(); ++i) {
      QW_FUZZ_CHECK(onDisk.versions[i].version == before.versions[i].version);
      QW_FUZZ_CHECK(onDisk.versions[i].state != services::VersionState::UpdatedLevel);
    }
  } else {
    // An unreadable file must survive byte for byte under a name with this prefix; the rest of the
    // name is left open.
    bool aside = false;
    for (const auto& entry : std::filesystem::directory_iterator(world.data))
      aside = aside || (entry.path().filename().string().rfind("versionData-damaged-", 0) == 0 &&
                        platform::ReadFile(entry.path()) == file);
    QW_FUZZ_CHECK(aside);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  const std::string_view input = fuzz::Text(data, size);
  const std::size_t split = input.find('\0');
  // Without a NUL the whole input is the document and the history is skipped. A NUL at the very
  // end still runs it, with an empty file.
  Document(world, input.substr(0, split));
  if (split != std::string_view::npos) History(world, input.substr(split + 1));
  return 0;
}
