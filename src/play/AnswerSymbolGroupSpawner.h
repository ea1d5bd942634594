#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>
#include "content/IAnswerRows.h"
#include "events/HintEvents.h"
#include "events/PlayEvents.h"
#include "events/SaveWordModel.h"
#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Instantiate.h"
#include "play/AnswerSymbolGroup.h"

namespace content {
class ILevelDataHandler;
}  // namespace content
namespace platform {
class GameObject;
class SignalBus;
}  // namespace platform

namespace play {

// Scene settings of the answer area.
struct AnswerSymbolGroupInstallerData {
  platform::Template answerSymbolImage;    // letter cell
  platform::GameObject* parent = nullptr;  // container of the rows
  platform::GameObject* emptyAnswer = nullptr;
  platform::Template answerText;  // translation label
};

// A letter the part-of-text hint may offer on the board; nothing in this game adds any.
struct ShowPartOfTextModel {
  std::string symbol;
  std::int32_t phraseId = 0;
};

// Builds one row per answer of the level and decides which row a word, a translation or a
// letter hint goes to. Every search walks the rows in the order of the level's lengths.
class AnswerSymbolGroupSpawner : public platform::di::IInitializable, public content::IAnswerRows {
 public:
  AnswerSymbolGroupSpawner(AnswerSymbolGroupInstallerData data, AnswerSymbolGroup::Factory& factory,
                           platform::SignalBus& signalBus,
                           const content::ILevelDataHandler& levelDataHandler);
  using Inject = platform::di::Args<AnswerSymbolGroupInstallerData, AnswerSymbolGroup::Factory&,
                                    platform::SignalBus&, const content::ILevelDataHandler&>;

  void Initialize() override;

  void ActiveAnswer(const GameEvents::SubmitSuccess& obj);
  // A row's word spelled again: its row flashes.
  void FlashAnswered(const GameEvents::WordAlreadyFound& obj);
  void ShowTranslation(const std::string& hint);
  void ShowLetters(const events::SaveWordModel& model);
  void TranslationHintUsed(const GameEvents::SubmitTranslationHint& signal);
  void LetterHintUsed(const GameEvents::SubmitLetterHint& signal);

  std::vector<std::string> GetAnswerComplete() const override;
  std::vector<AnswerSymbolGroup*> AnswerNotCompleteForShowText() const;
  bool AnyRowForShowText() const override { return !AnswerNotCompleteForShowText().empty(); }
  std::vector<events::SaveWordModel> GetShowText() const override;
  std::vector<std::string> PartOfTextOffered() const override;
  platform::GameObject* FirstAnsweredRow() const override;

  std::vector<AnswerSymbolGroup*> TranslationNotComplete() const;
  std::vector<AnswerSymbolGroup*> AnswersNotComplete(const std::string& answer) const;
  std::vector<AnswerSymbolGroup*> HintNotComplete() const;
  AnswerSymbolGroup* SearchForLetterHint(const std::string& hint, int length) const;

  const std::vector<AnswerSymbolGroup*>& Rows() const { return symbolGroups; }
  // What each row shows, for the state dump: {"cells": letters, "." for a hidden one;
  // "translation"; "flashes"}.
  nlohmann::json State() const;

  std::vector<ShowPartOfTextModel> HintPartOfTextList;

 private:
  void CreateAnswer(const std::vector<std::int32_t>& textModels);
  AnswerSymbolGroup* LastWithHint(const std::string& hint) const;

  AnswerSymbolGroupInstallerData data;
  AnswerSymbolGroup::Factory* factory;
  std::vector<AnswerSymbolGroup*> symbolGroups;
  platform::SignalBus* signalBus;
  const content::ILevelDataHandler* levelDataHandler;
};

}  // namespace play
