#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// Mono, the rate the game's own sounds are made at; the mixer resamples to the device.
inline constexpr int kSoundRate = 22050;
inline constexpr std::uint64_t kDefaultSoundSeed = 7;

// The effect names the sound manager asks for, each written as "<name>.ogg".
const std::vector<std::string>& EffectNames();
inline constexpr const char* kMusicName = "music";

// Samples in [-1, 1], starting and ending at silence. Throws ToolError for an unknown name.
std::vector<float> MakeEffect(std::string_view name);
// The background loop: 20 bars at 75 bpm (64 s); its last sample leads into its first.
std::vector<float> MakeMusic(std::uint64_t seed);

// Ogg Vorbis, variable bit rate; `quality` from -0.1 to 1. The stream serial comes from `serial`
// so the same samples give the same bytes. Throws ToolError naming the file.
void WriteOgg(const std::vector<float>& samples, const std::string& path, float quality,
              int serial);

// Every effect and the music into `folder`; returns the file names written.
std::vector<std::string> WriteSounds(const std::string& folder, std::uint64_t seed);

}  // namespace tools
