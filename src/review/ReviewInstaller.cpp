/*
 * Binds the review in two scopes: the schedule and session live with the project, while the round
 * and board data are made for a scene from the session's current word. BindProject must have run
 * first, because BindScene resolves the session it binds.
 */
#include "review/ReviewInstaller.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/engine/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/PlayerStore.h"
#include "review/ReviewLevelData.h"
#include "review/ReviewReminder.h"
#include "review/ReviewRound.h"
#include "review/ReviewSchedule.h"
#include "review/ReviewSession.h"
#include "words/FoundWordManager.h"
#include "words/SoundManager.h"

namespace review {

namespace ReviewInstaller {

void BindProject(platform::di::Container& c, int opensAtLevel) {
  c.BindInterfacesAndSelfTo<ReviewSchedule>().AsSingle();
  c.Bind<ReviewSession>().AsSingle();
  // Without a scene manager there is no persistent scene to hold the node, so the reminder is left
  // out.
  if (auto* scenes = c.TryResolve<platform::SceneManager>())
    platform::InstantiateRoot(
        [opensAtLevel](platform::GameObject& root) {
          root.AddComponent<ReviewReminder>().opensAtLevel = opensAtLevel;
        },
        "ReviewReminder", scenes->persistent(), c);
}

void BindScene(platform::di::Container& c) {
  auto& session = c.Resolve<ReviewSession>();
  // Checked before Current() is used, since a finished session has no word to build a round from.
  if (session.Finished()) return;
  c.BindInterfacesAndSelfTo<ReviewRound>().AsSingle().NonLazy();
  // Bound under the general level interface, so the board gets its letters the way it would for
  // any level. The constructor copies them, so this board does not change when the session moves
  // on.
  c.BindInstance<content::ILevelDataHandler>(
      std::make_shared<ReviewLevelData>(session.Current().upper, session.Current().board));
}

}  // namespace ReviewInstaller

}  // namespace review
