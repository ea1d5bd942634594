#pragma once

#include <string>
#include <vector>

#include "events/SaveWordModel.h"
#include "platform/core/Component.h"
#include "platform/di/Factory.h"
#include "platform/engine/Instantiate.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "words/SingleWordModalFactory.h"

namespace platform {
class Button;
class GameObject;
class SignalBus;
}  // namespace platform

namespace content {
class ISpriteManager;
}  // namespace content
namespace play {

class AnswerSymbol;
class AnswerSymbolGroupSpawner;
class AnswerText;
class LevelManager;
class LevelSave;

// Describes one answer row: its place among the rows and its number of letters.
struct AnswerData {
  // Also used to name the row's node and to identify the row in log messages.
  int index = 0;
  // The number of cells Start creates; words of another length are cut to fit.
  int count = 0;
  int groupCount = 0;
};

// One answer row. It belongs to a length until an accepted word or a hint writes a word into it;
// `hint` is the word a hint reserved, `answer` the accepted word.
class AnswerSymbolGroup : public platform::Component {
 public:
  // (emptyAnswer, row data, label template, cell template)
  using Factory = platform::di::Factory<AnswerSymbolGroup*(platform::GameObject*, AnswerData,
                                                           platform::Template, platform::Template)>;

  // Set by the row template.
  platform::GameObject* symbolParent = nullptr;
  // Without it no translation label is made, but the letters still appear.
  platform::GameObject* textParent = nullptr;
  platform::Button* adButton = nullptr;
  // Killed when an answer is shown while the ad button is active.
  platform::Sequence adSequence;

  void Construct(platform::Template answerSymbol, content::ISpriteManager& resourceManager,
                 platform::SignalBus& signalBus, platform::Template textPanel,
                 AnswerSymbolGroupSpawner& spawner, platform::GameObject* emptyAnswer,
                 AnswerData answerData, platform::Instantiator scope,
                 words::SingleWordModalFactory* singleWordModal, LevelManager* levelManager,
                 LevelSave* levelSave);

  void ShowTextComplete(const std::string& answerText);
  void ShowTranslation(const std::string& hintText);
  void ShowLetter(const events::SaveWordModel& model, bool isAtLevelStart);
  std::vector<std::string> SymbolComplete() const;
  std::vector<int> GetPartOfSymbolComplete() const { return textShow; }
  void Click();
  // A short pulse of the row, to point at a word already found.
  void Flash();
  // Flashes so far, for scripts.
  int FlashCount() const { return flashes; }
  void ClickOnAd() {}

  int GetAnswerCount() const { return answerData.count; }
  const AnswerData& Data() const { return answerData; }
  const std::string& GetHint() const { return hint; }
  const std::string& GetAnswer() const { return answer; }
  std::string GetWord() const { return std::string(5, '\0'); }
  bool IsAnswered() const { return isAnswered; }
  bool IsTextShowed() const { return isTextShowed; }
  const std::vector<AnswerSymbol*>& Images() const { return images; }
  AnswerText* Label() const { return text; }

 protected:
  void Start() override;

 private:
  void ShowAnswer(const std::string& word);
  void PopImage(int i, const std::string& word);
  void CreateAnswerText(const std::string& s);

  platform::Template answerSymbol;
  platform::Template textPanel;
  content::ISpriteManager* resourceManager = nullptr;
  platform::SignalBus* signalBus = nullptr;
  AnswerSymbolGroupSpawner* spawner = nullptr;
  platform::GameObject* emptyAnswer = nullptr;
  AnswerData answerData;
  platform::Instantiator cells;
  words::SingleWordModalFactory* singleWordModal = nullptr;
  LevelManager* levelManager = nullptr;  // optional
  LevelSave* levelSave = nullptr;        // optional

  std::vector<AnswerSymbol*> images;
  AnswerText* text = nullptr;
  bool isAnswered = false;
  bool isTextShowed = false;
  std::string hint;
  std::string answer;
  int flashes = 0;
  platform::Tween flash;
  std::vector<int> textShow;
};

}  // namespace play
