/*
 * Runs the whole game on its shipped resources and checks the dictionary pages: turning between
 * words, the favourite star, the speaker, the address given to the web view, and the fallback to
 * the system browser. Each test loads level 1, opens a page through the scene's factories or the
 * game's own buttons, and presses controls found by node name. Results are read from the page's
 * texts and buttons and from the logs of the web view and audio doubles. Those doubles belong to
 * the fixture, so their logs carry on when a test closes the game and opens it again. Effects that
 * need time, such as a fade or a resting button, are checked after Frames or Wait.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/LevelMapDataHandler.h"
#include "events/SceneNames.h"
#include "events/Texts.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/web/SystemBrowserView.h"
#include "platform/web/WebViewObject.h"
#include "play/AnswerSymbolGroupSpawner.h"
#include "play/DictionaryButton.h"
#include "support/FakeWebViews.h"
#include "support/WholeGameFixture.h"
#include "unit/TestFolder.h"
#include "words/FoundWordManager.h"
#include "words/IWord.h"
#include "words/MultiWordModal.h"
#include "words/SingleWordModal.h"
#include "words/SpeakerButton.h"
#include "words/StarButton.h"

namespace {

using Brisola::Dictionary::Modal;
using Brisola::Dictionary::MultiWordModal;
using Brisola::Dictionary::SingleWordModal;

std::filesystem::path ShippedResources() {
  return std::filesystem::path(QW_SOURCE_DIR) / "resources";
}

// A word-list item as the words page shows one: a word, and a star under it.
class ListItem : public platform::Component, public WordList::IWord {
 public:
  const words::FoundWordManager* store = nullptr;
  std::string name;
  // Looks the word up at each call, so the answer follows the store and isn't a copy from when the
  // item was made.
  events::Word GetWord() const override { return Brisola::Dictionary::FindFoundWord(store, name); }
};

// Level 1 of the shipped levels (H I M: "hi", "him") in the whole game, its pages drawn by a
// web view double.
class DictionaryPages : public WholeGameFixture {
 protected:
  void SetUp() override {
    // The folder is made fresh here and not in Open, so a test can close the game and open it
    // again on the same data.
    dir = FreshTestFolder("qw-dictionary");
    Open();
  }
  void TearDown() override {
    // The game is closed first, so its files are no longer in use when the folder goes.
    CloseGame();
    std::filesystem::remove_all(dir);
  }
  // Without an argument the recording double draws the pages; the browser test passes a factory of
  // its own. The bindings are made at the start, so changing the factory takes a new Open.
  void Open(platform::web::IWebViewFactory* webViews = nullptr) {
    bindFirst = [this, webViews](platform::di::Container& c) {
      // Every clip exists and is heard.
      c.BindInstance<platform::IAudio>(std::shared_ptr<platform::IAudio>(audio));
      c.BindInstance<platform::web::IWebViewFactory>(webViews ? *webViews : views);
    };
    OpenGame(ShippedResources());
  }
  void OpenLevelOne() {
    auto& handler = engine->project().Resolve<LevelMap::LevelDataHandler>();
    // The number is set before the load, because the scene is handed this handler while it is
    // being built.
    handler.SetLevelNumber(1);
    engine->scenes().LoadNow(events::SceneNames::kGame, [&handler](platform::di::Container& c) {
      c.BindInstance<LevelMap::LevelDataHandler>(handler);
    });
    Frames(2);
  }
  platform::di::Container& Scene() { return engine->scenes().active()->container(); }
  platform::GameObject* Find(const std::string& name) {
    return engine->scenes().ActiveScene()->FindDeep(name);
  }
  // Searches below the given root, not the whole scene, so a page's StarButton can't be confused
  // with another of that name. Both the node and the component must exist, as the result is
  // dereferenced.
  template <class T>
  T& In(platform::GameObject& root, const char* name) {
    platform::GameObject* node = root.FindDeep(name);
    EXPECT_NE(node, nullptr) << name;
    return *node->GetComponent<T>();
  }
  // Takes the page straight from its factory, so it can show words that the level doesn't contain,
  // such as CAT on the tiles H I M.
  MultiWordModal& OpenPages(std::vector<std::string> words) {
    auto* page = Scene().Resolve<MultiWordModal::Factory>().Create(std::move(words));
    page->Initialize();
    Frames(1);
    return *page;
  }
  SingleWordModal& OpenPage(const std::string& word) {
    auto* page = Scene().Resolve<SingleWordModal::Factory>().Create(word);
    page->Initialize();
    Frames(1);
    return *page;
  }
  // The counter is written in Persian digits, position before total: "۲/۳" is the second of three
  // words.
  std::string Counter(Modal& page) {
    return In<platform::Text>(page.gameObject(), "DictionaryIndex").text();
  }
  std::string Title(Modal& page) {
    return In<platform::Text>(page.gameObject(), "DictionaryTitle").text();
  }
  // False both at the end of the list and while a pressed arrow rests, so a test that wants to
  // know about the end has to wait out the rest first.
  bool Responds(Modal& page, const char* arrow) {
    return In<platform::Button>(page.gameObject(), arrow).interactable();
  }
  void Press(Modal& page, const char* control) {
    // Clicks without asking whether the button is interactable, which leaves it to the button to
    // ignore the press. The tests of resting and disabled controls depend on that.
    In<platform::Button>(page.gameObject(), control).Click();
    Frames(1);
  }
  std::string ShownWord() {
    // Takes what follows "?word=", which is 6 characters long: "index.html?word=act" gives "act".
    // At least one page must have been loaded.
    const std::string& url = views.log->loads.back();
    return url.substr(url.find("?word=") + 6);
  }
  // Null when the word isn't stored. Names are compared exactly and are kept in lower case, so a
  // word submitted as "HI" is found as "hi". Ask again after a restart, since the result belongs
  // to the running game.
  const events::Word* Stored(const std::string& name) {
    for (const events::Word& w : engine->project().Resolve<words::FoundWordManager>().GetFromFile())
      if (w.name == name) return &w;
    return nullptr;
  }

  FakeWebViews views;
  // Shared with the game, so a test can read the effects played and take the sound device away
  // while the game runs.
  std::shared_ptr<platform::HeadlessAudio> audio = std::make_shared<platform::HeadlessAudio>();
};

TEST_F(DictionaryPages, OneWordPageHasNoWayToTurn) {
  OpenLevelOne();
  MultiWordModal& page = OpenPages({"HI"});
  EXPECT_EQ(Counter(page), "۱/۱");
  EXPECT_EQ(Title(page), "HI");
  EXPECT_FALSE(Responds(page, "LeftArrow"));
  EXPECT_FALSE(Responds(page, "RightArrow"));
  Press(page, "LeftArrow");
  Wait(0.6f);
  EXPECT_EQ(Counter(page), "۱/۱");
  // The single load is the one made on opening; the press on the disabled arrow added none.
  EXPECT_EQ(views.log->loads.size(), 1u);
}

TEST_F(DictionaryPages, ThreeWordPagesOpenOnTheNewestAndTurnTowardsOlderOnes) {
  OpenLevelOne();
  // The list runs from oldest to newest and the page opens on its last entry, so ACT is 3 of 3 and
  // only the left arrow has somewhere to go.
  MultiWordModal& page = OpenPages({"CAT", "DOG", "ACT"});
  EXPECT_EQ(Counter(page), "۳/۳");
  EXPECT_EQ(Title(page), "ACT");
  EXPECT_EQ(ShownWord(), "act");
  EXPECT_TRUE(Responds(page, "LeftArrow"));
  EXPECT_FALSE(Responds(page, "RightArrow"));

  struct Step {
    const char* arrow;
    const char* counter;
    const char* title;
    bool leftAfter, rightAfter;
  };
  // Walks 3, 2, 1, 2, 3, so both ends are reached. The two flags tell which arrows respond after
  // the rest is over.
  for (const Step& step :
       {Step{"LeftArrow", "۲/۳", "DOG", true, true}, Step{"LeftArrow", "۱/۳", "CAT", false, true},
        Step{"RightArrow", "۲/۳", "DOG", true, true},
        Step{"RightArrow", "۳/۳", "ACT", true, false}}) {
    SCOPED_TRACE(std::string(step.arrow) + " to " + step.counter);
    auto& arrow = In<platform::Button>(page.gameObject(), step.arrow);
    Press(page, step.arrow);
    EXPECT_EQ(Counter(page), step.counter);
    EXPECT_EQ(Title(page), step.title);
    EXPECT_EQ(ShownWord(), std::string(step.title) == "DOG"   ? "dog"
                           : std::string(step.title) == "CAT" ? "cat"
                                                              : "act");
    EXPECT_FALSE(arrow.interactable()) << "the pressed arrow rests";
    // A resting arrow has a disabled look of its own, told apart here by its alpha. The default
    // one is back after the wait, even at CAT, where the left arrow stays disabled.
    EXPECT_EQ(arrow.disabledColor.a, page.selectedDisabledColor.a);
    const std::string counter = Counter(page);
    Press(page, step.arrow);  // ignored while it rests
    EXPECT_EQ(Counter(page), counter);
    Wait(0.5f);
    EXPECT_EQ(Responds(page, "LeftArrow"), step.leftAfter);
    EXPECT_EQ(Responds(page, "RightArrow"), step.rightAfter);
    EXPECT_EQ(arrow.disabledColor.a, page.defaultDisabledColor.a);
  }
}

TEST_F(DictionaryPages, StarStaysInStepAcrossPageAndListItemAndIsStored) {
  OpenLevelOne();
  // Finding the word puts it in the store, where the favourite flag that both stars show is kept.
  Submit("HI");
  ASSERT_NE(Stored("hi"), nullptr);
  SingleWordModal& page = OpenPage("hi");

  // A list item of the same word elsewhere on screen.
  platform::GameObject* item = engine->scenes().ActiveScene()->CreateRoot("Item");
  // The item is complete before its star is injected: the ListItem on the parent node is the
  // star's only link to a word.
  auto& owner = item->AddComponent<ListItem>();
  owner.store = &engine->project().Resolve<words::FoundWordManager>();
  owner.name = "hi";
  platform::GameObject* starNode = item->CreateChild("Star");
  auto& itemStar = starNode->AddComponent<words::StarButton>();
  itemStar.image = &starNode->AddComponent<platform::Image>();
  // Two separate sprites, so comparing pointers tells which one the star shows. A favourite shows
  // playSprite.
  itemStar.levelButtonSetting = {std::make_shared<platform::Sprite>(),
                                 std::make_shared<platform::Sprite>()};
  itemStar.InjectDependencies(Scene());
  Frames(1);

  auto& pageStar = In<words::StarButton>(page.gameObject(), "StarButton");
  EXPECT_EQ(pageStar.word().name, "hi");
  EXPECT_FALSE(pageStar.word().isFavorite);
  Press(page, "StarButton");
  EXPECT_TRUE(pageStar.word().isFavorite);
  EXPECT_TRUE(itemStar.word().isFavorite) << "the list item follows at once";
  EXPECT_EQ(itemStar.image->sprite(), itemStar.levelButtonSetting.playSprite);
  EXPECT_EQ(In<platform::Image>(page.gameObject(), "StarButton").sprite(),
            pageStar.levelButtonSetting.playSprite);
  ASSERT_NE(Stored("hi"), nullptr);
  EXPECT_TRUE(Stored("hi")->isFavorite);

  itemStar.Click();
  EXPECT_FALSE(pageStar.word().isFavorite) << "and the page follows the item";
  // Turns the star on again, so the restart below has a favourite to find.
  itemStar.Click();

  // What the store saved is what the next run reads.
  CloseGame();
  // Opens the same data folder, and the project and its store are built again from it.
  Open();
  ASSERT_NE(Stored("hi"), nullptr);
  EXPECT_TRUE(Stored("hi")->isFavorite);
  EXPECT_EQ(Stored("hi")->level, 1);
}

TEST_F(DictionaryPages, SpeakerRestsForASecondAfterEachPress) {
  OpenLevelOne();
  Submit("HIM");
  // Counts only this word's clip, so other sounds of the game don't disturb the numbers.
  auto played = [this] {
    return std::count_if(audio->effects.begin(), audio->effects.end(),
                         [](const auto& e) { return e.name == "audio/him"; });
  };
  const auto before = played();  // the finding itself is pronounced
  SingleWordModal& page = OpenPage("him");
  Press(page, "SpeakerButton");
  EXPECT_EQ(played(), before + 1);
  Wait(0.5f);
  Press(page, "SpeakerButton");
  EXPECT_EQ(played(), before + 1) << "a second press within the second is ignored";
  // Brings the total since the first press to a second. The third press is heard, so the ignored
  // one didn't start the rest over.
  Wait(0.5f);
  Press(page, "SpeakerButton");
  EXPECT_EQ(played(), before + 2);
  EXPECT_FALSE(Find("SilentNotice")->activeSelf());

  // Without a sound card the page says why nothing is heard.
  audio->device = false;
  // Lets the rest after the third press run out; otherwise the next press would be ignored and the
  // notice would not appear.
  Wait(1);
  Press(page, "SpeakerButton");
  EXPECT_TRUE(Find("SilentNotice")->activeSelf());
}

TEST_F(DictionaryPages, PageOfCatIsTheShippedPageWithTheWordInLowerCase) {
  OpenLevelOne();
  SingleWordModal& page = OpenPage("CAT");
  // Made absolute and normalized, because the file address is compared as text.
  const std::filesystem::path index =
      std::filesystem::absolute(ShippedResources() / "dist" / "index.html").lexically_normal();
  EXPECT_EQ(page.GetUrl("CAT"), platform::web::FileUrl(index) + "?word=cat");
  EXPECT_EQ(views.log->loads, std::vector<std::string>{page.GetUrl("CAT")});
  // The query isn't part of the path, so the address leads back to the shipped file itself.
  EXPECT_EQ(platform::web::PathOfFileUrl(views.log->loads[0]), index);
  // A word is a query value, never more of the address.
  EXPECT_EQ(page.GetUrl("<b>&x=1#"), platform::web::FileUrl(index) + "?word=%3Cb%3E%26x%3D1%23");

  ASSERT_EQ(views.log->settings.size(), 1u);
  EXPECT_TRUE(views.log->settings[0].javaScript);
  EXPECT_EQ(views.log->settings[0].allowedFolder, index.parent_path())
      << "the page may read its own folder only";
  EXPECT_TRUE(views.log->visible);
  EXPECT_GT(views.log->width, 0) << "sized to the page's rect";
  EXPECT_GT(views.log->pumps, 0) << "pumped from the frame loop";
}

TEST_F(DictionaryPages, FoundRowAndWinPanelOpenTheirPages) {
  OpenLevelOne();
  Submit("HI");
  for (play::AnswerSymbolGroup* row : Scene().Resolve<play::AnswerSymbolGroupSpawner>().Rows())
    if (row->IsAnswered()) row->Click();
  Frames(1);
  platform::GameObject* single = Find("SingleWordModal");
  ASSERT_NE(single, nullptr) << "a tap on a found row opens its page";
  EXPECT_EQ(ShownWord(), "hi");
  EXPECT_EQ(Title(*single->GetComponent<Modal>()), "HI");
  // Closing takes a fade, so the page is looked for only after the wait. A count of 0 live views
  // shows that the view went with it.
  single->GetComponent<Modal>()->OnCloseClick();
  Wait(0.5f);
  EXPECT_EQ(Find("SingleWordModal"), nullptr) << "closed after the web view's fade";
  EXPECT_EQ(views.log->alive, 0);

  // The second and last word of the level, so this wins it; the wait gives the win panel time to
  // show its dictionary button.
  Submit("HIM");
  Wait(1.6f);
  platform::GameObject* button = Find("DictionaryButton");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->activeInHierarchy());
  button->GetComponent<platform::Button>()->Click();
  Frames(1);
  platform::GameObject* pages = Find("MultiWordModal");
  ASSERT_NE(pages, nullptr);
  auto& multi = *pages->GetComponent<MultiWordModal>();
  // In the order found, so the page opens on HIM as 2 of 2.
  EXPECT_EQ(multi.Words(), (std::vector<std::string>{"HI", "HIM"}));
  EXPECT_EQ(Counter(multi), "۲/۲");
  EXPECT_EQ(ShownWord(), "him");
}

TEST_F(DictionaryPages, DictionaryButtonWaitsForTheFirstWord) {
  OpenLevelOne();
  platform::GameObject* node = engine->scenes().ActiveScene()->CreateRoot("Dictionary");
  auto& button = node->AddComponent<play::DictionaryButton>();
  button.image = &node->AddComponent<platform::Image>();
  button.setting = {std::make_shared<platform::Sprite>(), std::make_shared<platform::Sprite>()};
  button.InjectDependencies(Scene());
  Frames(1);
  EXPECT_EQ(button.image->sprite(), button.setting.lockSprite);
  // Calls the handler directly, past the click of a Button, so it is DictionaryButton itself that
  // has to refuse while no word is found.
  button.OnClick();
  Frames(1);
  EXPECT_EQ(Find("MultiWordModal"), nullptr) << "nothing to show yet";

  Submit("HI");
  EXPECT_EQ(button.image->sprite(), button.setting.playSprite);
  button.OnClick();
  Frames(1);
  ASSERT_NE(Find("MultiWordModal"), nullptr);
  EXPECT_EQ(Find("MultiWordModal")->GetComponent<MultiWordModal>()->Words(),
            std::vector<std::string>{"HI"});
}

TEST_F(DictionaryPages, WithoutAnEmbeddedViewThePageGoesToTheBrowserAndTheCardSaysSo) {
  // Declared before the factory that keeps its address. The second factory gets no launcher, so it
  // has no way to show a page at all.
  RecordingLauncher launcher;
  platform::web::SystemBrowserViews browser(&launcher);
  platform::web::SystemBrowserViews nowhere(nullptr);
  struct Case {
    platform::web::IWebViewFactory* views;
    const char* notice;
    std::size_t opened;
  };
  for (const Case& c : {Case{&browser, events::Texts::Get(events::Texts::Key::PageInBrowser), 1},
                        Case{&nowhere, events::Texts::Get(events::Texts::Key::PageNoView), 0}}) {
    // Each case starts the game again, since the web view factory is bound as the game opens.
    CloseGame();
    Open(c.views);
    launcher.opened.clear();
    OpenLevelOne();
    SingleWordModal& page = OpenPage("cat");
    ASSERT_EQ(launcher.opened.size(), c.opened);
    if (c.opened) {
      EXPECT_EQ(launcher.opened[0], page.GetUrl("cat"));
    }
    auto& notice = In<platform::Text>(page.gameObject(), "WebViewNotice");
    EXPECT_TRUE(notice.gameObject().activeInHierarchy());
    EXPECT_EQ(notice.text(), c.notice);
    // Drawn over the page's blank picture, not under it.
    EXPECT_EQ(notice.gameObject().SiblingIndex(),
              static_cast<int>(notice.gameObject().parent()->ChildCount()) - 1);
    page.OnCloseClick();
    Wait(1);

    // Turning pages hands no new tab to the browser; the notice opens the word shown.
    launcher.opened.clear();
    // Opens on "him", the last word, and that is the one address a launcher gets. Turning to "hi"
    // must add none.
    MultiWordModal& pages = OpenPages({"hi", "him"});
    Wait(0.6f);
    Press(pages, "LeftArrow");
    EXPECT_EQ(launcher.opened.size(), c.opened) << "only the first word went to the browser";
    // With no launcher there is no browser to offer, so the rest applies to the first case only.
    if (!c.opened) continue;
    auto& line = In<platform::Text>(pages.gameObject(), "WebViewNotice");
    EXPECT_EQ(line.text(), events::Texts::Get(events::Texts::Key::PageOpenInBrowser));
    Press(pages, "WebViewNotice");
    ASSERT_EQ(launcher.opened.size(), 2u);
    // Index 0 is "him" from the opening; the press on the notice adds "hi", the word now shown.
    EXPECT_EQ(launcher.opened[1], pages.GetUrl("hi"));
  }
}

}  // namespace
