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

namespace EncourageMaterial {

namespace {

using platform::Color;

constexpr const char* kPopupsName = "Encouragements";

platform::Template Popup(Color face, Color ink, std::initializer_list<Texts::Key> keys) {
  std::vector<std::string> words;
  for (const Texts::Key key : keys) words.emplace_back(Texts::Get(key));
  return [face, ink, words](platform::GameObject& root) {
    root.EnsureRectTransform().Place({0.5f, 0.5f}, {0, 0}, {460, 150});
    auto& pill = root.AddComponent<platform::RoundedRect>();
    pill.SetCornerRadius(75);
    pill.SetGradient(face, face.WithAlpha(0.85f));
    pill.raycastTarget = false;
    auto& text = Widgets::MakeLabel(root, "EncourageText", words.front(), 72, ink,
                                    platform::FontWeight::Bold);
    text.rectTransform()->Stretch(20, 10, 20, 10);
    text.bestFit = true;
    auto& animation = root.AddComponent<EncourageTextAnimation>();
    animation.text = &text;
    animation.textStrings = words;
  };
}

}  // namespace

void Build(platform::GameObject& root) {
  platform::GameObject* popups = root.CreateChild(kPopupsName);
  popups->EnsureRectTransform().Stretch();
  auto& manager = popups->AddComponent<EncourageManager>();
  manager.canvas = popups;
  manager.encourage = {
      {Popup(Theme::kGold, Theme::kInk,
             {Texts::Key::PraiseBravo, Texts::Key::PraiseGreat, Texts::Key::PraiseYay,
              Texts::Key::PraiseWellDone})},
      {Popup(Theme::kTeal, Theme::kWhite,
             {Texts::Key::PraiseQuick, Texts::Key::PraiseNice, Texts::Key::PraiseThatsIt,
              Texts::Key::PraiseGoOn})},
      {Popup(Color::Hex(0xF06292), Theme::kWhite,
             {Texts::Key::PraiseAmazing, Texts::Key::PraiseSuperb, Texts::Key::PraiseMatchless})},
  };
}

nlohmann::json Describe(const platform::Scene& scene) {
  nlohmann::json words = nlohmann::json::array();
  if (const platform::GameObject* popups = scene.FindDeep(kPopupsName))
    for (const auto& popup : popups->children())
      if (const auto* text = popup->GetComponentInChildren<platform::Text>())
        words.push_back(text->text());
  return words;
}

}  // namespace EncourageMaterial
