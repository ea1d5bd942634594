#include "scenes/RowsMaterial.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/DictionaryData.h"
#include "events/Texts.h"
#include "play/ExitLevelButton.h"
#include "play/TextChanger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/di/Container.h"
#include "platform/engine/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "play/AnswerSymbol.h"
#include "play/AnswerSymbolGroup.h"
#include "play/AnswerSymbolGroupSpawner.h"
#include "play/AnswerText.h"
#include "play/FirstTimeWinPanel.h"
#include "play/WinPanel.h"
#include "play/WinPanelActivator.h"
#include "play/WinPanelWordSpawner.h"
#include "scenes/LevelLayout.h"
#include "scenes/SharedLayout.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace RowsMaterial {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;

using Geometry = LevelLayout::Rows;

constexpr Color kLavender = Color::Hex(0xEDE7FF);

platform::RoundedRect& Rounded(GameObject& parent, std::string name, Color color, float radius) {
  auto& rect = Widgets::MakePanel(parent, std::move(name), color, radius);
  rect.raycastTarget = false;
  return rect;
}

// Empty slot, then the white cell and its letter, both invisible until the cell is revealed.
platform::Template CellTemplate(float size) {
  return [size](GameObject& root) {
    root.EnsureRectTransform().SetSizeDelta({size, size});
    auto& symbol = root.AddComponent<AnswerSymbol>();
    const float radius = size * 0.24f;
    auto& slot = Widgets::MakePanel(root, "Slot", Theme::kWhite.WithAlpha(0.16f), radius);
    slot.rectTransform()->Stretch();

    auto& background = Rounded(root, "Background", Theme::kWhite, radius);
    background.rectTransform()->Stretch();
    background.SetGradient(Theme::kWhite, kLavender);
    background.SetAlpha(0);
    symbol.background = &background;

    GameObject* letter = root.CreateChild("Image");
    letter->EnsureRectTransform().Stretch(size * 0.14f, size * 0.14f, size * 0.14f, size * 0.14f);
    auto& image = letter->AddComponent<platform::Image>();
    image.SetPreserveAspect(true);
    image.raycastTarget = false;
    image.SetAlpha(0);
    symbol.image = &image;
  };
}

// A long meaning shrinks to its line rather than running into the next column or row.
platform::Template LabelTemplate(Geometry g) {
  return [g](GameObject& root) {
    root.EnsureRectTransform().Stretch();
    auto& label = root.AddComponent<AnswerText>();
    auto& text = Widgets::MakeLabel(root, "Text", "", g.FontSize(), Theme::kCream);
    text.rectTransform()->Stretch();
    text.bestFit = true;
    text.minFontSize = std::min(11.0f, g.FontSize());
    text.SetAlpha(0);
    label._text = &text;
  };
}

platform::Template RowTemplate(Geometry g) {
  return [g](GameObject& root) {
    root.EnsureRectTransform().SetSizeDelta({g.columnWidth, g.RowHeight()});
    auto& row = root.AddComponent<AnswerSymbolGroup>();
    // Transparent hit area, so a tap anywhere on the row opens its word.
    auto& hit = Widgets::MakePanel(root, "HitArea", Theme::kWhite.WithAlpha(0), 0);
    hit.rectTransform()->Stretch();
    auto& press = root.AddComponent<platform::Button>();
    press.transition = platform::Button::Transition::None;
    press.SetTargetGraphic(&hit);
    press.onClick.AddListener([&row] { row.Click(); });

    GameObject* cells = root.CreateChild("Symbols");
    cells->EnsureRectTransform().Place({0.5f, 1}, {0, -g.cell / 2}, {g.columnWidth, g.cell});
    auto& layout = cells->AddComponent<platform::HorizontalLayoutGroup>();
    layout.spacing = g.cellGap;
    layout.childAlignment = platform::LayoutGroup::Alignment::MiddleCenter;
    row.symbolParent = cells;

    GameObject* text = root.CreateChild("Translation");
    text->EnsureRectTransform().Place({0.5f, 0}, {0, g.label / 2}, {g.columnWidth, g.label});
    row.textParent = text;

    auto& ad = Widgets::MakePanel(root, "AdButton", Theme::kGold, g.cell * 0.3f);
    ad.rectTransform()->Place({1, 1}, {-g.cell * 0.35f, -g.cell / 2},
                              {g.cell * 0.6f, g.cell * 0.6f});
    auto& mark = Widgets::MakeLabel(ad.gameObject(), "Label", "?", g.cell * 0.4f, Theme::kInk,
                                    platform::FontWeight::Bold);
    mark.rectTransform()->Stretch();
    auto& adButton = ad.gameObject().AddComponent<platform::Button>();
    adButton.onClick.AddListener([&row] { row.ClickOnAd(); });
    row.adButton = &adButton;
    ad.gameObject().SetActive(false);
  };
}

// Gold coin: darker rim, face and a small highlight.
GameObject& MakeCoin(GameObject& parent, float size) {
  auto& rim = Rounded(parent, "Coin", Color::Hex(0xC98A12), size / 2);
  rim.rectTransform()->SetSizeDelta({size, size});
  auto& face = Rounded(rim.gameObject(), "Face", Theme::kGold, size * 0.4f);
  face.rectTransform()->Stretch(size * 0.1f, size * 0.1f, size * 0.1f, size * 0.1f);
  face.SetGradient(Color::Hex(0xFFD970), Theme::kGold);
  auto& shine = Rounded(face.gameObject(), "Shine", Theme::kWhite.WithAlpha(0.55f), size * 0.08f);
  shine.rectTransform()->Place({0.3f, 0.72f}, {0, 0}, {size * 0.16f, size * 0.16f});
  return rim.gameObject();
}

}  // namespace

AnswerArea BuildAnswerArea(GameObject& parent, const LevelLayout& level) {
  const Geometry& g = level.rowGeometry;
  GameObject* rows = parent.CreateChild("AnswerRows");
  rows->EnsureRectTransform().Place({0.5f, 1}, {0, -level.rows.Centre()},
                                    {LevelLayout::kWidth, level.rows.Height()});
  // Column by column, the first on the right, as the page reads.
  auto& layout = rows->AddComponent<platform::GridLayoutGroup>();
  layout.cellSize = {g.columnWidth, g.RowHeight()};
  layout.spacing = {g.columnGap, g.spacing};
  layout.startCorner = platform::GridLayoutGroup::Corner::UpperRight;
  layout.startAxis = platform::GridLayoutGroup::Axis::Vertical;
  layout.constraint = platform::GridLayoutGroup::Constraint::FixedRowCount;
  layout.SetConstraintCount(g.perColumn);
  layout.childAlignment = platform::LayoutGroup::Alignment::MiddleCenter;

  GameObject* empty = parent.CreateChild("EmptyAnswer");
  empty->EnsureRectTransform();
  empty->SetActive(false);

  AnswerArea area;
  area.rows = rows;
  area.installer.answerSymbolGroup = RowTemplate(g);
  area.installer.answerSymbolGroupInstallerData =
      AnswerSymbolGroupInstallerData{CellTemplate(g.cell), rows, empty, LabelTemplate(g)};
  return area;
}

void BuildLevelHeader(GameObject& parent, const platform::SpritePtr& backIcon) {
  // From the left: the way back, the pause button that the scene adds, the title; the skip
  // control and the coin counter at the right.
  auto& title =
      Widgets::MakeLabel(parent, "LevelTitle", "", 44, Theme::kWhite, platform::FontWeight::Bold);
  title.rectTransform()->Place({0.0f, 1.0f}, {SharedLayout::kTitleX, SharedLayout::kHeaderButtonY},
                               SharedLayout::kTitleSize);
  title.SetAlign(platform::TextAlign::Center);
  title.gameObject().AddComponent<Category::TextChanger>().text = &title;

  auto& exit = Widgets::MakeIconButton(parent, "ExitLevelButton", backIcon, Theme::kTealDark,
                                       SharedLayout::kHeaderButton, {});
  GameObject* exitNode = &exit.gameObject();
  exitNode->rectTransform()->Place({0.0f, 1.0f},
                                   {SharedLayout::kBackX, SharedLayout::kHeaderButtonY},
                                   {SharedLayout::kHeaderButton, SharedLayout::kHeaderButton});
  auto& onExit = exitNode->AddComponent<ExitLevelButton>();
  exit.onClick.AddListener([&onExit] { onExit.OnClick(); });
}

WinPanelActivator& BuildWinPanel(platform::Scene& scene) {
  auto& canvas = Widgets::MakeCanvas(scene, "WinCanvas", 20);
  GameObject& root = canvas.gameObject();
  auto& activator = root.AddComponent<WinPanelActivator>();

  GameObject* panelNode = root.CreateChild("WinPanel");
  panelNode->EnsureRectTransform().Stretch();
  auto& panel = panelNode->AddComponent<WinPanel>();
  activator._winPanel = &panel;

  // Takes every touch while the panel is open.
  auto& dim = Widgets::MakePanel(*panelNode, "Dim", Theme::kSkyBottom.WithAlpha(0.82f), 0);
  dim.rectTransform()->Stretch();

  // On screens shorter than the card (wider than 2:3) the card shrinks to fit; its own scale
  // belongs to the opening animation.
  constexpr platform::Vec2 kCard{700, 1080};
  canvas.Fit(platform::Screen::Size());
  const float room = canvas.gameObject().EnsureRectTransform().Size().y - 40;
  const float fit = std::min(1.0f, room / kCard.y);
  GameObject* holder = panelNode->CreateChild("CardFit");
  holder->EnsureRectTransform().Stretch();
  holder->transform().SetLocalScale({fit, fit, 1});
  auto& card = Widgets::MakePanel(*holder, "Card", Theme::kWhite, 44);
  card.rectTransform()->Place({0.5f, 0.5f}, {0, 0}, kCard);
  card.SetGradient(Theme::kWhite, Color::Hex(0xF4F0FF));
  panel.card = &card.gameObject();
  GameObject& body = card.gameObject();

  auto& title = Widgets::MakeLabel(body, "Title", Texts::Get(Texts::Key::WinTitle), 72, Theme::kInk,
                                   platform::FontWeight::Bold);
  title.rectTransform()->Place({0.5f, 1}, {0, -80}, {640, 100});
  auto& subtitle = Widgets::MakeLabel(body, "Subtitle", Texts::Get(Texts::Key::WinSubtitle), 34,
                                      Theme::kTealDark);
  subtitle.rectTransform()->Place({0.5f, 1}, {0, -150}, {640, 56});

  auto& reward = body.AddComponent<FirstTimeWinPanel>();
  panel.firstTimeWinPanel = &reward;
  GameObject* group = body.CreateChild("Reward");
  group->EnsureRectTransform().Place({0.5f, 1}, {0, -235}, {300, 90});
  GameObject& coin = MakeCoin(*group, 72);
  coin.rectTransform()->Place({0.5f, 0.5f}, {70, 0}, {72, 72});
  auto& amount = Widgets::MakeLabel(*group, "CoinText", FirstTimeWinPanel::RewardText(0), 52,
                                    Color::Hex(0xC98A12), platform::FontWeight::Bold);
  amount.rectTransform()->Place({0.5f, 0.5f}, {-50, 0}, {150, 80});
  reward.coin = &coin;
  reward.coinText = &amount;

  GameObject* list = body.CreateChild("WordList");
  list->EnsureRectTransform().Place({0.5f, 1}, {0, -300 - 230}, {660, 460});
  auto& grid = list->AddComponent<platform::GridLayoutGroup>();
  grid.spacing = {12, 12};
  grid.startCorner = platform::GridLayoutGroup::Corner::UpperRight;
  grid.childAlignment = platform::LayoutGroup::Alignment::UpperCenter;
  auto& words = list->AddComponent<winPanel::WordSpawner>();
  words.parentList = list;
  words.gridLayout = &grid;
  panel.words = &words;

  WinPanel* p = &panel;
  auto& next = Widgets::MakeButton(body, "NextButton", Texts::Get(Texts::Key::NextLevel),
                                   Theme::kTeal, [p] { p->SkipLevel(); });
  next.gameObject().rectTransform()->Place({0.5f, 0}, {0, 210}, {560, 100});
  auto& retry = Widgets::MakeButton(body, "RetryButton", Texts::Get(Texts::Key::Retry),
                                    Theme::kGold, [p] { p->Retry(); });
  retry.gameObject().rectTransform()->Place({0.5f, 0}, {-140, 90}, {270, 90});
  auto& back = Widgets::MakeButton(body, "BackButton", Texts::Get(Texts::Key::BackToMap),
                                   Theme::kTealDark, [p] { p->BackToMap(); });
  back.gameObject().rectTransform()->Place({0.5f, 0}, {140, 90}, {270, 90});
  auto& dictionary =
      Widgets::MakeButton(body, "DictionaryButton", Texts::Get(Texts::Key::Dictionary), Theme::kInk,
                          [p] { p->OpenDictionary(); });
  dictionary.gameObject().rectTransform()->Place({1, 1}, {-110, -80}, {180, 76});

  panelNode->SetActive(false);
  return activator;
}

nlohmann::json Describe(const AnswerSymbolGroupSpawner& spawner) {
  nlohmann::json rows = nlohmann::json::array();
  for (const AnswerSymbolGroup* row : spawner.Rows()) {
    std::string cells;
    for (const AnswerSymbol* cell : row->Images())
      cells += cell->HasPicture() && !cell->Letter().empty() ? cell->Letter() : ".";
    const AnswerText* label = row->Label();
    rows.push_back({{"cells", cells},
                    {"translation", label && label->_text ? label->_text->text() : ""},
                    {"flashes", row->FlashCount()}});
  }
  return rows;
}

}  // namespace RowsMaterial
