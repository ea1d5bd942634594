/*
 * Tests the sound manager and the level's sound and vibration listeners against backends that
 * record instead of playing. SetUp lays out clip files and a settings store; Open then builds the
 * project container much as the game does, and can be called again to act as a later run over the
 * same store and data folder. Time moves only through Frames, at 1/60 s a step, so volume changes
 * and finished speech show up after a known number of frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/BoardEvents.h"
#include "events/EventsInstaller.h"
#include "events/PlayEvents.h"
#include "platform/app/DesktopApplication.h"
#include "platform/audio/Haptics.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/audio/Speech.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/KeyValueStore.h"
#include "unit/TestFolder.h"
#include "words/SoundManager.h"
#include "words/WordsInstaller.h"

namespace {

using platform::AudioGroup;

// Counts calls, so a test can tell one vibration from two listeners answering the same event.
class CountingHaptics : public platform::IHaptics {
 public:
  void Initialize() override { ++initialized; }
  void Pop() override { ++pops; }
  int initialized = 0;
  int pops = 0;
};

// Renders on Poll(), as a worker would finish later; can be told to fail.
class FakeSpeech : public platform::ISpeech {
 public:
  // Only queues the request and notes its text; no file exists and `done` is not called until the
  // next Poll.
  void Render(std::string text, std::filesystem::path file,
              std::function<void(bool)> done) override {
    texts.push_back(text);
    pending.push_back({std::move(file), std::move(done)});
  }
  void Poll() override {
    // The queue is moved out before the loop because a callback may ask for another word, and
    // adding to the vector being walked would invalidate the iteration. Such a request waits for
    // the next Poll.
    auto ready = std::move(pending);
    pending.clear();
    for (auto& [file, done] : ready) {
      // The file is written before the callback runs, so the receiver can load it at once. On
      // failure there is no file at all.
      if (!fail) std::ofstream(file) << "RIFF";
      done(!fail);
    }
  }
  bool Busy() const override { return !pending.empty(); }

  bool fail = false;
  std::vector<std::string> texts;
  std::vector<std::pair<std::filesystem::path, std::function<void(bool)>>> pending;
};

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = FreshTestFolder("qw-sound");
    // Starts from nothing; AddClip below creates the folders again, and the store's database needs
    // `dir` to exist.
    std::filesystem::remove_all(dir);
    for (const words::Sound& sound : words::WordsInstaller::DefaultSounds())
      AddClip(sound.source[0].clip);
    AddClip(words::WordsInstaller::DefaultMusic().clip);
    AddClip("audio/cat");
    AddClip("audio/con_1");
    store = std::make_unique<platform::SqliteKeyValueStore>(dir / "player.db");
    // Prefs keeps the raw pointer, so the store is installed before a test opens the engine and
    // has to outlive its use.
    platform::Prefs::Install(store.get());
  }
  // Takes things down in order of use: the engine before the application it points to, and Prefs
  // is cleared before the store it refers to is freed.
  void TearDown() override {
    engine.reset();
    app.reset();
    platform::Prefs::Install(nullptr);
    store.reset();
    std::filesystem::remove_all(dir);
  }

  // The content is not real audio. That is enough here, as the headless backend records names and
  // never has to decode them.
  void AddClip(const std::string& name) {
    const auto file = dir / "resources" / (name + ".ogg");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "clip";
  }

  // The project as the game builds it, with the recording backend; the first frame starts it.
  void Open(bool withSpeech = true) {
    // Time is shared by the whole process, so it is reset to keep one run's clock out of the next.
    platform::Time::Reset();
    app = std::make_unique<platform::DesktopApplication>(dir / "data");
    engine =
        std::make_unique<platform::Engine>(platform::EngineServices{app.get()}, dir / "resources");
    // New recorders for each run: counts and lists start empty, and the fixture shares them with
    // the container so that tests can read them.
    audio = std::make_shared<platform::HeadlessAudio>(&engine->resources());
    haptics = std::make_shared<CountingHaptics>();
    speech = std::make_shared<FakeSpeech>();
    engine->InstallProject([&](platform::di::Container& c) {
      events::EventsInstaller::BindProject(c);
      c.Bind<platform::IAudio>().FromInstance(audio);
      c.Bind<platform::IHaptics>().FromInstance(haptics);
      // Left unbound on request, to test a build that has no synthesiser.
      if (withSpeech) c.Bind<platform::ISpeech>().FromInstance(speech);
      words::WordsInstaller::BindSound(c);
    });
    // Registered but not loaded: the word and vibration listeners exist only in tests that load
    // "Level".
    engine->scenes().Register("Level", [](platform::SceneContext& context) {
      words::WordsInstaller::BindWordSoundPlayer(context.container());
      words::WordsInstaller::BindVibration(context.container());
    });
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0f / 60.0f);
  }
  words::SoundManager& sound() { return engine->project().Resolve<words::SoundManager>(); }
  platform::SignalBus& bus() { return engine->project().Resolve<platform::SignalBus>(); }
  // The names of the effects played so far, oldest first; the list grows over a whole run.
  std::vector<std::string> Effects() const {
    std::vector<std::string> out;
    for (const auto& e : audio->effects) out.push_back(e.name);
    return out;
  }

  std::filesystem::path dir;
  std::unique_ptr<platform::SqliteKeyValueStore> store;
  std::unique_ptr<platform::DesktopApplication> app;
  std::unique_ptr<platform::Engine> engine;
  std::shared_ptr<platform::HeadlessAudio> audio;
  std::shared_ptr<CountingHaptics> haptics;
  std::shared_ptr<FakeSpeech> speech;
};

TEST_F(SoundTest, SwitchesStartFromTheStoreAndDefaultToOn) {
  struct Case {
    // An empty optional leaves the key out of the store, which is not the same as storing 0.
    std::optional<int> sound, music;
    float effectsVolume, musicVolume;
  };
  // A missing key means on, and of the stored values only 1 does: 2 and -1 both give volume 0.
  for (const Case& c :
       {Case{{}, {}, 1, 1}, Case{1, 0, 1, 0}, Case{0, 1, 0, 1}, Case{2, -1, 0, 0}}) {
    // The store outlives each engine, so values from the previous case would otherwise pass for
    // defaults.
    store->DeleteAll();
    if (c.sound) store->SetInt("sound", *c.sound);
    if (c.music) store->SetInt("music", *c.music);
    Open();
    SCOPED_TRACE(testing::Message()
                 << "sound " << c.sound.value_or(99) << " music " << c.music.value_or(99));
    EXPECT_EQ(audio->GroupVolume(AudioGroup::Effects), c.effectsVolume);
    EXPECT_EQ(audio->GroupVolume(AudioGroup::Music), c.musicVolume);
    EXPECT_EQ(sound().SoundIsActive(), c.effectsVolume == 1);
    EXPECT_EQ(sound().MusicIsActive(), c.musicVolume == 1);
  }

  // The last case left both switches off. Reading back with a default of 9 tells a written 0 or 1
  // from a key that was never stored.
  sound().SoundActive(true);
  sound().MusicActive(false);
  EXPECT_EQ(store->GetInt("sound", 9), 1);
  EXPECT_EQ(store->GetInt("music", 9), 0);
  EXPECT_EQ(audio->GroupVolume(AudioGroup::Effects), 1);
  EXPECT_EQ(audio->GroupVolume(AudioGroup::Music), 0);
}

// Names are lower-cased, and only the whole word "con" gets a suffix; "cone" and "icon", which
// merely contain it, do not.
TEST_F(SoundTest, WordClipNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"CAT", "audio/cat"},   {"con", "audio/con_1"}, {"CON", "audio/con_1"},
      {"Con", "audio/con_1"}, {"CONE", "audio/cone"}, {"icon", "audio/icon"}};
  for (const auto& [word, clip] : cases)
    EXPECT_EQ(words::SoundManager::WordClipName(word), clip) << word;
}

TEST_F(SoundTest, PronunciationLowersTheMusicForOneSecond) {
  Open();
  sound().PlayWordSound("CAT");
  ASSERT_EQ(Effects(), std::vector<std::string>{"audio/cat"});
  EXPECT_EQ(audio->effects[0].group, AudioGroup::Effects);
  EXPECT_FLOAT_EQ(audio->GroupVolume(AudioGroup::Music), 0.1f);
  Frames(30);
  // A second word while lowered must not make 0.1 the level to return to.
  sound().PlayWordSound("con");
  // 57 frames after the second word are 0.95 s, so the music is still low, although 87 frames,
  // 1.45 s, have passed since the first. The second word restarts the wait, and 6 frames more, at
  // 1.05 s, bring the level back.
  Frames(57);
  EXPECT_FLOAT_EQ(audio->GroupVolume(AudioGroup::Music), 0.1f);
  Frames(6);
  EXPECT_FLOAT_EQ(audio->GroupVolume(AudioGroup::Music), 1.0f);
  EXPECT_EQ(Effects(), (std::vector<std::string>{"audio/cat", "audio/con_1"}));

  // With the music switched off, the end of the lowered second must return to 0 and not to full
  // volume.
  sound().MusicActive(false);
  sound().PlayWordSound("cat");
  Frames(70);
  EXPECT_EQ(audio->GroupVolume(AudioGroup::Music), 0);
}

// A second request while the music plays must not start it again from the beginning.
TEST_F(SoundTest, MusicStartsOnceAndLoops) {
  Open();
  sound().PlayMusic();
  sound().PlayMusic();
  EXPECT_EQ(audio->musicStarts, 1);
  EXPECT_TRUE(audio->musicLoops);
  EXPECT_EQ(audio->music, words::WordsInstaller::DefaultMusic().clip);
}

TEST_F(SoundTest, LevelEventsPlayTheirEffectsAndVibrate) {
  Open();
  engine->scenes().LoadNow("Level");
  EXPECT_EQ(haptics->initialized, 1);
  auto& sceneBus = engine->scenes().active()->container().Resolve<platform::SignalBus>();
  sceneBus.Fire(GameEvents::SubmitFail{{"C", "T"}});
  EXPECT_EQ(Effects(), std::vector<std::string>{"sounds/submitFail"});
  EXPECT_EQ(haptics->pops, 1);

  // The submitted letters are joined into a word, so C, A, T plays the pronunciation "audio/cat"
  // and not a general success sound.
  sceneBus.Fire(GameEvents::SubmitSuccess{0, {'C', 'A', 'T'}, false});
  sceneBus.Fire<GameEvents::ClearButtonClick>();
  sound().PlayWinSound();
  sound().PlayCoin();
  sound().PlaySelectMenu();
  sound().PlayHint();
  sound().PlaySelectSound(0);
  EXPECT_EQ(Effects(), (std::vector<std::string>{
                           "sounds/submitFail", "audio/cat", "sounds/clearButton", "sounds/win",
                           "sounds/coin", "sounds/menuSelect", "sounds/hint", "sounds/select"}));

  // The level's listeners end with it; the project-wide sound manager stays.
  engine->scenes().LoadNow("Level");
  // One more failure brings the pops from 1 to 2 and the effects from 8 to 9. Had the first
  // level's listeners stayed on, the pops would reach 3.
  engine->project().Resolve<platform::SignalBus>().Fire(GameEvents::SubmitFail{});
  EXPECT_EQ(haptics->pops, 2);
  EXPECT_EQ(audio->effects.size(), 9u);
}

// Its listeners end with its node, so the project bus never calls into a freed manager (and
// at the end of every test's run, the bus is still there when the manager leaves it).
TEST_F(SoundTest, TheManagerStopsListeningWhenItsNodeGoes) {
  Open();
  sound().gameObject().Destroy();
  // Gives the destroyed node a frame to go before the events are fired.
  Frames(1);
  bus().Fire(GameEvents::SubmitFail{});
  bus().Fire<GameEvents::ClearButtonClick>();
  EXPECT_TRUE(Effects().empty());
}

// The two spellings are one word, and the second request comes while the first is still waiting.
// That makes one render and one playback, which lowers the music as a recorded clip does.
TEST_F(SoundTest, UnknownWordsAreSynthesisedOnceAndReused) {
  Open();
  sound().PlayWordSound("Zebra");
  sound().PlayWordSound("ZEBRA");
  EXPECT_TRUE(Effects().empty());
  // The frame polls the synthesiser; until then there is no file to play.
  Frames(1);
  EXPECT_EQ(speech->texts, std::vector<std::string>{"zebra"});
  EXPECT_EQ(Effects(), std::vector<std::string>{"audio/zebra"});
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "speech" / "zebra.wav"));
  EXPECT_FLOAT_EQ(audio->GroupVolume(AudioGroup::Music), 0.1f);

  // A new run finds the rendered file and does not synthesise again.
  engine.reset();
  Open();
  // Plays without a frame in between, because the file in the data folder is already there.
  sound().PlayWordSound("zebra");
  EXPECT_TRUE(speech->texts.empty());
  EXPECT_EQ(Effects(), std::vector<std::string>{"audio/zebra"});
}

TEST_F(SoundTest, MissingClipsAndAFailingSynthesiserLogOnceAndStaySilent) {
  std::filesystem::remove(dir / "resources" / "sounds" / "win.ogg");
  Open();
  speech->fail = true;
  testing::internal::CaptureStderr();
  // The second round repeats both misses, so a log line or a render made per call would show up as
  // a count of 2.
  for (int i = 0; i < 2; ++i) {
    sound().PlayWinSound();
    sound().PlayWordSound("quartz");
    Frames(1);
  }
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(Effects().empty());
  // A word the synthesiser could not say is not tried again in this run.
  EXPECT_EQ(speech->texts.size(), 1u);
  auto count = [&log](const std::string& what) {
    int n = 0;
    for (auto at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("sounds/win"), 1) << log;
  EXPECT_EQ(count("audio/quartz"), 1) << log;

  engine.reset();
  Open(/*withSpeech=*/false);
  // Without a synthesiser there is nothing to wait for, so the miss is logged during the call and
  // no frame is run.
  testing::internal::CaptureStderr();
  sound().PlayWordSound("quartz");
  sound().PlayWordSound("quartz");
  const std::string second = testing::internal::GetCapturedStderr();
  EXPECT_NE(second.find("audio/quartz"), std::string::npos);
  // The first and last match being the same means exactly one. The check above is needed as well,
  // since with no match both would be npos and equal.
  EXPECT_EQ(second.find("audio/quartz"), second.rfind("audio/quartz"));
  EXPECT_TRUE(Effects().empty());
}

}  // namespace
