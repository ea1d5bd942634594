#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "coins/PopupLowMoney.h"
#include "hints/LevelButtonSetting.h"
#include "platform/core/Component.h"
#include "platform/di/Inject.h"

namespace coins {
class ResourceManager;
}  // namespace coins
namespace content {
class ILevelWords;
class ILevelRecord;
}  // namespace content
namespace platform {
class Button;
class GameObject;
class IKeyValueStore;
class RoundedRect;
class SignalBus;
class Text;
}  // namespace platform

namespace Brisola {
struct LevelModel;
}

namespace Brisola::Hint {

class WordSearch;

// A hint bought with coins, or free for its first uses, that finds a word of the level for the
// level manager and the answer rows to reveal. Subclasses fix the name, price and free uses, which
// words qualify and what a use announces.
class Hint : public platform::Component, public platform::di::Injected<Hint> {
 public:
  // Set by the scene material.
  hints::LevelButtonSetting hintButtonSetting;
  platform::Button* button = nullptr;
  platform::RoundedRect* face = nullptr;  // painted with hintButtonSetting
  platform::Text* price = nullptr;
  platform::Text* badge = nullptr;
  platform::GameObject* priceContainer = nullptr;
  platform::GameObject* badgeContainer = nullptr;

  using Inject =
      platform::di::Args<content::ILevelWords&, const LevelModel&, platform::SignalBus&,
                         coins::ResourceManager&, coins::PopupLowMoney::Factory&,
                         platform::IKeyValueStore&, content::ILevelRecord&, const WordSearch&>;
  void Construct(content::ILevelWords& manager, const LevelModel& model, platform::SignalBus& bus,
                 coins::ResourceManager& coins, coins::PopupLowMoney::Factory& lowMoney,
                 platform::IKeyValueStore& prefs, content::ILevelRecord& save,
                 const WordSearch& search);

  // Wired to the button.
  void OnClick();
  void CanUse(const std::function<void(bool)>& status) { status(true); }
  bool CanBuy();
  int GetHintUseCount() const;
  int GetFreeCount() const { return FreeHint - GetHintUseCount(); }
  void UpdateFreeSystem();
  void SetPrice();
  void ChangeUi();

  // The shortest dictionary word the letters spell (each tile once) that CheckCondition accepts.
  std::optional<std::string> FindShortestValidWord(const std::vector<char>& charArray);
  std::optional<std::string> FindWord() { return FindShortestValidWord(letters); }
  // No letter used more often than the level has it.
  bool CheckLetters(const std::string& combination) const;
  static int GetCharCount(char character, const std::string& combination);
  static bool IsCombinationValid(const std::string& combination);

  const std::string& GetHintName() const { return HintName; }

 protected:
  void Start() override { StartStep(); }
  virtual void StartStep();
  // Announces the hint's word; true when there was one.
  virtual bool UseHint() = 0;
  virtual bool CheckCondition(const std::string& combination) = 0;
  // Whether a use would find anything. A use that would not is neither charged nor counted.
  virtual bool HasHintToGive() = 0;
  // What the button does when a press finds nothing to give.
  virtual void NothingToGive() {}

  std::string HintName;
  std::int32_t HintPrice = 0;
  std::int32_t FreeHint = 0;
  std::vector<char> letters;

  content::ILevelWords* levelManager = nullptr;
  const LevelModel* levelModel = nullptr;
  platform::SignalBus* signalBus = nullptr;
  coins::ResourceManager* resourceManager = nullptr;
  coins::PopupLowMoney::Factory* factory = nullptr;
  platform::IKeyValueStore* store = nullptr;
  content::ILevelRecord* levelSave = nullptr;
  const WordSearch* wordSearch = nullptr;
};

}  // namespace Brisola::Hint

extern template class platform::di::Injected<Brisola::Hint::Hint>;
