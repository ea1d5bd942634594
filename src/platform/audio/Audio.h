#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Effects and pronunciations share one group, the background music has the other; each group
// has its own volume that multiplies every clip in it.
enum class AudioGroup { Effects = 0, Music = 1 };

// Clips are named like resources ("sounds/win", "audio/cat") and decoded once on first load.
class IAudio {
 public:
  virtual ~IAudio() = default;
  // False when no clip of that name exists or it cannot be decoded.
  virtual bool Load(const std::string& name) = 0;
  // A clip that lives outside the resources, e.g. a pronunciation rendered into the data folder.
  virtual bool LoadFile(const std::string& name, const std::filesystem::path& file) = 0;
  virtual void PlayEffect(const std::string& name, AudioGroup group, float volume) = 0;
  // The music stream holds one clip at a time; starting another replaces it.
  virtual void PlayMusic(const std::string& name, bool loop) = 0;
  virtual void StopMusic() = 0;
  virtual bool MusicPlaying() const = 0;
  virtual void SetGroupVolume(AudioGroup group, float volume) = 0;
  virtual float GroupVolume(AudioGroup group) const = 0;
  // Whether sound reaches a device at all (false: every clip plays silently).
  virtual bool HasDevice() const { return true; }
};

}  // namespace platform
