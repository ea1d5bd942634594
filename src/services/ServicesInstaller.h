#pragma once

#include "services/version/LastUnlockedLevel.h"

namespace platform::di {
class Container;
}

namespace services {

// The services' bindings: analytics, requests, notifications, versions, remote switches.
namespace ServicesInstaller {

// A string bound under this name replaces the download host of the WebRequestUrl asset.
inline constexpr const char* kDownloadServer = "DownloadServer";

// Project scope, right after the bus: the remote switches' Initializer on a node of the
// persistent scene; the menu's installers read the switches while they install.
void BindRemoteConfig(platform::di::Container& container);

// Project scope: EventTracker, VersionManager (the version records brought up to date as the
// scope is built, reading the map's newest level through `lastLevel`), the request layer and
// WebRequestUrl, the notification manager, ApplicationLifeCycle, and the engine's pause, focus
// and quit notices forwarded for the whole run.
void BindProject(platform::di::Container& container, LastUnlockedLevel lastLevel);

// Level scene: the level's own EventTracker, serving the scene instead of the project's.
void BindLevelTracker(platform::di::Container& container);

}  // namespace ServicesInstaller

}  // namespace services
