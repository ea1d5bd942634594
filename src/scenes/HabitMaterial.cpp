#include "scenes/HabitMaterial.h"

#include "menus/DailyHabitView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "scenes/CoinMaterial.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace HabitMaterial {

namespace {

using platform::GameObject;

constexpr const char* kViewName = "DailyHabit";

}  // namespace

void Build(GameObject& map, GameObject& root) {
  auto& pill = Widgets::MakePanel(map, kViewName, Theme::kInk.WithAlpha(0.88f), 26);
  pill.rectTransform()->Place({0.5f, 1}, {0, -172}, {320, 52});
  pill.raycastTarget = false;
  auto& view = pill.gameObject().AddComponent<DailyHabitView>();
  auto& glow = Widgets::MakePanel(pill.gameObject(), "Lit", Theme::kGold, 26);
  glow.rectTransform()->Stretch();
  glow.raycastTarget = false;
  auto& face = Widgets::MakePanel(glow.gameObject(), "Face", Theme::kInk, 23);
  face.rectTransform()->Stretch(3, 3, 3, 3);
  face.raycastTarget = false;
  auto& days = Widgets::MakeLabel(pill.gameObject(), "StreakText", "", 24, Theme::kGold,
                                  platform::FontWeight::Bold);
  days.rectTransform()->Stretch(16, 0, 16, 0);
  days.bestFit = true;
  view.streak = &days;
  view.lit = &glow.gameObject();

  // Today's gift: a card over the menu, closed by its button or a press beside it.
  auto& dim = Widgets::MakePanel(root, "DailyGift", Theme::kSkyBottom.WithAlpha(0.75f), 0);
  dim.rectTransform()->Stretch();
  auto& closeAround = dim.gameObject().AddComponent<platform::Button>();
  closeAround.onClick.AddListener([&view] { view.CloseGift(); });
  auto& card = Widgets::MakePanel(dim.gameObject(), "Card", Theme::kCream, 40);
  card.rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {600, 480});
  card.gameObject().AddComponent<platform::Button>();  // a press on the card keeps it
  auto& title = Widgets::MakeLabel(card.gameObject(), "Title", "هدیه‌ی امروز", 40, Theme::kInk,
                                   platform::FontWeight::Bold);
  title.rectTransform()->Place({0.5f, 1}, {0, -60}, {540, 64});
  CoinMaterial::BuildCoinIcon(card.gameObject(), 96)
      .rectTransform()
      ->Place({0.5f, 1}, {110, -160}, {96, 96});
  auto& amount = Widgets::MakeLabel(card.gameObject(), "GiftAmount", "", 52, Theme::kTealDark,
                                    platform::FontWeight::Bold);
  amount.rectTransform()->Place({0.5f, 1}, {-50, -160}, {260, 80});
  auto& line = Widgets::MakeLabel(card.gameObject(), "GiftStreak", "", 26, Theme::kInk);
  platform::TextStyle style = line.style();
  style.wrapWidth = 520;
  line.SetStyle(style);
  line.rectTransform()->Place({0.5f, 1}, {0, -272}, {520, 90});
  auto& thanks = Widgets::MakeButton(card.gameObject(), "DailyGiftButton", "ممنون", Theme::kTeal,
                                     [&view] { view.CloseGift(); });
  thanks.gameObject().rectTransform()->Place({0.5f, 0}, {0, 64}, {240, 76});
  view.giftCard = &dim.gameObject();
  view.giftAmount = &amount;
  view.giftStreak = &line;
}

nlohmann::json Describe(const platform::Scene& scene) {
  if (const GameObject* node = scene.FindDeep(kViewName))
    if (const auto* view = node->GetComponent<DailyHabitView>()) return view->State();
  return nullptr;
}

}  // namespace HabitMaterial
