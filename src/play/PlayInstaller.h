#pragma once

#include <string>

namespace platform::di {
class Container;
}

namespace play {

// The level's rules: timer, manager, win, progress store.
namespace PlayInstaller {

// Project scope: points SaveSystem at the data folder.
void BindProject(platform::di::Container& container);

// Level scene: the level timer, registered for focus notices under `sceneName`, keyed by the
// level number ("timermain<n>").
void BindLevelTimer(platform::di::Container& container, int levelNumber, std::string sceneName);
// Level scene: PhraseValidator, created at start, so it listens before the first release.
void BindPhraseValidator(platform::di::Container& container);
// Level scene: LevelManager, created at start, disposed with the scene; the bonus words.
void BindLevelManager(platform::di::Container& container);
// Level scene: WinHandler, from the scene's map data, level handler, bus, panel, tracker and
// the project's coin balance.
void BindWinHandler(platform::di::Container& container);
// Level scene: the progress store, a new LevelSaveLoader for every need, one LevelSave.
void BindLevelSave(platform::di::Container& container);

}  // namespace PlayInstaller

}  // namespace play
