#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/Inject.h"
#include "platform/engine/Instantiate.h"
#include "services/version/UpdateModel.h"

namespace services {
class UpdatePanel;
struct DownloadHandler;
struct WebRequestUrl;
}  // namespace services
namespace platform {
class IApplication;
}

namespace services {

// A version text with a part that is not a decimal number.
class VersionFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Asks the download host for the newest version when its scene starts and, when the game is
// behind, prompts the player: a forced update every time until the game is up to date (with
// or without network), an optional one at most on two days and then once a week.
class UpdateChecker : public platform::Component, public platform::di::Injected<UpdateChecker> {
 public:
  static constexpr const char* Key = "UpdateTime";
  static constexpr const char* ShowCountKey = "showCount";
  static constexpr const char* ForceUpdateKey = "forceUpdate";
  // A version document is a few lines; anything far larger or deeper is refused unparsed.
  static constexpr std::size_t kMaxDocumentBytes = 64 * 1024;
  static constexpr int kMaxDocumentDepth = 16;

  // Set by the scene material: the prompt, made as a root of this scene when it shows.
  platform::Template updatePanel;

  using Inject =
      platform::di::Args<platform::Instantiator, platform::IApplication&, WebRequestUrl*>;
  void Construct(platform::Instantiator scope, platform::IApplication& application,
                 WebRequestUrl* url);

  void OnRequestComplete(const DownloadHandler& webRequest);
  void OnRequestError(const std::string& error, int errorCode);
  // A forced update found by an earlier check is shown again.
  void CheckForceUpdate();
  void CheckTimeForShow(const UpdateModel& updateModel);
  // -1 when `currentVersion` is older, 1 when newer, 0 when the same ("1.2" is "1.2.0").
  // Throws VersionFormatError for a part that is not a signed 32-bit decimal number.
  static int CompareVersions(const std::string& currentVersion, const std::string& serverVersion);

  // The prompt on screen, if any.
  UpdatePanel* Panel() const { return panel.get(); }

 protected:
  void Start() override;

 private:
  void ShowPanel(bool isForce, const std::string& description);

  platform::Instantiator panels;
  platform::IApplication* app = nullptr;
  WebRequestUrl* webRequestUrl = nullptr;  // the download host's address
  std::string address;
  platform::WeakRef<UpdatePanel> panel;
};

}  // namespace services

extern template class platform::di::Injected<services::UpdateChecker>;
