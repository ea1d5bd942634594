#pragma once

namespace shell {

// Plain objects made by the container implement these to hear about the application going to
// the background, losing focus and quitting (components hear it from the engine directly).
class IApplicationPause {
 public:
  virtual ~IApplicationPause() = default;
  virtual void OnApplicationPause(bool pause) = 0;
};

class IApplicationFocus {
 public:
  virtual ~IApplicationFocus() = default;
  virtual void OnApplicationFocus(bool focus) = 0;
};

class IApplicationQuit {
 public:
  virtual ~IApplicationQuit() = default;
  virtual void OnApplicationQuit() = 0;
};

// Marks an object whose registration ends as soon as another scene becomes active.
class IDisposeAfterChangeScene {
 public:
  virtual ~IDisposeAfterChangeScene() = default;
};

}  // namespace shell
