/*
 * Plays effects and music through SDL_mixer, and keeps answering calls when no device could be
 * opened. Effects pass from a background decoding thread through futures into a map of decoded
 * chunks that this class owns; a name not found there is decoded on demand. Clips registered from
 * outside files are also tracked by recency, so that old ones can be freed and decoded again
 * later. Volumes are kept per group and per channel and multiplied whenever either changes. Apart
 * from that decoding thread, the members carry no locking of their own.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <memory>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace platform::sdl {

namespace {
constexpr int kChannels = 16;

// Clamps, then rounds to the nearest of the mixer's steps from 0 to 128: 0.7 gives 89.6 and so 90,
// where plain truncation would give 89.
int MixVolume(float v) {
  return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

SdlAudio::SdlAudio(const Resources& resources) : resources_(resources) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::Warning("no audio device (", SDL_GetError(), "); the game plays silently");
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log::Warning("cannot open the audio device (", Mix_GetError(), "); the game plays silently");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  channelVolume_.assign(kChannels, 1.0f);
  channelGroup_.assign(kChannels, AudioGroup::Effects);
  PrefetchEffects();
}

// The map of futures is filled completely before the thread starts, and the thread touches only
// the promises, so the map needs no lock. A missing folder leaves the iterator empty and no thread
// is started.
void SdlAudio::PrefetchEffects() {
  struct Job {
    std::filesystem::path file;
    std::promise<Mix_Chunk*> chunk;
  };
  std::vector<Job> jobs;
  std::error_code error;
  const std::filesystem::path folder = resources_.Folder("sounds");
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::filesystem::path& file = entry.path();
    if (file.stem() == "music" || !entry.is_regular_file(error)) continue;
    const std::string name = "sounds/" + file.stem().string();
    // The file a load by name would find, or the name is left to that load.
    if (resources_.Locate(name) != file || prefetched_.count(name)) continue;
    Job job{file, {}};
    // The future is taken before the job moves into the vector; the moved promise stays tied to
    // it.
    prefetched_.emplace(name, job.chunk.get_future().share());
    jobs.push_back(std::move(job));
  }
  if (jobs.empty()) return;
  // A promise cannot be copied, but the thread copies its callable, hence the shared pointer. It
  // also leaves `load` usable in the catch block when no thread could start.
  auto load = [jobs = std::make_shared<std::vector<Job>>(std::move(jobs))] {
    // A failed decode delivers null, so a waiting load is released either way.
    for (Job& job : *jobs) job.chunk.set_value(Mix_LoadWAV(job.file.string().c_str()));
  };
  try {
    prefetcher_ = std::thread(load);
  } catch (const std::system_error&) {
    load();  // no thread to be had (a browser build): loaded now
  }
}

SdlAudio::~SdlAudio() {
  // The join comes first because the thread may still be decoding with the mixer open. Chunks
  // never claimed by a load are still owned by their futures and are freed here; playback is
  // halted before the claimed ones go.
  if (prefetcher_.joinable()) prefetcher_.join();
  for (auto& [name, chunk] : prefetched_)
    if (Mix_Chunk* unused = chunk.get()) Mix_FreeChunk(unused);
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  for (auto& [name, track] : tracks_) Mix_FreeMusic(track);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Load(const std::string& name) {
  if (chunks_.count(name)) return true;
  if (auto it = prefetched_.find(name); it != prefetched_.end()) {
    // Blocks if this clip is still being decoded. Erasing the entry hands ownership to chunks_, so
    // the chunk is freed once; a null result falls through to an ordinary decode, which logs the
    // failure.
    Mix_Chunk* chunk = it->second.get();
    prefetched_.erase(it);
    if (chunk) {
      chunks_.emplace(name, chunk);
      return true;
    }
  }
  if (auto it = outside_.find(name); it != outside_.end()) {
    if (!Decode(name, it->second)) return false;
    Touch(name);
    return true;
  }
  auto file = resources_.Locate(name);
  if (!file) return false;
  return Decode(name, *file);
}

bool SdlAudio::LoadFile(const std::string& name, const std::filesystem::path& file) {
  if (!Decode(name, file)) return false;
  // Recorded only after a successful decode, so a bad file does not replace an earlier
  // registration.
  outside_[name] = file;
  Touch(name);
  return true;
}

bool SdlAudio::Decode(const std::string& name, const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return false;
  // Without a device a null entry marks the clip as known: loading succeeds if the file exists,
  // and playing does nothing.
  if (!open_) {
    chunks_.emplace(name, nullptr);
    return true;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk) {
    log::Warning("cannot decode ", file.string(), ": ", Mix_GetError());
    return false;
  }
  // Loading a name again replaces its chunk, and the old one must be freed here, as the map holds
  // the only pointer to it.
  if (auto it = chunks_.find(name); it != chunks_.end()) {
    if (it->second) Mix_FreeChunk(it->second);
    it->second = chunk;
  } else {
    chunks_.emplace(name, chunk);
  }
  return true;
}

void SdlAudio::Touch(const std::string& name) {
  if (!open_) return;
  recentOutside_.remove(name);
  recentOutside_.push_front(name);
  auto playing = [](const Mix_Chunk* chunk) {
    for (int channel = 0; channel < kChannels; ++channel)
      if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    return false;
  };
  for (auto it = recentOutside_.end();
       recentOutside_.size() > kDecodedOutsideClips && it != recentOutside_.begin();) {
    --it;
    const auto chunk = chunks_.find(*it);
    if (chunk != chunks_.end()) {
      // Freeing a chunk would cut off the channel playing it, so it is passed over and the list
      // may stay above the limit until a later call.
      if (playing(chunk->second)) continue;
      Mix_FreeChunk(chunk->second);
      chunks_.erase(chunk);
    }
    it = recentOutside_.erase(it);
  }
}

std::size_t SdlAudio::DecodedClips() const {
  std::size_t n = 0;
  for (const auto& [name, chunk] : chunks_) n += chunk != nullptr;
  return n;
}

void SdlAudio::PlayEffect(const std::string& name, AudioGroup group, float volume) {
  if (!open_ || !Load(name)) return;
  Mix_Chunk* chunk = chunks_[name];
  if (!chunk) return;
  if (outside_.count(name)) Touch(name);
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  // The mixer returns -1 when all 16 channels are busy, and the effect is then dropped.
  if (channel < 0 || channel >= kChannels) return;
  channelVolume_[static_cast<std::size_t>(channel)] = volume;
  channelGroup_[static_cast<std::size_t>(channel)] = group;
  ApplyChannelVolume(channel);
}

void SdlAudio::PlayMusic(const std::string& name, bool loop) {
  // Set before the device test, so that without a device MusicPlaying() still reports the
  // requested music until StopMusic().
  musicName_ = name;
  if (!open_) return;
  auto it = tracks_.find(name);
  if (it == tracks_.end()) {
    auto file = resources_.Locate(name);
    Mix_Music* track = file ? Mix_LoadMUS(file->string().c_str()) : nullptr;
    if (!track) {
      log::Warning("cannot play music \"", name, "\": ", file ? Mix_GetError() : "no such clip");
      musicName_.clear();
      return;
    }
    it = tracks_.emplace(name, track).first;
  }
  Mix_VolumeMusic(MixVolume(volumes_[1]));
  // The mixer takes -1 as endless repetition and 1 as a single play.
  Mix_PlayMusic(it->second, loop ? -1 : 1);
}

void SdlAudio::StopMusic() {
  musicName_.clear();
  if (open_) Mix_HaltMusic();
}

bool SdlAudio::MusicPlaying() const {
  if (musicName_.empty()) return false;
  return !open_ || Mix_PlayingMusic() != 0;
}

void SdlAudio::SetGroupVolume(AudioGroup group, float volume) {
  volumes_[static_cast<int>(group)] = volume;
  if (!open_) return;
  if (group == AudioGroup::Music) Mix_VolumeMusic(MixVolume(volume));
  for (int channel = 0; channel < kChannels; ++channel) ApplyChannelVolume(channel);
}

float SdlAudio::GroupVolume(AudioGroup group) const {
  return volumes_[static_cast<int>(group)];
}

void SdlAudio::ApplyChannelVolume(int channel) {
  const auto i = static_cast<std::size_t>(channel);
  // The product is what gets clamped: a clip at 0.5 in a group at 0.8 plays at 0.4, mixer step 51.
  // Keeping both factors lets a group go to 0 and back without losing the clip's own level.
  Mix_Volume(channel, MixVolume(channelVolume_[i] * volumes_[static_cast<int>(channelGroup_[i])]));
}

}  // namespace platform::sdl
