#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/Instantiate.h"

namespace platform {
class Scene;
}

namespace Brisola::Dictionary {

// Binds the page factories of a scene: SingleWordModal::Factory and MultiWordModal::Factory
// make a page at the scene's top level from its template, and the plain openers
// (Factory<void(std::string)>, Factory<void(std::vector<std::string>)>) that the rows and the
// win panel use make one and initialise it (unless an opener is bound above the scene already).
class Installer : public platform::di::Installer {
 public:
  Installer(platform::Scene& scene, platform::Template singleWordModal,
            platform::Template multiWordModal)
      : scene(scene),
        singleWordModal(std::move(singleWordModal)),
        multiWordModal(std::move(multiWordModal)) {}

  void InstallBindings(platform::di::Container& container) override;

 private:
  platform::Scene& scene;
  platform::Template singleWordModal;
  platform::Template multiWordModal;
};

}  // namespace Brisola::Dictionary
