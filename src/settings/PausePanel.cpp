/*
 * Runs the pause popup and the settings page: it shows and flips the sound and music switches and
 * answers the other buttons. Awake makes the opening animation, Start sets the switches from the
 * stored state, and a press goes through Toggle and Show before the sound manager gets the new
 * state. Each switch has its own running sequence, so one can be stopped without touching the
 * other. The injected services may be null and are checked at each use.
 */
#include "settings/PausePanel.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

#include "events/SceneNames.h"
#include "platform/app/Application.h"
#include "platform/app/StoreLink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/di/Injected.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Graphic.h"
#include "services/analytics/EventTracker.h"
#include "settings/ExitAppPanel.h"
#include "words/SoundManager.h"

namespace PausePanel {

namespace {

// Compares the squared distance over all four channels, so rounding left by a tween does no harm:
// 1e-10 allows a difference of about 0.00001 in one channel, far less than a colour step of 1/255
// (about 0.004).
bool SameColor(platform::Color a, platform::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

void Panel::BindFactory(platform::di::Container& container, platform::Template panelTemplate) {
  container.ExpectComponent<Panel>();
  container.BindFactory<Panel*(platform::GameObject&)>(
      [panelTemplate = std::move(panelTemplate)](platform::di::Container& c,
                                                 platform::GameObject& parent) {
        platform::GameObject& root = platform::Instantiate(panelTemplate, "PausePanel", parent, c);
        auto* panel = root.GetComponentInChildren<Panel>(true);
        // Thrown when a panel is created, not when the factory is bound.
        if (!panel) throw std::logic_error("pause panel template: it has no PausePanel::Panel");
        return panel;
      });
}

void Panel::Construct(words::SoundManager* sound, services::EventTracker* tracker,
                      platform::SceneManager* sceneManager, platform::IApplication* app,
                      platform::IStoreLink* store) {
  soundManager = sound;
  eventTracker = tracker;
  scenes = sceneManager;
  application = app;
  storeLink = store;
}

void Panel::Awake() {
  // When either part is missing panelAnimation stays null: StartAnimation then does nothing, and
  // CloseButton passes the null on.
  if (basePanel && background)
    panelAnimation = std::make_unique<shell::PanelAnimation>(*basePanel, *background);
  if (eventTracker) eventTracker->ScreenView("setting", "setting");
}

// The switches take the stored state at once, so the template's own look never shows, and
// again once the panel has settled unless the player already pressed one.
void Panel::Start() {
  // Where nothing opens the store, rating could only say so.
  if (rateButton && !(storeLink && storeLink->CanOpen(kRatePrefix))) {
    rateButton->SetActive(false);
    if (onRateHidden) onRateHidden();
  }
  StartConfig();
  configCall = platform::Tween::DelayedCall(
                   kConfigDelay,
                   [this] {
                     // StartConfig would kill a running switch tween and jump to its end. A press
                     // at 0.05 s, for example, moves its knob until 0.2 s and would be cut off at
                     // 0.1 s.
                     if (!pressed) StartConfig();
                   },
                   /*unscaled=*/true)
                   .SetTarget(this);
}

void Panel::OnDestroy() {
  // The delayed call holds `this` and the sequences move this panel's graphics, so all three are
  // stopped before the panel goes.
  configCall.Kill();
  soundTween.Kill();
  musicTween.Kill();
}

void Panel::StartConfig() {
  // With no sound manager the track's present colour stands in for the stored state, and a track
  // without the on colour counts as off.
  const bool sound = soundManager ? soundManager->SoundIsActive() : SoundShownOn();
  const bool music = soundManager ? soundManager->MusicIsActive() : MusicShownOn();
  Show(SoundSwitch(), sound, 0);
  Show(MusicSwitch(), music, 0);
}

// The marker's place in the knob's own parent, so the knob keeps to its track while the page
// it sits on slides.
void Panel::Show(const Switch& s, bool on, float duration) {
  // Comes first for both the instant and the animated path; an earlier sequence left running would
  // overwrite the values set here.
  s.running->Kill();
  const platform::GameObject* marker = on ? onTransform : offTransform;
  const platform::Color knob = on ? toggleOnColor : toggleOffColor;
  const platform::Color track = on ? backGroundOnColor : backGroundOffColor;
  std::optional<float> x;
  if (s.knob && marker) {
    const platform::Vec2 world = marker->transform().Position().xy();
    // The marker may have a different parent, so its world place is converted. With an unscaled,
    // unrotated knob parent at world x 100 and the marker at 130, x becomes 30. A knob without a
    // parent takes the world x as it is.
    const platform::Transform* parent = s.knob->transform().parent();
    x = parent ? parent->InverseTransformPoint(world).x : world.x;
  }
  if (duration <= 0) {
    if (s.knob) {
      s.knob->SetColor(knob);
      if (x) {
        // Only x is replaced; the knob keeps its own y and z.
        platform::Vec3 p = s.knob->transform().LocalPosition();
        p.x = *x;
        s.knob->transform().SetLocalPosition(p);
      }
    }
    if (s.track) s.track->SetColor(track);
    return;
  }
  platform::Sequence sequence = platform::Sequence::Create();
  if (s.knob) {
    sequence.Join(platform::Tween::ColorTo(*s.knob, knob, duration));
    // Without a marker x is empty, and the knob changes colour but stays where it is.
    if (x) sequence.Join(platform::Tween::LocalMoveX(s.knob->transform(), *x, duration));
  }
  // The finished sequence is stored through `running`, which is how the next Show or OnDestroy
  // finds it to kill it.
  if (s.track) sequence.Join(platform::Tween::ColorTo(*s.track, track, duration));
  *s.running = sequence.SetUpdate(true).SetTarget(this);
}

// The stored state decides, not the picture: a press while the knob still moves, or before the
// switches were set, then cannot turn the switch the way it already goes.
bool Panel::Toggle(const Switch& s, bool storedOn) {
  pressed = true;
  const bool on = !storedOn;
  Show(s, on, timeToPlay);
  return on;
}

void Panel::OnClickSoundButton() {
  // Toggle needs the state from before the press, so SoundActive has to follow it: stored on makes
  // Toggle return false, and false is what gets stored.
  const bool on =
      Toggle(SoundSwitch(), soundManager ? soundManager->SoundIsActive() : SoundShownOn());
  if (soundManager) soundManager->SoundActive(on);
}

void Panel::OnClickMusicButton() {
  const bool on =
      Toggle(MusicSwitch(), soundManager ? soundManager->MusicIsActive() : MusicShownOn());
  if (soundManager) soundManager->MusicActive(on);
}

bool Panel::SoundShownOn() const {
  // A missing track reads as off, and so does one that is still fading towards the on colour.
  return soundImageBackground && SameColor(soundImageBackground->color(), backGroundOnColor);
}

bool Panel::MusicShownOn() const {
  return musicImageBackground && SameColor(musicImageBackground->color(), backGroundOnColor);
}

// Needs Awake to have run, since the animation is made there; without it only the sound plays.
void Panel::Init() {
  StartAnimation();
  PlaySelectMenu();
}

void Panel::StartAnimation() {
  if (panelAnimation) panelAnimation->StartAnimation();
}

void Panel::PlaySelectMenu() {
  if (soundManager) soundManager->PlaySelectMenu();
}

// The store app's review page; when nothing opens it the panel stays and says so.
void Panel::Rate() {
  bool opened = false;
  if (storeLink)
    opened = storeLink->Open(kRatePrefix, kAppId);
  else
    platform::log::Warning("rating: this build has no way to open the store");
  if (opened) {
    CloseButton();
    return;
  }
  if (rateNotice) rateNotice->SetActive(true);
}

void Panel::CloseButton() {
  if (closing) return;
  // Placed after the guard, so repeated presses are silent as well as harmless to the close
  // already running.
  PlaySelectMenu();
  closing = true;
  shell::CloseAndDestroy(panelAnimation.get(), gameObject());
}

void Panel::BackToLevelList() {
  PlaySelectMenu();
  if (scenes) scenes->LoadScene(events::SceneNames::kMainMenu);
}

void Panel::ClickOnHintPanel() {
  if (hintPanel) hintPanel->SetActive(true);
}

void Panel::CloseHintPanel() {
  if (hintPanel) hintPanel->SetActive(false);
}

void Panel::ExitGame() {
  if (application) application->Quit();
}

// Starts from a null panel and a false exit question, which is what a scene with neither open
// returns. If several panels are open, the last one visited fills the entry.
nlohmann::json State(const platform::Scene& scene) {
  nlohmann::json out = {{"panel", nullptr}, {"exitPanel", false}};
  scene.ForEach([&out](platform::GameObject& node) {
    // Hidden nodes and those due to be destroyed are passed over; with the Closing checks below, a
    // panel counts as gone as soon as its close begins.
    if (node.IsDestroyRequested() || !node.activeInHierarchy()) return;
    if (auto* panel = node.GetComponent<Panel>(); panel && !panel->Closing())
      out["panel"] = {{"sound", panel->SoundShownOn()},
                      {"music", panel->MusicShownOn()},
                      {"hintHelp", panel->hintPanel && panel->hintPanel->activeSelf()}};
    if (auto* exit = node.GetComponent<ExitApp::ExitAppPanel>(); exit && !exit->Closing())
      out["exitPanel"] = true;
  });
  return out;
}

}  // namespace PausePanel

template class platform::di::Injected<PausePanel::Panel>;
