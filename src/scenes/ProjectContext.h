#pragma once

namespace platform::di {
class Container;
}

// The project-wide scope, built once before the first scene.
namespace ProjectContext {
// Runs the project installers in their order: events first, so everything after can listen.
void Install(platform::di::Container& container);
}  // namespace ProjectContext
