/*
 * Builds an entry for each submitted word and fits the grid to their number, once in the
 * component's life. Prepare may be called ahead of time while the panel is hidden, or come from
 * OnEnable; whichever is first does the work and the flag turns the other into a no-op.
 */
#include "play/WinPanelWordSpawner.h"

#include <algorithm>
#include <cctype>

#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/log/Log.h"
#include "platform/text/Ascii.h"
#include "platform/ui/LayoutGroup.h"
#include "play/LevelManager.h"
#include "words/FoundWordManager.h"

namespace winPanel {

void WordSpawner::OnEnable() {
  Prepare();
}

void WordSpawner::Prepare() {
  // Without a level manager the flag stays unset, so a call after injection can still make the
  // words.
  if (created || !levelManager) return;
  created = true;
  const std::vector<events::SaveWordModel>& submitted = levelManager->GetSubmittedWords();
  CreateWords(submitted);
  ChangeGridLayout(submitted);
  // Comes last, since the layout needs both the entries and the column count and cell size chosen
  // for them.
  if (gridLayout) gridLayout->SetLayout();
}

void WordSpawner::CreateWords(const std::vector<events::SaveWordModel>& submittedWords) {
  if (!word || !parentList) return;
  for (const events::SaveWordModel& found : submittedWords) {
    WordList::Word* entry = word->Create(FindWord(found.word), kPlacement);
    if (entry) entry->gameObject().SetParent(parentList, false);
  }
}

events::Word WordSpawner::FindWord(const std::string& upperWord) const {
  // The first stored word that matches without regard to case is used, so "CAT" finds "cat".
  for (const events::Word& stored : foundWordManager->GetFromFile())
    if (platform::ascii::SameIgnoringCase(stored.name, upperWord)) return stored;
  platform::log::Warning("win panel: \"", upperWord, "\" is not in the found-word store");
  // A word missing from the store is still listed, in lower case and with a zero and false in its
  // other fields.
  return events::Word{platform::ascii::Lower(upperWord), 0, false};
}

void WordSpawner::ChangeGridLayout(const std::vector<events::SaveWordModel>& submittedWords) {
  if (!gridLayout) return;
  gridLayout->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
  // Three words stay in one column of wide cells; four go into two columns of two rows. Two narrow
  // cells take 634.84 units together, which fits within the 652.83 of a wide one.
  if (submittedWords.size() < 4) {
    gridLayout->SetConstraintCount(1);
    gridLayout->cellSize = {652.83f, 100};
  } else {
    gridLayout->SetConstraintCount(2);
    gridLayout->cellSize = {317.42f, 100};
  }
}

}  // namespace winPanel

template class platform::di::Injected<winPanel::WordSpawner>;
