/*
 * Runs the SDL mixer and the eSpeak synthesiser for real and checks what comes out of them. Record
 * opens a mixer, lets a callback play into it and returns the written samples, which Loud reduces
 * to a count that tells sound from silence. The clips are generated tones, freshly rendered words
 * and the shipped resources. The audio driver variables, the file size limit and the signal
 * handler belong to the whole process, so the tests that change them set them again afterwards.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/sdl/EspeakSpeech.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlContext.h"
#include "unit/TestFolder.h"
#include "words/WordsInstaller.h"

namespace {

namespace fs = std::filesystem;

// SDL's "disk" driver writes the mixed output to a file: what the player would hear.
class SoundOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = FreshTestFolder("qw-sound-out");
    fs::create_directories(dir / "resources" / "sounds");
    resources = std::make_unique<platform::Resources>(dir / "resources", nullptr);
  }
  void TearDown() override {
    resources.reset();
    fs::remove_all(dir);
  }

  // Output samples (16-bit) while `play` runs on an open mixer for a while.
  template <class F>
  std::vector<std::int16_t> Record(const std::string& name, F play) {
    // SDL picks its driver when audio starts, so both variables are set before the context below
    // is made.
    const fs::path out = dir / (name + ".raw");
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    {
      // The inner scope closes the mixer and then SDL, in reverse order of declaration, so the
      // output file is finished before it is read.
      platform::sdl::SdlContext sdl;
      platform::sdl::SdlAudio audio(*resources);
      EXPECT_TRUE(audio.Open());
      play(audio);
      // The mixer plays in the background while this thread sleeps. 400 ms leaves room for the
      // quarter-second tone to play out.
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Two bytes make one sample; the integer division drops an odd byte at the end.
    std::ifstream in(out, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
  }
  // Counts samples and not sounds. The threshold of 300, out of 32767, ignores faint noise around
  // zero.
  static int Loud(const std::vector<std::int16_t>& samples) {
    int n = 0;
    for (std::int16_t s : samples) n += std::abs(s) > 300;
    return n;
  }

  fs::path dir;
  std::unique_ptr<platform::Resources> resources;
};

// Writes a quarter second of a 440 Hz sine as a mono 16-bit WAV file. 22050 / 4 gives 5512
// samples, so the data takes 11024 bytes and the RIFF size field is 36 + 11024 = 11060.
void WriteTone(const fs::path& file) {
  constexpr int kRate = 22050;
  std::vector<std::int16_t> samples(kRate / 4);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(12000 * std::sin(2 * 3.14159265 * 440 * i / kRate));
  std::ofstream out(file, std::ios::binary);
  // WAV numbers are little-endian, so the low byte goes first: 22050, or 0x5622, is written as 22
  // 56.
  auto put = [&out](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  const auto data = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  put(36 + data, 4);
  out.write("WAVEfmt ", 8);
  // The format chunk: its size 16, PCM, one channel, the sample rate, bytes per second (22050 *
  // 2), bytes per frame and bits per sample. The rate must agree with kRate above.
  for (auto [v, n] :
       {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {22050u, 4}, {44100u, 4}, {2u, 2}, {16u, 2}})
    put(v, n);
  out.write("data", 4);
  put(data, 4);
  out.write(reinterpret_cast<const char*>(samples.data()), data);
}

TEST_F(SoundOutputTest, EffectsAndSpokenWordsReachTheOutput) {
  WriteTone(dir / "resources" / "sounds" / "win.wav");
  // The baseline: with nothing played there must be no loud samples, or the counts below would
  // prove nothing.
  const auto silent = Record("silent", [](platform::sdl::SdlAudio&) {});
  EXPECT_EQ(Loud(silent), 0);

  const auto effect = Record("effect", [](platform::sdl::SdlAudio& audio) {
    ASSERT_TRUE(audio.Load("sounds/win"));
    audio.PlayEffect("sounds/win", platform::AudioGroup::Effects, 1);
  });
  EXPECT_GT(Loud(effect), 1000);

  // Group volume 0 (the "sound" switch off) silences the same effect.
  const auto muted = Record("muted", [](platform::sdl::SdlAudio& audio) {
    audio.SetGroupVolume(platform::AudioGroup::Effects, 0);
    audio.PlayEffect("sounds/win", platform::AudioGroup::Effects, 1);
  });
  EXPECT_EQ(Loud(muted), 0);

  const fs::path spoken = dir / "hello.wav";
  {
    platform::sdl::EspeakSpeech speech;
    bool finished = false, ok = false;
    speech.Render("hello", spoken, [&](bool result) {
      finished = true;
      ok = result;
    });
    // Render returns before the clip is ready, so Poll is called until the result arrives, for at
    // most 1000 * 10 ms, about ten seconds.
    for (int i = 0; i < 1000 && !finished; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      speech.Poll();
    }
    ASSERT_TRUE(finished && ok);
  }
  const auto word = Record("word", [&spoken](platform::sdl::SdlAudio& audio) {
    ASSERT_TRUE(audio.LoadFile("audio/hello", spoken));
    audio.PlayEffect("audio/hello", platform::AudioGroup::Effects, 1);
  });
  EXPECT_GT(Loud(word), 1000);
}

// A disk that fills while a word's clip is written (files may not grow past 2 KiB, a fraction
// of the clip): the render fails, and neither a short clip nor a part of one is left to play.
TEST_F(SoundOutputTest, ASpokenWordOnAFullDiskLeavesNoClip) {
  // A folder of its own, so that the emptiness check at the end also catches a leftover under
  // another name.
  const fs::path speech = dir / "speech";
  fs::create_directories(speech);
  // `ok` starts true, so the test passes only if the callback really reports a failure.
  bool finished = false, ok = true;
  {
    // By default SIGXFSZ ends the process when a file outgrows the limit. With the signal ignored,
    // the write fails with an error that the synthesiser has to handle.
    platform::sdl::EspeakSpeech espeak;
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // back without privileges.
    small.rlim_cur = 2048;
    ::setrlimit(RLIMIT_FSIZE, &small);
    espeak.Render("hello", speech / "hello.wav", [&](bool result) {
      finished = true;
      ok = result;
    });
    // The limit stays in force until the result is in, and it is restored before the assertions,
    // so a failed one cannot leave it on for later tests.
    for (int i = 0; i < 1000 && !finished; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      espeak.Poll();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, SIG_DFL);
  }
  ASSERT_TRUE(finished);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(fs::is_empty(speech)) << fs::directory_iterator(speech)->path();
}

// A long session pronounces thousands of words: only the latest stay decoded, and an older one
// still plays, decoded again from its file.
TEST_F(SoundOutputTest, PronunciationsStayFewInMemoryAndStillPlay) {
  const fs::path tone = dir / "tone.wav";
  WriteTone(tone);
  // Three times as many names as may stay decoded, so "audio/word0" is long out of memory when it
  // is played. The names share one tone file, since the cap is on clips and not on files.
  constexpr int kWords = 3 * static_cast<int>(platform::sdl::SdlAudio::kDecodedOutsideClips);
  std::size_t decoded = 0;
  const auto again = Record("again", [&](platform::sdl::SdlAudio& audio) {
    for (int i = 0; i < kWords; ++i)
      ASSERT_TRUE(audio.LoadFile("audio/word" + std::to_string(i), tone));
    decoded = audio.DecodedClips();
    audio.PlayEffect("audio/word0", platform::AudioGroup::Effects, 1);
  });
  EXPECT_LE(decoded, platform::sdl::SdlAudio::kDecodedOutsideClips);
  EXPECT_GT(Loud(again), 1000);
}

TEST_F(SoundOutputTest, TheShippedEffectsAndMusicDecode) {
  platform::sdl::SdlContext sdl;
  platform::Resources shipped(fs::path(QW_SOURCE_DIR) / "resources", nullptr);
  platform::sdl::SdlAudio audio(shipped);
  ASSERT_TRUE(audio.Open());
  // Goes through each clip of a sound, not just the first, so a variant that is seldom chosen is
  // decoded as well.
  for (const words::Sound& sound : words::WordsInstaller::DefaultSounds())
    for (const words::PlayableClip& clip : sound.source)
      EXPECT_TRUE(audio.Load(clip.clip)) << clip.clip;
  audio.PlayMusic(words::WordsInstaller::DefaultMusic().clip, true);
  EXPECT_TRUE(audio.MusicPlaying());
}

}  // namespace

// Without a thread (a page), each word is rendered by a task run later, outside the frame; a task
// that outlives the speech does nothing.
TEST_F(SoundOutputTest, SpeechWithoutAThreadRendersInTheTaskItIsGiven) {
  // The queue holds each task until the test runs it, which fixes the moment of rendering: a Poll
  // before that finds nothing finished and no file.
  std::vector<std::function<void()>> tasks;
  const auto later = [&tasks](std::function<void()> task) { tasks.push_back(std::move(task)); };
  bool finished = false, ok = false;
  {
    platform::sdl::EspeakSpeech speech("en-us", later);
    speech.Render("hello", dir / "hello.wav", [&](bool result) {
      finished = true;
      ok = result;
    });
    speech.Poll();
    EXPECT_FALSE(finished);
    EXPECT_FALSE(fs::exists(dir / "hello.wav"));
    ASSERT_EQ(tasks.size(), 1u);
    tasks[0]();
    speech.Poll();
    EXPECT_TRUE(finished && ok);
    EXPECT_GT(fs::file_size(dir / "hello.wav"), 4000u);
    // Queued but not run before the speech object is destroyed at the end of this scope.
    speech.Render("again", dir / "again.wav", {});
  }
  ASSERT_EQ(tasks.size(), 2u);
  // Runs after its speech is gone, so the task must notice that by itself and write no file.
  tasks[1]();
  EXPECT_FALSE(fs::exists(dir / "again.wav"));
}
