/*
 * Builds the tutorial overlays of the level and the menu, and describes the one on screen as JSON.
 * An overlay is a sleeping node with a dimming spotlight, message cards and a hand; the helpers
 * add a card together with the stage that shows it, and the stages are then put into lists on the
 * overlay's root. BuildLevel hands the overlays to the tutorial manager and the hint tutorial,
 * BuildMenu to the menu tutorial, and those owners wake them. The targets are found by name in the
 * finished scene, so the rows, hint buttons and praise have to exist before BuildLevel runs.
 */
#include "scenes/TutorialMaterial.h"

#include <cmath>
#include <string>

#include "board/ShuffleButton.h"
#include "board/SymbolPlace.h"
#include "events/Texts.h"
#include "menus/BottomNavigationButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/di/Container.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/ScreenHitTest.h"
#include "platform/ui/Text.h"
#include "scenes/BoardMaterial.h"
#include "scenes/LevelLayout.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "services/remoteconfig/Keys.h"
#include "tutorial/HintTutorial.h"
#include "tutorial/MainMenuTutorial.h"
#include "tutorial/MessageStage.h"
#include "tutorial/RemoteConfigTutorialStages.h"
#include "tutorial/StageButtonClick.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/TutorialLevel1.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialSpotlight.h"

namespace scenes {

namespace TutorialMaterial {

namespace {

using platform::Color;
using platform::GameObject;

constexpr Color kDim = Color::Hex(0x0B0820, 0.72f);
constexpr platform::Vec2 kCard{620, 230};
constexpr platform::Vec2 kHandSize{96, 128};
// The fingertip, as a fraction of the picture from its lower left corner.
constexpr platform::Vec2 kFingertip{0.48f, 0.98f};
constexpr float kBob = 24;
constexpr int kStarSortingOrder = 45;  // above the dictionary page
constexpr platform::Vec2 kPraiseSize{460, 150};
// How long a hint's answer shows before the lesson speaks again.
constexpr float kRevealSeconds = 2.0f;
// The names Describe looks for, in the order it tries them. They must match the names passed to
// MakeOverlay; an overlay left out here is not reported.
constexpr const char* kOverlays[] = {"TutorialLevel1Part1", "TutorialLevel1Part2", "TutorialLevel2",
                                     "TutorialLevel4Part1", "TutorialLevel4Part2", "TutorialLevel6",
                                     "TutorialHint",        "TutorialMainMenu"};

// Latin letters in a Persian line, each kept as one left-to-right island in its place.
std::string Latin(const std::string& text) {
  // U+2066 opens a left-to-right isolate and U+2069 closes it, so the right-to-left text around
  // the letters does not reorder them.
  return "\u2066" + text + "\u2069";
}

// A failed load is logged and gives null, so the lessons are still built and can still be
// completed.
platform::SpritePtr HandPicture(platform::Resources& resources) {
  try {
    return resources.LoadSprite("Image/tutorial/hand");
  } catch (const std::exception& error) {
    platform::log::Error("the tutorials show no hand: ", error.what());
    return nullptr;
  }
}

// One tutorial object: the layer that dims all but its targets and takes every other press, the
// stages' cards, and the hand on top. Asleep until its owner wakes it.
struct Overlay {
  // Plain pointers to nodes in the scene: a copy of this struct refers to the same overlay.
  GameObject* root = nullptr;
  tutorial::TutorialSpotlight* spotlight = nullptr;
  GameObject* hand = nullptr;
};

Overlay MakeOverlay(GameObject& parent, const char* name, const platform::SpritePtr& hand) {
  Overlay o;
  o.root = parent.CreateChild(name);
  o.root->EnsureRectTransform().Stretch();
  // The first child, so the cards and the hand made after it draw on top of the dimming.
  GameObject* dim = o.root->CreateChild("TutorialDim");
  dim->EnsureRectTransform().Stretch();
  o.spotlight = &dim->AddComponent<tutorial::TutorialSpotlight>();
  o.spotlight->SetColor(kDim);
  // Filled by the stages' cards, which come before the hand.
  o.hand = o.root->CreateChild("TutorialHand");
  // The pivot is the fingertip, so placing this node on a point puts the finger there and not the
  // middle of the picture. In a picture of 96 by 128 that is about 46 from the left and 125 from
  // the bottom.
  o.hand->EnsureRectTransform().Place({0.5f, 0.5f}, {0, 0}, kHandSize, kFingertip);
  GameObject* picture = o.hand->CreateChild("Picture");
  picture->EnsureRectTransform().Stretch();
  auto& image = picture->AddComponent<platform::Image>();
  image.SetSprite(hand);
  image.raycastTarget = false;
  auto& bob = o.hand->AddComponent<tutorial::TutorialHand>();
  // The animation moves the child picture, so the node itself stays on its target. The end value
  // works out as -(0.5 - 0.02) * 128 - 24, about -85.4.
  bob.handTransform = picture;
  // From resting with the fingertip on its point, the picture bobs away from it and back, so the
  // finger never reaches further into what it points at.
  bob.endAnimationValue = -(0.5f - (1 - kFingertip.y)) * kHandSize.y - kBob;
  o.hand->SetActive(false);
  o.spotlight->hand = o.hand;
  // Everything added later goes under an inactive root, so no stage starts before the owner wakes
  // the overlay.
  o.root->SetActive(false);
  return o;
}

struct Card {
  GameObject* node = nullptr;
  platform::Text* text = nullptr;
  // Null for a card without a button; callers test it.
  platform::Button* skip = nullptr;
};

// A message card at `height` (0 bottom, 1 top of the screen), with a button when `skip` is set.
Card MakeCard(Overlay& o, const char* name, const std::string& message, float height,
              const char* skip = nullptr) {
  Card card;
  auto& panel = Widgets::MakePanel(*o.root, name, Theme::kCream, 36);
  card.node = &panel.gameObject();
  // The button needs 90 more units. A card of 320 has it at 20 to 104 from the bottom, and the
  // text above it starts at 110; without a button the text keeps a margin of 24.
  const float cardHeight = skip ? kCard.y + 90 : kCard.y;
  card.node->rectTransform()->Place({0.5f, height}, {0, 0}, {kCard.x, cardHeight});
  panel.SetGradient(Theme::kCream, Color::Hex(0xFFE7B8));
  panel.raycastTarget = false;  // a target the card overlaps stays pressable
  card.text = &Widgets::MakeLabel(*card.node, "TutorialText", message, 38, Theme::kInk,
                                  platform::FontWeight::Bold);
  card.text->rectTransform()->Stretch(34, skip ? 110 : 24, 34, 24);
  card.text->bestFit = true;
  card.text->minFontSize = 24;
  if (skip) {
    card.skip =
        &Widgets::MakeButton(*card.node, std::string(name) + "Skip", skip, Theme::kTeal, {});
    card.skip->rectTransform()->Place({0.5f, 0}, {0, 62}, {260, 84});
  }
  // The card sits below the hand.
  o.hand->SetAsLastSibling();
  // Hidden until its stage is enabled. The level 1 lessons have no such stage and switch their
  // card on themselves.
  card.node->SetActive(false);
  return card;
}

void ShowCardWith(tutorial::TutorialStage& stage, GameObject* card) {
  // The card may be destroyed before the stage reports that it is disabled, for instance while the
  // scene is torn down. The weak reference then tests false and the listener does nothing.
  platform::WeakRef<GameObject> node(card);
  stage.onEnable.AddListener([node] {
    if (node) node->SetActive(true);
  });
  stage.onDisable.AddListener([node] {
    if (node) node->SetActive(false);
  });
}

tutorial::MessageStage& AddMessage(Overlay& o, const char* name, const std::string& message,
                                   float height, const char* skip) {
  Card card = MakeCard(o, name, message, height, skip);
  // The stage gets a node beside its card, so it can be switched without touching the other stages
  // of the overlay.
  auto& stage =
      o.root->CreateChild(std::string(name) + "Stage")->AddComponent<tutorial::MessageStage>();
  stage.text = card.text;
  stage.skipButton = card.skip;
  stage.message = card.node;
  stage.spotlight = o.spotlight;
  // Ties the card to the stage: enabling the stage shows it, disabling hides it.
  ShowCardWith(stage, card.node);
  return stage;
}

// A stage pointing at `target` (or at a target handed over later); with `skip`, its card's
// button completes it too.
tutorial::StageButtonClick& AddButtonStage(Overlay& o, const char* name, const std::string& message,
                                           float height, GameObject* target,
                                           const char* skip = nullptr) {
  Card card = MakeCard(o, name, message, height, skip);
  auto& stage =
      o.root->CreateChild(std::string(name) + "Stage")->AddComponent<tutorial::StageButtonClick>();
  stage.text = card.text;
  stage.message = card.node;
  stage.spotlight = o.spotlight;
  // Without a target both calls are left out, and the stage waits to be given its object and
  // button. The shuffle button and the two hint buttons may also be missing from the scene, which
  // ends up here as null.
  if (target) {
    stage.SetTargetObject(target);
    stage.SetTargetButton(target->GetComponent<platform::Button>());
  }
  if (card.skip) stage.SetTargetButton(card.skip);
  ShowCardWith(stage, card.node);
  return stage;
}

// Puts two alternative stage lists and the key they belong to on the root of the overlay. The
// lists hold pointers, so one stage can stand in both, as the shuffle press of level 2 does.
tutorial::RemoteConfigTutorialStages& Sequence(Overlay& o, std::string_view key,
                                               std::vector<tutorial::TutorialStage*> a,
                                               std::vector<tutorial::TutorialStage*> b) {
  auto& stages = o.root->AddComponent<tutorial::RemoteConfigTutorialStages>();
  stages.remoteConfigKey = std::string(key);
  stages.stages = std::move(a);
  stages.stagesB = std::move(b);
  return stages;
}

// Level 1 needs no list of stages: one lesson component on the overlay's root does the work, and
// the two parts differ in their texts and in the word to draw.
tutorial::TutorialLevel1& AddLevel1Part(Overlay& o, const BoardMaterial::BoardNodes& board,
                                        std::vector<GameObject*> keepClear, bool part1) {
  Card card = MakeCard(o, part1 ? "Level1Part1Card" : "Level1Part2Card",
                       part1 ? events::Texts::Fill(events::Texts::Key::LessonDrawWord,
                                                   {Latin("H"), Latin("I"), Latin("HI")})
                             : events::Texts::Fill(events::Texts::Key::LessonJoinLetters,
                                                   {Latin("H"), Latin("I"), Latin("M")}),
                       0.6f);
  // MakeCard hides the card and no stage shows it here, so it is switched on now and appears as
  // soon as the overlay wakes.
  card.node->SetActive(true);
  auto& lesson = o.root->AddComponent<tutorial::TutorialLevel1>();
  lesson.isPart1 = part1;
  // The answer is in lower case although the messages show the letters as capitals.
  lesson.answerToComplete = part1 ? "hi" : "him";
  lesson.errorMessage =
      part1 ? events::Texts::Fill(events::Texts::Key::LessonDrawAgain, {Latin("H"), Latin("I")})
            : events::Texts::Fill(events::Texts::Key::LessonJoinAgain,
                                  {Latin("H"), Latin("I"), Latin("M")});
  lesson.spotlight = o.spotlight;
  lesson.zoomParent = board.zoomRow;
  lesson.tutMessage = card.text;
  lesson.message = card.node;
  // The nodes the card should not cover.
  lesson.keepClear = std::move(keepClear);
  return lesson;
}

void KeepClear(std::initializer_list<tutorial::TutorialStage*> stages,
               std::vector<GameObject*> nodes) {
  // Each stage receives its own copy of the list, replacing what it had before.
  for (tutorial::TutorialStage* stage : stages) stage->keepClear = nodes;
}

}  // namespace

void BuildLevel(GameObject& root, platform::SceneContext& context,
                const BoardMaterial::BoardNodes& board) {
  const platform::SpritePtr hand = HandPicture(context.container().Resolve<platform::Resources>());
  auto& manager = root.CreateChild("Tutorials")->AddComponent<tutorial::TutorialManager>();
  GameObject& tutorials = manager.gameObject();
  tutorials.EnsureRectTransform().Stretch();
  // This is the container made with the answer area. The search goes by name, so renaming the node
  // there has to be repeated here.
  GameObject* rows = root.FindDeep("AnswerRows");
  // Praise drops to the middle of the screen; it shows above the lessons, and their cards keep
  // out of its way.
  GameObject* praiseBand = tutorials.CreateChild("PraiseBand");
  praiseBand->EnsureRectTransform().Place({0.5f, 0.5f}, {0, 0}, kPraiseSize);
  GameObject* praise = root.FindDeep("Encouragements");
  if (praise) praise->SetAsLastSibling();
  // The title, coins and the pause button above the rows.
  GameObject* header = tutorials.CreateChild("HeaderBand");
  // An empty rectangle that draws nothing and serves as an area for cards to avoid. Its centre
  // lies half the header height below the top edge, so it covers exactly the strip from the top to
  // kHeaderBottom.
  header->EnsureRectTransform().Place(
      {0.5f, 1}, {0, -LevelLayout::kHeaderBottom / 2},
      {platform::Canvas::kReferenceResolution.x, LevelLayout::kHeaderBottom});

  Overlay part1 = MakeOverlay(tutorials, "TutorialLevel1Part1", hand);
  AddLevel1Part(part1, board, {rows, header, praiseBand}, true);
  Overlay part2 = MakeOverlay(tutorials, "TutorialLevel1Part2", hand);
  // The second part alone is given something to wait for: the praise node, or null when the scene
  // has none.
  AddLevel1Part(part2, board, {rows, header, praiseBand}, false).waitFor = praise;
  manager.tutorialLevel1P1 = part1.root;
  manager.tutorialLevel1P2 = part2.root;

  // Level 2: the letters can be shuffled.
  Overlay level2 = MakeOverlay(tutorials, "TutorialLevel2", hand);
  auto& why =
      AddMessage(level2, "Level2Why", events::Texts::Get(events::Texts::Key::LessonShuffleWhy),
                 0.6f, events::Texts::Get(events::Texts::Key::Next));
  GameObject* shuffle = board.shuffle ? &board.shuffle->gameObject() : nullptr;
  auto& press =
      AddButtonStage(level2, "Level2Shuffle",
                     events::Texts::Get(events::Texts::Key::LessonShufflePress), 0.6f, shuffle);
  // The board is kept clear here instead of the rows, since this lesson is about the letters lying
  // on it.
  KeepClear({&why, &press}, {board.board, header, praiseBand});
  // The first list explains and then asks for the press; the second goes straight to the press.
  manager.tutorialLevel2 =
      &Sequence(level2, RemoteConfig::Keys::kTutorialLevel2, {&why, &press}, {&press});

  // Level 4: a found word opens its page, where a star keeps it.
  Overlay level4a = MakeOverlay(tutorials, "TutorialLevel4Part1", hand);
  // No row is known while the scene is being built, so the target is left null and handed over
  // later.
  auto& row = AddButtonStage(level4a, "Level4Row",
                             events::Texts::Get(events::Texts::Key::LessonRowPress), 0.5f, nullptr);
  auto& meaning =
      AddMessage(level4a, "Level4Meaning", events::Texts::Get(events::Texts::Key::LessonRowMeaning),
                 0.5f, events::Texts::Get(events::Texts::Key::Next));
  KeepClear({&row, &meaning}, {header, praiseBand});
  // The first list has the row press alone; the second shows the message about the meaning before
  // it.
  manager.tutorialLevel4Part1 =
      &Sequence(level4a, RemoteConfig::Keys::kTutorialLevel4Part1, {&row}, {&meaning, &row});

  // Above the word's page, whose star and close button show through it.
  GameObject* starRoot = context.scene().CreateRoot("TutorialStarCanvas");
  starRoot->EnsureRectTransform();
  starRoot->AddComponent<platform::Canvas>().sortingOrder = kStarSortingOrder;
  Overlay level4b = MakeOverlay(*starRoot, "TutorialLevel4Part2", hand);
  // Moved onto the page, behind the star, while the lesson runs.
  auto& glow = Widgets::MakePanel(*level4b.root, "StarGlow", Theme::kGold.WithAlpha(0.45f), 60);
  // Twice the corner radius of 60, which makes the glow a circle.
  glow.rectTransform()->SetSizeDelta({120, 120});
  glow.raycastTarget = false;
  glow.gameObject().SetActive(false);
  // The star belongs to the word's page, so it too is handed over later. The card sits low on the
  // screen, at a fifth of its height.
  auto& star = AddButtonStage(level4b, "Level4Star",
                              events::Texts::Get(events::Texts::Key::LessonStar), 0.2f, nullptr);
  auto& later =
      AddMessage(level4b, "Level4Later", events::Texts::Get(events::Texts::Key::LessonStarLater),
                 0.2f, events::Texts::Get(events::Texts::Key::Okay));
  // Both lists begin with the star; the second adds a closing message with a button.
  manager.tutorialLevel4Part2 =
      &Sequence(level4b, RemoteConfig::Keys::kTutorialLevel4Part2, {&star}, {&star, &later});
  manager.bgStar = &glow.gameObject();

  // Level 6: the two word hints; the rows stay in view, where a hint shows what it gave.
  Overlay level6 = MakeOverlay(tutorials, "TutorialLevel6", hand);
  // Found by name like the rows. When a button is missing its stage is still built, just without a
  // target.
  GameObject* translation = root.FindDeep("TranslationHintButton");
  GameObject* letter = root.FindDeep("LetterHintButton");
  auto& meaningHint =
      AddButtonStage(level6, "Level6Translation",
                     events::Texts::Get(events::Texts::Key::LessonMeaningHint), 0.74f, translation);
  // Another lesson follows this one in the first list, so the answer is left in view for two
  // seconds before the next card speaks.
  meaningHint.revealSeconds = kRevealSeconds;
  // Besides the hint button, this card has a button of its own, so the player can go on without
  // using the hint.
  auto& letterHint = AddButtonStage(level6, "Level6Letter",
                                    events::Texts::Get(events::Texts::Key::LessonLetterHint), 0.74f,
                                    letter, events::Texts::Get(events::Texts::Key::GotIt));
  // Used alone in the second list. It has no button on its card, so the letter hint itself has to
  // be pressed.
  auto& letterOnly =
      AddButtonStage(level6, "Level6LetterOnly",
                     events::Texts::Get(events::Texts::Key::LessonLetterHintOnly), 0.74f, letter);
  KeepClear({&meaningHint, &letterHint, &letterOnly}, {rows, header, praiseBand});
  manager.tutorialLevel6 = &Sequence(level6, RemoteConfig::Keys::kTutorialLevel6,
                                     {&meaningHint, &letterHint}, {&letterOnly});

  // Season 2: a player who finds nothing for a while is shown the two hints once.
  auto& hints = tutorials.CreateChild("HintTutorial")->AddComponent<tutorial::HintTutorial>();
  Overlay hintPanel = MakeOverlay(tutorials, "TutorialHint", hand);
  auto& both = AddButtonStage(hintPanel, "HintPanel",
                              events::Texts::Get(events::Texts::Key::LessonBothHints), 0.74f,
                              letter, events::Texts::Get(events::Texts::Key::Okay));
  // The hand can point at one object, here the letter hint, but pressing the translation hint
  // counts as well. With the card's own button there are up to three ways to complete this stage.
  if (translation) both.SetTargetButton(translation->GetComponent<platform::Button>());
  both.keepClear = {rows, header, praiseBand};
  // A plain list is enough, as there is one stage and no remote key to choose by.
  auto& panelStages = hintPanel.root->AddComponent<tutorial::TutorialStages>();
  panelStages.stages = {&both};
  hints.hintTutorial = &panelStages;
}

// Returns the state of the first overlay in kOverlays that is active, or a JSON null when none is.
// It changes nothing in the scene.
nlohmann::json Describe(const platform::Scene& scene, const platform::ScreenHitTest* hitTest) {
  for (const char* name : kOverlays) {
    const GameObject* node = scene.FindDeep(name);
    // A node waiting to be destroyed can still be found in the scene, so it is passed over and the
    // search goes on to the next name.
    if (!node || !node->activeInHierarchy() || node->IsDestroyRequested()) continue;
    nlohmann::json state{{"name", name}, {"text", nullptr}};
    // Overlays without a list of stages get no "stage" entry at all, so a reader has to allow for
    // its absence.
    if (const auto* stages = node->GetComponent<tutorial::TutorialStages>())
      state["stage"] = stages->StageIndex();
    // The name test leaves out other texts, such as the labels on the cards' buttons. If no
    // message is found the entry stays null.
    for (const auto* text : node->GetComponentsInChildren<platform::Text>())
      if (text->gameObject().name() == "TutorialText") state["text"] = text->text();
    const GameObject* hand = node->Find("TutorialHand");
    state["hand"] = hand && hand->activeInHierarchy();
    const auto* spotlight = node->GetComponentInChildren<tutorial::TutorialSpotlight>();
    // Without a spotlight the result ends here, with neither the spotlight's entries nor "behind".
    if (!spotlight) return state;
    // The spotlight's entries are merged in, and one with the same name would replace the value
    // set above.
    state.update(spotlight->State(hitTest));
    // The letters the dimming layer keeps out of reach.
    nlohmann::json behind = nlohmann::json::array();
    // Without a hit test, or while the spotlight is not showing, "behind" is still written, as an
    // empty array.
    if (hitTest && spotlight->Showing())
      scene.ForEach([&](const GameObject& each) {
        // Counts a letter tile when it is active but a touch cannot reach it; hidden tiles are
        // left out because nobody could press them anyway.
        if (const auto* tile = each.GetComponent<board::SymbolPlace>();
            tile && each.activeInHierarchy() && !hitTest->Reaches(each))
          behind.push_back(tile->GetImageId());
      });
    state["behind"] = behind;
    return state;
  }
  // No overlay is awake.
  return nullptr;
}

void BuildMenu(GameObject& root, platform::SceneContext& context,
               menus::BottomNavigationButton& wordsButton) {
  const platform::SpritePtr hand = HandPicture(context.container().Resolve<platform::Resources>());
  // The component has a node of its own above the overlay, so it stays active and can wake the
  // overlay when it is time.
  auto& menuTutorial = root.CreateChild("MenuTutorial")->AddComponent<tutorial::MainMenuTutorial>();
  menuTutorial.gameObject().EnsureRectTransform().Stretch();
  Overlay o = MakeOverlay(menuTutorial.gameObject(), "TutorialMainMenu", hand);
  // The target is the navigation button itself, so pressing it both completes the stage and does
  // its usual work. The card offers no other button.
  auto& words =
      AddButtonStage(o, "MenuWords", events::Texts::Get(events::Texts::Key::LessonWordsPage), 0.45f,
                     &wordsButton.gameObject());
  auto& stages = o.root->AddComponent<tutorial::TutorialStages>();
  // One fixed stage, so no remote key and no second list are needed.
  stages.stages = {&words};
  menuTutorial.tutorial = &stages;
}

}  // namespace TutorialMaterial

}  // namespace scenes
