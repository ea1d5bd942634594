/*
 * Wires the answer area into the container: a factory for rows, the scene settings and the single
 * spawner that uses both. A row is built by instantiating the template under the rows container
 * and then handing it its services through Construct. The row asks for the spawner itself, which
 * works because the spawner makes rows in Initialize, after its own construction.
 */
#include "play/AnswerSymbolGroupInstaller.h"

#include <memory>
#include <stdexcept>

#include "content/ILevelDataHandler.h"
#include "content/ISpriteManager.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/signals/SignalBus.h"
#include "play/LevelManager.h"
#include "play/LevelSave.h"

namespace play {

void AnswerSymbolGroupInstaller::InstallBindings(platform::di::Container& container) {
  // Checked before anything is bound, so a badly set up scene fails here and not at the first row.
  if (!answerSymbolGroup || !answerSymbolGroupInstallerData.parent)
    throw std::logic_error("AnswerSymbolGroupInstaller needs a row template and a rows container");

  platform::GameObject* rows = answerSymbolGroupInstallerData.parent;
  container.BindFactory<AnswerSymbolGroup*(platform::GameObject*, AnswerData, platform::Template,
                                           platform::Template)>(
      [rowTemplate = answerSymbolGroup, rows](platform::di::Container& c,
                                              platform::GameObject* emptyAnswer, AnswerData data,
                                              platform::Template label, platform::Template cell) {
        // The row's index is part of its node name, so index 2 gives "AnswerSymbolGroup2".
        platform::GameObject& node = platform::Instantiate(
            rowTemplate, "AnswerSymbolGroup" + std::to_string(data.index), *rows, c);
        auto* row = node.GetComponent<AnswerSymbolGroup>();
        if (!row) throw std::logic_error("the answer row template has no AnswerSymbolGroup");
        // The factory receives the label template before the cell template, but Construct takes
        // the cell first; both have the same type, so the compiler would not notice a swap. The
        // services fetched with TryResolve are optional.
        row->Construct(std::move(cell), c.Resolve<content::ISpriteManager>(),
                       c.Resolve<platform::SignalBus>(), std::move(label),
                       c.Resolve<AnswerSymbolGroupSpawner>(), emptyAnswer, data,
                       platform::Instantiator(c), c.TryResolve<words::SingleWordModalFactory>(),
                       c.TryResolve<LevelManager>(), c.TryResolve<LevelSave>());
        return row;
      });
  // The container gets a copy, so later changes to the installer's field do not reach the spawner.
  container.BindInstance<AnswerSymbolGroupInstallerData>(
      std::make_shared<AnswerSymbolGroupInstallerData>(answerSymbolGroupInstallerData));
  container
      .BindInterfacesAndSelfTo<AnswerSymbolGroupSpawner, platform::di::IInitializable,
                               content::IAnswerRows>()
      .AsSingle();
}

}  // namespace play
