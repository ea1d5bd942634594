/*
 * Steps the tweens that run on their own and lets go of those that are killed or have joined a
 * sequence. Add queues a tween in pending_; the next Update moves it to running_, steps it, then
 * sweeps both kinds out through Gone. The kill and query methods look at both lists, so a tween
 * counts from the moment it is added, even before its first step.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace platform {

TweenManager::~TweenManager() {
  for (auto* list : {&running_, &pending_})
    for (auto& tween : *list) {
      tween->KillSilently();
      tween->Release();
    }
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
  if (tween) pending_.push_back(std::move(tween));
}

bool TweenManager::Gone(const std::shared_ptr<TweenCore>& tween) {
  // Members of a sequence belong to it from now on; only dead tweens are freed here.
  if (tween->nested()) return true;
  if (!tween->killed()) return false;
  tween->Release();
  return true;
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
  // Sweeping first means a tween killed or nested before its first frame is not stepped here.
  std::erase_if(pending_, Gone);
  running_.insert(running_.end(), std::make_move_iterator(pending_.begin()),
                  std::make_move_iterator(pending_.end()));
  pending_.clear();
  // Callbacks may add tweens (they land in pending_) or kill some (a flag), so indices hold.
  for (std::size_t i = 0; i < running_.size(); ++i) {
    TweenCore& tween = *running_[i];
    if (!tween.nested()) tween.Step(tween.unscaled ? unscaledDelta : scaledDelta);
  }
  std::erase_if(running_, Gone);
}

int TweenManager::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  int killed = 0;
  // By index: OnComplete may start new tweens.
  for (auto* list : {&running_, &pending_})
    for (std::size_t i = 0; i < list->size(); ++i) {
      // The copied pointer keeps the tween valid during the call, since a callback that adds a
      // tween can reallocate pending_.
      const std::shared_ptr<TweenCore> tween = (*list)[i];
      if (!tween->nested()) killed += tween->KillMatching(target, complete);
    }
  return killed;
}

void TweenManager::KillAll(bool complete) {
  for (auto* list : {&running_, &pending_})
    for (std::size_t i = 0; i < list->size(); ++i) {
      const std::shared_ptr<TweenCore> tween = (*list)[i];
      if (!tween->nested()) tween->Kill(complete);
    }
}

bool TweenManager::IsTweening(const Object* target) const {
  auto match = [target](const auto& t) {
    return !t->killed() && !t->nested() && t->Matches(target);
  };
  return std::any_of(running_.begin(), running_.end(), match) ||
         std::any_of(pending_.begin(), pending_.end(), match);
}

std::size_t TweenManager::Count() const {
  auto live = [](const auto& t) { return !t->killed() && !t->nested(); };
  return std::count_if(running_.begin(), running_.end(), live) +
         std::count_if(pending_.begin(), pending_.end(), live);
}

TweenManager& Tweens::Manager() {
  static TweenManager engine;
  return current_ ? *current_ : engine;
}

// Scopes nest by remembering the previous manager, so they must end in reverse order of creation.
Tweens::Scope::Scope(TweenManager& manager) : previous_(current_) {
  current_ = &manager;
}

Tweens::Scope::~Scope() {
  current_ = previous_;
}

}  // namespace platform
