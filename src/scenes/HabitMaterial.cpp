/*
 * Builds the two pieces of the daily habit, the streak pill on the map page and the gift card on
 * the menu canvas, and wires both to one DailyHabitView on the pill. The texts for the streak and
 * the gift start empty; the view holds pointers to them, to the card and to the lit ring, and is
 * the one to fill and switch them. Describe finds the pill by its name and returns the view's
 * state.
 */
#include "scenes/HabitMaterial.h"

#include "events/Texts.h"
#include "map/DailyHabitView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "scenes/CoinMaterial.h"
#include "scenes/MapMaterial.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace HabitMaterial {

namespace {

using platform::GameObject;

constexpr const char* kViewName = "DailyHabit";

}  // namespace

void Build(GameObject& map, GameObject& root) {
  auto& pill = Widgets::MakePanel(map, kViewName, Theme::kInk.WithAlpha(0.88f), 26);
  // In the streak's own row under the page's title, clear of the season titles below it.
  pill.rectTransform()->Place(
      {0.5f, 1}, {0, -(MapMaterial::kTitleRowHeight + MapMaterial::kStreakRowHeight / 2)},
      {320, MapMaterial::kStreakRowHeight - 6});
  pill.raycastTarget = false;
  auto& view = pill.gameObject().AddComponent<map::DailyHabitView>();
  // A gold sheet over the whole pill with a dark face inset by 3 leaves a ring 3 wide; the face's
  // radius is 23, which is 26 - 3, so the ring keeps its width round the corners. The face is a
  // child of the sheet, so switching "Lit" off hides both and leaves the plain pill.
  auto& glow = Widgets::MakePanel(pill.gameObject(), "Lit", Theme::kGold, 26);
  glow.rectTransform()->Stretch();
  glow.raycastTarget = false;
  auto& face = Widgets::MakePanel(glow.gameObject(), "Face", Theme::kInk, 23);
  face.rectTransform()->Stretch(3, 3, 3, 3);
  face.raycastTarget = false;
  // Made after the ring, so the text is drawn over the ring's dark face.
  auto& days = Widgets::MakeLabel(pill.gameObject(), "StreakText", "", 24, Theme::kGold,
                                  platform::FontWeight::Bold);
  days.rectTransform()->Stretch(16, 0, 16, 0);
  days.bestFit = true;
  view.streak = &days;
  view.lit = &glow.gameObject();

  // Today's gift: a card under the streak for a few seconds. It takes no press, so the menu
  // works as ever while it shows.
  auto& card = Widgets::MakePanel(root, "DailyGift", Theme::kCream, 36);
  // The centre is 390 below the top and the height 260, so the card covers 260 to 520.
  card.rectTransform()->Place({0.5f, 1}, {0, -390}, {560, 260});
  card.raycastTarget = false;
  auto& title = Widgets::MakeLabel(card.gameObject(), "Title",
                                   events::Texts::Get(events::Texts::Key::GiftTitle), 36,
                                   Theme::kInk, platform::FontWeight::Bold);
  title.rectTransform()->Place({0.5f, 1}, {0, -44}, {500, 56});
  GameObject& coin = CoinMaterial::BuildCoinIcon(card.gameObject(), 72);
  coin.rectTransform()->Place({0.5f, 1}, {90, -120}, {72, 72});
  // The icon may consist of several graphics, and each would take presses by itself; `true`
  // includes the inactive ones.
  for (auto* graphic : coin.GetComponentsInChildren<platform::Graphic>(true))
    graphic->raycastTarget = false;
  auto& amount = Widgets::MakeLabel(card.gameObject(), "GiftAmount", "", 44, Theme::kTealDark,
                                    platform::FontWeight::Bold);
  amount.rectTransform()->Place({0.5f, 1}, {-40, -120}, {220, 70});
  auto& line = Widgets::MakeLabel(card.gameObject(), "GiftStreak", "", 24, Theme::kInk);
  // The style is a copy, so the wrap width takes effect only through SetStyle. It equals the
  // label's width of 500.
  platform::TextStyle style = line.style();
  style.wrapWidth = 500;
  line.SetStyle(style);
  line.rectTransform()->Place({0.5f, 1}, {0, -204}, {500, 76});
  // The view lives under `map` but points at nodes under `root`, so the card must last as long as
  // the view uses it.
  view.giftCard = &card.gameObject();
  view.giftAmount = &amount;
  view.giftStreak = &line;
}

nlohmann::json Describe(const platform::Scene& scene) {
  // A scene without the pill, or a pill without the view, gives a JSON null.
  if (const GameObject* node = scene.FindDeep(kViewName))
    if (const auto* view = node->GetComponent<map::DailyHabitView>()) return view->State();
  return nullptr;
}

}  // namespace HabitMaterial

}  // namespace scenes
