#pragma once

#include <functional>
#include <string>

#include "events/BoardEvents.h"
#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"
#include "review/ReviewSchedule.h"

namespace review {
class ReviewSession;
}  // namespace review
namespace words {
class SoundManager;
}  // namespace words
namespace platform {
class SignalBus;
}

namespace review {

// One word of a review on the level's board: a submission is right only when it spells the
// session's current word; another dictionary word is told apart from a wrong spelling and costs
// no try. A listening round (with the sound on) pronounces its word as it starts. Right at the
// first try grows the word's interval; right after one wrong try, or two wrong tries (or giving
// up), shrinks it. Each answer is stored as it is given and the word is pronounced.
class ReviewRound : public platform::di::IInitializable {
 public:
  static constexpr int kTries = 2;

  // Without a sound manager (tests) nothing is pronounced.
  ReviewRound(platform::SignalBus& signalBus, ReviewSession& session, words::SoundManager* sound);
  using Inject = platform::di::Args<platform::SignalBus&, ReviewSession&, words::SoundManager*>;

  void Initialize() override;
  void Submit(const GameEvents::SubmitEvent& submitted);
  void GiveUp();

  bool Answered() const { return answered; }
  bool Listening() const { return listening; }
  int OtherWords() const { return otherWords; }
  void Pronounce();
  ReviewSchedule::Grade Grade() const { return grade; }
  int WrongTries() const { return wrong; }
  const std::string& Word() const { return word; }  // upper case

  // Set by the scene: what the screen does once the word is answered.
  std::function<void(ReviewSchedule::Grade)> onAnswered;
  std::function<void()> onWrongTry;
  std::function<void()> onOtherWord;

 private:
  void Finish(ReviewSchedule::Grade result);

  platform::SignalBus& signalBus;
  ReviewSession& session;
  words::SoundManager* sound;
  std::string word;
  int wrong = 0;
  int otherWords = 0;
  bool listening = false;
  bool answered = false;
  ReviewSchedule::Grade grade = ReviewSchedule::Grade::Missed;
};

}  // namespace review
