/*
 * Sorts frame times into ordinary frames and openings for each scene, and summarises them as JSON
 * with the scenes in name order. Raw times are kept until the end, because the percentiles need
 * them all.
 */
#include "platform/engine/FrameStats.h"

#include <algorithm>
#include <cmath>

#include "platform/json/Json.h"
#include "platform/store/Files.h"

namespace platform {
namespace {

// Nearest rank: the smallest time at least `share` of the frames do not exceed.
double Percentile(std::vector<double> times, double share) {
  // The vector is a copy, so sorting leaves the recorded order alone. Five frames at share 0.5
  // give rank ceil(2.5) = 3, the third shortest; the clamp keeps a share of 0 from indexing before
  // the start.
  if (times.empty()) return 0;
  std::sort(times.begin(), times.end());
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(times.size())));
  return times[std::clamp<std::size_t>(rank, 1, times.size()) - 1];
}

double Rounded(double ms) {
  return std::round(ms * 1000.0) / 1000.0;
}

}  // namespace

void FrameStats::Record(const std::string& scene, long frame, double milliseconds, bool opening) {
  Scene& s = scenes_[scene];
  if (opening) {
    s.openings.push_back(milliseconds);
    return;
  }
  s.frames.push_back(milliseconds);
  // A negative maxFrame means no frame yet, so even a first frame of 0 ms is taken; on a tie the
  // earlier frame stays.
  if (s.maxFrame < 0 || milliseconds > s.maxMs) {
    s.maxMs = milliseconds;
    s.maxFrame = frame;
  }
}

std::string FrameStats::ToJson() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [name, s] : scenes_) {
    nlohmann::ordered_json entry;
    entry["frames"] = s.frames.size();
    entry["median_ms"] = Rounded(Percentile(s.frames, 0.5));
    entry["p99_ms"] = Rounded(Percentile(s.frames, 0.99));
    entry["max_ms"] = Rounded(s.maxMs);
    entry["max_frame"] = s.maxFrame;
    entry["openings"] = s.openings.size();
    entry["open_ms"] =
        Rounded(s.openings.empty() ? 0.0 : *std::max_element(s.openings.begin(), s.openings.end()));
    out[name] = std::move(entry);
  }
  return out.dump(2) + "\n";
}

void FrameStats::Write(const std::filesystem::path& file) const {
  WriteFileAtomically(file, ToJson());
}

}  // namespace platform
