/*
 * Builds the player-data notice as its own root object in the persistent scene: a canvas, the
 * PlayerDataNotice component, a hidden card with one text line, and a "notice" state section that
 * reports the component's State.
 */
#include "scenes/NoticeMaterial.h"

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/StateSection.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "shell/PlayerDataNotice.h"

namespace scenes {

namespace NoticeMaterial {

void BuildPlayerDataNotice(platform::di::Container& project) {
  auto& scenes = project.Resolve<platform::SceneManager>();
  platform::InstantiateRoot(
      [](platform::GameObject& root) {
        root.EnsureRectTransform();
        // Higher than the pause canvas's 40, so the notice stays on top of an open popup.
        root.AddComponent<platform::Canvas>().sortingOrder = 90;
        auto& notice = root.AddComponent<shell::PlayerDataNotice>();
        root.AddComponent<platform::StateSection>("notice", [&notice] { return notice.State(); });

        auto& card = Widgets::MakePanel(root, "DataNotice", Theme::kTealDark.WithAlpha(0.95f), 30);
        card.rectTransform()->Place({0.5f, 0.0f}, {0, 170}, {660, 112});
        card.raycastTarget = false;
        auto& line = Widgets::MakeLabel(card.gameObject(), "Text", "", 30, Theme::kWhite);
        line.rectTransform()->Stretch(28, 12, 28, 12);
        line.SetAlign(platform::TextAlign::Center);
        line.bestFit = true;
        line.raycastTarget = false;

        notice.panel = &card.gameObject();
        notice.label = &line;
        // The card is hidden rather than the root, so the component and its state section stay on
        // an active object while no notice shows.
        card.gameObject().SetActive(false);
      },
      "PlayerDataNotice", scenes.persistent(), project);
}

}  // namespace NoticeMaterial

}  // namespace scenes
