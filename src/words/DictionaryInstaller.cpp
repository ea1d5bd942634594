/*
 * Binds two layers of factories for the dictionary pages. The lower pair clones a page template
 * and gives the page its word or words; the upper pair takes the same arguments, makes the page
 * through the lower pair, calls Initialize on it and returns nothing. A caller that uses a lower
 * factory directly has to call Initialize itself.
 */
#include "words/DictionaryInstaller.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "words/MultiWordModal.h"
#include "words/SingleWordModal.h"

namespace Brisola::Dictionary {
namespace {

// The name labels the new node and also the error, so a template lacking its component can be told
// from the other.
template <class Page>
Page& Make(const platform::Template& page, const char* name, platform::Scene& scene,
           platform::di::Container& c) {
  platform::GameObject& node = platform::InstantiateRoot(page, name, scene, c);
  auto* modal = node.GetComponent<Page>();
  if (!modal) throw std::logic_error(std::string("the page template ") + name + " has no page");
  return *modal;
}

}  // namespace

void Installer::InstallBindings(platform::di::Container& container) {
  // The factories keep this address, so the scene must outlive any call to them.
  platform::Scene* target = &scene;
  // The pages are injected from this container when they open.
  container.ExpectComponent<SingleWordModal>();
  container.ExpectComponent<MultiWordModal>();
  container.BindFactory<SingleWordModal*(std::string)>(
      [target, page = singleWordModal](platform::di::Container& c, std::string word) {
        auto& modal = Make<SingleWordModal>(page, "SingleWordModal", *target, c);
        modal.SetWordText(std::move(word));
        return &modal;
      });
  container.BindFactory<MultiWordModal*(std::vector<std::string>)>(
      [target, page = multiWordModal](platform::di::Container& c, std::vector<std::string> words) {
        auto& modal = Make<MultiWordModal>(page, "MultiWordModal", *target, c);
        modal.SetWords(std::move(words));
        return &modal;
      });
  // An opener bound above (a host, or a test that records what opens) is kept.
  if (!container.HasBinding<platform::di::Factory<void(std::string)>>())
    container.BindFactory<void(std::string)>([](platform::di::Container& c, std::string word) {
      c.Resolve<SingleWordModal::Factory>().Create(std::move(word))->Initialize();
    });
  // Each opener is tested on its own, so one can be replaced while the other is still bound here.
  if (!container.HasBinding<platform::di::Factory<void(std::vector<std::string>)>>())
    container.BindFactory<void(std::vector<std::string>)>(
        [](platform::di::Container& c, std::vector<std::string> words) {
          // With no words, no page is made at all.
          if (words.empty()) return;
          c.Resolve<MultiWordModal::Factory>().Create(std::move(words))->Initialize();
        });
}

}  // namespace Brisola::Dictionary
