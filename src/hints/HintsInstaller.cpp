/*
 * Registers the word index for the whole project and the wrong-answer counter for a level scene.
 */
#include "hints/HintsInstaller.h"

#include <memory>

#include "content/DictionaryData.h"
#include "hints/HintByWrongAnswer.h"
#include "hints/WordSearch.h"
#include "platform/di/Container.h"
#include "platform/signals/SignalBus.h"

namespace hints {

void HintsInstaller::BindProject(platform::di::Container& container) {
  // The dictionary is read inside the factory, so binding alone does not load it.
  container.Bind<Brisola::Hint::WordSearch>()
      .FromFactory([](platform::di::Container&) {
        return std::make_shared<Brisola::Hint::WordSearch>(
            content::DictionaryData::GetWordModels());
      })
      .AsSingle();
}

void HintsInstaller::BindLevel(platform::di::Container& container) {
  // Binding the interfaces too exposes the counter as IInitializable, whose Initialize makes its
  // subscriptions.
  container.BindInterfacesAndSelfTo<HintByWrongAnswer>().AsSingle();
}

}  // namespace hints
