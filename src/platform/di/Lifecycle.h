#pragma once

namespace platform::di {

class Container;

// Objects bound for their interfaces join their container's lifecycle through these.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

class ILateTickable {
 public:
  virtual ~ILateTickable() = default;
  virtual void LateTick() = 0;
};

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

// Runs after every Dispose of the same container, so it can rely on what Dispose left behind.
class ILateDisposable {
 public:
  virtual ~ILateDisposable() = default;
  virtual void LateDispose() = 0;
};

// Scene components: the engine hands them their container once the scene's bindings exist.
class IInjectable {
 public:
  virtual ~IInjectable() = default;
  virtual void InjectDependencies(Container& container) = 0;
};

}  // namespace platform::di
