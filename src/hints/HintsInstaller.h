#pragma once

namespace platform::di {
class Container;
}

namespace hints {

// The hints' bindings.
namespace HintsInstaller {

// Project scope: the hints' index over the dictionary, built by the first level that needs it.
void BindProject(platform::di::Container& container);
// Level scene: the hint offered after wrong answers.
void BindLevel(platform::di::Container& container);

}  // namespace HintsInstaller

}  // namespace hints
