#pragma once

#include <functional>

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "menus/IButtonNavigationPanel.h"
#include "platform/core/Component.h"
#include "platform/di/Factory.h"
#include "platform/di/Inject.h"
#include "platform/engine/Instantiate.h"
#include "platform/math/Vec.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "shell/PanelAnimation.h"

namespace services {
class EventTracker;
}  // namespace services
namespace words {
class SoundManager;
}  // namespace words
namespace platform {
class Graphic;
class IApplication;
class IStoreLink;
class Scene;
class SceneManager;
}  // namespace platform

namespace PausePanel {

// The sound and music switches, the rate, level-list, hint-help and exit buttons. In a level it
// is the pause popup; in the main menu the same component is the settings page of the bottom bar.
class Panel : public platform::Component,
              public menus::IButtonNavigationPanel,
              public platform::di::Injected<Panel> {
 public:
  // Builds a panel under the given node, injected from the factory's scope.
  using Factory = platform::di::Factory<Panel*(platform::GameObject&)>;
  static void BindFactory(platform::di::Container& container, platform::Template panelTemplate);

  static constexpr float kConfigDelay = 0.1f;
  static constexpr const char* kRatePrefix = "myket://comment?id=";
  static constexpr const char* kAppId = "com.quorvel.word";

  // Set by the template. The knobs and tracks of the two switches; the two markers give the
  // knob's horizontal place for on and for off.
  platform::Graphic* soundImageToggle = nullptr;
  platform::Graphic* soundImageBackground = nullptr;
  platform::Graphic* musicImageToggle = nullptr;
  platform::Graphic* musicImageBackground = nullptr;
  platform::Color backGroundOnColor{};
  platform::Color backGroundOffColor{};
  platform::Color toggleOnColor{};
  platform::Color toggleOffColor{};
  platform::GameObject* onTransform = nullptr;
  platform::GameObject* offTransform = nullptr;
  // The popup's dimming background and sliding card; a page of the menu has neither.
  platform::Graphic* background = nullptr;
  platform::GameObject* basePanel = nullptr;
  platform::GameObject* hintPanel = nullptr;
  // The line that says the store could not be opened (hidden until then).
  platform::GameObject* rateNotice = nullptr;
  // Shown only where something opens the store; the scene closes the gap it leaves.
  platform::GameObject* rateButton = nullptr;
  std::function<void()> onRateHidden;
  float timeToPlay = 0.15f;

  using Inject =
      platform::di::Args<words::SoundManager*, services::EventTracker*, platform::SceneManager*,
                         platform::IApplication*, platform::IStoreLink*>;
  void Construct(words::SoundManager* sound, services::EventTracker* tracker,
                 platform::SceneManager* sceneManager, platform::IApplication* app,
                 platform::IStoreLink* store);

  void StartConfig();
  void Init();
  void StartAnimation();
  void OnClickSoundButton();
  void OnClickMusicButton();
  void Rate();
  void CloseButton();
  void BackToLevelList();
  void ClickOnHintPanel();
  void CloseHintPanel();
  void ExitGame();

  void OnEnablePanel() override {}
  void OnDisablePanel() override {}
  bool EnableNotificationBadge() override { return false; }

  // What the switches show: on when the track has the on colour.
  bool SoundShownOn() const;
  bool MusicShownOn() const;
  bool Closing() const { return closing; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct Switch {
    platform::Graphic* knob;
    platform::Graphic* track;
    platform::Sequence* running;
  };
  Switch SoundSwitch() { return {soundImageToggle, soundImageBackground, &soundTween}; }
  Switch MusicSwitch() { return {musicImageToggle, musicImageBackground, &musicTween}; }
  void Show(const Switch& s, bool on, float duration);
  bool Toggle(const Switch& s, bool storedOn);
  void PlaySelectMenu();

  words::SoundManager* soundManager = nullptr;
  services::EventTracker* eventTracker = nullptr;
  platform::SceneManager* scenes = nullptr;
  platform::IApplication* application = nullptr;
  platform::IStoreLink* storeLink = nullptr;
  std::unique_ptr<shell::PanelAnimation> panelAnimation;
  platform::Sequence soundTween;
  platform::Sequence musicTween;
  platform::Tween configCall;
  bool pressed = false;
  bool closing = false;
};

// The open pause or settings panel (what its switches show) and the exit question, for scripts.
nlohmann::json State(const platform::Scene& scene);

}  // namespace PausePanel

extern template class platform::di::Injected<PausePanel::Panel>;
