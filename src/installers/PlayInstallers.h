#pragma once

#include <string>

namespace platform::di {
class Container;
}

// Bindings of the level's rules, the coin balance and the found words, for the installers that
// compose the project and the level scene.
namespace PlayInstallers {

// Project scope: ResourceManager (created at start), FoundWordManager (loads the found words
// when the scope is built); points SaveSystem at the data folder.
void InstallProject(platform::di::Container& container);

// Level scene: the level timer, registered for focus notices under `sceneName`, keyed by the
// level number ("timermain<n>").
void BindLevelTimer(platform::di::Container& container, int levelNumber, std::string sceneName);

// Level scene: SubmitInvoker (ticked; needs ISymbolManager) and PhraseValidator (created at
// start, so it listens before the first release).
void BindSubmission(platform::di::Container& container);
void BindSubmitInvoker(platform::di::Container& container);
void BindPhraseValidator(platform::di::Container& container);

// Level scene: LevelManager, created at start, disposed with the scene.
void BindLevelManager(platform::di::Container& container);

}  // namespace PlayInstallers
