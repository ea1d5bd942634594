/*
 * Creates the settings page under the injected parent during Initialize, stretches its rect to
 * that parent and passes its node to the navigation button. The constructor only stores
 * references, so Page returns null until Initialize has run.
 */
#include "settings/SettingSpawner.h"

#include "menus/BottomNavigationButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

namespace Setting {

Spawner::Spawner(PausePanel::Panel::Factory& factory, menus::BottomNavigationButton& button,
                 platform::GameObject& parent)
    : factory(factory), button(button), parent(parent) {}

void Spawner::Initialize() {
  page = factory.Create(parent);
  platform::GameObject& node = page->gameObject();
  SetPosition(node.EnsureRectTransform());
  button.SetPanel(&node);
}

void Spawner::SetPosition(platform::RectTransform& rect) {
  rect.Stretch();
}

}  // namespace Setting
