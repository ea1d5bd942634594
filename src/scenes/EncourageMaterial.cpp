/*
 * Puts a full-size node for the praise popups, with an EncourageManager on it, under the level's
 * canvas, and hands the manager three groups, each holding one popup template with its own colours
 * and words. Build only prepares the templates; a popup's nodes are made when its template is run
 * on a root. Describe finds the popups' node by the name Build gave it and reads the words back.
 */
#include "scenes/EncourageMaterial.h"

#include <string>
#include <vector>

#include "events/Texts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "play/EncourageManager.h"
#include "play/EncourageTextAnimation.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace EncourageMaterial {

namespace {

using platform::Color;

constexpr const char* kPopupsName = "Encouragements";

platform::Template Popup(Color face, Color ink, std::initializer_list<events::Texts::Key> keys) {
  std::vector<std::string> words;
  // Looked up once, here, and captured by value: `keys` is gone by the time a popup is made, so
  // the template must hold its own copies.
  for (const events::Texts::Key key : keys) words.emplace_back(events::Texts::Get(key));
  return [face, ink, words](platform::GameObject& root) {
    root.EnsureRectTransform().Place({0.5f, 0.5f}, {0, 0}, {460, 150});
    auto& pill = root.AddComponent<platform::RoundedRect>();
    pill.SetCornerRadius(75);
    pill.SetGradient(face, face.WithAlpha(0.85f));
    pill.raycastTarget = false;
    // Starts on the first word, so `keys` must name at least one: front() of an empty vector is
    // undefined.
    auto& text = Widgets::MakeLabel(root, "EncourageText", words.front(), 72, ink,
                                    platform::FontWeight::Bold);
    text.rectTransform()->Stretch(20, 10, 20, 10);
    text.bestFit = true;
    auto& animation = root.AddComponent<play::EncourageTextAnimation>();
    animation.text = &text;
    animation.textStrings = words;
  };
}

}  // namespace

void Build(platform::GameObject& root) {
  platform::GameObject* popups = root.CreateChild(kPopupsName);
  popups->EnsureRectTransform().Stretch();
  auto& manager = popups->AddComponent<play::EncourageManager>();
  // Describe looks at this node's direct children, so it sees a popup only while it is parented
  // here.
  manager.canvas = popups;
  manager.encourage = {
      {Popup(Theme::kGold, Theme::kInk,
             {events::Texts::Key::PraiseBravo, events::Texts::Key::PraiseGreat,
              events::Texts::Key::PraiseYay, events::Texts::Key::PraiseWellDone})},
      {Popup(Theme::kTeal, Theme::kWhite,
             {events::Texts::Key::PraiseQuick, events::Texts::Key::PraiseNice,
              events::Texts::Key::PraiseThatsIt, events::Texts::Key::PraiseGoOn})},
      {Popup(Color::Hex(0xF06292), Theme::kWhite,
             {events::Texts::Key::PraiseAmazing, events::Texts::Key::PraiseSuperb,
              events::Texts::Key::PraiseMatchless})},
  };
}

nlohmann::json Describe(const platform::Scene& scene) {
  // Stays an empty array, not null, when the node is missing or has no popups. A child adds its
  // first text at most, and one without a text is skipped.
  nlohmann::json words = nlohmann::json::array();
  if (const platform::GameObject* popups = scene.FindDeep(kPopupsName))
    for (const auto& popup : popups->children())
      if (const auto* text = popup->GetComponentInChildren<platform::Text>())
        words.push_back(text->text());
  return words;
}

}  // namespace EncourageMaterial

}  // namespace scenes
