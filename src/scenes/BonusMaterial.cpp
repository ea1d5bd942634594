/*
 * Builds the bonus-word parts of the level screen and reports their state. Build makes the jar
 * disc with its count badge and press handler; BuildOverlays, run later on the same root, finds
 * that jar by name, adds the notice card and the word list, and hands the list's nodes to the
 * jar's component. From then on play::BonusJar and play::WordNotice work through the pointers
 * stored in them here. Describe finds both components by the same names and turns their state into
 * JSON.
 */
#include "scenes/BonusMaterial.h"

#include <algorithm>
#include <exception>

#include "events/Texts.h"
#include "menus/PageBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "play/BonusJar.h"
#include "play/WordNotice.h"
#include "scenes/LevelLayout.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace BonusMaterial {

namespace {

using platform::GameObject;

// The jar and the notice are looked up again with FindDeep under these names, so creation and
// lookup have to share the constants.
constexpr const char* kJarName = "BonusJar";
constexpr const char* kListName = "BonusList";
constexpr const char* kNoticeName = "WordNotice";
// Goes both into each row's own size and into jar.rowHeight, which keeps the two equal.
constexpr float kRowHeight = 96;
constexpr float kListWidth = 600;

// The back key closes the list, and only the list.
class ListBackKey : public menus::PageBase {
 public:
  // Set right after the component is added; while it is null, Close does nothing.
  play::BonusJar* jar = nullptr;
  void Close() override {
    if (jar) jar->CloseList();
  }
};

// The text starts empty; the caller, or the component that receives the label, fills it in.
platform::Text& Label(GameObject& parent, const char* name, float size, platform::Color color,
                      platform::FontWeight weight = platform::FontWeight::Regular) {
  return Widgets::MakeLabel(parent, name, "", size, color, weight);
}

// The card is centred on the zoom row's band. Its three lines are placed from its top edge, at 30,
// 80 and 128 units down; the last is 44 tall and so ends at 128 + 22 = 150 of the card's 160.
void BuildNotice(GameObject& root, const LevelLayout& layout) {
  GameObject* holder = root.CreateChild(kNoticeName);
  holder->EnsureRectTransform().Stretch();
  auto& notice = holder->AddComponent<play::WordNotice>();
  auto& card = Widgets::MakePanel(*holder, "Card", Theme::kInk.WithAlpha(0.94f), 36);
  // The card's face takes no presses, so it does not block what lies under it.
  card.raycastTarget = false;
  card.rectTransform()->Place({0.5f, 1}, {0, -layout.zoom.Centre()}, {520, 160});
  auto& title = Label(card.gameObject(), "Title", 30, Theme::kGold, platform::FontWeight::Bold);
  title.rectTransform()->Place({0.5f, 1}, {0, -30}, {490, 48});
  title.bestFit = true;
  auto& word = Label(card.gameObject(), "Word", 46, Theme::kWhite, platform::FontWeight::Bold);
  word.rectTransform()->Place({0.5f, 1}, {0, -80}, {490, 56});
  auto& meaning = Label(card.gameObject(), "Meaning", 28, Theme::kCream);
  meaning.rectTransform()->Place({0.5f, 1}, {0, -128}, {490, 44});
  meaning.bestFit = true;
  // WordNotice was added before its parts were made, so it cannot use them at the moment it is
  // added, only from here on.
  notice.card = &card.gameObject();
  notice.title = &title;
  notice.word = &word;
  notice.meaning = &meaning;
}

}  // namespace

// The disc is centred half its size beyond dictionaryInset, which puts its left edge exactly at
// the inset. DictionaryMaterial::BuildLevelButton places its disc the same way from the right
// edge, so the two mirror each other.
void Build(GameObject& root, const LevelLayout& layout, platform::Resources& resources) {
  const float side = LevelLayout::kDictionarySize;
  auto& disc = Widgets::MakePanel(root, kJarName, Theme::kInk.WithAlpha(0.85f), side / 2);
  disc.rectTransform()->Place({0, 1}, {layout.dictionaryInset + side / 2, -layout.dictionaryCentre},
                              {side, side});
  GameObject& node = disc.gameObject();
  auto& press = node.AddComponent<platform::Button>();
  press.pressedScale = 0.92f;
  GameObject* icon = node.CreateChild("Jar");
  icon->EnsureRectTransform().Place({0.5f, 0.5f}, {0, 0}, {side * 0.66f, side * 0.66f});
  auto& image = icon->AddComponent<platform::Image>();
  image.preserveAspect = true;
  image.raycastTarget = false;
  // The picture is a nicety: one that cannot be read is logged and the jar stays a plain disc.
  try {
    image.SetSprite(resources.LoadSprite(kJarIcon));
  } catch (const std::exception& error) {
    platform::log::Error("the bonus jar shows no picture: ", error.what());
  }
  // A radius of 20 on a 40-unit square makes a circle, centred 6 units inside the top right corner
  // of the disc's box.
  auto& badge = Widgets::MakePanel(node, "Badge", Theme::kGold, 20);
  badge.raycastTarget = false;
  badge.rectTransform()->Place({1, 1}, {-6, -6}, {40, 40});
  auto& count = Label(badge.gameObject(), "Count", 24, Theme::kInk, platform::FontWeight::Bold);
  count.rectTransform()->Stretch();
  auto& jar = node.AddComponent<play::BonusJar>();
  jar.count = &count;
  // Capturing the reference binds to the component itself, not to a local, so the listener stays
  // valid after this function returns. The button and the jar share a node.
  press.onClick.AddListener([&jar] { jar.OnClick(); });
}

// The notice is built whether or not there is a jar. The list needs one to talk to, so without a
// jar node the function stops there; run Build first to get both.
void BuildOverlays(GameObject& root, const LevelLayout& layout) {
  BuildNotice(root, layout);
  GameObject* jarNode = root.FindDeep(kJarName);
  if (!jarNode) return;
  auto& jar = *jarNode->GetComponent<play::BonusJar>();
  // The dimming layer takes every press: one outside the card closes the list.
  auto& dim = Widgets::MakePanel(root, kListName, Theme::kSkyBottom.WithAlpha(0.78f), 0);
  dim.rectTransform()->Stretch();
  auto& close = dim.gameObject().AddComponent<platform::Button>();
  close.onClick.AddListener([&jar] { jar.CloseList(); });
  // Sits on the list's own node and closes the list by the same CloseList call as the dimming
  // layer and the close button.
  dim.gameObject().AddComponent<ListBackKey>().jar = &jar;
  auto& card = Widgets::MakePanel(dim.gameObject(), "Card", Theme::kCream, 40);
  // As tall as the screen allows: wide screens give the level canvas little height.
  const float height = std::min(760.0f, layout.canvas.y - 60);
  // A canvas 1280 units tall gives the full 760; one 720 tall gives 660, which leaves 30 units
  // free above and below.
  card.rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {kListWidth + 40, height});
  card.gameObject().AddComponent<platform::Button>();  // a press on the card keeps it open
  auto& title = Label(card.gameObject(), "Title", 36, Theme::kInk, platform::FontWeight::Bold);
  title.SetText(events::Texts::Get(events::Texts::Key::BonusListTitle));
  title.rectTransform()->Place({0.5f, 1}, {0, -52}, {kListWidth, 60});
  auto& empty = Label(card.gameObject(), "Empty", 30, Theme::kDisabled);
  empty.SetText(events::Texts::Get(events::Texts::Key::BonusListEmpty));
  // The style is changed as a copy and set back. The wrap width of 560 equals the width of the
  // label's box, so the lines break inside it.
  platform::TextStyle style = empty.style();
  style.wrapWidth = kListWidth - 40;
  empty.SetStyle(style);
  empty.rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {kListWidth - 40, 220});

  auto& view = Widgets::MakePanel(card.gameObject(), "View", Theme::kWhite.WithAlpha(0), 0);
  // The side insets leave 640 - 40 = 600 units, the width of a row. The insets of 110 and 100 keep
  // the rows clear of the title, which ends 52 + 30 = 82 below the card's top, and of the close
  // button, which reaches 56 + 36 = 92 above its foot.
  view.rectTransform()->Stretch(20, 110, 20, 100);
  view.gameObject().AddComponent<platform::RectMask>();
  GameObject* rows = view.gameObject().CreateChild("Rows");
  // Anchor and pivot are both at the top and the height starts at zero, so the content grows
  // downwards from the view's upper edge once it is given a height.
  rows->EnsureRectTransform().Place({0.5f, 1}, {0, 0}, {kListWidth, 0}, {0.5f, 1});
  auto& scroll = view.gameObject().AddComponent<platform::ScrollRect>();
  scroll.horizontal = false;
  scroll.SetContent(rows);

  auto& done = Widgets::MakeButton(card.gameObject(), "BonusListClose",
                                   events::Texts::Get(events::Texts::Key::Close), Theme::kTeal,
                                   [&jar] { jar.CloseList(); });
  done.gameObject().rectTransform()->Place({0.5f, 0}, {0, 56}, {240, 72});

  // Build could not set these because the list did not exist yet; the jar has what it needs to
  // show its words from here on.
  jar.list = &dim.gameObject();
  jar.rows = rows;
  jar.empty = &empty.gameObject();
  jar.rowHeight = kRowHeight;
  // Captures nothing, so the jar may keep it and run it for as many rows as it likes. It expects a
  // bare row node and gives it its size and contents.
  jar.rowTemplate = [](GameObject& row, const std::string& word, const std::string& meaning) {
    row.EnsureRectTransform().SetSizeDelta({kListWidth, kRowHeight});
    auto& face = Widgets::MakePanel(row, "Face", Theme::kWhite, 24);
    face.rectTransform()->Stretch(4, 6, 4, 6);
    face.SetGradient(Theme::kWhite, Theme::kCream);  // the row's press lands on its face
    auto& english = Widgets::MakeLabel(face.gameObject(), "English", word, 38, Theme::kInk,
                                       platform::FontWeight::Bold);
    // The face is 600 - 8 = 592 units wide. The English word spans 20 to 240 and the meaning 262
    // to 582, so 22 units stay free between them.
    english.rectTransform()->Place({0, 0.5f}, {130, 0}, {220, 70});
    auto& persian = Widgets::MakeLabel(face.gameObject(), "Persian", meaning, 28, Theme::kTealDark);
    persian.rectTransform()->Place({1, 0.5f}, {-170, 0}, {320, 70});
    persian.bestFit = true;
  };
}

// Starts from defaults so that a scene without a jar or a notice still yields every key. The jar's
// state is merged into the top level and replaces keys of the same name, while the notice's state
// goes whole under "notice".
nlohmann::json Describe(const platform::Scene& scene) {
  nlohmann::json out = {{"count", 0},        {"pulses", 0},
                        {"listOpen", false}, {"listed", nlohmann::json::array()},
                        {"notice", nullptr}, {"shown", false}};
  if (const GameObject* node = scene.FindDeep(kJarName))
    if (const auto* jar = node->GetComponent<play::BonusJar>()) out.update(jar->State());
  if (const GameObject* node = scene.FindDeep(kNoticeName))
    if (const auto* notice = node->GetComponent<play::WordNotice>())
      out["notice"] = notice->State();
  return out;
}

}  // namespace BonusMaterial

}  // namespace scenes
