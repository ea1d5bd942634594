/*
 * Queues a line of text for each kind of storage problem and shows the lines one at a time. Update
 * gathers problems from the store, runs down the visible line's time, hides the panel and then
 * brings up the next waiting line.
 */
#include "shell/PlayerDataNotice.h"

#include <algorithm>

#include "events/Texts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/di/Injected.h"
#include "platform/store/PlayerStore.h"
#include "platform/ui/Text.h"

namespace shell {

nlohmann::json PlayerDataNotice::State() const {
  return {{"text", current}, {"shown", shown}};
}

// Presentation runs on real time, so a paused game still shows and clears its notice.
void PlayerDataNotice::Update() {
  // Without a store nothing new is gathered, but lines already queued still run.
  if (store) {
    for (const auto& problem : store->TakeProblems()) {
      const char* text = problem.kind == platform::PlayerStore::Problem::Kind::Recovered
                             ? events::Texts::Get(events::Texts::Key::DataRecovered)
                             : events::Texts::Get(events::Texts::Key::DataCannotWrite);
      // One of each kind is enough, however many files took part.
      if (std::find(shown.begin(), shown.end(), text) == shown.end() &&
          std::find(waiting.begin(), waiting.end(), text) == waiting.end())
        waiting.emplace_back(text);
    }
  }
  if (!current.empty()) {
    left -= platform::Time::UnscaledDeltaTime();
    // Waiting lines stay queued until the current one's time is up; the next then appears in the
    // same frame.
    if (left > 0) return;
    current.clear();
    if (panel) panel->SetActive(false);
  }
  if (!waiting.empty()) {
    Show(waiting.front());
    waiting.pop_front();
  }
}

void PlayerDataNotice::Show(const std::string& text) {
  current = text;
  // Update checks this list before queueing, so a line stays recorded here after it has left the
  // screen.
  shown.push_back(text);
  left = kShowSeconds;
  if (label) label->SetText(text);
  if (panel) panel->SetActive(true);
}

}  // namespace shell

template class platform::di::Injected<shell::PlayerDataNotice>;
