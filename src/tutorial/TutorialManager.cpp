/*
 * Chooses the lesson for the current level and wires up what ends it. Construct stores the level
 * data and letters, then Start calls CheckForShow, which activates a lesson at once on levels 1, 2
 * and 6, while level 4 waits for an accepted word. The level 4 lesson has two steps, joined by a
 * press on the word's row. The flags are stored through onFinished, whose listeners are added
 * before the lesson is activated.
 */
#include "tutorial/TutorialManager.h"

#include <algorithm>

#include "content/IAnswerRows.h"
#include "content/ILevelDataHandler.h"
#include "content/LevelMapDataHandler.h"
#include "events/TutorialEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/di/Injected.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Button.h"
#include "tutorial/StageButtonClick.h"
#include "tutorial/TutorialFlags.h"
#include "tutorial/TutorialLevel1.h"
#include "tutorial/TutorialStages.h"
#include "words/StarButton.h"

namespace tutorial {

void TutorialManager::Construct(platform::SignalBus& bus, LevelMap::LevelDataHandler& map,
                                content::ILevelDataHandler* level, content::IAnswerRows* answerRows,
                                const bool* seen) {
  signalBus = &bus;
  levelDataHandler = &map;
  rows = answerRows;
  // Without a level handler letters stays empty, so the search for H fails and level 1 shows no
  // lesson.
  if (level) letters = level->GetSymbolName();
  allSeen = seen && *seen;
}

void TutorialManager::Start() {
  CheckForShow();
}

void TutorialManager::OnDestroy() {
  if (signalBus) signalBus->UnsubscribeOwner(this);
}

void TutorialManager::CheckForShow() {
  if (allSeen) return;
  switch (levelDataHandler->Data().LevelNumber) {
    case 1: {
      if (TutorialFlags::IsShown(kLevel1Key) || !tutorialLevel1P1 || !tutorialLevel1P2) return;
      // A content pack's first level may not hold HI and HIM; the lesson would never end.
      for (const char* letter : {"H", "I", "M"})
        if (std::find(letters.begin(), letters.end(), letter) == letters.end()) return;
      // The lesson counts as seen once its second part is done.
      if (auto* part2 = tutorialLevel1P2->GetComponent<TutorialLevel1>())
        TutorialFlags::MarkShownWhen(part2->onFinished, kLevel1Key);
      platform::WeakRef<platform::GameObject> part2(tutorialLevel1P2);
      // Subscribed before part 1 is activated, as part 1 can finish straight from its own Start.
      // The node is held weakly because it may be gone when the event comes.
      signalBus->Subscribe<GameEvents::FinishTutorialLevel1Part1>(this, [part2] {
        if (part2) part2->SetActive(true);
      });
      // Level 1 never resumes its words, so a lesson cut short starts again at HI.
      tutorialLevel1P1->SetActive(true);
      break;
    }
    case 2:
      ShowTutorial(kLevel2Key, tutorialLevel2);
      break;
    case 4:
      // The event comes for later words too; the checks at the top of SetTargetTutorialLevel4P1
      // make those calls do nothing once the lesson has started.
      signalBus->Subscribe<GameEvents::SubmitSuccess>(this,
                                                      [this] { SetTargetTutorialLevel4P1(); });
      break;
    case 6:
      ShowTutorial(kLevel6Key, tutorialLevel6);
      break;
    default:
      break;
  }
}

void TutorialManager::ShowTutorial(const std::string& key, TutorialStages* tut) {
  // Both lessons that come through here, on levels 2 and 6, are skipped quietly when the scene has
  // not set them.
  if (!tut || TutorialFlags::IsShown(key)) return;
  TutorialFlags::MarkShownWhen(tut->onFinished, key);
  tut->gameObject().SetActive(true);
}

// The first accepted word of level 4 is the one to look up: its row opens the word's page.
void TutorialManager::SetTargetTutorialLevel4P1() {
  if (level4Started || TutorialFlags::IsShown(kLevel4Key) || !tutorialLevel4Part1) return;
  platform::GameObject* row = rows ? rows->FirstAnsweredRow() : nullptr;
  auto* rowButton = row ? row->GetComponent<platform::Button>() : nullptr;
  if (!rowButton) return;
  // Set only once a row with a button is found. If the first word yields none, the next accepted
  // word tries again.
  level4Started = true;
  // The target goes in before activation, because StageButtonClick adds its press listeners in
  // Enable and would miss a button handed over later.
  SetTarget(tutorialLevel4Part1, row, rowButton);
  platform::WeakRef<TutorialManager> self(this);
  rowButton->onClick.AddListener([self] {
    // The listener stays on the row. A press that finds no star leaves level4Part2Shown false, so
    // the next press tries again; after a success further presses do nothing here.
    if (self && !self->level4Part2Shown) self->SetTargetTutorialLevel4P2();
  });
  tutorialLevel4Part1->gameObject().SetActive(true);
}

void TutorialManager::SetTarget(TutorialStages* tutorial, platform::GameObject* target,
                                platform::Button* targetButton) {
  if (!tutorial) return;
  auto stages = tutorial->gameObject().GetComponentsInChildren<StageButtonClick>(true);
  // Only the first button stage receives the target. A null argument leaves that half as it was,
  // so calls can be combined: the second step of level 4 passes the star with its button, then the
  // close button alone. The hand keeps pointing at the star, and either button ends the stage.
  if (stages.empty()) return;
  if (targetButton) stages.front()->SetTargetButton(targetButton);
  if (target) stages.front()->SetTargetObject(target);
}

// The row's press has just opened the word's page; its star is the newest one in the scene.
void TutorialManager::SetTargetTutorialLevel4P2() {
  if (!tutorialLevel4Part2) return;
  words::StarButton* star = nullptr;
  platform::Button* close = nullptr;
  const auto& roots = gameObject().scene()->roots();
  // Walks the roots from last to first and stops at the first active one that holds a star. The
  // close button is looked up under that same root, so it belongs to the star's page; it may stay
  // null, which SetTarget accepts.
  for (auto it = roots.rbegin(); it != roots.rend() && !star; ++it) {
    if (!(*it)->activeInHierarchy()) continue;
    star = (*it)->GetComponentInChildren<words::StarButton>();
    if (star)
      if (platform::GameObject* node = (*it)->FindDeep(kCloseButtonName))
        close = node->GetComponent<platform::Button>();
  }
  if (!star || !star->button) return;
  // From here the step counts as shown, and another press on the row cannot add the buttons and
  // listeners a second time.
  level4Part2Shown = true;
  star->SetWord();
  SetTarget(tutorialLevel4Part2, &star->gameObject(), star->button);
  SetTarget(tutorialLevel4Part2, nullptr, close);
  TutorialFlags::MarkShownWhen(tutorialLevel4Part2->onFinished, kLevel4Key);
  if (bgStar) {
    // On the page, just behind the star, so it moves with the page.
    platform::GameObject& starNode = star->gameObject();
    bgStar->SetParent(starNode.parent(), false);
    // The glow takes the star's index and pushes the star one place on: with the star at 3, the
    // glow goes to 3 and the star to 4, drawn over it.
    bgStar->SetSiblingIndex(starNode.SiblingIndex());
    if (const auto* from = starNode.rectTransform()) {
      platform::RectTransform& to = bgStar->EnsureRectTransform();
      // Anchors are copied before the position, because an anchored position is measured from
      // them.
      to.SetAnchors(from->anchorMin(), from->anchorMax());
      to.SetAnchoredPosition(from->anchoredPosition());
    }
    bgStar->SetActive(true);
    platform::WeakRef<platform::GameObject> glow(bgStar);
    // The glow now hangs on the page and not on its old parent, so it is destroyed here when the
    // step ends. The reference is weak because the page may be destroyed first and take the glow
    // with it.
    tutorialLevel4Part2->onFinished.AddListener([glow] {
      if (glow) glow->Destroy();
    });
  }
  tutorialLevel4Part2->gameObject().SetActive(true);
}

}  // namespace tutorial

template class platform::di::Injected<tutorial::TutorialManager>;
