/*
 * Judges spellings submitted on the board against the session's current word and turns them into
 * one grade. Initialize subscribes to submissions; each one ends as a success, another dictionary
 * word or a wrong try, and Finish passes the grade to the session and then to the screen's
 * callback. The session is not advanced here, so that is left to the owner of the round.
 */
#include "review/ReviewRound.h"

#include "content/DictionaryData.h"
#include "events/PlayEvents.h"
#include "events/ReviewEvents.h"
#include "platform/signals/SignalBus.h"
#include "review/ReviewSession.h"
#include "words/SoundManager.h"

namespace review {

ReviewRound::ReviewRound(platform::SignalBus& signalBus, ReviewSession& session,
                         words::SoundManager* sound)
    : signalBus(signalBus),
      session(session),
      sound(sound),
      word(session.Finished() ? std::string() : session.Current().upper),
      // With the sound off a word cannot be heard: its round asks the meaning instead.
      listening(!session.Finished() && session.Current().listening && sound &&
                sound->SoundIsActive()) {}

void ReviewRound::Initialize() {
  signalBus.Subscribe<GameEvents::SubmitEvent, &ReviewRound::Submit>(this);
  if (listening) Pronounce();
}

void ReviewRound::Pronounce() {
  if (sound && !word.empty()) sound->PlayWordSound(word);
}

void ReviewRound::Submit(const GameEvents::SubmitEvent& submitted) {
  // An answered round ignores late submissions, so one word is never graded twice.
  if (answered || word.empty()) return;
  const std::string spelled(submitted.answer.begin(), submitted.answer.end());
  if (spelled == word) {
    // The board clears its selection as it does for a found word.
    signalBus.Fire(GameEvents::SubmitSuccess{0, submitted.answer, false});
    Finish(wrong == 0 ? ReviewSchedule::Grade::FirstTry : ReviewSchedule::Grade::SecondTry);
    return;
  }
  // A single letter skips the dictionary and counts as a wrong try.
  if (spelled.size() >= 2 && content::DictionaryData::Find(spelled)) {
    ++otherWords;
    signalBus.Fire(GameEvents::OtherWordSpelled{submitted.answer});
    if (onOtherWord) onOtherWord();
    return;
  }
  ++wrong;
  signalBus.Fire(GameEvents::SubmitFail{submitted.imageIds});
  if (wrong >= kTries)
    Finish(ReviewSchedule::Grade::Missed);
  else if (onWrongTry)
    onWrongTry();
}

void ReviewRound::GiveUp() {
  if (!answered && !word.empty()) Finish(ReviewSchedule::Grade::Missed);
}

void ReviewRound::Finish(ReviewSchedule::Grade result) {
  // Set before the session and the callback run, so a submission or GiveUp they trigger cannot
  // finish the round again.
  answered = true;
  grade = result;
  session.Answer(result);
  if (sound) sound->PlayWordSound(word);
  if (onAnswered) onAnswered(result);
}

}  // namespace review
