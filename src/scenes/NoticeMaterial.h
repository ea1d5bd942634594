#pragma once

namespace platform::di {
class Container;
}

namespace scenes {

namespace NoticeMaterial {
// The player-data notice: a line near the bottom of the screen, above every scene and taking no
// touches, in the persistent scene.
void BuildPlayerDataNotice(platform::di::Container& project);
}  // namespace NoticeMaterial

}  // namespace scenes
