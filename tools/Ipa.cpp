#include "tools/Ipa.h"

#include <espeak-ng/speak_lib.h>

#include "tools/ToolError.h"

namespace tools {

IpaTranscriber::IpaTranscriber(const std::string& voice) {
  // Phonemes only: no audio device, and a missing data folder is an error here, not an exit.
  if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT) < 0)
    throw ToolError("espeak-ng could not start (is espeak-ng-data installed?)");
  if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) {
    espeak_Terminate();
    throw ToolError("espeak-ng has no voice \"" + voice + "\"");
  }
}

IpaTranscriber::~IpaTranscriber() {
  espeak_Terminate();
}

std::string IpaTranscriber::Transcribe(std::string_view text) {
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
