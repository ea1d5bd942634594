#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace platform {

class Object;

// Runs every tween of one engine. Callbacks run inside Update on the caller's thread. A tween
// made during Update starts with the next Update; a killed one never runs again.
class TweenManager {
 public:
  TweenManager() = default;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;
  ~TweenManager();

  void Update(float scaledDelta, float unscaledDelta);

  // Every tween whose target is `target` or whose component belongs to it, nested ones included.
  // Returns how many were killed.
  int Kill(const Object* target, bool complete = false);
  void KillAll(bool complete = false);
  bool IsTweening(const Object* target) const;
  // Tweens waiting or running on their own (sequence members are not counted separately).
  std::size_t Count() const;

  void Add(std::shared_ptr<TweenCore> tween);

 private:
  static bool Gone(const std::shared_ptr<TweenCore>& tween);
  std::vector<std::shared_ptr<TweenCore>> running_;
  std::vector<std::shared_ptr<TweenCore>> pending_;
};

class Tweens {
 public:
  // Where new tweens go: the engine's manager, or the one a Scope installed.
  static TweenManager& Manager();

  // Sends new tweens to `manager` while it lives (tests, tools).
  class Scope {
   public:
    explicit Scope(TweenManager& manager);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

   private:
    TweenManager* previous_;
  };

 private:
  static inline TweenManager* current_ = nullptr;
};

}  // namespace platform
