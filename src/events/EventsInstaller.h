#pragma once

namespace platform::di {
class Container;
}

namespace events {

// The events' bindings.
namespace EventsInstaller {

// Project scope, first of all: the application's one root bus with every game event declared
// on it. Scene scopes bind a bus of their own made from this one (see SceneContext), so scene
// registrations end with their scene while the declarations stay.
void BindProject(platform::di::Container& container);

}  // namespace EventsInstaller

}  // namespace events
