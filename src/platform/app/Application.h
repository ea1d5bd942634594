#pragma once

#include <filesystem>
#include <string>

namespace platform {

// What the game asks of the host: identity, data folder, frame rate and quitting.
class IApplication {
 public:
  virtual ~IApplication() = default;
  virtual std::string Version() const = 0;
  virtual std::string DeviceUniqueIdentifier() const = 0;
  virtual std::filesystem::path PersistentDataPath() const = 0;
  virtual int TargetFrameRate() const = 0;
  virtual void SetTargetFrameRate(int fps) = 0;
  virtual void Quit() = 0;
  virtual bool QuitRequested() const = 0;
};

}  // namespace platform
