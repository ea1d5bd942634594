#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace platform {

// Text to speech, rendered as WAV files away from the main thread so a frame never waits for it.
class ISpeech {
 public:
  virtual ~ISpeech() = default;
  // Writes `text` spoken to `file`; `done(ok)` runs on the main thread inside a later Poll().
  virtual void Render(std::string text, std::filesystem::path file,
                      std::function<void(bool ok)> done) = 0;
  // Main thread: runs the callbacks of the renders that finished since the last call.
  virtual void Poll() = 0;
  // Renders queued or running.
  virtual bool Busy() const = 0;
};

}  // namespace platform
