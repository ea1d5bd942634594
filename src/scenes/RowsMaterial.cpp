/*
 * Builds the answer area of a level: a grid container for the rows, and three templates, for a
 * row, a letter cell and a label, each a function that furnishes the node it is given.
 * BuildAnswerArea itself creates just the container and an inactive empty node, and hands the
 * templates over inside the installer. The row template does not build cells or labels; it
 * prepares the two parents for them and stores both in its group component. The templates hold
 * their sizes by value, so they can run after the level layout they were made from is gone.
 */
#include "scenes/RowsMaterial.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/DictionaryData.h"
#include "events/Texts.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/engine/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "play/AnswerSymbol.h"
#include "play/AnswerSymbolGroup.h"
#include "play/AnswerSymbolGroupSpawner.h"
#include "play/AnswerText.h"
#include "play/ExitLevelButton.h"
#include "play/TextChanger.h"
#include "scenes/LevelLayout.h"
#include "scenes/SharedLayout.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace RowsMaterial {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;

using Geometry = LevelLayout::Rows;

constexpr Color kLavender = Color::Hex(0xEDE7FF);

// Empty slot, then the white cell and its letter, both invisible until the cell is revealed.
platform::Template CellTemplate(float size) {
  // The size is copied into the lambda, since the template runs after this function has returned
  // and a reference would dangle.
  return [size](GameObject& root) {
    root.EnsureRectTransform().SetSizeDelta({size, size});
    auto& symbol = root.AddComponent<play::AnswerSymbol>();
    // Slot and background share this radius and both fill the root, so a revealed cell covers its
    // slot exactly. A cell of 100 gets corners of 24.
    const float radius = size * 0.24f;
    auto& slot = Widgets::MakePanel(root, "Slot", Theme::kWhite.WithAlpha(0.16f), radius);
    slot.rectTransform()->Stretch();

    auto& background = Widgets::MakeDecor(root, "Background", Theme::kWhite, radius);
    background.rectTransform()->Stretch();
    background.SetGradient(Theme::kWhite, kLavender);
    background.SetAlpha(0);
    symbol.background = &background;

    GameObject* letter = root.CreateChild("Image");
    // The letter keeps a margin on each side: in a cell of 100 the insets are 14, which leaves a
    // square of 72 for the picture.
    letter->EnsureRectTransform().Stretch(size * 0.14f, size * 0.14f, size * 0.14f, size * 0.14f);
    auto& image = letter->AddComponent<platform::Image>();
    image.SetPreserveAspect(true);
    // The picture takes no touches, so a tap on a letter still reaches the hit area of the row.
    image.raycastTarget = false;
    image.SetAlpha(0);
    symbol.image = &image;
  };
}

// A long meaning shrinks to its line rather than running into the next column or row.
platform::Template LabelTemplate(Geometry g) {
  return [g](GameObject& root) {
    root.EnsureRectTransform().Stretch();
    auto& label = root.AddComponent<play::AnswerText>();
    auto& text = Widgets::MakeLabel(root, "Text", "", g.FontSize(), Theme::kCream);
    text.rectTransform()->Stretch();
    text.bestFit = true;
    // The lower limit must not exceed the starting size: a font size of 30 may shrink to 11, while
    // a font size of 9 stays at 9.
    text.minFontSize = std::min(11.0f, g.FontSize());
    text.SetAlpha(0);
    label._text = &text;
  };
}

platform::Template RowTemplate(Geometry g) {
  return [g](GameObject& root) {
    root.EnsureRectTransform().SetSizeDelta({g.columnWidth, g.RowHeight()});
    auto& row = root.AddComponent<play::AnswerSymbolGroup>();
    // Transparent hit area, so a tap anywhere on the row opens its word.
    auto& hit = Widgets::MakePanel(root, "HitArea", Theme::kWhite.WithAlpha(0), 0);
    // The hit area is the first child, so the ad button made further down lies above it and gets
    // its own presses.
    hit.rectTransform()->Stretch();
    auto& press = root.AddComponent<platform::Button>();
    press.transition = platform::Button::Transition::None;
    press.SetTargetGraphic(&hit);
    // The listener may hold a reference to the row because the button that owns it sits on the
    // same node.
    press.onClick.AddListener([&row] { row.Click(); });

    GameObject* cells = root.CreateChild("Symbols");
    // Hangs from the top edge of the row: with a cell of 80 the centre lies 40 below the edge, so
    // the band covers the top 80 units.
    cells->EnsureRectTransform().Place({0.5f, 1}, {0, -g.cell / 2}, {g.columnWidth, g.cell});
    auto& layout = cells->AddComponent<platform::HorizontalLayoutGroup>();
    layout.spacing = g.cellGap;
    layout.childAlignment = platform::LayoutGroup::Alignment::MiddleCenter;
    row.symbolParent = cells;

    GameObject* text = root.CreateChild("Translation");
    // Stands on the bottom edge in the same way: a label height of 30 puts the centre 15 above it.
    text->EnsureRectTransform().Place({0.5f, 0}, {0, g.label / 2}, {g.columnWidth, g.label});
    row.textParent = text;

    auto& ad = Widgets::MakePanel(root, "AdButton", Theme::kGold, g.cell * 0.3f);
    // A circle over the right end of the cells, as its corner radius is half its side. With a cell
    // of 100 it is 60 wide, spans 5 to 65 units from the right edge and is centred on the height
    // of the cells.
    ad.rectTransform()->Place({1, 1}, {-g.cell * 0.35f, -g.cell / 2},
                              {g.cell * 0.6f, g.cell * 0.6f});
    auto& mark = Widgets::MakeLabel(ad.gameObject(), "Label", "?", g.cell * 0.4f, Theme::kInk,
                                    platform::FontWeight::Bold);
    mark.rectTransform()->Stretch();
    auto& adButton = ad.gameObject().AddComponent<platform::Button>();
    adButton.onClick.AddListener([&row] { row.ClickOnAd(); });
    row.adButton = &adButton;
    // Starts hidden; the row reaches it through adButton.
    ad.gameObject().SetActive(false);
  };
}

}  // namespace

AnswerArea BuildAnswerArea(GameObject& parent, const LevelLayout& level) {
  const Geometry& g = level.rowGeometry;
  GameObject* rows = parent.CreateChild("AnswerRows");
  // The band is measured downwards from the top, while positions grow upwards, hence the minus
  // sign.
  rows->EnsureRectTransform().Place({0.5f, 1}, {0, -level.rows.Centre()},
                                    {LevelLayout::kWidth, level.rows.Height()});
  // Column by column, the first on the right, as the page reads.
  auto& layout = rows->AddComponent<platform::GridLayoutGroup>();
  layout.cellSize = {g.columnWidth, g.RowHeight()};
  layout.spacing = {g.columnGap, g.spacing};
  layout.startCorner = platform::GridLayoutGroup::Corner::UpperRight;
  layout.startAxis = platform::GridLayoutGroup::Axis::Vertical;
  layout.constraint = platform::GridLayoutGroup::Constraint::FixedRowCount;
  // The row count is fixed and the columns follow from it. With perColumn at 4, rows one to four
  // fill the right column from top to bottom and the fifth starts the next column to the left.
  layout.SetConstraintCount(g.perColumn);
  layout.childAlignment = platform::LayoutGroup::Alignment::MiddleCenter;

  GameObject* empty = parent.CreateChild("EmptyAnswer");
  empty->EnsureRectTransform();
  // It lies beside the grid, not in it, so it takes up no grid cell, and being inactive it draws
  // nothing.
  empty->SetActive(false);

  AnswerArea area;
  area.rows = rows;
  area.installer.answerSymbolGroup = RowTemplate(g);
  // Filled by position: the two templates have the same type, and so do the two nodes, so a
  // swapped pair would still compile.
  area.installer.answerSymbolGroupInstallerData =
      play::AnswerSymbolGroupInstallerData{CellTemplate(g.cell), rows, empty, LabelTemplate(g)};
  return area;
}

}  // namespace RowsMaterial

}  // namespace scenes
