/*
 * Creates the common UI nodes and returns their components for the caller to place. The usual path
 * is a child node, a rect transform, one graphic and its settings; buttons are built on top of
 * MakePanel, and the text button also on MakeLabel. Panels and labels come without a size, so the
 * caller has to place or stretch them, while the two button builders set a starting size.
 * AddScrollbar and MakePopup work the other way round and extend a node that already exists.
 */
#include "scenes/Widgets.h"

#include "menus/ScrollHider.h"
#include "menus/ScrollThumb.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Popup.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/Theme.h"

namespace scenes {

namespace Widgets {

platform::Canvas& MakeCanvas(platform::Scene& scene, std::string name, int sortingOrder) {
  platform::GameObject* root = scene.CreateRoot(std::move(name));
  root->EnsureRectTransform();
  auto& canvas = root->AddComponent<platform::Canvas>();
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

// The bar is a child of the view rather than of the scrolled content, so it stays at the edge
// while the content moves. ScrollThumb goes on the bar and ScrollHider on the view, each given the
// node it works with.
void AddScrollbar(platform::GameObject& view, platform::ScrollRect& scroll) {
  platform::GameObject* bar = view.CreateChild("Scrollbar");
  bar->EnsureRectTransform().SetAnchors({1, 0}, {1, 1});
  bar->rectTransform()->SetPivot({1, 0.5f});
  // The anchors stretch the bar over the view's height, so the height here is a difference: a view
  // 600 high gets a bar of 576, with 12 free at each end. The width has no stretch and is simply
  // 8.
  bar->rectTransform()->SetSizeDelta({8, -24});
  bar->rectTransform()->SetAnchoredPosition({-6, 0});
  auto& thumb = MakePanel(*bar, "Thumb", Theme::kSoftWhite, 4);
  thumb.raycastTarget = false;
  thumb.rectTransform()->Place({0.5f, 1}, {0, 0}, {8, menus::ScrollThumb::LeastHeight});
  auto& follow = bar->AddComponent<menus::ScrollThumb>();
  follow.scroll = &scroll;
  follow.thumb = &thumb.gameObject();
  auto& hider = view.AddComponent<menus::ScrollHider>();
  hider.scrollbar = bar;
  // The listener is kept by the scroll rect, which may outlive the hider, so it holds a weak
  // reference and does nothing once the hider is gone. The scroll position it receives is not
  // used.
  scroll.onValueChanged.AddListener(
      [hide = platform::WeakRef<menus::ScrollHider>(&hider)](platform::Vec2) {
        if (hide) hide->OnValueChanged();
      });
}

// The Popup keeps both callbacks, so whatever they capture must live as long as `node`; the update
// prompt captures a component of the same node.
void MakePopup(platform::GameObject& node, std::function<void()> onBack,
               std::function<bool()> closing) {
  auto& popup = node.AddComponent<platform::Popup>();
  popup.onBack = std::move(onBack);
  popup.closing = std::move(closing);
}

platform::RoundedRect& MakeBackground(platform::GameObject& parent) {
  platform::GameObject* node = parent.CreateChild("Background");
  node->EnsureRectTransform().Stretch();
  auto& sky = node->AddComponent<platform::RoundedRect>();
  sky.SetGradient(Theme::kSkyTop, Theme::kSkyBottom);
  // The sky covers its whole parent, so as a touch target it would catch presses meant for what
  // lies behind it.
  sky.raycastTarget = false;
  return sky;
}

// The radius is fixed here and does not follow a later resize: for a round panel, pass half the
// side the caller will set.
platform::RoundedRect& MakePanel(platform::GameObject& parent, std::string name,
                                 platform::Color color, float cornerRadius) {
  platform::GameObject* node = parent.CreateChild(std::move(name));
  node->EnsureRectTransform();
  auto& panel = node->AddComponent<platform::RoundedRect>();
  panel.SetColor(color);
  panel.SetCornerRadius(cornerRadius);
  return panel;
}

platform::RoundedRect& MakeDecor(platform::GameObject& parent, std::string name,
                                 platform::Color color, float cornerRadius) {
  auto& panel = MakePanel(parent, std::move(name), color, cornerRadius);
  panel.raycastTarget = false;
  return panel;
}

platform::Text& MakeLabel(platform::GameObject& parent, std::string name, std::string text,
                          float size, platform::Color color, platform::FontWeight weight) {
  platform::GameObject* node = parent.CreateChild(std::move(name));
  node->EnsureRectTransform();
  auto& label = node->AddComponent<platform::Text>();
  platform::TextStyle style;
  style.size = size;
  style.weight = weight;
  // Callers that need wrapping replace this through SetStyle, as the update prompt's lines do with
  // 540.
  style.wrapWidth = -1;
  label.SetStyle(style);
  label.SetText(std::move(text));
  label.SetColor(color);
  // Lets a press on the words reach the graphic underneath, such as the face of a button.
  label.raycastTarget = false;
  return label;
}

platform::Button& MakeButton(platform::GameObject& parent, std::string name, std::string label,
                             platform::Color color, std::function<void()> onClick) {
  // 48 is half the default height of 96, which gives the pill its round ends. Callers may place
  // the button at another size, but the radius stays 48.
  auto& body = MakePanel(parent, std::move(name), color, 48);
  platform::GameObject& node = body.gameObject();
  node.rectTransform()->SetSizeDelta({360, 96});
  // The child name "Label" is relied on outside: the update prompt finds the text by it to change
  // its colour.
  auto& text =
      MakeLabel(node, "Label", std::move(label), 40, Theme::kWhite, platform::FontWeight::Bold);
  text.rectTransform()->Stretch();
  auto& button = node.AddComponent<platform::Button>();
  button.onClick.AddListener(std::move(onClick));
  button.pressedScale = 0.96f;
  return button;
}

platform::Button& MakeIconButton(platform::GameObject& parent, std::string name,
                                 const platform::SpritePtr& icon, platform::Color color, float side,
                                 std::function<void()> onClick) {
  auto& face = MakePanel(parent, std::move(name), color, side / 2);
  platform::GameObject& node = face.gameObject();
  node.rectTransform()->SetSizeDelta({side, side});
  platform::GameObject* picture = node.CreateChild("Icon");
  // The picture takes 56% of the side, so a button of side 100 shows an icon box of 56;
  // preserveAspect keeps art that is not square from being stretched to fill it.
  picture->EnsureRectTransform().Place({0.5f, 0.5f}, {0, 0}, {side * 0.56f, side * 0.56f});
  auto& image = picture->AddComponent<platform::Image>();
  image.SetSprite(icon);
  image.preserveAspect = true;
  image.raycastTarget = false;
  picture->SetActive(icon != nullptr);
  auto& button = node.AddComponent<platform::Button>();
  button.SetTargetGraphic(&face);
  button.onClick.AddListener(std::move(onClick));
  button.pressedScale = 0.92f;
  return button;
}

}  // namespace Widgets

}  // namespace scenes
