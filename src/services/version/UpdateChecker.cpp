#include "services/version/UpdateChecker.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <exception>
#include <vector>

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/WallClock.h"
#include "platform/di/Container.h"
#include "platform/engine/Prefs.h"
#include "platform/log/Log.h"
#include "services/http/Http.h"
#include "services/notifications/NotificationManager.h"
#include "services/version/UpdatePanel.h"
#include "shell/TimeManager.h"

namespace {

constexpr double kDay = 24 * 60 * 60;

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t dot = text.find('.', from);
    parts.push_back(text.substr(from, dot - from));
    if (dot == std::string::npos) return parts;
    from = dot + 1;
  }
}

std::int32_t Part(const std::string& version, const std::string& part) {
  std::int32_t value = 0;
  const char* end = part.data() + part.size();
  const auto [stop, error] = std::from_chars(part.data(), end, value);
  if (part.empty() || error != std::errc() || stop != end)
    throw VersionFormatError("version \"" + version + "\": \"" + part +
                             "\" is not a decimal number");
  return value;
}

}  // namespace

void UpdateChecker::InjectDependencies(platform::di::Container& c) {
  container = &c;
  app = &c.Resolve<platform::IApplication>();
}

void UpdateChecker::Start() {
  CheckForceUpdate();
}

int UpdateChecker::CompareVersions(const std::string& currentVersion,
                                   const std::string& serverVersion) {
  const std::vector<std::string> current = Split(currentVersion);
  const std::vector<std::string> server = Split(serverVersion);
  const std::size_t length = std::max(current.size(), server.size());
  for (std::size_t i = 0; i < length; ++i) {
    const std::int32_t a = i < current.size() ? Part(currentVersion, current[i]) : 0;
    const std::int32_t b = i < server.size() ? Part(serverVersion, server[i]) : 0;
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
    model = platform::json::Parse<UpdateModel>(webRequest.text(), "the version document");
  } catch (const std::exception& error) {
    // As good as no answer: a pending forced update still holds.
    platform::log::Error("update check: ", error.what());
    CheckForceUpdate();
    return;
  }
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
  if (CompareVersions(app->Version(), data.version) >= 0) {
    store.SetString(ForceUpdateKey, "");
    store.Save();
    NotificationManager::DeleteUpdateNotification();
    return;
  }
  if (data.is_force) {
    ShowPanel(true, data.description);
    NotificationManager::UpdateNotification(data.description);
    store.SetString(ForceUpdateKey, data.description);
    store.Save();
    return;
  }
  if (!TimeManager::CheckTime(Key, kDay)) return;
  const std::int32_t showCount = store.GetInt(ShowCountKey, 0);
  const bool show = showCount < 2 || TimeManager::CheckTime(Key, 7 * kDay);
  if (show) {
    ShowPanel(false, data.description);
    NotificationManager::UpdateNotification(data.description);
    store.SetDateTime(Key, platform::WallClock::Now());
  }
  store.SetString(ForceUpdateKey, "");
  store.SetInt(ShowCountKey, showCount + 1);
  store.Save();
}

void UpdateChecker::ShowPanel(bool isForce, const std::string& description) {
  UpdatePanel* shown = panel.get();
  if (!shown) {
    platform::Scene* scene = gameObject().scene();
    if (!updatePanel || !scene || !container) {
      platform::log::Error("update check: no prompt to show \"", description, "\" in");
      return;
    }
    platform::GameObject& root =
        platform::InstantiateRoot(updatePanel, "UpdatePanel", *scene, *container);
    shown = root.GetComponentInChildren<UpdatePanel>(true);
    if (!shown) {
      platform::log::Error("update check: the prompt's template has no UpdatePanel");
      root.Destroy();
      return;
    }
    panel = shown;
  }
  shown->Init(isForce, description);
}
