/*
 * Plays tweens and callbacks on one timeline that is itself a tween. The Sequence methods check
 * their input and hand it to Core, which keeps the entries sorted by start time. While playing,
 * Apply handles a change of loop and turns eased progress into a time, and MoveTo brings the
 * members there, forwards or backwards. Building calls do nothing on a handle without a core.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <vector>

#include "platform/tween/TweenManager.h"

namespace platform {

class Sequence::Core final : public TweenCore {
 public:
  // Any other ease would bend the time of all members on top of their own eases.
  Core() { ease = Ease::Linear; }

  void Add(float time, std::shared_ptr<TweenCore> child, std::function<void()> callback) {
    time = std::max(time, 0.0f);
    Entry entry{time, 0, std::move(child), std::move(callback)};
    if (entry.child) {
      entry.child->MarkNested();
      // Read once here; a later change to the child's duration does not move the entries around
      // it.
      entry.length = entry.child->FullDuration();
    }
    // Grows only if the member ends later: with a duration of 2, one second inserted at 1.5 makes
    // it 2.5, at 0.5 it stays 2.
    duration = std::max(duration, time + entry.length);
    // Stable on time, so members starting together run in the order they were added.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), time,
                               [](float t, const Entry& e) { return t < e.start; });
    entries_.insert(at, std::move(entry));
    // The entry added last, not the latest on the timeline. Callbacks count too, so a Join after
    // one starts at the callback's time.
    lastStart_ = time;
  }

  void Shift(float seconds) {
    seconds = std::max(seconds, 0.0f);
    // All entries move by the same amount, so the order by start holds.
    for (Entry& e : entries_) e.start += seconds;
    duration += seconds;
    lastStart_ += seconds;
  }

  float lastStart() const { return lastStart_; }

  // A match on the sequence itself counts as one kill; otherwise the members are asked one by one.
  int KillMatching(const Object* target, bool complete) override {
    if (killed()) return 0;
    if (Matches(target)) {
      Kill(complete);
      return 1;
    }
    int count = 0;
    // The index and the copied pointer stay usable even if a kill empties entries_.
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (auto child = entries_[i].child) count += child->KillMatching(target, complete);
    return count;
  }

  void Release() override {
    TweenCore::Release();
    for (Entry& e : entries_)
      if (e.child) e.child->Release();
    // Also drops the callbacks and whatever they captured.
    entries_.clear();
  }

 protected:
  void Apply(float eased, int loop) override {
    if (loop != lastLoop_) {
      // Callbacks fire once per forward pass; a yoyo turning back has already passed them.
      const bool yoyo = loopType == LoopType::Yoyo;
      // Puts time_ back to 0, so the new loop plays forwards. A yoyo keeps time_ and turns around
      // from where it is.
      if (!yoyo) RewindMembers();
      // Loops 0, 2, 4 of a yoyo run forwards and arm the callbacks again; 1 and 3 run back.
      if (!yoyo || loop % 2 == 0)
        for (Entry& e : entries_) e.fired = false;
      lastLoop_ = loop;
    }
    MoveTo(eased * duration);
  }

  void ShowStart() override {
    RewindMembers();
    for (Entry& e : entries_) e.fired = false;
    lastLoop_ = 0;
  }

  void OnKilled() override {
    for (Entry& e : entries_)
      if (e.child) e.child->KillSilently();
  }

 private:
  struct Entry {
    float start;
    float length;
    std::shared_ptr<TweenCore> child;
    std::function<void()> callback;
    bool fired = false;
  };

  // Latest members first, so the earliest start values are the ones left showing.
  void RewindMembers() {
    for (std::size_t i = entries_.size(); i-- > 0;)
      if (auto child = entries_[i].child) child->Rewind();
    time_ = 0;
  }

  // Moving forwards goes through the entries in order; moving back goes in reverse, so where
  // members overlap the earlier one writes last.
  void MoveTo(float time) {
    const float from = time_;
    time_ = time;
    if (time >= from) {
      // A callback may kill the sequence or change entries_, so both conditions are checked on
      // every round.
      for (std::size_t i = 0; i < entries_.size() && !killed(); ++i) {
        const Entry& e = entries_[i];
        if (time < e.start) break;
        if (e.child) {
          // Skips members that had ended before this move and are complete. One that was jumped
          // over still gets its Goto: for a member at 1..2, a move from 0.5 to 3 passes 2.
          if (e.child->killed() || (from >= e.start + e.length && e.child->complete())) continue;
          const std::shared_ptr<TweenCore> child = e.child;
          child->Goto(time - e.start);
        } else if (!e.fired) {
          // Marked before the call, and the function copied, so a callback that moves the sequence
          // does not fire again and one that empties entries_ does not destroy itself while
          // running.
          entries_[i].fired = true;
          std::function<void()> callback = e.callback;
          if (callback) callback();
        }
      }
      return;
    }
    for (std::size_t i = entries_.size(); i-- > 0 && !killed();) {
      const Entry& e = entries_[i];
      // Callbacks do not fire backwards, and members that never started have nothing to undo.
      if (!e.child || e.child->killed() || !e.child->started()) continue;
      if (time >= e.start + e.length && from >= e.start + e.length) continue;
      const std::shared_ptr<TweenCore> child = e.child;
      // Negative once the move passes the member's start: going to 0.4 with a start of 1 gives
      // -0.6.
      child->Goto(time - e.start);
    }
  }

  std::vector<Entry> entries_;
  float time_ = 0;
  float lastStart_ = 0;
  int lastLoop_ = 0;
};

Sequence Sequence::Create() {
  auto core = std::make_shared<Core>();
  Tweens::Manager().Add(core);
  return Sequence(core);
}

// The cast is unchecked, so core_ must hold a Core; null stays null and is tested by the callers.
Sequence::Core* Sequence::impl() const {
  return static_cast<Core*>(core_.get());
}

// A member joins one sequence once, and never the sequence itself or a finished tween.
bool Sequence::Accepts(const Tween& tween) const {
  return core_ && tween.core() && !tween.core()->killed() && !tween.core()->nested() &&
         tween.core() != core_;
}

Sequence& Sequence::Append(const Tween& tween) {
  if (Accepts(tween)) impl()->Add(impl()->duration, tween.core(), nullptr);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (Accepts(tween)) impl()->Add(impl()->lastStart(), tween.core(), nullptr);
  return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
  if (Accepts(tween)) impl()->Add(time, tween.core(), nullptr);
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  if (!Accepts(tween)) return *this;
  // Shift first, or the new member would be moved along with the others. A Join after this starts
  // at 0.
  impl()->Shift(tween.core()->FullDuration());
  impl()->Add(0, tween.core(), nullptr);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // Adds no entry, so the pause delays the next Append, while a Join still lines up with the last
  // entry.
  if (impl()) impl()->duration += std::max(seconds, 0.0f);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (impl()) impl()->Shift(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (impl()) impl()->Add(impl()->duration, nullptr, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
  if (impl()) impl()->Add(time, nullptr, std::move(callback));
  return *this;
}

}  // namespace platform
