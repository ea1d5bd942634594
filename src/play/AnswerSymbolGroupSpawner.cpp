/*
 * Makes the rows of a level and routes each game event to the right one. Initialize subscribes to
 * the signals and builds one row per word length; from then on the handlers search symbolGroups,
 * whose order decides ties. A row is claimed through its own state: a stored hint reserves it for
 * a word, a shown translation closes it to other translations, and an accepted word finishes it.
 * The queries at the end read the same state and change nothing.
 */
#include "play/AnswerSymbolGroupSpawner.h"

#include <nlohmann/json.hpp>

#include "content/ILevelDataHandler.h"
#include "platform/core/GameObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Text.h"
#include "play/AnswerSymbol.h"
#include "play/AnswerText.h"

namespace play {

namespace {
// Counts bytes, so lengths agree with the number of cells only for words with one byte per letter.
// The cast avoids comparing signed with unsigned.
int Length(const std::string& word) {
  return static_cast<int>(word.size());
}
}  // namespace

AnswerSymbolGroupSpawner::AnswerSymbolGroupSpawner(AnswerSymbolGroupInstallerData settings,
                                                   AnswerSymbolGroup::Factory& rowFactory,
                                                   platform::SignalBus& bus,
                                                   const content::ILevelDataHandler& level)
    : data(std::move(settings)), factory(&rowFactory), signalBus(&bus), levelDataHandler(&level) {}

void AnswerSymbolGroupSpawner::Initialize() {
  signalBus->Subscribe<GameEvents::SubmitSuccess, &AnswerSymbolGroupSpawner::ActiveAnswer>(this);
  signalBus->Subscribe<GameEvents::SubmitTranslationHint,
                       &AnswerSymbolGroupSpawner::TranslationHintUsed>(this);
  signalBus->Subscribe<GameEvents::SubmitLetterHint, &AnswerSymbolGroupSpawner::LetterHintUsed>(
      this);
  signalBus->Subscribe<GameEvents::WordAlreadyFound, &AnswerSymbolGroupSpawner::FlashAnswered>(
      this);
  CreateAnswer(levelDataHandler->GetTextModels());
}

// Lengths 3, 4, 4 give rows {0, 3, 3}, {1, 4, 3} and {2, 4, 3}: place, letters, number of rows.
void AnswerSymbolGroupSpawner::CreateAnswer(const std::vector<std::int32_t>& textModels) {
  const int n = static_cast<int>(textModels.size());
  for (int i = 0; i < n; ++i) {
    const AnswerData rowData{i, textModels[static_cast<std::size_t>(i)], n};
    AnswerSymbolGroup* row =
        factory->Create(data.emptyAnswer, rowData, data.answerText, data.answerSymbolImage);
    if (data.parent) row->gameObject().SetParent(data.parent, false);
    symbolGroups.push_back(row);
  }
}

// A word reserved by a hint goes to the row that reserved it; any other word to the first row
// of its length that nothing has claimed yet. Hints can claim a length's rows for more words than
// it has (a translation may land on a row a letter hint began), so a word that finds no such row
// takes the first unanswered row of its length: an accepted word is never left off the screen.
void AnswerSymbolGroupSpawner::ActiveAnswer(const GameEvents::SubmitSuccess& obj) {
  const std::string word(obj.answer.begin(), obj.answer.end());
  // The candidates are not filtered by length, and a row reserved by hint may already be answered,
  // so both are checked here. Example with two rows of four: a letter hint for "TREE" reserves row
  // 0, then a translation of "ROSE" lands there and replaces the hint. "TREE", once accepted, goes
  // to row 1, and "ROSE" to row 0.
  for (AnswerSymbolGroup* row : AnswersNotComplete(word)) {
    if (row->GetAnswerCount() != Length(word) || row->IsAnswered()) continue;
    row->ShowTextComplete(word);
    return;
  }
  for (AnswerSymbolGroup* row : symbolGroups) {
    if (row->GetAnswerCount() != Length(word) || row->IsAnswered()) continue;
    row->ShowTextComplete(word);
    return;
  }
}

// Bonus words have no row, so they are left to the bonus jar. Only the first row holding the word
// flashes.
void AnswerSymbolGroupSpawner::FlashAnswered(const GameEvents::WordAlreadyFound& obj) {
  if (obj.bonus) return;
  const std::string word(obj.answer.begin(), obj.answer.end());
  for (AnswerSymbolGroup* row : symbolGroups)
    if (row->IsAnswered() && row->GetAnswer() == word) {
      row->Flash();
      return;
    }
}

// Prefers the row that already reserved the word, so its letters and its meaning end up together.
// Otherwise the first row of that length without a translation takes it, even if a letter hint for
// another word began there. Asking twice for one word changes nothing, as the row refuses a second
// translation.
void AnswerSymbolGroupSpawner::ShowTranslation(const std::string& hint) {
  if (hint.empty()) return;
  AnswerSymbolGroup* target = LastWithHint(hint);
  if (!target) {
    for (AnswerSymbolGroup* row : TranslationNotComplete()) {
      if (row->GetAnswerCount() != Length(hint)) continue;
      target = row;
      break;
    }
  }
  if (target) target->ShowTranslation(hint);
}

void AnswerSymbolGroupSpawner::TranslationHintUsed(
    const GameEvents::SubmitTranslationHint& signal) {
  ShowTranslation(std::string(signal.hint.begin(), signal.hint.end()));
}

// Used with a saved model: passing true makes the row show all the letters counted so far, where
// LetterHintUsed passes false to add just the newest.
void AnswerSymbolGroupSpawner::ShowLetters(const events::SaveWordModel& model) {
  if (AnswerSymbolGroup* row = SearchForLetterHint(model.word, Length(model.word)))
    row->ShowLetter(model, true);
}

void AnswerSymbolGroupSpawner::LetterHintUsed(const GameEvents::SubmitLetterHint& signal) {
  if (AnswerSymbolGroup* row = SearchForLetterHint(signal.hint.word, Length(signal.hint.word)))
    row->ShowLetter(signal.hint, false);
}

// Joins the letters of the rows into one flat list, in row order, with no mark where a row ends.
std::vector<std::string> AnswerSymbolGroupSpawner::GetAnswerComplete() const {
  std::vector<std::string> out;
  for (const AnswerSymbolGroup* row : symbolGroups)
    for (std::string& letter : row->SymbolComplete()) out.push_back(std::move(letter));
  return out;
}

// A row begun by a letter hint still counts here, since only an accepted word or a translation
// takes it out.
std::vector<AnswerSymbolGroup*> AnswerSymbolGroupSpawner::AnswerNotCompleteForShowText() const {
  std::vector<AnswerSymbolGroup*> out;
  for (AnswerSymbolGroup* row : symbolGroups)
    if (!row->IsAnswered() && !row->IsTextShowed()) out.push_back(row);
  return out;
}

std::vector<events::SaveWordModel> AnswerSymbolGroupSpawner::GetShowText() const {
  std::vector<events::SaveWordModel> out;
  for (const AnswerSymbolGroup* row : symbolGroups)
    if (row->IsTextShowed()) out.push_back(events::SaveWordModel{0, row->GetWord()});
  return out;
}

std::vector<std::string> AnswerSymbolGroupSpawner::PartOfTextOffered() const {
  std::vector<std::string> out;
  for (const ShowPartOfTextModel& model : HintPartOfTextList) out.push_back(model.symbol);
  return out;
}

// Rows hidden in the scene are passed over, and null means that no answered row is visible.
platform::GameObject* AnswerSymbolGroupSpawner::FirstAnsweredRow() const {
  for (AnswerSymbolGroup* row : symbolGroups)
    if (row->IsAnswered() && row->gameObject().activeInHierarchy()) return &row->gameObject();
  return nullptr;
}

std::vector<AnswerSymbolGroup*> AnswerSymbolGroupSpawner::TranslationNotComplete() const {
  std::vector<AnswerSymbolGroup*> out;
  for (AnswerSymbolGroup* row : symbolGroups)
    if (!row->IsTextShowed()) out.push_back(row);
  return out;
}

// Works in two stages. If some row has reserved the word, only such rows are returned; otherwise
// those with no answer, translation or hint are. An empty word returns nothing, because it would
// match each row without a hint.
std::vector<AnswerSymbolGroup*> AnswerSymbolGroupSpawner::AnswersNotComplete(
    const std::string& answer) const {
  std::vector<AnswerSymbolGroup*> out;
  if (answer.empty()) return out;
  for (AnswerSymbolGroup* row : symbolGroups)
    if (row->GetHint() == answer) out.push_back(row);
  if (!out.empty()) return out;
  for (AnswerSymbolGroup* row : symbolGroups)
    if (!row->IsAnswered() && !row->IsTextShowed() && row->GetHint().empty()) out.push_back(row);
  return out;
}

std::vector<AnswerSymbolGroup*> AnswerSymbolGroupSpawner::HintNotComplete() const {
  std::vector<AnswerSymbolGroup*> out;
  for (AnswerSymbolGroup* row : symbolGroups)
    if (row->GetHint().empty()) out.push_back(row);
  return out;
}

// A word keeps the row its first letter hint reserved. A new word takes the first free row of its
// length, or gets null, and the callers then skip the hint.
AnswerSymbolGroup* AnswerSymbolGroupSpawner::SearchForLetterHint(const std::string& hint,
                                                                 int length) const {
  if (AnswerSymbolGroup* row = LastWithHint(hint)) return row;
  // An accepted word does not fill in the hint, so an answered row can still have an empty one and
  // has to be excluded here.
  for (AnswerSymbolGroup* row : HintNotComplete())
    if (row->GetAnswerCount() == length && !row->IsAnswered()) return row;
  return nullptr;
}

// Searches from the end, so if two rows carry the same hint the later one is chosen. An empty hint
// is refused because it would match the rows that nobody reserved.
AnswerSymbolGroup* AnswerSymbolGroupSpawner::LastWithHint(const std::string& hint) const {
  if (hint.empty()) return nullptr;
  for (auto it = symbolGroups.rbegin(); it != symbolGroups.rend(); ++it)
    if ((*it)->GetHint() == hint) return *it;
  return nullptr;
}

nlohmann::json AnswerSymbolGroupSpawner::State() const {
  nlohmann::json rows = nlohmann::json::array();
  for (const AnswerSymbolGroup* row : symbolGroups) {
    std::string cells;
    // A cell counts as shown once it has both a picture and a letter, even while its reveal still
    // waits: "TREE" with two letters revealed reads "TR..".
    for (const AnswerSymbol* cell : row->Images())
      cells += cell->HasPicture() && !cell->Letter().empty() ? cell->Letter() : ".";
    const AnswerText* label = row->Label();
    rows.push_back({{"cells", cells},
                    {"translation", label && label->_text ? label->_text->text() : ""},
                    {"flashes", row->FlashCount()}});
  }
  return rows;
}

}  // namespace play
