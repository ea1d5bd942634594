#pragma once

#include <iosfwd>

#include "bot/KillTest.h"
#include "bot/Solver.h"

namespace bot {

// Players skip their newest level for coins, one skip a run, and each run is SIGKILLed at a
// random moment from just before the press on the coin option to `maxDelay` seconds after it.
// After every run the data folder must hold the whole skip (120 coins fewer, the next level
// unlocked and selected, the level's record wiped) or none of it (the balance, the unlock, the
// selection and the record as before), whatever the run showed. Coins are topped up between
// runs when a skip could not be paid. Returns the number of runs that broke a rule.
int RunSkipKillTest(const KillOptions& options, const Solver& solver, std::ostream& out);

}  // namespace bot
