#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "shell/PanelAnimation.h"

namespace platform {
class GameObject;
class Graphic;
class IStoreLink;
class Text;
}  // namespace platform

namespace services {

// The prompt to update: the server's description, a button to the store and, unless the update
// is forced, one to put it off. A forced prompt cannot be closed.
class UpdatePanel : public platform::Component, public platform::di::Injected<UpdatePanel> {
 public:
  static constexpr const char* kStorePrefix = "myket://details?id=";
  static constexpr const char* kAppId = "com.quorvel.word";

  // Set by the scene template.
  platform::GameObject* skip = nullptr;        // the dismiss button
  platform::GameObject* forcedNote = nullptr;  // says why there is no dismiss button
  platform::Graphic* background = nullptr;     // the dimming background
  platform::GameObject* basePanel = nullptr;   // the card that slides in
  platform::Text* description = nullptr;
  platform::Text* storeMissing = nullptr;  // hidden until the store cannot be opened

  using Inject = platform::di::Args<platform::IStoreLink*>;
  void Construct(platform::IStoreLink* store) { storeLink = store; }

  void Init(bool isForce, std::string dataDescription);
  // Wired to the dismiss button.
  void Close();
  // Wired to the store button.
  void OpenMarket();

  bool IsForce() const { return isForce; }
  const std::string& Description() const { return dataDescription; }
  bool IsClosing() const { return closing; }
  bool StoreMissingShown() const;

 protected:
  void Start() override;

 private:
  platform::IStoreLink* storeLink = nullptr;
  std::unique_ptr<shell::PanelAnimation> panelAnimation;
  std::string dataDescription;
  bool isForce = false;
  bool closing = false;
};

}  // namespace services

extern template class platform::di::Injected<services::UpdatePanel>;
