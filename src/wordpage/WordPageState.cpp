/*
 * Builds one JSON snapshot of both word tabs from whichever pointers are given. The levels come
 * from the tab's groups but their words from the store, while the starred words come from the
 * favourites tab's own copy.
 */
#include "wordpage/WordPageState.h"

#include <cstddef>
#include <map>

#include <nlohmann/json.hpp>

#include "events/Word.h"
#include "platform/ui/Text.h"
#include "wordpage/FavoriteListTab.h"
#include "wordpage/WordListTab.h"
#include "words/FoundWordManager.h"

namespace wordpage {

nlohmann::json WordPageState(const WordListTab* words, const FavoriteListTab* favorites,
                             const words::FoundWordManager* store) {
  nlohmann::json levels = nlohmann::json::array();
  nlohmann::json starred = nlohmann::json::array();
  std::size_t madeItems = 0;
  if (words && store) {
    // Every group with its words, whether or not the list has made their nodes yet.
    std::map<int, std::size_t> at;
    for (const WordListTab::Group& g : words->Levels()) {
      // Maps a level number to its place in the array: groups 3 and 8 are stored as 3 to 0 and 8
      // to 1.
      at[g.level] = levels.size();
      levels.push_back({{"level", g.level}, {"words", nlohmann::json::array()}});
    }
    // A word whose level has no group is left out, as when it was stored after the groups were
    // built.
    for (const events::Word& w : store->GetFromFile())
      if (auto it = at.find(w.level); it != at.end()) levels[it->second]["words"].push_back(w.name);
  }
  if (favorites) {
    for (const events::Word& w : favorites->Favorites()) starred.push_back(w.name);
    madeItems = favorites->Items().size();
  }
  // Missing tabs or texts give empty strings and zeros, so the keys stay the same.
  return {{"counter", words && words->text ? words->text->text() : ""},
          {"levels", levels},
          {"groupsMade", words ? words->GroupsMade() : 0},
          {"favorites", starred},
          {"favoriteCounter", favorites && favorites->text ? favorites->text->text() : ""},
          {"favoriteItemsMade", madeItems}};
}

}  // namespace wordpage
