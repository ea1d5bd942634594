#pragma once

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/resources/Resources.h"

namespace platform {

// Plays nothing and remembers every call, so runs without a sound device (and tests) can see
// what would have been heard. Clips exist when the resources hold them; without resources
// every name exists.
class HeadlessAudio final : public IAudio {
 public:
  struct Played {
    std::string name;
    AudioGroup group = AudioGroup::Effects;
    float volume = 1;
    // The group's volume at the moment of playing, kept apart from the clip's own: 0.5 in a group
    // at 0.4 is stored as both numbers, and a later SetGroupVolume does not change them.
    float groupVolume = 1;
  };

  explicit HeadlessAudio(const Resources* resources = nullptr) : resources_(resources) {}

  bool Load(const std::string& name) override {
    if (loaded_.count(name)) return true;
    if (resources_ && !resources_->Exists(name)) return false;
    loaded_.insert(name);
    return true;
  }
  bool LoadFile(const std::string& name, const std::filesystem::path& file) override {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return false;
    loaded_.insert(name);
    return true;
  }
  void PlayEffect(const std::string& name, AudioGroup group, float volume) override {
    if (!loaded_.count(name) && !Load(name)) return;
    effects.push_back({name, group, volume, GroupVolume(group)});
  }
  void PlayMusic(const std::string& name, bool loop) override {
    if (!loaded_.count(name) && !Load(name)) return;
    music = name;
    musicLoops = loop;
    ++musicStarts;
  }
  void StopMusic() override { music.clear(); }
  bool MusicPlaying() const override { return !music.empty(); }
  void SetGroupVolume(AudioGroup group, float volume) override {
    volumes_[static_cast<int>(group)] = volume;
  }
  float GroupVolume(AudioGroup group) const override { return volumes_[static_cast<int>(group)]; }
  bool HasDevice() const override { return device; }

  // A test may play a machine without a sound card.
  bool device = true;
  std::vector<Played> effects;
  std::string music;
  bool musicLoops = false;
  int musicStarts = 0;

 private:
  const Resources* resources_;
  std::set<std::string> loaded_;
  // Indexed by the AudioGroup value, so a further group needs a larger array.
  std::array<float, 2> volumes_{1, 1};
};

}  // namespace platform
