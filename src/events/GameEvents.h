#pragma once

// The whole catalogue, for the one place that declares it on the bus. Code that fires or listens
// includes the header of the records it uses instead, so a change to one rebuilds only its users.
// Pointers and lists in a record belong to the publisher; listeners only read them.
#include "events/BoardEvents.h"
#include "events/CoinEvents.h"
#include "events/HintEvents.h"
#include "events/MenuEvents.h"
#include "events/PlayEvents.h"
#include "events/ReviewEvents.h"
#include "events/ServiceEvents.h"
#include "events/TutorialEvents.h"
#include "events/WordEvents.h"
#include "platform/signals/SignalBus.h"

namespace GameEvents {

using All = platform::SignalList<
    SubmitEvent, SubmitSuccess, SubmitFail, BonusWordFound, WordAlreadyFound, SubmitTranslationHint,
    SubmitLetterHint, ShowPartOfText, CancelPartOfText, ShowText, ShowAnswerComplete,
    ShowAdIconInAnswer, ResetWrongAnswer, WinLevel, OtherWordSpelled, ReviewFinished, Shuffle,
    CreatSymbolComplete, SpawnSymbolComplete, AddSymbolForZoom, RemoveSymbolFromZoom,
    ClearSymbolsFromZoom, ClearButtonClick, UpdateCoin, NewWordFound, ClickOnStar,
    ClickOnNavigationButton, ClickOnNavigationWordTab, FinishTutorialLevel1Part1,
    InputCodeButtonCreated, OnServicesDependencyCheckComplete>;

}  // namespace GameEvents

namespace events {

// The empty `All{}` object only carries the list of types. `inline` lets several source files
// include this definition.
inline void DeclareGameEvents(platform::SignalBus& bus) {
  bus.DeclareSignals(GameEvents::All{});
}

}  // namespace events
