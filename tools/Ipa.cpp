#include "tools/Ipa.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>
#include <utility>

#include "tools/ToolError.h"

namespace tools {

namespace {

// The library keeps one global state, and a second espeak_Terminate after a fresh initialise
// hangs in espeak-ng 1.51: start it once for the process and leave it running.
std::mutex& EspeakLock() {
  static std::mutex lock;
  return lock;
}

void StartEspeak() {
  static const bool started =
      espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT) >= 0;
  if (!started) throw ToolError("espeak-ng could not start (is espeak-ng-data installed?)");
}

// Loading a voice reads its files, so only when another transcriber changed it.
void SelectVoice(const std::string& voice) {
  static std::string current;
  if (voice == current) return;
  if (espeak_SetVoiceByName(voice.c_str()) != EE_OK)
    throw ToolError("espeak-ng has no voice \"" + voice + "\"");
  current = voice;
}

}  // namespace

IpaTranscriber::IpaTranscriber(std::string voice) : voice_(std::move(voice)) {
  const std::lock_guard<std::mutex> hold(EspeakLock());
  StartEspeak();
  SelectVoice(voice_);
}

std::string IpaTranscriber::Transcribe(std::string_view text) const {
  const std::lock_guard<std::mutex> hold(EspeakLock());
  SelectVoice(voice_);
  const std::string input(text);
  const void* cursor = input.c_str();
  std::string ipa;
  while (cursor) {
    const char* clause = espeak_TextToPhonemes(&cursor, espeakCHARS_UTF8, espeakPHONEMES_IPA);
    if (!clause || !*clause) continue;
    if (!ipa.empty()) ipa += ' ';
    ipa += clause;
  }
  // espeak ends a clause with a space or newline at times; the page wants none.
  while (!ipa.empty() && (ipa.back() == ' ' || ipa.back() == '\n')) ipa.pop_back();
  return ipa;
}

}  // namespace tools
