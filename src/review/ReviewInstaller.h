#pragma once

namespace platform::di {
class Container;
}

namespace platform {
class GameObject;
}

namespace review {

// The review's bindings: the schedule and the sitting for the whole run, and a round for each
// load of the review scene.
namespace ReviewInstaller {

// Project scope, after the found words: the schedule (listening for new words from the start),
// the session and the reminder node in the persistent scene.
// `opensAtLevel`: the level from which the player can reach the review (the words page's).
void BindProject(platform::di::Container& container, int opensAtLevel);

// The review scene, before the board: the round of the session's current word and the board's
// letters. A finished session binds nothing.
void BindScene(platform::di::Container& container);

}  // namespace ReviewInstaller

}  // namespace review
