/*
 * Builds two pieces of the review interface in code: a strip with the due words, the progress, a
 * chart and a start button, and a count bubble on a navigation button. Each builder makes the
 * widgets first and then hands their addresses to a component. The due, progress and count labels
 * start empty and the bubble hidden, so filling and showing them is left to those components.
 */
#include "scenes/ReviewMaterial.h"

#include "events/Texts.h"
#include "menus/BottomNavigationButton.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "review/ProgressChart.h"
#include "review/ReviewBadge.h"
#include "review/ReviewPanel.h"
#include "review/ReviewSchedule.h"
#include "review/ReviewText.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace ReviewMaterial {

using platform::GameObject;

review::ReviewPanel& BuildStrip(GameObject& page, float top) {
  auto& strip = Widgets::MakePanel(page, "ReviewStrip", Theme::kInk.WithAlpha(0.6f), 32);
  // Place takes the centre, measured from the page's top edge with down negative: a `top` of 100
  // gives -(100 + 85) = -185, so the strip covers 100 to 270.
  strip.rectTransform()->Place({0.5f, 1}, {0, -(top + kStripHeight / 2)}, {660, kStripHeight});
  GameObject& node = strip.gameObject();
  auto& panel = node.AddComponent<review::ReviewPanel>();

  // The right half, read first: what is due, the progress, the way in.
  auto& due =
      Widgets::MakeLabel(node, "DueText", "", 24, Theme::kCream, platform::FontWeight::Bold);
  // Centred 175 units in from the right edge, 316 of width reach 333 inwards; the chart reaches
  // 320 from the left, so both fit in 660.
  due.rectTransform()->Place({1, 1}, {-175, -40}, {316, 44});
  due.SetAlign(platform::TextAlign::Right);
  auto& progress = Widgets::MakeLabel(node, "ProgressText", "", 22, Theme::kSoftWhite);
  progress.rectTransform()->Place({1, 1}, {-175, -82}, {310, 34});
  progress.SetAlign(platform::TextAlign::Right);
  auto* panelPtr = &panel;
  auto& start =
      Widgets::MakeButton(node, "ReviewButton", events::Texts::Get(events::Texts::Key::ReviewEntry),
                          Theme::kTeal, [panelPtr] { panelPtr->StartReview(); });
  start.gameObject().rectTransform()->Place({1, 0}, {-175, 42}, {220, 60});
  // With nothing due the way in looks shut.
  start.disabledColor = Theme::kWhite.WithAlpha(0.3f);

  // The left half: the chart over its caption.
  GameObject* chartNode = node.CreateChild("Chart");
  chartNode->EnsureRectTransform().Place({0, 0}, {175, 100}, {290, 76});
  auto& chart = chartNode->AddComponent<review::ProgressChart>();
  chart.SetColor(Theme::kGold);
  auto& caption = Widgets::MakeLabel(
      node, "ChartCaption", review::ReviewText::ChartCaption(review::ReviewSchedule::kChartDays),
      20, Theme::kSoftWhite);
  caption.rectTransform()->Place({0, 0}, {175, 36}, {290, 32});

  // Set after AddComponent has returned, so the panel can't count on them while it is being added.
  panel.dueText = &due;
  panel.progressText = &progress;
  panel.start = &start;
  panel.chart = &chart;
  return panel;
}

review::ReviewBadge& BuildBadge(menus::BottomNavigationButton& button) {
  // Needs a button whose image is set and has a parent, as neither is checked. The bubble becomes
  // a sibling of the image.
  GameObject& icon = *button.image->gameObject().parent();
  auto& bubble = Widgets::MakePanel(icon, "ReviewBadge", Theme::Color::Hex(0xE8505B), 20);
  bubble.rectTransform()->Place({1, 1}, {-2, -2}, {44, 40});
  // Lets a tap on the bubble reach the button under it.
  bubble.raycastTarget = false;
  auto& count = Widgets::MakeLabel(bubble.gameObject(), "Count", "", 22, Theme::kWhite,
                                   platform::FontWeight::Bold);
  count.rectTransform()->Stretch();
  auto& badge = button.gameObject().AddComponent<review::ReviewBadge>();
  badge.bubble = &bubble.gameObject();
  badge.count = &count;
  // Read once: the button needs its lock state and id before this call.
  badge.locked = button.IsLocked();
  badge.pageId = button.buttonId;
  bubble.gameObject().SetActive(false);
  return badge;
}

}  // namespace ReviewMaterial

}  // namespace scenes
