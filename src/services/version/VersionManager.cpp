/*
 * Keeps a history of the versions that have run in a JSON file, and the first and current version
 * with their dates in the key-value store. Initialize must come first: it loads the history,
 * compares the stored version with the running one and writes both places back. State queries then
 * read the last entry in memory, and SetState changes it and rewrites the file. A file that does
 * not read is moved aside; if that fails, `held` blocks every write to it for the run.
 */
#include "services/version/VersionManager.h"

#include <chrono>
#include <exception>
#include <system_error>

#include "platform/app/Application.h"
#include "platform/core/WallClock.h"
#include "platform/log/Log.h"
#include "platform/store/Files.h"
#include "platform/store/KeyValueStore.h"
#include "services/analytics/EventTracker.h"

namespace services {

namespace {
constexpr const char* kFirstVersionAbsent = "0";
constexpr const char* kNoVersion = "-1";
}  // namespace

VersionManager::VersionManager(EventTracker& eventTracker, platform::IApplication& app,
                               platform::IKeyValueStore& store, LastUnlockedLevel& lastLevel)
    : eventTracker(eventTracker), app(app), store(store), lastLevel(lastLevel) {}

std::filesystem::path VersionManager::FilePath() const {
  // Joined as plain text with no separator added, so the one between folder and file must already
  // be in one of the two.
  return app.PersistentDataPath().string() + FileName;
}

// The file is written before the store is saved: a run that dies between the two finds its
// version in the history next time and marks it again instead of listing it twice.
void VersionManager::Initialize() {
  LoadHistory();
  const std::string running = app.Version();
  // With no reader the level counts as 1, as on a new install. A level of 0 matches neither branch
  // below and leaves the first version absent for a later start to settle.
  const std::uint32_t level = lastLevel.read ? lastLevel.read() : 1;
  const bool firstVersionAbsent = GetFirstVersion() == kFirstVersionAbsent;
  if (level == 1 && firstVersionAbsent) {
    store.SetString(FirstVersionKey, running);
    store.SetDateTime(InstallDateKey, platform::WallClock::Now());
  } else if (level >= 2 && firstVersionAbsent) {
    // Progress from before versions were recorded: the first version is not known.
    store.SetString(FirstVersionKey, kNoVersion);
    store.SetDateTime(UpdateDateKey, platform::IKeyValueStore::TimePoint::min());
  }

  // Clears the previous run's mark before the version test, so the mark lasts one run. The first
  // start of 1.1 after 1.0 adds 1.1 as UpdatedLevel; the second turns it into ReOpenGame, and
  // IsUpdated() is false.
  for (AppVersion& entry : versions.versions)
    if (entry.state == VersionState::UpdatedLevel) entry.state = VersionState::ReOpenGame;

  const std::string previous = GetCurrentVersion();
  // With no stored version `previous` is "-1", so a fresh install passes this test too, reports a
  // change from "-1" and gets its first entry.
  if (previous != running) {
    eventTracker.UpdateVersion(previous, running);
    store.SetString(CurrentVersionKey, running);
    if (!versions.versions.empty() && versions.versions.back().version == running)
      versions.versions.back().state = VersionState::UpdatedLevel;
    else
      versions.versions.push_back({running, VersionState::UpdatedLevel});
    store.SetDateTime(UpdateDateKey, platform::WallClock::Now());
  }
  WriteHistory();
  store.Save();
}

void VersionManager::LoadHistory() {
  versions = {};
  held = false;
  const std::filesystem::path file = FilePath();
  std::error_code error;
  // Returns only when the file is known to be absent. If the check itself fails, the read below is
  // still tried and its failure handled there.
  if (!std::filesystem::exists(file, error) && !error) return;
  try {
    versions = platform::json::Parse<Versions>(platform::ReadFile(file), file.string());
  } catch (const std::exception& problem) {
    versions = {};
    SetAside(problem.what());
  }
}

void VersionManager::SetAside(const std::string& problem) {
  const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         platform::WallClock::Now().time_since_epoch())
                         .count();
  const std::filesystem::path file = FilePath();
  std::filesystem::path aside;
  std::error_code error;
  // Looks for a free name so that the rename does not replace an earlier damaged file: first the
  // stamp alone, then the stamp with -1, -2 and so on up to -99.
  for (int n = 0; n < 100; ++n) {
    std::string name = "versionData-damaged-" + std::to_string(stamp);
    if (n) name.append("-").append(std::to_string(n));
    aside = file.parent_path() / name.append(".json");
    if (!std::filesystem::exists(aside, error)) break;
  }
  std::filesystem::rename(file, aside, error);
  if (error) {
    // Writing now would replace the file that could not be moved, so WriteHistory does nothing
    // while this is set and the history lives in memory only.
    held = true;
    platform::log::Error("version history: ", problem, "; it could not be moved aside (",
                         error.message(), "), so it is left alone and this run keeps none");
    return;
  }
  platform::log::Error("version history: ", problem, "; the file is now ", aside.string(),
                       " and the history starts again");
}

void VersionManager::WriteHistory() {
  if (held) return;
  try {
    platform::WriteFileAtomically(FilePath(), platform::json::Write(versions));
  } catch (const std::exception& error) {
    // Logged and not thrown, so Initialize still goes on to save the store.
    platform::log::Error("version history: ", error.what());
  }
}

bool VersionManager::IsUpdated() const {
  return GetState() == VersionState::UpdatedLevel;
}

VersionState VersionManager::GetState() const {
  return versions.versions.empty() ? VersionState::ReOpenGame : versions.versions.back().state;
}

void VersionManager::SetState(VersionState versionState) {
  // The history can be empty even after Initialize: when the file was missing or damaged but the
  // stored version equals the running one, no entry was added. One is made here to hold the state.
  if (versions.versions.empty())
    versions.versions.push_back({app.Version(), versionState});
  else
    versions.versions.back().state = versionState;
  WriteHistory();
}

std::string VersionManager::GetFirstVersion() const {
  return store.GetString(FirstVersionKey, kFirstVersionAbsent);
}

std::string VersionManager::GetCurrentVersion() const {
  return store.GetString(CurrentVersionKey, kNoVersion);
}

}  // namespace services
