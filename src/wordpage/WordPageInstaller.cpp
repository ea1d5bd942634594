/*
 * Registers two factories that clone a template into the scene, find the expected component on the
 * clone and construct it before handing it out. The level factory resolves the word factory when
 * it runs, so that each group can make its own word items.
 */
#include "wordpage/WordPageInstaller.h"

#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/signals/SignalBus.h"
#include "services/analytics/EventTracker.h"
#include "wordpage/WordListLevel.h"
#include "words/FoundWordManager.h"
#include "words/WordListWord.h"

namespace wordpage {

void WordPageInstaller::InstallBindings(platform::di::Container& container) const {
  // The scene and the word template are required; a missing level template only ends the method
  // early, below.
  if (!scene || !word) throw std::logic_error("WordPageInstaller: no scene or word template");
  platform::Scene* target = scene;
  // The scene pointer and the template are captured by copy, so the factory does not refer back to
  // this installer.
  container.BindFactory<WordList::Word*(events::Word, std::string)>(
      [target, tpl = word](platform::di::Container& c, events::Word record, std::string placement) {
        platform::GameObject& node = platform::InstantiateRoot(tpl, "Word", *target, c);
        auto* item = node.GetComponent<WordList::Word>();
        if (!item) throw std::logic_error("the word template has no WordList::Word");
        item->Construct(
            std::move(record), std::move(placement), c.TryResolve<words::SingleWordModalFactory>(),
            c.TryResolve<services::EventTracker>(), c.TryResolve<platform::SignalBus>());
        return item;
      });
  if (!level) return;
  container.BindFactory<WordList::Level::Level*(int)>(
      [target, tpl = level](platform::di::Container& c, int index) {
        platform::GameObject& node = platform::InstantiateRoot(tpl, "Level", *target, c);
        auto* group = node.GetComponent<WordList::Level::Level>();
        if (!group) throw std::logic_error("the level template has no WordList::Level::Level");
        group->Construct(c.Resolve<WordList::Word::Factory>(), index,
                         c.Resolve<words::FoundWordManager>());
        // Filled here so that the caller gets a group with its words already in place; Show also
        // sets `shown`, which keeps Level::Start from filling it again.
        group->Show(index);
        return group;
      });
}

}  // namespace wordpage
