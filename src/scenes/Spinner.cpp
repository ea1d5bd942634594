/*
 * Adds the turn of one frame to the rotation: at -240 degrees per second a full circle takes 1.5
 * seconds, whatever the time scale.
 */
#include "scenes/Spinner.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace scenes {

void Spinner::Update() {
  auto& t = transform();
  t.SetLocalRotation(t.LocalRotation() + degreesPerSecond * platform::Time::UnscaledDeltaTime());
}

}  // namespace scenes
