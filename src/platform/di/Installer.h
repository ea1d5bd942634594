#pragma once

namespace platform::di {

class Container;

// A group of bindings that belong together.
class Installer {
 public:
  virtual ~Installer() = default;
  virtual void InstallBindings(Container& container) = 0;
};

}  // namespace platform::di
