#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "board/ShuffleButton.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "support/BoardFixture.h"

namespace {

using Stroke = platform::Input::Stroke;

class Keyboard : public BoardFixture {
 protected:
  // The board as the player sees it: selection, zoom row, line (rounded) and the words sent.
  std::string Seen() {
    std::string line;
    for (const platform::Vec2 p : nodes.line->Points()) {
      char point[48];
      // To a tenth, and -0 read as 0: the pointer's way through the screen adds a little noise.
      auto tenth = [](float v) { return std::round(v * 10) / 10 + 0.0f; };
      std::snprintf(point, sizeof point, "(%.1f,%.1f)", tenth(p.x), tenth(p.y));
      line += point;
    }
    std::string words;
    for (const std::string& w : submitted) words += w + ",";
    return Selected() + " | " + ZoomRow() + " | " + line + " | " + words;
  }
  // A fresh board whose submissions clear the selection, as the validator's answer does.
  void OpenJudged(const char* letters) {
    platform::Random::Seed(7);
    Open(letters);
    bus().Subscribe<GameEvents::SubmitEvent>(
        this, [this](const GameEvents::SubmitEvent&) { selection().ClearList(); });
  }

  // Keys one a frame: a letter, '<' Backspace, '.' Enter, '_' Space.
  std::vector<std::string> Type(const std::string& keys) {
    std::vector<std::string> seen;
    for (char key : keys) {
      platform::Input& input = engine->input();
      if (key == '<')
        input.Stroked({Stroke::Backspace});
      else if (key == '.')
        input.Stroked({Stroke::Enter});
      else if (key == '_')
        input.Stroked({Stroke::Space});
      else
        input.Stroked({Stroke::Letter, key});
      Frames(1);
      if (key == '_') Seconds(1.5f);
      seen.push_back(Seen());
    }
    return seen;
  }

  // The same by hand, one step a frame: a tile ("O2" is the second O) pressed or moved onto,
  // '^' the finger lifted, '*' a tap on the shuffle button, '-' nothing.
  std::vector<std::string> Drag(const std::vector<std::string>& steps) {
    std::vector<std::string> seen;
    platform::Input& input = engine->input();
    for (const std::string& step : steps) {
      if (step == "^") {
        input.PointerUp(input.PointerPosition());
        Frames(1);
      } else if (step == "*") {
        input.PointerDown(ShuffleScreen());
        Frames(1);
        input.PointerUp(ShuffleScreen());
        Seconds(1.5f);
      } else if (step == "-") {
        Frames(1);
      } else {
        const int skip = step.size() > 1 ? step[1] - '1' : 0;
        const platform::Vec2 at = ScreenOf(*Tile(step[0], skip));
        if (input.IsPointerPressed())
          input.PointerMoved(at);
        else
          input.PointerDown(at);
        Frames(1);
      }
      seen.push_back(Seen());
    }
    return seen;
  }

  platform::Vec2 ScreenOf(const board::SymbolPlace& tile) { return BoardFixture::ScreenOf(tile); }
  platform::Vec2 ShuffleScreen() {
    auto* canvas =
        engine->scenes().ActiveScene()->FindRoot("Canvas")->GetComponent<platform::Canvas>();
    const auto corners = nodes.shuffle->gameObject().rectTransform()->WorldCorners();
    return canvas->WorldToScreen((corners[0] + corners[2]) * 0.5f);
  }
};

TEST_F(Keyboard, KeysShowAndSubmitExactlyWhatTheSameDragDoes) {
  struct Case {
    const char* letters;
    const char* keys;
    std::vector<std::string> drag;
  } cases[] = {
      {"CATS", "CAT.", {"C", "A", "T", "^"}},
      // Backspace steps back onto the tile before the last.
      {"CATS", "CAS<T.", {"C", "A", "S", "A", "T", "^"}},
      // A repeated letter takes its next tile; one press too many finds none.
      {"TOOT", "TOOT.", {"T1", "O1", "O2", "T2", "^"}},
      {"TOOT", "OOO.", {"O1", "O2", "-", "^"}},
      // Back to one letter and off it: gone, as a lone letter goes when the finger lifts.
      {"TOOT", "TOO<<<O.", {"T1", "O1", "O2", "O1", "T1", "^", "O1", "^"}},
      // Two words, a shuffle between them and a word spelt on the shuffled board.
      {"CATS",
       "CAT.SAT._CAST.",
       {"C", "A", "T", "^", "S", "A", "T", "^", "*", "C", "A", "S", "T", "^"}},
  };
  for (const Case& c : cases) {
    OpenJudged(c.letters);
    const std::vector<std::string> typed = Type(c.keys);
    OpenJudged(c.letters);
    const std::vector<std::string> dragged = Drag(c.drag);
    EXPECT_EQ(typed, dragged) << c.letters << " typed " << c.keys;
  }
}

TEST_F(Keyboard, APanelOverTheBoardTakesTheKeysAsItTakesThePointer) {
  Open("CATS");
  const std::vector<std::string> before = [&] {
    std::vector<std::string> ids;
    for (board::SymbolPlace* t : tiles()) ids.push_back(t->GetImageId());
    return ids;
  }();
  auto* root = engine->scenes().ActiveScene()->FindRoot("Canvas");
  platform::GameObject* panel = root->CreateChild("Panel");
  panel->EnsureRectTransform().Stretch(0, 0, 0, 0);
  panel->AddComponent<platform::Image>().raycastTarget = true;
  Frames(1);
  Type("CA_T.");
  EXPECT_EQ(Selected(), "");
  EXPECT_TRUE(submitted.empty());
  for (std::size_t i = 0; i < tiles().size(); ++i)
    EXPECT_EQ(tiles()[i]->GetImageId(), before[i]) << "Space shuffled under the panel";

  panel->SetActive(false);
  Frames(1);
  Type("CAT.");
  EXPECT_EQ(submitted, (std::vector<std::string>{"CAT"}));
}

}  // namespace
