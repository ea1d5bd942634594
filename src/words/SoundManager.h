#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/di/Inject.h"

namespace platform {
class IApplication;
class ISpeech;
class SignalBus;
}  // namespace platform

namespace words {

// One clip as the scene lists it. The mixer has no pitch control, so pitch stays 1.
struct PlayableClip {
  std::string clip;
  platform::AudioGroup group = platform::AudioGroup::Effects;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
};

struct Sound {
  std::string key;
  std::vector<PlayableClip> source;
};

// Every sound of the game: named effects, the background music and word pronunciations, plus
// the "sound" and "music" switches. One instance lives in the persistent scene for the whole run.
class SoundManager : public platform::Component, public platform::di::Injected<SoundManager> {
 public:
  static constexpr float kDuckedMusicVolume = 0.1f;
  static constexpr float kDuckSeconds = 1.0f;
  // Whether anything can be heard: there is an audio device.
  bool CanBeHeard() const { return audio && audio->HasDevice(); }

  std::vector<Sound> sounds;
  PlayableClip music;

  using Inject = platform::di::Args<platform::SignalBus&, platform::IAudio&, platform::ISpeech*,
                                    platform::IApplication*>;
  void Construct(platform::SignalBus& bus, platform::IAudio& output, platform::ISpeech* voice,
                 platform::IApplication* app);

  bool SoundIsActive() const;
  bool MusicIsActive() const;
  void SoundActive(bool enabled);
  void MusicActive(bool enabled);

  void PlaySound(const std::string& key);
  void PlaySound(const std::string& key, int id);
  void PlaySelectSound(int index) { PlaySound("select", index); }
  void PlayWinSound() { PlaySound("win"); }
  void PlayHint() { PlaySound("hint"); }
  void PlaySelectMenu() { PlaySound("menuSelect"); }
  void PlayCoin() { PlaySound("coin"); }
  void PlayMusic();
  // A shipped clip when there is one, else the word spoken by the synthesiser (rendered once
  // into the data folder and reused).
  void PlayWordSound(const std::string& word);

  // "audio/" + the lower-case word; "con" in any case becomes "con_1".
  static std::string WordClipName(std::string_view word);
  // Where synthesised words are kept; the data folder's "speech" by default.
  void SetSpeechFolder(std::filesystem::path folder) { speechFolder = std::move(folder); }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnClearButtonClick();
  void OnSubmitFail();
  void OnBonusWord();
  Sound* Find(const std::string& key);
  void Play(const PlayableClip& clip);
  void Pronounce(const std::string& clip);
  void WarnOnce(const std::string& what, const std::string& message);

  platform::SignalBus* _signalBus = nullptr;
  platform::IAudio* audio = nullptr;
  platform::ISpeech* speech = nullptr;
  std::filesystem::path speechFolder;
  float duckLeft = 0;
  float musicBeforeDuck = 1;
  std::set<std::string> rendering;
  std::set<std::string> warned;
  // Renders may finish after this component is gone; their callbacks check it is still here.
  std::shared_ptr<SoundManager*> self = std::make_shared<SoundManager*>(this);
};

}  // namespace words

extern template class platform::di::Injected<words::SoundManager>;
