/*
 * Assembles the review scene, which handles one word per load: the player reads or hears it and
 * spells it on a level's board. A finished session gets only the header and a summary card.
 * Otherwise the layout is worked out, the card and the board are built from it, the board is bound
 * and then the round is resolved. The round's callbacks turn the card from asking to answered. The
 * next button advances the session and loads the scene again, so progress is kept by the session
 * and not by the objects built here.
 */
#include <algorithm>
#include <string>

#include "board/BoardState.h"
#include "board/ClearSymbolButton.h"
#include "board/ShuffleButton.h"
#include "board/SymbolPositionChanger.h"
#include "content/LevelModels.h"
#include "events/ReviewEvents.h"
#include "events/SceneNames.h"
#include "events/Texts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/di/Container.h"
#include "platform/di/Injected.h"
#include "platform/engine/StateSection.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "play/ExitLevelButton.h"
#include "review/ReviewInstaller.h"
#include "review/ReviewRound.h"
#include "review/ReviewSession.h"
#include "review/ReviewText.h"
#include "scenes/BoardMaterial.h"
#include "scenes/Composition.h"
#include "scenes/LevelLayout.h"
#include "scenes/PauseMaterial.h"
#include "scenes/SharedLayout.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "words/WordsInstaller.h"

namespace scenes {

namespace {

using platform::GameObject;

constexpr float kCardLeast = 360;  // the meaning, the result line and a button
constexpr float kCardGap = 10;
// Must match the smallest size BuildMeaning gives its labels, as the card's least scale is worked
// out from it.
constexpr float kSmallestLine = 28;  // the card's smallest font
// In screen pixels, unlike the canvas units around it.
constexpr float kLeastPixels = 12.5f;
constexpr platform::Vec2 kCardButton{220, 64};

// The back key leaves the review as its button does, when nothing is open over it.
class BackKey : public platform::Component, public platform::di::Injected<BackKey> {
 public:
  // Set after the component is added; Update does nothing until both this and the input are there.
  play::ExitLevelButton* exit = nullptr;
  using Inject = platform::di::Args<const platform::Input&>;
  void Construct(const platform::Input& source) { input = &source; }

 protected:
  void Update() override {
    if (exit && input && input->BackPressedThisFrame()) exit->OnClick();
  }

 private:
  const platform::Input* input = nullptr;
};

// Enter goes on to the next word once this one is answered, as the button does.
class NextOnEnter : public platform::Component, public platform::di::Injected<NextOnEnter> {
 public:
  platform::Button* next = nullptr;
  using Inject = platform::di::Args<const platform::Input&>;
  void Construct(const platform::Input& source) { input = &source; }

 protected:
  void Update() override {
    // The button is inactive until the round is answered, so Enter can't skip a word still being
    // asked.
    if (!next || !input || !next->gameObject().activeInHierarchy()) return;
    for (const platform::Input::Stroke& stroke : input->StrokesThisFrame())
      if (stroke.kind == platform::Input::Stroke::Enter) {
        next->Click();
        // Stops at the first Enter: the click advances the session, and a second stroke in the
        // same frame would advance it again.
        return;
      }
  }

 private:
  const platform::Input* input = nullptr;
};

// The way back to the menu and the title, over the position in the sitting.
void BuildHeader(GameObject& root, platform::di::Container& c, const std::string& position) {
  auto& back = Widgets::MakeIconButton(
      root, "ReviewBackButton", PauseMaterial::Icon(c.Resolve<platform::Resources>(), "back"),
      Theme::kTealDark, SharedLayout::kHeaderButton, {});
  back.gameObject().rectTransform()->Place(
      {0, 1}, {SharedLayout::kBackX, SharedLayout::kHeaderButtonY},
      {SharedLayout::kHeaderButton, SharedLayout::kHeaderButton});
  auto& onBack = back.gameObject().AddComponent<play::ExitLevelButton>();
  // The capture refers to the component itself, not to a local, so it holds after this function
  // returns for as long as the component lives.
  back.onClick.AddListener([&onBack] { onBack.OnClick(); });
  // Sits on the root, and the header is built before the finished check, so the back key works
  // over the summary too.
  root.AddComponent<BackKey>().exit = &onBack;
  auto& title =
      Widgets::MakeLabel(root, "ReviewTitle", events::Texts::Get(events::Texts::Key::ReviewTitle),
                         40, Theme::kWhite, platform::FontWeight::Bold);
  title.rectTransform()->Place({0.5f, 1}, {30, -56}, {440, 60});
  auto& where = Widgets::MakeLabel(root, "ReviewPosition", position, 24, Theme::kSoftWhite);
  where.rectTransform()->Place({0.5f, 1}, {30, -98}, {440, 34});
}

// The sitting is over: how it went and the way back.
void BuildSummary(GameObject& root, platform::SceneContext& context,
                  const review::ReviewSession& session) {
  auto& card = Widgets::MakePanel(root, "ReviewSummary", Theme::kCream, 40);
  card.rectTransform()->Place({0.5f, 0.5f}, {0, 40}, {620, 420});
  auto& done = Widgets::MakeLabel(card.gameObject(), "DoneText",
                                  events::Texts::Get(events::Texts::Key::ReviewDone), 40,
                                  Theme::kInk, platform::FontWeight::Bold);
  done.rectTransform()->Place({0.5f, 1}, {0, -80}, {560, 70});
  auto& result = Widgets::MakeLabel(
      card.gameObject(), "SummaryText",
      review::ReviewText::Summary(session.Remembered(), session.Size()), 28, Theme::kInk);
  result.rectTransform()->Place({0.5f, 0.5f}, {0, 10}, {540, 120});
  auto* scenes = &context.container().Resolve<platform::SceneManager>();
  auto& back = Widgets::MakeButton(card.gameObject(), "SummaryBackButton",
                                   events::Texts::Get(events::Texts::Key::ReviewBack), Theme::kTeal,
                                   [scenes] { scenes->LoadScene(events::SceneNames::kMainMenu); });
  back.gameObject().rectTransform()->Place({0.5f, 0}, {0, 70}, {260, 80});
}

// Pointers to what the round's callbacks switch; nothing here is owned. BuildMeaning fills the
// card and its labels, ReviewScene the rest. `listenAgain` stays null unless the round is a
// listening one, so it has to be tested before use.
struct RoundNodes {
  GameObject* card = nullptr;
  platform::Text* meaning = nullptr;
  platform::Text* result = nullptr;
  platform::Text* answer = nullptr;
  platform::Text* ask = nullptr;
  GameObject* giveUp = nullptr;
  GameObject* next = nullptr;
  GameObject* cover = nullptr;
  GameObject* listenAgain = nullptr;
};

// The meaning to spell, with the line that tells how the answer went and the word once answered.
RoundNodes BuildMeaning(GameObject& root, const LevelLayout& layout, const std::string& meaning) {
  RoundNodes out;
  // Everything between the header and the zoom band; on short screens the card shrinks whole.
  const float room = layout.zoom.top - LevelLayout::kHeaderBottom - 2 * kCardGap;
  // A room of 500 gives a card 500 high; a room of 300 still gives 360, and the scale below makes
  // up the difference.
  const float height = std::max(room, kCardLeast);
  // Never so small that its smallest line reads under 12 screen pixels: on a short, wide screen
  // the card then reaches into the zoom band, which stays empty until a letter is picked.
  const platform::Vec2 screen = platform::Screen::Size();
  // Screen pixels per canvas unit, taken from the width. A width of zero counts as 1, which keeps
  // the next line from dividing by zero.
  const float canvasScale = screen.x > 0 ? screen.x / platform::Canvas::kReferenceResolution.x : 1;
  const float readable = kLeastPixels / (kSmallestLine * canvasScale);
  // With a room of 300 and a canvas scale of 0.5, the room asks for 300 / 360 = 0.83 and reading
  // for 12.5 / 14 = 0.89, so 0.89 wins. The cap comes last: the card is not enlarged, even when
  // either value is above 1.
  const float scale = std::min(1.0f, std::max(room / kCardLeast, readable));
  auto& card = Widgets::MakePanel(root, "MeaningCard", Theme::kCream, 36);
  // Its top just under the header; what the least readable size needs more goes downwards.
  const float shown = std::max(room, height * scale);
  // The card shrinks around its centre, so the centre is placed by the height shown and not by
  // `height`. In the example above 360 * 0.89 shows as about 321; half of 360 would put the top
  // some 19 units too low.
  card.rectTransform()->Place({0.5f, 1}, {0, -(LevelLayout::kHeaderBottom + kCardGap + shown / 2)},
                              {660, height});
  card.transform().SetLocalScale({scale, scale, 1});
  auto& ask =
      Widgets::MakeLabel(card.gameObject(), "AskText",
                         events::Texts::Get(events::Texts::Key::ReviewAsk), 28, Theme::kTealDark);
  ask.rectTransform()->Place({0.5f, 1}, {0, -36}, {600, 48});
  auto& text = Widgets::MakeLabel(card.gameObject(), "MeaningText", meaning, 44, Theme::kInk,
                                  platform::FontWeight::Bold);
  // Leaves 60 units for the ask line above and 220 for the answer, the result and the button
  // below. At the least height of 360 the meaning keeps 80, so a taller foot needs a larger
  // kCardLeast.
  text.rectTransform()->Stretch(24, 220, 24, 60);
  auto& answer = Widgets::MakeLabel(card.gameObject(), "AnswerText", "", 56, Theme::kTealDark,
                                    platform::FontWeight::Bold);
  answer.rectTransform()->Place({0.5f, 0}, {0, 186}, {600, 72});
  // Has no text yet; onAnswered sets the word before it shows the label.
  answer.gameObject().SetActive(false);
  auto& result = Widgets::MakeLabel(card.gameObject(), "ResultText", "", 28, Theme::kInk);
  result.rectTransform()->Place({0.5f, 0}, {0, 118}, {600, 48});
  out.card = &card.gameObject();
  out.ask = &ask;
  out.meaning = &text;
  out.result = &result;
  out.answer = &answer;
  return out;
}

}  // namespace

void Composition::ReviewScene(platform::SceneContext& context) {
  auto& c = context.container();
  review::ReviewInstaller::BindScene(c);
  auto& session = c.Resolve<review::ReviewSession>();

  auto& canvas = Widgets::MakeCanvas(context.scene(), "Canvas");
  GameObject& root = canvas.gameObject();
  Widgets::MakeBackground(root);
  BuildHeader(
      root, c,
      session.Finished() ? "" : review::ReviewText::Position(session.Position(), session.Size()));
  // The function holds references to the container, the session and the root, so all three must
  // last as long as the section can be asked.
  root.AddComponent<platform::StateSection>("review", [&c, &session, &root] {
    nlohmann::json state{{"finished", session.Finished()},
                         {"size", session.Size()},
                         {"remembered", session.Remembered()}};
    // Without a round in the container, just the three session values above are reported.
    if (const auto* round = c.TryResolve<review::ReviewRound>()) {
      state["word"] = round->Word();
      state["meaning"] = session.Current().meaning;
      state["position"] = session.Position();
      state["answered"] = round->Answered();
      state["wrongTries"] = round->WrongTries();
      state["otherWords"] = round->OtherWords();
      state["listening"] = round->Listening();
      state["board"] = session.Current().board;
      // Found by name, so renaming the label in BuildMeaning would make `meaningShown` false for
      // good.
      const GameObject* meaning = root.FindDeep("MeaningText");
      state["meaningShown"] = meaning && meaning->activeSelf();
      if (round->Answered()) state["grade"] = static_cast<int>(round->Grade());
    }
    return state;
  });
  // Everything below works on the session's current item, which a finished session no longer has
  // to offer.
  if (session.Finished()) {
    BuildSummary(root, context, session);
    return;
  }

  // Laid out as a level of one row, whose band the meaning card takes with the space above.
  const review::ReviewSession::Item& item = session.Current();
  // One letter entry per char of `board` and a single phrase as long as `upper`: "TCA" and "CAT"
  // give three letters and the phrase lengths {3}. Sizes are counted in chars, so a letter has to
  // be one byte.
  Brisola::LevelModel model;
  for (char ch : item.board) model.letters.emplace_back(1, ch);
  model.phrases = {static_cast<std::int32_t>(item.upper.size())};
  const LevelLayout layout =
      LevelLayout::Of(canvas, model, c.Resolve<board::SymbolPositionChanger>());
  RoundNodes nodes = BuildMeaning(root, layout, item.meaning);
  const BoardMaterial::BoardNodes board = BoardMaterial::Build(root, layout);

  // Takes the nodes just built, so the board comes first; the round is resolved after these
  // bindings are in place.
  Composition::BindBoard(c, board);
  words::WordsInstaller::BindVibration(c);
  auto& round = c.Resolve<review::ReviewRound>();

  // At the foot of the card: give up while asking, go on once answered.
  auto* roundPtr = &round;
  auto& giveUp = Widgets::MakeButton(*nodes.card, "GiveUpButton",
                                     events::Texts::Get(events::Texts::Key::ReviewGiveUp),
                                     Theme::kGold, [roundPtr] { roundPtr->GiveUp(); });
  giveUp.gameObject().rectTransform()->Place({0.5f, 0}, {0, 56}, kCardButton);
  auto* sessionPtr = &session;
  auto* scenes = &c.Resolve<platform::SceneManager>();
  auto* bus = &c.Resolve<platform::SignalBus>();
  auto& next = Widgets::MakeButton(*nodes.card, "NextWordButton",
                                   events::Texts::Get(events::Texts::Key::Next), Theme::kTeal,
                                   [sessionPtr, scenes, bus] {
                                     // Advance has to come before the check: after the last word
                                     // it is what makes the session finished. The event then fires
                                     // before the load, and the same scene opens again either way,
                                     // with the next word or with the summary.
                                     sessionPtr->Advance();
                                     if (sessionPtr->Finished())
                                       bus->Fire(GameEvents::ReviewFinished{});
                                     scenes->LoadScene(events::SceneNames::kReview);
                                   });
  // Same place and size as the give-up button, so just one of the two may be active; onAnswered
  // swaps them.
  next.gameObject().rectTransform()->Place({0.5f, 0}, {0, 56}, kCardButton);
  next.gameObject().SetActive(false);
  root.AddComponent<NextOnEnter>().next = &next;
  // A listening round keeps the meaning for after the answer and offers the word again.
  if (round.Listening()) {
    nodes.ask->SetText(events::Texts::Get(events::Texts::Key::ReviewListen));
    // Only hidden, not emptied: onAnswered shows the same label again.
    nodes.meaning->gameObject().SetActive(false);
    auto& again = Widgets::MakeButton(*nodes.card, "ListenAgainButton",
                                      events::Texts::Get(events::Texts::Key::ReviewListenAgain),
                                      Theme::kTealDark, [roundPtr] { roundPtr->Pronounce(); });
    again.gameObject().rectTransform()->Place({0.5f, 0.5f}, {0, 30}, {280, 72});
    nodes.listenAgain = &again.gameObject();
  }
  // Fully transparent, it shows nothing but lies across the whole width of the board's band and
  // takes the taps meant for the tiles. It is made after the board so that it lies on top.
  auto& cover = Widgets::MakePanel(root, "BoardCover", Theme::kSkyBottom.WithAlpha(0), 0);
  cover.rectTransform()->Place({0.5f, 1}, {0, -layout.board.Centre()},
                               {layout.canvas.x, layout.board.Height()});
  cover.gameObject().SetActive(false);
  nodes.cover = &cover.gameObject();
  nodes.giveUp = &giveUp.gameObject();
  nodes.next = &next.gameObject();

  // The callback keeps its own copy of `nodes`, so every pointer must be filled in before this
  // line; one set later would not reach it.
  round.onAnswered = [nodes, board, roundPtr](review::ReviewSchedule::Grade grade) {
    using Grade = review::ReviewSchedule::Grade;
    // Any grade other than the first two reads as missed.
    nodes.result->SetText(
        grade == Grade::FirstTry    ? events::Texts::Get(events::Texts::Key::ReviewFirstTry)
        : grade == Grade::SecondTry ? events::Texts::Get(events::Texts::Key::ReviewSecondTry)
                                    : events::Texts::Get(events::Texts::Key::ReviewMissed));
    nodes.answer->SetText(roundPtr->Word());
    nodes.answer->gameObject().SetActive(true);
    // Changes something only in a listening round; otherwise the meaning has been in sight all
    // along.
    nodes.meaning->gameObject().SetActive(true);
    // It would lie over the answer: on a card of 360 it spans 174 to 246 units from the foot, the
    // answer 150 to 222.
    if (nodes.listenAgain) nodes.listenAgain->SetActive(false);
    // The tiles stay in sight, out of reach.
    nodes.cover->SetActive(true);
    // Takes away the controls that act on the round, and clears the give-up button's place for the
    // next one.
    for (GameObject* node :
         {&board.shuffle->gameObject(), &board.clear->gameObject(), nodes.giveUp, board.zoomRow})
      node->SetActive(false);
    nodes.next->SetActive(true);
  };
  // Only the result line changes here and for another word below; the board and the buttons stay
  // as they are, so the player can go on spelling.
  round.onWrongTry = [nodes] {
    nodes.result->SetText(events::Texts::Get(events::Texts::Key::ReviewTryAgain));
  };
  round.onOtherWord = [nodes] {
    nodes.result->SetText(events::Texts::Get(events::Texts::Key::ReviewOtherWord));
  };

  // Added past the early return, so the summary has no board section.
  root.AddComponent<platform::StateSection>("board",
                                            [&c] { return board::BoardState::Describe(c); });
}

}  // namespace scenes
