#pragma once

#include <string>
#include <vector>

#include "events/SaveWordModel.h"
#include "events/Word.h"
#include "platform/signals/SignalBus.h"

namespace platform {
class GameObject;
}

class SymbolPlace;
class WCSymbolPlace;
namespace Setting {
class InputCodeButton;
}

// Every record the game announces on the bus. Pointers and lists belong to the publisher;
// listeners only read them.
struct GameEvents {
  struct SubmitEvent {
    std::vector<std::string> imageIds;
    std::vector<char> answer;
  };
  struct SubmitSuccess {
    int index = 0;
    std::vector<char> answer;
    bool isCompleteByHint = false;
  };
  struct SubmitFail {
    std::vector<std::string> imageIds;
  };
  // A dictionary word of the tiles that fills no row, kept as a bonus; `coins` is what its
  // first finding paid (0 once paid before).
  struct BonusWordFound {
    std::vector<char> answer;
    int coins = 0;
  };
  // A word spelled again in the level it was found in: a row's word, or a bonus one.
  struct WordAlreadyFound {
    std::vector<char> answer;
    bool bonus = false;
  };
  struct SubmitTranslationHint {
    std::vector<char> hint;
  };
  struct SubmitLetterHint {
    SaveWordModel hint;
  };
  // symbol = true: the hint starts and tiles become pickable; false: a tile was picked.
  struct ShowPartOfText {
    bool symbol = false;
    std::string symbolId;
    std::vector<std::string> symbolCompleted;
    std::vector<std::string> symbolsOffered;  // letters the hint has offered already, one a use
  };
  struct CancelPartOfText {};
  struct ShowText {
    int coin = 0;
  };
  struct ShowAnswerComplete {};
  struct ShowAdIconInAnswer {};
  struct ResetWrongAnswer {};
  struct WinLevel {};
  // In a review, a dictionary word that is not the one asked.
  struct OtherWordSpelled {
    std::vector<char> answer;
  };
  // A review sitting came to its last word.
  struct ReviewFinished {};
  struct Shuffle {};
  struct CreatSymbolComplete {
    std::vector<SymbolPlace*> list;
  };
  struct SpawnSymbolComplete {
    std::vector<SymbolPlace*> SymbolPlaces;
  };
  struct AddSymbolForZoom {
    WCSymbolPlace* symbol = nullptr;
  };
  struct RemoveSymbolFromZoom {
    WCSymbolPlace* symbol = nullptr;
  };
  struct ClearSymbolsFromZoom {};
  struct ClearButtonClick {};
  struct UpdateCoin {
    int value = 0;
    bool hasAnimation = false;
  };
  struct NewWordFound {
    ::Word word;
  };
  struct ClickOnStar {
    ::Word Word;
    bool IsFavorite = false;
  };
  struct ClickOnNavigationButton {
    platform::GameObject* buttonTransform = nullptr;
    int buttonId = 0;
  };
  struct ClickOnNavigationWordTab {
    platform::GameObject* buttonTransform = nullptr;
    int buttonId = 0;
  };
  struct FinishTutorialLevel1Part1 {};
  struct InputCodeButtonCreated {
    Setting::InputCodeButton* button = nullptr;
  };
  struct OnServicesDependencyCheckComplete {};

  using All = platform::SignalList<
      SubmitEvent, SubmitSuccess, SubmitFail, BonusWordFound, WordAlreadyFound,
      SubmitTranslationHint, SubmitLetterHint, ShowPartOfText, CancelPartOfText, ShowText,
      ShowAnswerComplete, ShowAdIconInAnswer, ResetWrongAnswer, WinLevel, OtherWordSpelled,
      ReviewFinished, Shuffle, CreatSymbolComplete, SpawnSymbolComplete, AddSymbolForZoom,
      RemoveSymbolFromZoom, ClearSymbolsFromZoom, ClearButtonClick, UpdateCoin, NewWordFound,
      ClickOnStar, ClickOnNavigationButton, ClickOnNavigationWordTab, FinishTutorialLevel1Part1,
      InputCodeButtonCreated, OnServicesDependencyCheckComplete>;
};

inline void DeclareGameEvents(platform::SignalBus& bus) {
  bus.DeclareSignals(GameEvents::All{});
}
