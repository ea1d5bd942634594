#pragma once

#include "platform/engine/Instantiate.h"

namespace platform {
class Scene;
namespace di {
class Container;
}
}  // namespace platform

namespace wordpage {

// Binds the factories of the word lists: WordList::Word::Factory from `word` and
// WordList::Level::Level::Factory from `level` (the level group may be left out where no
// groups are listed). What they make is a new root of `scene`; the caller places it.
class WordPageInstaller {
 public:
  platform::Template level;
  platform::Template word;
  platform::Scene* scene = nullptr;

  void InstallBindings(platform::di::Container& container) const;
};

}  // namespace wordpage
