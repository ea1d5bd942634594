/*
 * Reveals a label by raising per-grapheme alphas in fixed time steps. FadeIn puts a TextReveal on
 * the label's node or reuses the one there; its Update turns elapsed time into Steps::Advance
 * calls, and Push hands the resulting alphas to the label. When the last grapheme is full, the
 * alphas are cleared and the callback runs.
 */
#include "shell/TextFader.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/text/TextBreaks.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Text.h"

namespace Animation {

namespace {
// Integer division gives 127, so a grapheme takes three steps: 127, 254, then 255 by the cap.
constexpr int kRaise = 255 / TextFader::RolloverCharacterSpread;
}

// Two graphemes go 127/0, 254/127, 255/254, 255/255, and the fourth call returns true. With no
// graphemes the first call does.
bool TextFader::Steps::Advance() {
  const std::size_t n = alphas.size();
  if (shown >= n) return true;
  const std::size_t from = shown;
  for (std::size_t i = from; i <= current && i < n; ++i) {
    alphas[i] = std::min(alphas[i] + kRaise, 255);
    if (alphas[i] == 255 && i == shown) ++shown;
  }
  if (shown >= n) return true;
  if (current + 1 < n) ++current;
  return false;
}

void TextFader::FadeIn(platform::Text& text, std::function<void()> onComplete) {
  auto* reveal = text.gameObject().GetComponent<TextReveal>();
  if (!reveal) reveal = &text.gameObject().AddComponent<TextReveal>();
  reveal->Restart(std::move(onComplete));
}

std::string TextFader::ModifyString(const std::string& text) {
  if (text.find('{') != std::string::npos) return text;
  const std::size_t space = text.find(' ');
  if (space == std::string::npos) return text;
  return text.substr(0, space) + "<size=1>{</size> " + text.substr(space + 1);
}

void TextReveal::Restart(std::function<void()> complete) {
  auto* text = gameObject().GetComponent<platform::Text>();
  onComplete = std::move(complete);
  steps = TextFader::Steps(
      text ? platform::GraphemeStarts(platform::Utf8Decode(text->text())).size() : 0);
  // Zero makes the first step fall in the next Update.
  untilStep = 0;
  running = true;
  // Sends the all-zero alphas now, so the full text does not show before that Update.
  Push();
}

void TextReveal::Update() {
  if (!running) return;
  untilStep -= platform::Time::UnscaledDeltaTime();
  // Catches up after a slow frame: 0.1 seconds from zero runs four steps and leaves about 0.02
  // until the next.
  while (running && untilStep <= 0) {
    untilStep += TextFader::kStepSeconds;
    const bool done = steps.Advance();
    if (!done) {
      Push();
      continue;
    }
    // Cleared before the callback, so a callback that restarts this reveal is not switched off
    // afterwards.
    running = false;
    // The label shows plainly again, and keeps no per-letter quads.
    if (auto* text = gameObject().GetComponent<platform::Text>()) text->SetGraphemeAlphas({});
    // Moved into a local first, because a restart from inside the callback assigns `onComplete`
    // anew.
    if (auto complete = std::move(onComplete)) complete();
  }
}

void TextReveal::Push() {
  auto* text = gameObject().GetComponent<platform::Text>();
  if (!text) return;
  std::vector<float> alphas;
  alphas.reserve(steps.alphas.size());
  for (int a : steps.alphas) alphas.push_back(static_cast<float>(a) / 255.0f);
  // An empty text has nothing to hide; an empty list would mean "fully shown" anyway.
  text->SetGraphemeAlphas(std::move(alphas));
}

}  // namespace Animation
