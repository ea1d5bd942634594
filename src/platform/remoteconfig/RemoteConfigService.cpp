/*
 * Gives each dependency status a short readable text, as a string literal the caller need not
 * free.
 */
#include "platform/remoteconfig/RemoteConfigService.h"

namespace platform::remoteconfig {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "available";
    case DependencyStatus::UnavailableDisabled:
      return "unavailable: disabled";
    case DependencyStatus::UnavailableMissing:
      return "unavailable: missing";
    case DependencyStatus::UnavailableUpdateRequired:
      return "unavailable: an update is required";
    // Shares the last return with values outside the enumeration, so a text always comes back.
    case DependencyStatus::UnavailableOther:
      break;
  }
  return "unavailable";
}

}  // namespace platform::remoteconfig
