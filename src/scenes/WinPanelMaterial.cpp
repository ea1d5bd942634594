/*
 * Builds the whole win screen once, ahead of time, and leaves it switched off. The canvas root
 * carries the activator, which is returned to the caller and points at the panel on a child node;
 * the panel in turn gets pointers to its card, reward and word list. The four buttons call
 * straight into the panel. Since the activator is outside the node that is switched off, it stays
 * active while the panel sleeps.
 */
#include "scenes/WinPanelMaterial.h"

#include <algorithm>
#include <string>

#include "events/Texts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "play/FirstTimeWinPanel.h"
#include "play/WinPanel.h"
#include "play/WinPanelActivator.h"
#include "play/WinPanelWordSpawner.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace WinPanelMaterial {

namespace {

using platform::Color;
using platform::GameObject;

// Gold coin: darker rim, face and a small highlight.
GameObject& MakeCoin(GameObject& parent, float size) {
  // Everything scales from `size`. For 72 the rim has radius 36; the face is inset 7.2 on each
  // side, leaving 57.6, and its radius 28.8 is half of that, so both are circles. The highlight is
  // 11.52 wide with radius 5.76.
  auto& rim = Widgets::MakeDecor(parent, "Coin", Color::Hex(0xC98A12), size / 2);
  rim.rectTransform()->SetSizeDelta({size, size});
  auto& face = Widgets::MakeDecor(rim.gameObject(), "Face", Theme::kGold, size * 0.4f);
  face.rectTransform()->Stretch(size * 0.1f, size * 0.1f, size * 0.1f, size * 0.1f);
  face.SetGradient(Color::Hex(0xFFD970), Theme::kGold);
  auto& shine =
      Widgets::MakeDecor(face.gameObject(), "Shine", Theme::kWhite.WithAlpha(0.55f), size * 0.08f);
  // Anchored at a fraction of the face, left of the middle and above it, so it keeps its spot at
  // any coin size.
  shine.rectTransform()->Place({0.3f, 0.72f}, {0, 0}, {size * 0.16f, size * 0.16f});
  return rim.gameObject();
}

}  // namespace

play::WinPanelActivator& Build(platform::Scene& scene) {
  auto& canvas = Widgets::MakeCanvas(scene, "WinCanvas", 20);
  GameObject& root = canvas.gameObject();
  auto& activator = root.AddComponent<play::WinPanelActivator>();

  GameObject* panelNode = root.CreateChild("WinPanel");
  panelNode->EnsureRectTransform().Stretch();
  auto& panel = panelNode->AddComponent<play::WinPanel>();
  activator._winPanel = &panel;

  // Takes every touch while the panel is open.
  auto& dim = Widgets::MakePanel(*panelNode, "Dim", Theme::kSkyBottom.WithAlpha(0.82f), 0);
  dim.rectTransform()->Stretch();

  // On screens shorter than the card (wider than 2:3) the card shrinks to fit; its own scale
  // belongs to the opening animation.
  constexpr platform::Vec2 kCard{700, 1080};
  // The canvas size is read on the next line, during the build, so the canvas has to be fitted to
  // the screen before that.
  canvas.Fit(platform::Screen::Size());
  // The 40 leaves 20 free above and below the centred card.
  const float room = canvas.gameObject().EnsureRectTransform().Size().y - 40;
  // A canvas 960 high leaves 920, so the card is scaled by 920 / 1080, about 0.85. One 1280 high
  // leaves 1240, and the cap of 1 keeps the card from growing. This is worked out once, at build
  // time.
  const float fit = std::min(1.0f, room / kCard.y);
  GameObject* holder = panelNode->CreateChild("CardFit");
  holder->EnsureRectTransform().Stretch();
  holder->transform().SetLocalScale({fit, fit, 1});
  auto& card = Widgets::MakePanel(*holder, "Card", Theme::kWhite, 44);
  card.rectTransform()->Place({0.5f, 0.5f}, {0, 0}, kCard);
  card.SetGradient(Theme::kWhite, Color::Hex(0xF4F0FF));
  // The panel gets the card and not the "CardFit" holder: scaling the card then multiplies with
  // the fit instead of overwriting it.
  panel.card = &card.gameObject();
  GameObject& body = card.gameObject();

  auto& title = Widgets::MakeLabel(body, "Title", events::Texts::Get(events::Texts::Key::WinTitle),
                                   72, Theme::kInk, platform::FontWeight::Bold);
  title.rectTransform()->Place({0.5f, 1}, {0, -80}, {640, 100});
  auto& subtitle = Widgets::MakeLabel(
      body, "Subtitle", events::Texts::Get(events::Texts::Key::WinSubtitle), 34, Theme::kTealDark);
  subtitle.rectTransform()->Place({0.5f, 1}, {0, -150}, {640, 56});

  // The reward component sits on the card itself, not on the "Reward" group, and reaches the coin
  // and the amount through the pointers set below.
  auto& reward = body.AddComponent<play::FirstTimeWinPanel>();
  panel.firstTimeWinPanel = &reward;
  GameObject* group = body.CreateChild("Reward");
  group->EnsureRectTransform().Place({0.5f, 1}, {0, -235}, {300, 90});
  GameObject& coin = MakeCoin(*group, 72);
  coin.rectTransform()->Place({0.5f, 0.5f}, {70, 0}, {72, 72});
  // The text for 0 is a starting value, made by the same function that formats rewards. The label
  // spans -125 to 25 and the coin 34 to 106, so the coin stands to the right of the number.
  auto& amount = Widgets::MakeLabel(*group, "CoinText", play::FirstTimeWinPanel::RewardText(0), 52,
                                    Color::Hex(0xC98A12), platform::FontWeight::Bold);
  amount.rectTransform()->Place({0.5f, 0.5f}, {-50, 0}, {150, 80});
  reward.coin = &coin;
  reward.coinText = &amount;

  GameObject* list = body.CreateChild("WordList");
  // 230 is half the list's height of 460, so its top edge is 300 below the card's top and its
  // bottom edge 760 below, 60 above the next button.
  list->EnsureRectTransform().Place({0.5f, 1}, {0, -300 - 230}, {660, 460});
  auto& grid = list->AddComponent<platform::GridLayoutGroup>();
  grid.spacing = {12, 12};
  // Cells fill from the upper right, the reading order of Persian words.
  grid.startCorner = platform::GridLayoutGroup::Corner::UpperRight;
  grid.childAlignment = platform::LayoutGroup::Alignment::UpperCenter;
  // The spawner is given its own node as the parent list, so words added there are laid out by the
  // grid on that node.
  auto& words = list->AddComponent<winPanel::WordSpawner>();
  words.parentList = list;
  words.gridLayout = &grid;
  panel.words = &words;

  // The callbacks copy this pointer. The buttons are descendants of the panel's node, so the panel
  // is there for as long as they are.
  play::WinPanel* p = &panel;
  auto& next =
      Widgets::MakeButton(body, "NextButton", events::Texts::Get(events::Texts::Key::NextLevel),
                          Theme::kTeal, [p] { p->SkipLevel(); });
  next.gameObject().rectTransform()->Place({0.5f, 0}, {0, 210}, {560, 100});
  auto& retry =
      Widgets::MakeButton(body, "RetryButton", events::Texts::Get(events::Texts::Key::Retry),
                          Theme::kGold, [p] { p->Retry(); });
  // Retry spans -275 to -5 and the map button 5 to 275, a pair with a gap of 10 that nearly
  // matches the 560 width of the next button above.
  retry.gameObject().rectTransform()->Place({0.5f, 0}, {-140, 90}, {270, 90});
  auto& back =
      Widgets::MakeButton(body, "BackButton", events::Texts::Get(events::Texts::Key::BackToMap),
                          Theme::kTealDark, [p] { p->BackToMap(); });
  back.gameObject().rectTransform()->Place({0.5f, 0}, {140, 90}, {270, 90});
  auto& dictionary = Widgets::MakeButton(body, "DictionaryButton",
                                         events::Texts::Get(events::Texts::Key::Dictionary),
                                         Theme::kInk, [p] { p->OpenDictionary(); });
  // Anchored to the card's upper right corner, unlike the other buttons: its centre is 110 in from
  // the side, which leaves a margin of 20.
  dictionary.gameObject().rectTransform()->Place({1, 1}, {-110, -80}, {180, 76});

  // Comes last, once the tree is complete and its pointers are set. It switches off the dimming
  // layer as well, which would otherwise take the level's touches.
  panelNode->SetActive(false);
  return activator;
}

}  // namespace WinPanelMaterial

}  // namespace scenes
