#pragma once

namespace platform {
class Scene;
}
namespace play {
class WinPanelActivator;
}  // namespace play

namespace scenes {

// The level scene's win panel.
namespace WinPanelMaterial {

// The win panel on a canvas of its own above the level ("WinCanvas"), inactive until a win.
// Returns the activator that the scene binds as an instance.
play::WinPanelActivator& Build(platform::Scene& scene);

}  // namespace WinPanelMaterial

}  // namespace scenes
