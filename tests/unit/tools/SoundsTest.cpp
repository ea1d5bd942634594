#include "tools/Sounds.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ToolFixture.h"
#include "tools/ToolError.h"

namespace tools {
namespace {

float Peak(const std::vector<float>& s, std::size_t from, std::size_t to) {
  float most = 0;
  for (std::size_t i = from; i < to; ++i) most = std::max(most, std::abs(s[i]));
  return most;
}

double Rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / double(to - from));
}

constexpr std::size_t kMs = kSoundRate / 1000;
const float kMinPeak = std::pow(10.0f, -7.0f / 20);  // -6 dBFS, give or take a decibel
const float kMaxPeak = std::pow(10.0f, -5.0f / 20);

TEST(SoundsTest, EveryEffectIsShortFadesInAndOutAndPeaksNearMinusSixDb) {
  for (const std::string& name : EffectNames()) {
    SCOPED_TRACE(name);
    const std::vector<float> s = MakeEffect(name);
    const double seconds = double(s.size()) / kSoundRate;
    EXPECT_GE(seconds, 0.1);
    EXPECT_LE(seconds, 0.8);
    // A click is a jump at the very edge: the first and last millisecond stay well under the
    // peak, as they would not if a note were cut off.
    const float peak = Peak(s, 0, s.size());
    EXPECT_NEAR(s.front(), 0.0f, 1e-4f);
    EXPECT_NEAR(s.back(), 0.0f, 1e-4f);
    EXPECT_LT(Peak(s, 0, kMs), 0.2f * peak);
    EXPECT_LT(Peak(s, s.size() - kMs, s.size()), 0.05f * peak);
    EXPECT_GE(peak, kMinPeak);
    EXPECT_LE(peak, kMaxPeak);
  }
}

TEST(SoundsTest, EffectsDifferFromOneAnotherAndUnknownNamesAreRefused) {
  const std::vector<std::string>& names = EffectNames();
  for (std::size_t a = 0; a < names.size(); ++a)
    for (std::size_t b = a + 1; b < names.size(); ++b)
      EXPECT_NE(MakeEffect(names[a]), MakeEffect(names[b])) << names[a] << " / " << names[b];
  try {
    MakeEffect("fanfare");
    FAIL() << "no error for an unknown effect";
  } catch (const ToolError& e) {
    EXPECT_NE(std::string(e.what()).find("fanfare"), std::string::npos) << e.what();
  }
}

// A minute of music takes seconds to make under the sanitizers: make it once.
const std::vector<float>& DefaultMusic() {
  static const std::vector<float> music = MakeMusic(kDefaultSoundSeed);
  return music;
}

TEST(SoundsTest, MusicIsAMinuteOrMoreAndItsEndRunsIntoItsStart) {
  const std::vector<float>& s = DefaultMusic();
  const double seconds = double(s.size()) / kSoundRate;
  EXPECT_GE(seconds, 60.0);
  EXPECT_LE(seconds, 90.0);
  const float peak = Peak(s, 0, s.size());
  EXPECT_GT(peak, 0.3f);
  EXPECT_LE(peak, kMaxPeak);

  // The step across the seam is like the steps around it: a wave cut off mid-cycle at either
  // end would jump by far more than a smooth wave moves in one sample.
  float localStep = 0;
  for (std::size_t i = 1; i < 10 * kMs; ++i) {
    localStep = std::max(localStep, std::abs(s[i] - s[i - 1]));
    localStep = std::max(localStep, std::abs(s[s.size() - i] - s[s.size() - i - 1]));
  }
  EXPECT_LE(std::abs(s.front() - s.back()), 1.5f * localStep);
  // ...and the sound carries on through it rather than fading to a gap.
  const double before = Rms(s, s.size() - 200 * kMs, s.size());
  const double after = Rms(s, 0, 200 * kMs);
  EXPECT_GT(before, 0.02);
  EXPECT_GT(after, 0.02);
  EXPECT_LT(std::max(before, after) / std::min(before, after), 2.0);
}

TEST(SoundsTest, TheSameSeedMakesTheSameMusic) {
  EXPECT_EQ(DefaultMusic(), MakeMusic(kDefaultSoundSeed));
  EXPECT_NE(DefaultMusic(), MakeMusic(kDefaultSoundSeed + 1));
}

// Decodes what the tool wrote with the game's own mixer: the files play and keep their length.
TEST(SoundsTest, WrittenFilesDecodeToTheSynthesisedLength) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_EQ(Mix_OpenAudio(kSoundRate, AUDIO_F32SYS, 1, 1024), 0) << Mix_GetError();
  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);

  test::TempFolder folder;
  const std::vector<std::string> written = WriteSounds(folder.path().string(), kDefaultSoundSeed);
  ASSERT_EQ(written.size(), EffectNames().size() + 1);
  EXPECT_EQ(written.back(), "music.ogg");
  for (const std::string& file : written) {
    SCOPED_TRACE(file);
    const std::string name = file.substr(0, file.size() - 4);
    const std::size_t expected =
        name == kMusicName ? DefaultMusic().size() : MakeEffect(name).size();
    Mix_Chunk* chunk = Mix_LoadWAV((folder / file).c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    const std::size_t frameBytes = std::size_t(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    const double decoded = double(chunk->alen / frameBytes) / rate;
    EXPECT_NEAR(decoded, double(expected) / kSoundRate, 0.01);
    Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(SoundsTest, AnUnwritableFolderIsAClearError) {
  test::TempFolder folder;
  const std::string blocked = folder / "file";
  { std::ofstream(blocked) << "x"; }
  try {
    WriteSounds(blocked + "/sounds", 1);
    FAIL() << "no error for a folder under a file";
  } catch (const ToolError& e) {
    EXPECT_NE(std::string(e.what()).find(blocked), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace tools
