/*
 * Turns the game's event parameters into the analytics service's own type and logs the event. Both
 * Send overloads run inside Guarded, so an exception ends there.
 */
#include "services/analytics/AnalyticsTracker.h"

#include <exception>

#include "platform/log/Log.h"

namespace services {

namespace {

// The catch-all covers thrown values that are not std::exception, so nothing escapes to the
// caller.
template <class Build>
void Guarded(const std::string& name, Build&& build) {
  try {
    build();
  } catch (const std::exception& e) {
    platform::log::Error("analytics: event ", name, " dropped: ", e.what());
  } catch (...) {
    platform::log::Error("analytics: event ", name, " dropped: unknown error");
  }
}

}  // namespace

void AnalyticsTracker::Send(const std::string& name, const std::vector<TrackerData>& parameters) {
  Guarded(name, [&] {
    std::vector<platform::AnalyticsParameter> out;
    out.reserve(parameters.size());
    for (const TrackerData& data : parameters) {
      // The first usable value wins. An empty text falls through to the double, and a parameter
      // with no usable value is left out.
      if (data.LongValue) {
        out.push_back({data.Name, *data.LongValue});
      } else if (data.StringValue && !data.StringValue->empty()) {
        // An empty text is a field nobody filled in; reporting "" would only add noise.
        out.push_back({data.Name, *data.StringValue});
      } else if (data.DoubleValue) {
        out.push_back({data.Name, *data.DoubleValue});
      }
    }
    service.LogEvent(name, std::move(out));
  });
}

void AnalyticsTracker::Send(const std::string& name) {
  Guarded(name, [&] { service.LogEvent(name, {}); });
}

}  // namespace services
