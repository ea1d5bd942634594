/*
 * Builds the loading screen, with its logo, title, loading line and a ring of turning dots, and
 * uses the time it is shown to start work the menu will need. After the nodes are in place it
 * creates the root that carries Initilazer, then starts the prefetch of map pictures, the
 * dictionary's read-ahead and the store link. Resources and store link are looked up with
 * TryResolve, so the screen still builds when either is absent.
 */
#include <cmath>

#include "content/DictionaryData.h"
#include "events/Texts.h"
#include "platform/app/StoreLink.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "scenes/Composition.h"
#include "scenes/Initilazer.h"
#include "scenes/MapMaterial.h"
#include "scenes/Spinner.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "settings/PausePanel.h"

namespace scenes {

namespace {

void BuildSpinner(platform::GameObject& parent) {
  platform::GameObject* spinner = parent.CreateChild("Spinner");
  spinner->EnsureRectTransform().Place({0.5f, 0.3f}, {0, 0}, {120, 120});
  // The component turns the parent node, and the dots, being its children, go round with it.
  spinner->AddComponent<Spinner>();
  constexpr int kDots = 8;
  for (int i = 0; i < kDots; ++i) {
    // Eight steps of 45 degrees: dot 0 lies to the right at (48, 0), dot 2 at the top at (0, 48).
    const float a = 2 * platform::kPi * i / kDots;
    auto& dot =
        Widgets::MakePanel(*spinner, "Dot", Theme::kCream.WithAlpha(0.25f + 0.75f * i / kDots), 9);
    dot.rectTransform()->Place({0.5f, 0.5f}, {std::cos(a) * 48, std::sin(a) * 48}, {18, 18});
    dot.raycastTarget = false;
  }
}

}  // namespace

void Composition::StartScene(platform::SceneContext& context) {
  platform::Scene& scene = context.scene();
  auto& canvas = Widgets::MakeCanvas(scene, "Canvas");
  platform::GameObject& root = canvas.gameObject();
  Widgets::MakeBackground(root);

  auto& logo = Widgets::MakePanel(root, "Logo", Theme::kCream, 40);
  logo.rectTransform()->Place({0.5f, 0.62f}, {0, 0}, {220, 220});
  auto& letter = Widgets::MakeLabel(logo.gameObject(), "Letter", "Q", 150, Theme::kInk,
                                    platform::FontWeight::Bold);
  letter.rectTransform()->Stretch();

  auto& title = Widgets::MakeLabel(root, "Title", "Quorvel Words", 64, Theme::kWhite,
                                   platform::FontWeight::Bold);
  title.rectTransform()->Place({0.5f, 0.47f}, {0, 0}, {680, 90});
  auto& loading = Widgets::MakeLabel(
      root, "Loading", events::Texts::Get(events::Texts::Key::Loading), 34, Theme::kSoftWhite);
  loading.rectTransform()->Place({0.5f, 0.22f}, {0, 0}, {680, 60});
  BuildSpinner(root);

  scene.CreateRoot("Initilazer")->AddComponent<Initilazer>();
  // The menu loads behind this screen; its pictures decode meanwhile on another thread.
  if (auto* resources = context.container().TryResolve<platform::Resources>())
    MapMaterial::Prefetch(*resources);
  // The words page's first row looks up meanings.
  content::DictionaryData::ReadAhead();
  // The menu's settings panel asks whether anything rates the game on its first frame.
  if (auto* link = context.container().TryResolve<platform::IStoreLink>())
    link->Prepare(PausePanel::Panel::kRatePrefix);
}

}  // namespace scenes
