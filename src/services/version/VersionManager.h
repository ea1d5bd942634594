#pragma once

#include <filesystem>
#include <string>

#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"
#include "services/version/LastUnlockedLevel.h"
#include "services/version/Versions.h"

namespace services {
class EventTracker;
}  // namespace services
namespace platform {
class IApplication;
class IKeyValueStore;
}  // namespace platform

namespace services {

// Keeps track of the versions this installation has run: the first one, the last one, when it
// was installed and updated, and the history in versionData.json in the data folder. Runs once
// at every start, before any scene asks.
class VersionManager : public platform::di::IInitializable {
 public:
  static constexpr const char* FirstVersionKey = "FirstVersion";
  static constexpr const char* CurrentVersionKey = "LastVersion";
  static constexpr const char* InstallDateKey = "InstallDate";
  static constexpr const char* UpdateDateKey = "UpdateDate";
  static constexpr const char* FileName = "/versionData.json";

  VersionManager(EventTracker& eventTracker, platform::IApplication& app,
                 platform::IKeyValueStore& store, LastUnlockedLevel& lastLevel);
  using Inject = platform::di::Args<EventTracker&, platform::IApplication&,
                                    platform::IKeyValueStore&, LastUnlockedLevel&>;

  void Initialize() override;

  bool IsUpdated() const;
  // The last entry's; an empty history (the file was lost) reads as ReOpenGame.
  VersionState GetState() const;
  // Of the last entry (the running version's when the history is empty); rewrites the file.
  void SetState(VersionState versionState);
  std::string GetFirstVersion() const;
  std::string GetCurrentVersion() const;

  const Versions& History() const { return versions; }
  std::filesystem::path FilePath() const;

 private:
  void LoadHistory();
  void SetAside(const std::string& problem);
  void WriteHistory();

  EventTracker& eventTracker;
  platform::IApplication& app;
  platform::IKeyValueStore& store;
  LastUnlockedLevel& lastLevel;
  Versions versions;
  bool held = false;  // a damaged file that could not be moved aside is never overwritten
};

}  // namespace services
