/*
 * Walks through the level, its panels, the win, the menu pages and the update prompt over the
 * shipped content, and checks that their Persian labels hold Persian digits. Press opens a screen
 * and waits for it, and ExpectPersianDigits then reads the labels of the active and the persistent
 * scene. Panels are not closed in between, so a later check also covers what earlier presses left
 * in the scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/LevelMapDataHandler.h"
#include "events/SceneNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/di/Container.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/http/Manager.h"
#include "services/version/UpdateChecker.h"
#include "support/WholeGameFixture.h"
#include "unit/TestFolder.h"

namespace {

// A label is Persian when it holds Persian letters or no Latin letter at all (a counter, a
// price); English words, answer cells and letter tiles are Latin and keep their digits.
bool IsPersianLabel(const std::u32string& text) {
  bool latinLetter = false;
  for (const char32_t c : text) {
    if (c >= 0x0600 && c <= 0x06FF) return true;
    latinLetter |= (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
  }
  return !latinLetter;
}

// Persian digits are U+06F0 to U+06F9. The Arabic ones, U+0660 to U+0669, look much alike but are
// other characters: U+0665 is refused where U+06F5 passes.
bool HasForeignDigits(const std::u32string& text) {
  for (const char32_t c : text)
    if ((c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669)) return true;
  return false;
}

// Every screen of the game over the shipped content, walked as a player reaches them.
class PersianLabels : public WholeGameFixture {
 protected:
  void SetUp() override {
    dir = FreshTestFolder("qw-labels");
    platform::Screen::SetSize({720, 1280});
    // Hints past their free uses show their prices, and the coins cannot pay for them.
    OpenGame(std::filesystem::path(QW_SOURCE_DIR) / "resources", false,
             [](platform::IKeyValueStore& store) {
               store.SetInt("coin", 0);
               store.SetInt("hint_letter", 5);
             });
  }
  void TearDown() override {
    CloseGame();
    std::filesystem::remove_all(dir);
  }

  platform::Scene& scene() { return *engine->scenes().ActiveScene(); }
  void Press(const std::string& name) {
    platform::GameObject* node = scene().FindDeep(name);
    ASSERT_NE(node, nullptr) << name;
    node->GetComponent<platform::Button>()->Click();
    Wait(0.7f);
  }

  // Every label of the scene and the persistent one, shown or not yet shown.
  void ExpectPersianDigits(const std::string& screen) {
    SCOPED_TRACE(screen);
    int labels = 0;
    for (const platform::Scene* s : {&scene(), &engine->scenes().persistent()}) {
      s->ForEach([&](platform::GameObject& node) {
        const platform::Text* text = node.GetComponent<platform::Text>();
        // An empty label has no Latin letter and would count as Persian, adding to the total
        // without proving anything.
        if (!text || text->text().empty()) return;
        const std::u32string chars = platform::Utf8Decode(text->text());
        if (!IsPersianLabel(chars)) return;
        ++labels;
        EXPECT_FALSE(HasForeignDigits(chars)) << node.name() << ": " << text->text();
      });
    }
    // Without a single label the loop would pass unnoticed, so a screen that came up blank fails
    // here.
    EXPECT_GT(labels, 0);
  }
};

TEST_F(PersianLabels, EveryPersianLabelOfEveryScreenWritesPersianDigits) {
  auto& handler = engine->project().Resolve<LevelMap::LevelDataHandler>();
  handler.SetLevelNumber(1);
  engine->scenes().LoadNow(events::SceneNames::kGame, [&handler](platform::di::Container& c) {
    c.BindInstance<LevelMap::LevelDataHandler>(handler);
  });
  Wait(0.5f);
  ExpectPersianDigits("level");
  // With no coins and the free uses gone, the hint can't be paid for, and the press brings up the
  // low-coin popup.
  Press("LetterHintButton");
  ExpectPersianDigits("not enough coins");
  Press("SkipButton");
  ExpectPersianDigits("skip panel");
  Press("PauseButton");
  ExpectPersianDigits("pause panel");
  Press("HintHelpButton");
  ExpectPersianDigits("hint help");
  Press("ExitGameButton");
  ExpectPersianDigits("exit question");

  // Level 1 of the shipped list: H I M.
  handler.SetLevelNumber(1);
  // Loads the level afresh, which drops the panels opened above and gives the win a clean board.
  engine->scenes().LoadNow(events::SceneNames::kGame, [&handler](platform::di::Container& c) {
    c.BindInstance<LevelMap::LevelDataHandler>(handler);
  });
  Wait(0.2f);
  Submit("HI");
  Submit("HIM");
  // One second in, the win panel is still counting, so the digits it writes while running are
  // checked as well as the final ones two seconds later.
  Wait(1.0f);
  ExpectPersianDigits("win panel counting");
  Wait(2.0f);
  ExpectPersianDigits("win panel");
  Press("DictionaryButton");
  ExpectPersianDigits("dictionary pages of the win");

  engine->scenes().LoadNow(events::SceneNames::kMainMenu);
  Wait(1.0f);
  ExpectPersianDigits("season map");
  Press("WordsButton");
  ExpectPersianDigits("words page");
  Press("FavoritesTab");
  ExpectPersianDigits("favourites");
  Press("SettingsButton");
  ExpectPersianDigits("settings");
  Press("HintHelpButton");
  ExpectPersianDigits("hint help of the settings");

  // Hands the checker a ready answer, so the prompt appears without a network request.
  auto* checker = scene().FindRoot("UpdateChecker")->GetComponent<services::UpdateChecker>();
  services::DownloadHandler answer;
  answer.responseCode = 200;
  // The description carries Latin digits, 999 and 12, among Persian words. The label passes only
  // if the game converts text from the server as well as its own.
  answer.data =
      R"({"data":{"version":"999.0","is_force":true,"description":"نسخه‌ی 999 با 12 مرحله‌ی تازه"}})";
  checker->OnRequestComplete(answer);
  Wait(0.7f);
  ASSERT_NE(checker->Panel(), nullptr);
  ExpectPersianDigits("update prompt");
}

}  // namespace
