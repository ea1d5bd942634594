#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace services {

// How a version in the history stands. Written as its number; only ever append.
enum class VersionState : std::int32_t {
  UpdatedLevel = 0,        // installed or updated during this run
  ReOpenGame = 1,          // running since an earlier run
  SetAbTestCompleted = 2,  // set only through VersionManager::SetState
};

struct AppVersion {
  std::string version;
  VersionState state = VersionState::UpdatedLevel;
};
QW_JSON_RECORD(AppVersion, version, state)

// Every version this installation has run, oldest first.
struct Versions {
  std::vector<AppVersion> versions;
};
QW_JSON_RECORD(Versions, versions)

}  // namespace services
