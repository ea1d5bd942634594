#pragma once

#include <nlohmann/json_fwd.hpp>

class FavoriteListTab;
class FoundWordManager;
class WordListTab;

// The counters, every group and starred word (listed or not yet made), and how many nodes the
// lists hold, for scripts. Any of them may be missing.
nlohmann::json WordPageState(const WordListTab* words, const FavoriteListTab* favorites,
                             const FoundWordManager* store);
