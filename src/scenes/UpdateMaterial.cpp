/*
 * Describes the update prompt as a template and puts the update checker into a scene. Build gives
 * the checker the template, not a finished prompt, so the node tree comes into being when the
 * template is run. That run creates the panel component first, because the back key and both
 * buttons call into it, then the card's parts, and last hands the panel pointers to the parts it
 * needs. The "update" state section looks the prompt up through the checker on each call, so it
 * follows the prompt as it comes and goes.
 */
#include "scenes/UpdateMaterial.h"

#include <nlohmann/json.hpp>

#include "events/Texts.h"
#include "platform/core/GameObject.h"
#include "platform/engine/StateSection.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "services/version/UpdateChecker.h"
#include "services/version/UpdatePanel.h"

namespace scenes {

namespace UpdateMaterial {

namespace {

using platform::Color;
using platform::GameObject;

constexpr int kSortingOrder = 100;  // above every panel and popup of any scene
constexpr Color kDim = Color::Hex(0x0B0820, 0.72f);
constexpr Color kWarning = Color::Hex(0xC0392B);
// The forced note is placed from this height too, so a change here moves it along with the bottom
// edge.
constexpr platform::Vec2 kCard{620, 760};

// An arrow pointing up on a teal disc: "a newer version is up there".
void Badge(GameObject& card) {
  // Radius 65 is half of the 130 side set below, which makes the panel a circle; the two have to
  // change together.
  auto& disc = Widgets::MakePanel(card, "Badge", Theme::kWhite, 65);
  disc.raycastTarget = false;
  disc.SetGradient(Theme::kTeal, Theme::kTealDark);
  disc.rectTransform()->Place({0.5f, 1}, {0, -105}, {130, 130});
  // Places one white stroke relative to the disc's centre. The radius is half the stroke's width,
  // 8 for a width of 16, so its ends are round.
  auto bar = [&](const char* name, platform::Vec2 at, platform::Vec2 size, float degrees) {
    auto& piece = Widgets::MakePanel(disc.gameObject(), name, Theme::kWhite, size.x / 2);
    piece.raycastTarget = false;
    piece.rectTransform()->Place({0.5f, 0.5f}, at, size);
    piece.transform().SetLocalRotation(degrees);
  };
  bar("Shaft", {0, -8}, {16, 62}, 0);
  // The head strokes mirror each other at x -12 and 12 and turn 45 degrees in opposite ways, so
  // their upper ends cross over the shaft, whose top is at -8 + 62 / 2 = 23.
  bar("HeadLeft", {-12, 14}, {16, 44}, -45);
  bar("HeadRight", {12, 14}, {16, 44}, 45);
}

// Adds a wrapped text line centred `fromTop` units from the card's top edge; `fromTop` is negative
// because y grows upwards. The style is copied from the label and set back, which keeps the size
// and weight MakeLabel chose and changes just the wrapping and height limit.
platform::Text& Line(GameObject& card, const char* name, const char* text, float size, Color color,
                     float fromTop, float height) {
  auto& label = Widgets::MakeLabel(card, name, text, size, color);
  platform::TextStyle style = label.style();
  style.wrapWidth = 540;
  style.maxHeight = static_cast<int>(height);
  label.SetStyle(style);
  label.rectTransform()->Place({0.5f, 1}, {0, fromTop}, {560, height});
  return label;
}

}  // namespace

// The callbacks below capture `panel` by reference to the component itself, not to a local copy,
// so they stay valid after the template returns, for as long as the root lives. The buttons that
// hold them are under that same root.
platform::Template PanelTemplate() {
  return [](GameObject& root) {
    root.EnsureRectTransform();
    root.AddComponent<platform::Canvas>().sortingOrder = kSortingOrder;
    auto& panel = root.AddComponent<services::UpdatePanel>();
    // A forced prompt takes the back key and stays.
    Widgets::MakePopup(
        root,
        [&panel] {
          if (!panel.IsForce()) panel.Close();
        },
        [&panel] { return panel.IsClosing(); });

    // Unlike the badge's pieces this keeps raycastTarget as MakePanel left it, which is how it can
    // take the touches around the card.
    auto& dim = Widgets::MakePanel(root, "UpdateBackground", kDim, 0);
    dim.rectTransform()->Stretch();

    auto& card = Widgets::MakePanel(root, "UpdateBox", Theme::kWhite, 40);
    card.rectTransform()->Place({0.5f, 0.5f}, {0, 0}, kCard);
    card.SetGradient(Theme::kWhite, Theme::kCream);
    GameObject& box = card.gameObject();
    Badge(box);

    auto& title =
        Widgets::MakeLabel(box, "Title", events::Texts::Get(events::Texts::Key::UpdateTitle), 46,
                           Theme::kInk, platform::FontWeight::Bold);
    title.rectTransform()->Place({0.5f, 1}, {0, -222}, {560, 66});
    // The server's text: up to five lines of it.
    auto& description =
        Line(box, "UpdateDescription", "", 30, Theme::kInk.WithAlpha(0.82f), -375, 230);

    auto& missing =
        Line(box, "UpdateStoreMissing", events::Texts::Get(events::Texts::Key::UpdateStoreMissing),
             26, kWarning, -520, 44);
    // Starts hidden, yet its room stays reserved: it spans 498 to 542 below the card's top, and
    // the store button starts at 760 - 166 - 48 = 546.
    missing.gameObject().SetActive(false);

    auto& store = Widgets::MakeButton(box, "UpdateStoreButton",
                                      events::Texts::Get(events::Texts::Key::UpdateNow),
                                      Theme::kTeal, [&panel] { panel.OpenMarket(); });
    // Below the line that says the store is missing, clear of it.
    store.gameObject().rectTransform()->Place({0.5f, 0}, {0, 166}, {420, 96});

    auto& skip = Widgets::MakeButton(box, "UpdateSkipButton",
                                     events::Texts::Get(events::Texts::Key::UpdateLater),
                                     Theme::kInk.WithAlpha(0.08f), [&panel] { panel.Close(); });
    skip.gameObject().rectTransform()->Place({0.5f, 0}, {0, 72}, {300, 76});
    // MakeButton writes its label in white, which would hardly show on this nearly clear face over
    // a white card. The lookup depends on the child name "Label" that MakeButton gives.
    skip.gameObject().Find("Label")->GetComponent<platform::Text>()->SetColor(Theme::kInk);

    // Sits at -760 + 92 = -668, spanning 646 to 690 below the top, where the skip button spans 650
    // to 726. The two share one place, so just one of them should be active at a time.
    auto& forced =
        Line(box, "UpdateForcedNote", events::Texts::Get(events::Texts::Key::UpdateForcedNote), 26,
             Theme::kInk.WithAlpha(0.6f), -kCard.y + 92, 44);
    forced.gameObject().SetActive(false);

    panel.background = &dim;
    panel.basePanel = &box;
    panel.skip = &skip.gameObject();
    panel.forcedNote = &forced.gameObject();
    panel.description = &description;
    panel.storeMissing = &missing;
  };
}

void Build(platform::SceneContext& context) {
  GameObject* node = context.scene().CreateRoot("UpdateChecker");
  auto& checker = node->AddComponent<services::UpdateChecker>();
  checker.updatePanel = PanelTemplate();
  node->AddComponent<platform::StateSection>("update", [&checker] {
    const services::UpdatePanel* panel = checker.Panel();
    // A prompt that is closing already counts as gone. `shown` also guards the fields below: when
    // it is false because the panel is null, the && and ?: stop before the pointer is used.
    const bool shown = panel && !panel->IsClosing();
    return nlohmann::json{{"shown", shown},
                          {"forced", shown && panel->IsForce()},
                          {"text", shown ? panel->Description() : ""},
                          {"dismissable", shown && panel->skip && panel->skip->activeSelf()},
                          {"storeMissing", shown && panel->StoreMissingShown()}};
  });
}

}  // namespace UpdateMaterial

}  // namespace scenes
