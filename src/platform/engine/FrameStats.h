#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace platform {

// Wall time of whole engine frames, per scene, for finding hitches. A frame that builds a scene
// is the opening of the scene it ends in and is kept apart from that scene's ordinary frames,
// which are what a player feels while the scene stands.
class FrameStats {
 public:
  // `frame` counts from 0 at the first frame of the run.
  void Record(const std::string& scene, long frame, double milliseconds, bool opening);

  // {"Scene": {"frames", "median_ms", "p99_ms", "max_ms", "max_frame", "openings",
  // "open_ms"}, ...}; times in milliseconds, `max_frame` the run's frame number of the longest.
  std::string ToJson() const;
  // Throws FileError naming the file.
  void Write(const std::filesystem::path& file) const;

 private:
  struct Scene {
    std::vector<double> frames;
    long maxFrame = -1;
    double maxMs = 0;
    std::vector<double> openings;
  };
  std::map<std::string, Scene> scenes_;
};

}  // namespace platform
