/*
 * Runs one answer row from empty cells to a finished word with its meaning. Construct stores what
 * the row needs and must come before Start, which makes the cells. After that a letter hint, a
 * translation hint or an accepted word may each fill part of the row, and they share PopImage for
 * letters and CreateAnswerText for the label. The flags isAnswered and isTextShowed keep a
 * finished step from running again, and the spawner reads them to choose rows.
 */
#include "play/AnswerSymbolGroup.h"

#include <cctype>

#include "content/DictionaryData.h"
#include "content/ISpriteManager.h"
#include "events/PlayEvents.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/log/Log.h"
#include "platform/signals/SignalBus.h"
#include "platform/text/Ascii.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "play/AnswerSymbol.h"
#include "play/AnswerText.h"

namespace play {

void AnswerSymbolGroup::Construct(platform::Template answerSymbolTemplate,
                                  content::ISpriteManager& sprites, platform::SignalBus& bus,
                                  platform::Template textPanelTemplate,
                                  AnswerSymbolGroupSpawner& groupSpawner,
                                  platform::GameObject* empty, AnswerData data,
                                  platform::Instantiator scope,
                                  words::SingleWordModalFactory* wordModal, LevelManager* manager,
                                  LevelSave* save) {
  answerSymbol = std::move(answerSymbolTemplate);
  resourceManager = &sprites;
  signalBus = &bus;
  textPanel = std::move(textPanelTemplate);
  spawner = &groupSpawner;
  emptyAnswer = empty;
  answerData = data;
  cells = scope;
  singleWordModal = wordModal;
  levelManager = manager;
  levelSave = save;
}

// Cells are made here rather than at creation, so a restored level reveals its letters only once
// the rows have started (the level manager waits 0.1 s for that).
void AnswerSymbolGroup::Start() {
  // A row without its container, scope or cell template gets no cells, and PopImage then refuses
  // every index.
  if (!symbolParent || !cells || !answerSymbol) return;
  for (int i = 0; i < answerData.count; ++i) {
    platform::GameObject& cell =
        cells.Instantiate(answerSymbol, "AnswerSymbol" + std::to_string(i), *symbolParent);
    if (auto* symbol = cell.GetComponent<AnswerSymbol>()) images.push_back(symbol);
  }
  // The new cells change what the rows' container has to arrange, so it is laid out here at once.
  if (platform::GameObject* rows = gameObject().parent()) platform::ForceLayout(*rows);
}

// The first accepted word wins and later calls do nothing. Setting isTextShowed as well keeps a
// later translation hint from claiming the row.
void AnswerSymbolGroup::ShowTextComplete(const std::string& answerText) {
  if (isAnswered) return;
  answer = answerText;
  isAnswered = true;
  isTextShowed = true;
  ShowAnswer(answerText);
}

void AnswerSymbolGroup::ShowAnswer(const std::string& word) {
  if (adButton && adButton->gameObject().activeSelf()) {
    // The sequence is stopped before the scale is reset, so it cannot write a new scale over the
    // reset one.
    adSequence.Kill();
    adButton->transform().SetLocalScale({1, 1, 1});
    adButton->gameObject().SetActive(false);
    if (signalBus) signalBus->Fire<GameEvents::ResetWrongAnswer>();
  }
  for (int i = 0; i < static_cast<int>(images.size()); ++i) PopImage(i, word);
  // A label left by a translation hint is reused; otherwise the word gets a new one.
  if (text)
    text->ShowTextComplete();
  else
    CreateAnswerText(word);
}

// Indexes outside the row or the word are ignored, so a word shorter than the row leaves the
// remaining cells as they were. A cell already showing the same letter is left alone and does not
// play its reveal twice.
void AnswerSymbolGroup::PopImage(int i, const std::string& word) {
  if (i < 0 || i >= static_cast<int>(images.size()) || i >= static_cast<int>(word.size())) return;
  AnswerSymbol* cell = images[static_cast<std::size_t>(i)];
  const std::string letter(1, word[static_cast<std::size_t>(i)]);
  // A letter revealed for another word that shares the row gives way to this word's.
  if (cell->HasPicture() && cell->Letter() == letter) return;
  cell->SetSprite(resourceManager->GetDataFromResource(letter));
  cell->SetLetter(letter);
  // The index goes in before the two animations because it sets their delay: cell 4 starts 0.4 s
  // after cell 0.
  cell->SetIndex(i);
  cell->FadeImage(1, 0.7f);
  cell->ChangeScale(3, 0.7f);
}

void AnswerSymbolGroup::CreateAnswerText(const std::string& s) {
  if (!textParent || !textPanel) return;
  // The lookup uses the upper-case form of the word. Without an entry no label node is made, and
  // text stays null.
  const content::WordModel* entry =
      content::DictionaryData::Find(content::DictionaryIndex::ToUpper(s));
  if (!entry) {
    platform::log::Warning("answer row ", answerData.index, ": no dictionary entry for \"", s,
                           "\", so no translation is shown");
    return;
  }
  platform::GameObject& node = cells.Instantiate(textPanel, "AnswerText", *textParent);
  text = node.GetComponent<AnswerText>();
  if (!text) return;
  // Init stores the meaning that ShowTextComplete then puts on the label, so the order matters.
  text->Init(entry->persian);
  text->ShowTextComplete();
}

void AnswerSymbolGroup::ShowTranslation(const std::string& hintText) {
  if (isTextShowed) return;
  isTextShowed = true;
  // Storing the word reserves the row: the spawner later sends the accepted word to the row whose
  // hint equals it.
  hint = hintText;
  CreateAnswerText(hintText);
  if (text) text->ShowTextComplete();
}

// Reserves the row for the word, then reveals letters. With "TREE" and completedLetters 2, a hint
// during play pops only cell 1, while a level start pops cells 0 and 1. A count equal to the
// word's length reveals nothing, and a count of 0 gives index -1, which PopImage ignores.
void AnswerSymbolGroup::ShowLetter(const events::SaveWordModel& model, bool isAtLevelStart) {
  hint = model.word;
  const int k = model.completedLetters;
  if (k == static_cast<int>(model.word.size())) return;
  if (!isAtLevelStart) {
    PopImage(k - 1, model.word);
    return;
  }
  for (int i = 0; i < k; ++i) PopImage(i, model.word);
}

std::vector<std::string> AnswerSymbolGroup::SymbolComplete() const {
  std::vector<std::string> out;
  if (isAnswered) {
    for (const AnswerSymbol* cell : images) out.push_back(cell->Letter());
    return out;
  }
  for (int i : textShow)
    if (i >= 0 && i < static_cast<int>(images.size()))
      out.push_back(images[static_cast<std::size_t>(i)]->Letter());
  return out;
}

// Scale does not move the rows' layout, so a pulse leaves every row where it was. A flash still
// running is finished first, so repeated flashes never grow the row.
void AnswerSymbolGroup::Flash() {
  ++flashes;
  // The pulse acts on the cells' container if there is one, else on the whole row.
  platform::GameObject& node = symbolParent ? *symbolParent : gameObject();
  flash.Kill(true);
  flash = platform::Tween::PunchScale(node.transform(), {0.18f, 0.18f, 0}, 0.45f, 6);
  flash.SetUpdate(true).SetTarget(this);
}

void AnswerSymbolGroup::Click() {
  if (!isAnswered || !singleWordModal) return;
  singleWordModal->Create(platform::ascii::Lower(answer));
}

}  // namespace play
