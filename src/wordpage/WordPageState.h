#pragma once

#include <nlohmann/json_fwd.hpp>

namespace words {
class FoundWordManager;
}  // namespace words
namespace wordpage {

class FavoriteListTab;
class WordListTab;

// The counters, every group and starred word (listed or not yet made), and how many nodes the
// lists hold, for scripts. Any of them may be missing.
nlohmann::json WordPageState(const WordListTab* words, const FavoriteListTab* favorites,
                             const words::FoundWordManager* store);

}  // namespace wordpage
