/*
 * Plays effects, music and spoken words, and keeps the two sound switches in the preferences.
 * Effects go from a key through Find to Play. A spoken word comes from a bundled clip, a file
 * rendered earlier or a new rendering, and each route ends in Pronounce, which lowers the music
 * until Update restores it. `warned` keeps problems from being logged twice and also marks words
 * not worth trying again.
 */
#include "words/SoundManager.h"

#include <cctype>
#include <system_error>

#include "events/BoardEvents.h"
#include "events/PlayEvents.h"
#include "platform/app/Application.h"
#include "platform/audio/Speech.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/di/Injected.h"
#include "platform/engine/Prefs.h"
#include "platform/log/Log.h"
#include "platform/signals/SignalBus.h"
#include "platform/text/Ascii.h"

namespace words {

namespace {

constexpr const char* kSoundKey = "sound";
constexpr const char* kMusicKey = "music";

int ReadSwitch(const char* key) {
  // Both switches count as on when there is no preference store or nothing has been saved.
  return platform::Prefs::Installed() ? platform::Prefs::Store().GetInt(key, 1) : 1;
}

void WriteSwitch(const char* key, bool enabled) {
  if (!platform::Prefs::Installed()) return;
  platform::Prefs::Store().SetInt(key, enabled ? 1 : 0);
  platform::Prefs::Store().Save();
}

// Keeps a rendered word's file name inside the folder whatever the word holds.
std::string FileStem(std::string_view clip) {
  std::string out;
  // Without a slash, find returns npos and adding 1 wraps to 0, so the whole name is used.
  // "audio/don't" becomes "don-t".
  for (char c : clip.substr(clip.find('/') + 1))
    out += std::isalnum(static_cast<unsigned char>(c)) || c == '_' ? c : '-';
  return out.empty() ? "-" : out;
}

}  // namespace

void SoundManager::Construct(platform::SignalBus& bus, platform::IAudio& output,
                             platform::ISpeech* voice, platform::IApplication* app) {
  _signalBus = &bus;
  audio = &output;
  speech = voice;
  // A folder set beforehand wins. With neither folder nor application it stays empty, and
  // PlayWordSound renders nothing.
  if (speechFolder.empty() && app) speechFolder = app->PersistentDataPath() / "speech";
}

void SoundManager::Start() {
  audio->SetGroupVolume(platform::AudioGroup::Effects, SoundIsActive() ? 1.0f : 0.0f);
  audio->SetGroupVolume(platform::AudioGroup::Music, MusicIsActive() ? 1.0f : 0.0f);
  _signalBus->Subscribe<GameEvents::ClearButtonClick, &SoundManager::OnClearButtonClick>(this);
  _signalBus->Subscribe<GameEvents::SubmitFail, &SoundManager::OnSubmitFail>(this);
  _signalBus->Subscribe<GameEvents::BonusWordFound, &SoundManager::OnBonusWord>(this);
}

void SoundManager::Update() {
  if (speech) speech->Poll();
  if (duckLeft > 0) {
    // Unscaled time, so slowing or pausing the game's clock does not keep the music low for
    // longer.
    duckLeft -= platform::Time::UnscaledDeltaTime();
    if (duckLeft <= 0) audio->SetGroupVolume(platform::AudioGroup::Music, musicBeforeDuck);
  }
}

// Clears the shared pointer that rendering callbacks look through, so a late result finds null and
// stops, and ends the signal subscriptions.
void SoundManager::OnDestroy() {
  *self = nullptr;
  if (_signalBus) _signalBus->UnsubscribeOwner(this);
}

bool SoundManager::SoundIsActive() const {
  return ReadSwitch(kSoundKey) == 1;
}

bool SoundManager::MusicIsActive() const {
  return ReadSwitch(kMusicKey) == 1;
}

void SoundManager::SoundActive(bool enabled) {
  // Spoken words play in this group too, so the switch silences them as well.
  audio->SetGroupVolume(platform::AudioGroup::Effects, enabled ? 1.0f : 0.0f);
  WriteSwitch(kSoundKey, enabled);
}

void SoundManager::MusicActive(bool enabled) {
  // The switch wins over a pending restore from a pronunciation.
  duckLeft = 0;
  audio->SetGroupVolume(platform::AudioGroup::Music, enabled ? 1.0f : 0.0f);
  WriteSwitch(kMusicKey, enabled);
}

Sound* SoundManager::Find(const std::string& key) {
  for (Sound& sound : sounds)
    if (sound.key == key) return &sound;
  WarnOnce("key:" + key, "no sound named \"" + key + "\"");
  return nullptr;
}

void SoundManager::PlaySound(const std::string& key) {
  Sound* sound = Find(key);
  // An unknown key was reported by Find; a sound without clips is passed over silently.
  if (!sound || sound->source.empty()) return;
  Play(sound->source[platform::Random::Range(0, static_cast<int>(sound->source.size()))]);
}

void SoundManager::PlaySound(const std::string& key, int id) {
  Sound* sound = Find(key);
  if (!sound) return;
  if (id < 0 || id >= static_cast<int>(sound->source.size())) {
    // The id is part of the warning key, so each missing clip of a sound is reported once.
    WarnOnce("key:" + key + "#" + std::to_string(id),
             "sound \"" + key + "\" has no clip " + std::to_string(id));
    return;
  }
  Play(sound->source[static_cast<std::size_t>(id)]);
}

void SoundManager::Play(const PlayableClip& clip) {
  if (!audio->Load(clip.clip)) {
    WarnOnce(clip.clip, "sound clip \"" + clip.clip + "\" is missing from the resources");
    return;
  }
  audio->PlayEffect(clip.clip, clip.group, clip.volume);
}

void SoundManager::PlayMusic() {
  // Calling again while music plays does not restart it.
  if (music.clip.empty() || audio->MusicPlaying()) return;
  // The music streams from its file; decoding it whole to see that it is there would cost
  // seconds of samples in memory.
  audio->PlayMusic(music.clip, true);
  if (!audio->MusicPlaying())
    WarnOnce(music.clip, "music clip \"" + music.clip + "\" is missing from the resources");
}

std::string SoundManager::WordClipName(std::string_view word) {
  std::string name = platform::ascii::Lower(word);
  // CON is a reserved device name on Windows and cannot be used as a file name there.
  if (name == "con") name = "con_1";
  return "audio/" + name;
}

void SoundManager::PlayWordSound(const std::string& word) {
  const std::string clip = WordClipName(word);
  if (audio->Load(clip)) {
    Pronounce(clip);
    return;
  }
  // A word that failed once is not rendered again in this run.
  if (warned.count(clip)) return;
  if (!speech || speechFolder.empty()) {
    WarnOnce(clip, "no pronunciation clip \"" + clip + "\" and no speech synthesiser");
    return;
  }
  const std::filesystem::path file = speechFolder / (FileStem(clip) + ".wav");
  std::error_code error;
  // The error overload reports a failed check as false instead of throwing. A file that exists but
  // does not load is rendered anew.
  if (std::filesystem::is_regular_file(file, error) && audio->LoadFile(clip, file)) {
    Pronounce(clip);
    return;
  }
  // Further taps while the word is being rendered start no second job.
  if (!rendering.insert(clip).second) return;
  std::filesystem::create_directories(speechFolder, error);
  // The callback holds `self` and not `this`, because the manager may be destroyed before the
  // rendering ends.
  speech->Render(platform::ascii::Lower(word), file, [self = self, clip, file](bool ok) {
    SoundManager* me = *self;
    if (!me) return;
    // Removed whatever the outcome, or the word would count as rendering for good.
    me->rendering.erase(clip);
    if (ok && me->audio->LoadFile(clip, file)) {
      me->Pronounce(clip);
      return;
    }
    me->WarnOnce(clip, "could not speak \"" + clip + "\" into " + file.string());
  });
}

void SoundManager::Pronounce(const std::string& clip) {
  const float current = audio->GroupVolume(platform::AudioGroup::Music);
  // The current level is already the lowered one, so saving it would leave the music low. With
  // music at 1, a second word during the first restarts the countdown and the return is still to
  // 1.
  if (duckLeft > 0) {
    // Still lowered for the previous word: keep the level to return to, start the second again.
    duckLeft = kDuckSeconds;
  } else if (current != 0) {
    musicBeforeDuck = current;
    audio->SetGroupVolume(platform::AudioGroup::Music, kDuckedMusicVolume);
    duckLeft = kDuckSeconds;
  }
  audio->PlayEffect(clip, platform::AudioGroup::Effects, 1);
}

void SoundManager::OnClearButtonClick() {
  PlaySound("clearButton");
}

void SoundManager::OnSubmitFail() {
  PlaySound("submitFail");
}

void SoundManager::OnBonusWord() {
  PlaySound("bonusWord");
}

void SoundManager::WarnOnce(const std::string& what, const std::string& message) {
  // insert reports true only for a new key, so repeats stay quiet. Using a clip name as the key
  // also makes PlayWordSound give up on that clip.
  if (warned.insert(what).second) platform::log::Warning(message, "; playing nothing");
}

}  // namespace words

template class platform::di::Injected<words::SoundManager>;
