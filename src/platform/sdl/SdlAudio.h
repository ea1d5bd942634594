#pragma once

#include <array>
#include <filesystem>
#include <future>
#include <list>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {
class Resources;
}

namespace platform::sdl {

// SDL2_mixer: effects on the mixing channels, music on the music stream. Opens SDL's audio
// subsystem itself; when there is no device it logs once and plays nothing, so the game goes on.
// The effects of "sounds/" decode on a thread of their own from the start, so the first play of
// one does not wait for its decoding on the frame.
class SdlAudio final : public IAudio {
 public:
  explicit SdlAudio(const Resources& resources);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool Open() const { return open_; }
  bool HasDevice() const override { return open_; }
  // Clips from outside the resources (pronunciations) come and go with the words played, so
  // only the most recently played few stay decoded; the others decode again from their file.
  static constexpr std::size_t kDecodedOutsideClips = 4;
  std::size_t DecodedClips() const;

  bool Load(const std::string& name) override;
  bool LoadFile(const std::string& name, const std::filesystem::path& file) override;
  void PlayEffect(const std::string& name, AudioGroup group, float volume) override;
  void PlayMusic(const std::string& name, bool loop) override;
  void StopMusic() override;
  bool MusicPlaying() const override;
  void SetGroupVolume(AudioGroup group, float volume) override;
  float GroupVolume(AudioGroup group) const override;

 private:
  void ApplyChannelVolume(int channel);
  bool Decode(const std::string& name, const std::filesystem::path& file);
  // Marks an outside clip as just used and frees the least recent beyond the limit.
  void Touch(const std::string& name);

  // Starts decoding every effect of "sounds/" (the music streams instead).
  void PrefetchEffects();

  const Resources& resources_;
  bool open_ = false;
  std::map<std::string, std::shared_future<Mix_Chunk*>> prefetched_;
  std::thread prefetcher_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, Mix_Music*> tracks_;
  std::map<std::string, std::filesystem::path> outside_;
  std::list<std::string> recentOutside_;  // decoded outside clips, most recent first
  std::string musicName_;
  std::array<float, 2> volumes_{1, 1};
  // Per channel: the clip's own volume and its group, so a group change keeps clip balance.
  std::vector<float> channelVolume_;
  std::vector<AudioGroup> channelGroup_;
};

}  // namespace platform::sdl
