/*
 * Fetches the version document, compares its version with the running one and decides whether to
 * prompt, keeping its state in the preferences store. Start leads to OnRequestComplete or
 * OnRequestError; a failed request or an unreadable document falls back to CheckForceUpdate, which
 * shows a stored forced text again. A readable document goes to CheckTimeForShow, which updates
 * that stored text and applies the timing of optional prompts. Prompts go through ShowPanel, which
 * reuses a panel that still exists. Construct must run before Start.
 */
#include "services/version/UpdateChecker.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "events/Texts.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/WallClock.h"
#include "platform/di/Injected.h"
#include "platform/engine/Prefs.h"
#include "platform/log/Log.h"
#include "services/http/Http.h"
#include "services/http/WebRequestUrl.h"
#include "services/notifications/NotificationManager.h"
#include "services/version/UpdatePanel.h"
#include "shell/TimeManager.h"

namespace services {

namespace {

// Seconds in a day, 86400; seven of them, 604800, make the longer interval for optional prompts.
constexpr double kDay = 24 * 60 * 60;

// Every part is read before any is compared, so a bad part fails wherever it stands.
std::vector<std::int32_t> Parts(const std::string& version) {
  std::vector<std::int32_t> parts;
  std::size_t from = 0;
  for (;;) {
    // For "1.20.3" the dots are found at 1 and 4, giving "1", "20" and, with no further dot, the
    // rest of the text, "3".
    const std::size_t dot = version.find('.', from);
    const std::string_view part =
        std::string_view(version).substr(from, dot == std::string::npos ? dot : dot - from);
    std::int32_t value = 0;
    const char* end = part.data() + part.size();
    const auto [stop, error] = std::from_chars(part.data(), end, value);
    // from_chars stops at the first character it cannot use, so "3b" ends short of `end`; a number
    // too large for 32 bits sets `error`. The empty test catches "1..2" and a trailing dot as in
    // "1.".
    if (part.empty() || error != std::errc() || stop != end)
      throw VersionFormatError("version \"" + version + "\": \"" + std::string(part) +
                               "\" is not a decimal number");
    parts.push_back(value);
    if (dot == std::string::npos) return parts;
    from = dot + 1;
  }
}

}  // namespace

void UpdateChecker::Construct(platform::Instantiator scope, platform::IApplication& application,
                              WebRequestUrl* url) {
  panels = scope;
  app = &application;
  webRequestUrl = url;
}

// A game without the download host's address is offline: it goes the way of a failed request.
// The handlers may come after the scene is gone, and then there is nothing to prompt on.
void UpdateChecker::Start() {
  try {
    if (!webRequestUrl) throw std::runtime_error("no backend addresses");
    address = webRequestUrl->GeUrl(UrlMode::DownloadUrl, "version");
    platform::WeakRef<UpdateChecker> self(this);
    Http::Get(
        address,
        [self](const DownloadHandler& webRequest) {
          if (UpdateChecker* checker = self.get()) checker->OnRequestComplete(webRequest);
        },
        [self](const std::string& error, int errorCode) {
          if (UpdateChecker* checker = self.get()) checker->OnRequestError(error, errorCode);
        });
  } catch (const std::exception& error) {
    // A failure thrown while the request is being set up is reported with code 0.
    OnRequestError(error.what(), 0);
  }
}

int UpdateChecker::CompareVersions(const std::string& currentVersion,
                                   const std::string& serverVersion) {
  const std::vector<std::int32_t> current = Parts(currentVersion);
  const std::vector<std::int32_t> server = Parts(serverVersion);
  // The shorter version is padded with zeros, and parts compare as numbers: "1.2" is older than
  // "1.10" because 2 < 10, and older than "1.2.1" because its third part counts as 0.
  const std::size_t length = std::max(current.size(), server.size());
  for (std::size_t i = 0; i < length; ++i) {
    const std::int32_t a = i < current.size() ? current[i] : 0;
    const std::int32_t b = i < server.size() ? server[i] : 0;
    if (a != b) return a < b ? -1 : 1;
  }
  return 0;
}

void UpdateChecker::OnRequestError(const std::string& error, int errorCode) {
  platform::log::Debug("update check: no version document (", error, ", ", errorCode, ")");
  CheckForceUpdate();
}

void UpdateChecker::OnRequestComplete(const DownloadHandler& webRequest) {
  UpdateModel model;
  try {
    const std::string source =
        address.empty() ? "the version document" : "the version document " + address;
    // Runs before the parser, and throws into the same handler, so an oversized document ends like
    // a malformed one.
    platform::json::CheckDocumentBounds(webRequest.text(), source, kMaxDocumentBytes,
                                        kMaxDocumentDepth);
    model = platform::json::Parse<UpdateModel>(webRequest.text(), source);
  } catch (const std::exception& error) {
    // As good as no answer: a pending forced update still holds.
    platform::log::Error("update check: ", error.what());
    CheckForceUpdate();
    return;
  }
  // A version that does not read takes no fallback to CheckForceUpdate: a stored forced text stays
  // in the store for a later start.
  try {
    CheckTimeForShow(model);
  } catch (const VersionFormatError& error) {
    platform::log::Error("update check: ", error.what(), "; nothing is shown");
  }
}

void UpdateChecker::CheckForceUpdate() {
  const std::string pending = platform::Prefs::Store().GetString(ForceUpdateKey);
  if (!pending.empty()) ShowPanel(true, pending);
}

// Compares before touching anything, so a version that does not read changes nothing.
void UpdateChecker::CheckTimeForShow(const UpdateModel& updateModel) {
  auto& store = platform::Prefs::Store();
  const UpdateModel::Data& data = updateModel.data;
  // A running version equal to or newer than the published one counts as up to date: 1.3 against
  // 1.2 gives 1. A pending forced update and its notification are then dropped.
  if (CompareVersions(app->Version(), data.version) >= 0) {
    store.SetString(ForceUpdateKey, "");
    store.Save();
    NotificationManager::DeleteUpdateNotification();
    return;
  }
  // Stored before it shows: a run killed now still shows it next time, offline or not.
  if (data.is_force) {
    // An empty text would read as no pending update at the next start.
    const std::string text = data.description.empty()
                                 ? events::Texts::Get(events::Texts::Key::UpdateForcedWithoutText)
                                 : data.description;
    store.SetString(ForceUpdateKey, text);
    store.Save();
    ShowPanel(true, text);
    NotificationManager::UpdateNotification(text);
    return;
  }
  if (!shell::TimeManager::CheckTime(Key, kDay)) return;
  const std::int32_t showCount = store.GetInt(ShowCountKey, 0);
  // Counts 0 and 1 need only the daily test above; from 2 on the weekly test must pass as well.
  const bool show = showCount < 2 || shell::TimeManager::CheckTime(Key, 7 * kDay);
  if (show) {
    ShowPanel(false, data.description);
    NotificationManager::UpdateNotification(data.description);
    // Written only when the prompt was shown. Writing it on skipped starts too would keep pushing
    // the seven days ahead.
    store.SetDateTime(Key, platform::WallClock::Now());
  }
  store.SetString(ForceUpdateKey, "");
  // Rises even when nothing was shown, which makes no difference, since 2 and everything above it
  // are treated alike.
  store.SetInt(ShowCountKey, showCount + 1);
  store.Save();
}

void UpdateChecker::ShowPanel(bool isForce, const std::string& description) {
  // The weak reference reads null once the panel is destroyed, and a new one is made; a living
  // panel is given the new text instead of getting a second one on top.
  UpdatePanel* shown = panel.get();
  if (!shown) {
    platform::Scene* scene = gameObject().scene();
    if (!updatePanel || !scene || !panels) {
      platform::log::Error("update check: no prompt to show \"", description, "\" in");
      return;
    }
    platform::GameObject& root = panels.InstantiateRoot(updatePanel, "UpdatePanel", *scene);
    shown = root.GetComponentInChildren<UpdatePanel>(true);
    if (!shown) {
      platform::log::Error("update check: the prompt's template has no UpdatePanel");
      // Removes the root just made, so a prompt without its component does not stay in the scene.
      root.Destroy();
      return;
    }
    panel = shown;
  }
  shown->Init(isForce, description);
}

}  // namespace services

template class platform::di::Injected<services::UpdateChecker>;
