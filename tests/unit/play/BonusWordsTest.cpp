#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "coins/ResourceManager.h"
#include "content/DictionaryData.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "platform/store/PlayerStore.h"
#include "play/BonusWordKeeper.h"
#include "review/ReviewSchedule.h"
#include "support/PlayFixture.h"
#include "support/RemoteSwitches.h"
#include "support/ShippedContent.h"
#include "words/FoundWordManager.h"

namespace {

// Shipped levels and the shipped dictionary: what a word that fills no row does.
class BonusWords : public play_test::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    platform::remoteconfig::Service::Install(&switches);
    Listen();
  }
  void TearDown() override {
    bus().UnsubscribeOwner(this);
    platform::remoteconfig::Service::Install(nullptr);
    PlayFixture::TearDown();
  }
  void Listen() {
    shipped.Use();
    auto& b = bus();
    b.Subscribe<GameEvents::SubmitSuccess>(
        this, [this](const GameEvents::SubmitSuccess& e) { Heard("found", e.answer); });
    b.Subscribe<GameEvents::SubmitFail>(this,
                                        [this](const GameEvents::SubmitFail&) { Heard("fail"); });
    b.Subscribe<GameEvents::BonusWordFound>(this, [this](const GameEvents::BonusWordFound& e) {
      Heard("bonus", e.answer, "+" + std::to_string(e.coins));
    });
    b.Subscribe<GameEvents::WordAlreadyFound>(this, [this](const GameEvents::WordAlreadyFound& e) {
      Heard(e.bonus ? "again bonus" : "again", e.answer);
    });
  }
  void Heard(std::string what, const std::vector<char>& word = {}, std::string extra = {}) {
    if (!word.empty()) what += " " + std::string(word.begin(), word.end());
    if (!extra.empty()) what += " " + extra;
    heard.push_back(what);
  }
  void Open(int number) {
    const auto& level = shipped.levels.levelModels.at(static_cast<std::size_t>(number - 1));
    OpenLevel(number, level.phrases, level.letters);
    Frames(2);
  }
  int Coins() { return project().Resolve<coins::ResourceManager>().GetCoinValue(); }
  const events::Word* Collected(const std::string& name) {
    for (const events::Word& w : project().Resolve<words::FoundWordManager>().GetFromFile())
      if (w.name == name) return &w;
    return nullptr;
  }

  struct Case {
    const char* word;
    const char* outcome;  // what the bus heard, exactly one record
    int coins;            // the change of the balance
    const char* why;
  };
  void Play(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      heard.clear();
      const int before = Coins();
      const int fails = manager().GetSubmitFailCount();
      Submit(c.word);
      Frames(1);
      EXPECT_EQ(heard, std::vector<std::string>{c.outcome}) << c.word << ": " << c.why;
      EXPECT_EQ(Coins() - before, c.coins) << c.word << ": " << c.why;
      const bool failed = std::string(c.outcome) == "fail";
      EXPECT_EQ(manager().GetSubmitFailCount() - fails, failed ? 1 : 0) << c.word;
    }
  }

  ShippedContent shipped;
  RemoteSwitches switches;
  std::vector<std::string> heard;
};

TEST_F(BonusWords, RealWordsThatFillNoRowAreKeptOnceAndPaidOnce) {
  Open(3);  // N O E P, rows of 2 and 4
  Play({
      {"NO", "found NO", 0, "a row of two is open"},
      {"ON", "bonus ON +2", 2, "every row of two is answered"},
      {"ONE", "bonus ONE +2", 2, "no row has three letters"},
      {"NO", "again NO", 0, "found in this level: its row flashes"},
      {"ON", "again bonus ON", 0, "a bonus of this level"},
      {"NPO", "fail", 0, "letters that are no word are still wrong"},
  });
  EXPECT_EQ(Rows()[0]->FlashCount(), 1) << "the row of NO";
  EXPECT_EQ(Found(), std::vector<std::string>{"NO"}) << "bonus words fill no row";
  ASSERT_NE(Collected("on"), nullptr);
  EXPECT_TRUE(Collected("on")->bonus);
  EXPECT_EQ(Collected("on")->level, 3);
  EXPECT_FALSE(Collected("no")->bonus);
  EXPECT_NE(project().Resolve<review::ReviewSchedule>().Find("one"), nullptr)
      << "reviewed like any word";

  // Back in the level: its bonus words come back with its record; replayed after a win, a bonus
  // word is kept again and pays nothing.
  LeaveLevel();
  Open(3);
  Play({{"ON", "again bonus ON", 0, "the level's record keeps its bonus words"}});
  EXPECT_EQ(manager().GetBonusWords().size(), 2u);
  Play({{"OPEN", "found OPEN", 0, "the last row wins the level"}});
  Wait(2.5f);
  LeaveLevel();
  Open(3);
  Play({{"NO", "found NO", 0, "a fresh visit"},
        {"ON", "bonus ON +0", 0, "paid in the first visit"}});
}

TEST_F(BonusWords, TheNeverAskListAndTheSwitchKeepThePlainRules) {
  Open(140);  // R C E A S: a vulgar word the tiles spell is not in the game's dictionary
  Play({{"ARSE", "fail", 0, "never praised"}});
  LeaveLevel();

  switches.values["bonus_words_off"] = "true";
  Open(8);  // A P R E, rows of 3 and 4
  Play({
      {"EAR", "found EAR", 0, ""},
      {"APE", "fail", 0, "switched off: no open row is a failure"},
      {"EAR", "fail", 0, "switched off: a repeat is a failure"},
  });
  EXPECT_EQ(Collected("ape"), nullptr);
}

// A word that reached the collection as a bonus in a run that ended before its coins were
// stored is still owed them; one first found in a row never pays.
TEST_F(BonusWords, PaymentFollowsThePaidListNotTheCollection) {
  Open(8);
  Play({{"PEAR", "found PEAR", 0, ""}});
  LeaveLevel();
  bus().Fire(GameEvents::NewWordFound{events::Word{"ape", 8, false, true}});
  Open(8);
  Play({{"EAR", "found EAR", 0, "the level is won"}});
  Wait(2.5f);
  LeaveLevel();
  Open(8);
  Play({{"EAR", "found EAR", 0, ""},
        {"APE", "bonus APE +2", 2, "in the collection as a bonus, never paid"},
        {"PEA", "bonus PEA +2", 2, ""},
        {"ERA", "bonus ERA +2", 2, ""},
        {"PEAR", "found PEAR", 0, ""}});
  auto& paid = playerStore->Named(play::BonusWordKeeper::kStoreName);
  EXPECT_EQ(paid.Keys(), (std::vector<std::string>{"ape", "era", "pea"}));
}

}  // namespace
