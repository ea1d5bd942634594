#pragma once

namespace platform {

// A short vibration of the device; devices without a motor simply stay still.
class IHaptics {
 public:
  virtual ~IHaptics() = default;
  virtual void Initialize() = 0;
  virtual void Pop() = 0;
};

class NoHaptics final : public IHaptics {
 public:
  void Initialize() override {}
  void Pop() override {}
};

}  // namespace platform
