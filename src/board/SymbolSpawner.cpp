/*
 * Builds the board when the scene initialises: the level's letters are put in random order, the
 * grid is sized, and one tile per letter comes from the factory. SpawnSymbolComplete is fired
 * first, for the layout, and CreatSymbolComplete after it. symbolPlaces keeps the tiles in
 * creation order; a shuffle moves letters between them and leaves that list alone.
 */
#include "board/SymbolSpawner.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <stdexcept>

#include "board/Symbol.h"
#include "content/ILevelDataHandler.h"
#include "content/ISpriteManager.h"
#include "content/LevelRules.h"
#include "events/BoardEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/LayoutGroup.h"

namespace board {

SymbolSpawner::SymbolSpawner(SymbolPlace::Factory& tiles, SymbolSpawnerInstallerData& settings,
                             content::ISpriteManager& sprites, platform::SignalBus& bus,
                             content::ILevelDataHandler* levelData)
    : levelDataHandler(levelData),
      factory(&tiles),
      data(&settings),
      spriteResourceManager(&sprites),
      signalBus(&bus) {
  // A shuffle that arrives before Initialize finds no tiles and does nothing.
  signalBus->Subscribe<GameEvents::Shuffle, &SymbolSpawner::Shuffle>(this);
}

// Entry i of the result is the old position that moves to place i: keys 7, 2, 7, 0 give 3, 1, 0,
// 2. Equal keys are common with such small key ranges, and a stable sort makes their outcome
// definite.
std::vector<int> SymbolSpawner::StableOrder(const std::vector<int>& keys) {
  std::vector<int> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
  return order;
}

std::vector<std::string> SymbolSpawner::RandomSymbolName() const {
  const std::vector<std::string> letters =
      levelDataHandler ? levelDataHandler->GetSymbolName() : std::vector<std::string>{};
  // The level list refuses such levels; a board from anywhere else must not hang the frame.
  if (letters.size() > content::kMaxLetters)
    throw std::length_error("a board of " + std::to_string(letters.size()) + " tiles, more than " +
                            std::to_string(content::kMaxLetters));
  std::vector<int> keys;
  keys.reserve(letters.size());
  for (std::size_t i = 0; i < letters.size(); ++i)
    keys.push_back(platform::Random::Range(0, kOrderKeys));
  std::vector<std::string> out;
  out.reserve(letters.size());
  for (int i : StableOrder(keys)) out.push_back(letters[i]);
  return out;
}

void SymbolSpawner::SetGridValue(int count) {
  // Integer division: 4 letters give 2, 5 to 9 give 3, and 10 give 4.
  if (data->gridLayout) data->gridLayout->SetConstraintCount(count / 5 + 2);
}

void SymbolSpawner::SpawnSymbol(const std::vector<std::string>& names) {
  const int n = static_cast<int>(names.size());
  for (int i = 0; i < n; ++i) {
    // For the names a, b, a the tiles get 2, 1 and 2.
    const int count = static_cast<int>(std::count(names.begin(), names.end(), names[i]));
    platform::SpritePtr picture = spriteResourceManager->GetDataFromResource(names[i]);
    // The index tells tiles with the same picture apart and later travels with the letter.
    SymbolPlace* tile = factory->Create(std::move(picture), count, static_cast<std::int16_t>(i));
    platform::GameObject& node = tile->gameObject();
    // Boards of six or more resize the picture, found as the first grandchild of the tile; a
    // template without that nesting keeps its size.
    if (n >= kLargeBoard && node.ChildCount() > 0 && node.Child(0)->ChildCount() > 0)
      if (platform::RectTransform* rect = node.Child(0)->Child(0)->rectTransform())
        rect->SetSize({kLargeBoardPicture, kLargeBoardPicture});
    if (data->parent) node.SetParent(data->parent, false);
    symbolPlaces.push_back(tile);
    tile->StartAnimation(i);
  }
  // Waits for the loop to end, as listeners need the full count.
  signalBus->Fire(GameEvents::SpawnSymbolComplete{symbolPlaces});
}

void SymbolSpawner::CreatSymbol() {
  const std::vector<std::string> names = RandomSymbolName();
  SetGridValue(static_cast<int>(names.size()));
  SpawnSymbol(names);
  signalBus->Fire(GameEvents::CreatSymbolComplete{symbolPlaces});
}

// Tile i receives the letter of tile p[i]. Keys 9, 4, 4 give 1, 2, 0, so tile 0 takes the letter
// of tile 1. A tile that draws its own position still plays the animation.
void SymbolSpawner::Shuffle() {
  const std::size_t k = symbolPlaces.size();
  std::vector<int> keys;
  keys.reserve(k);
  for (std::size_t j = 0; j < k; ++j) keys.push_back(platform::Random::Range(0, kShuffleKeys));
  const std::vector<int> p = StableOrder(keys);
  // Read every owner first: ownership only changes part-way through the animations.
  std::vector<Symbol*> owned;
  owned.reserve(k);
  for (SymbolPlace* tile : symbolPlaces) owned.push_back(tile->GetSymbol());
  for (std::size_t i = 0; i < k; ++i)
    if (owned[p[i]]) symbolPlaces[i]->ChangeSymbol(*owned[p[i]]);
}

// Matches the letter a tile owns now, ignoring case, and returns the first such tile or null.
// Identifiers longer than one character never match. The cast is needed because toupper is
// undefined for negative char values.
platform::GameObject* SymbolSpawner::TileOf(char letter) const {
  const auto upper = [](char c) { return std::toupper(static_cast<unsigned char>(c)); };
  for (SymbolPlace* tile : symbolPlaces) {
    const std::string& id = tile->GetImageId();
    if (id.size() == 1 && upper(id[0]) == upper(letter)) return &tile->gameObject();
  }
  return nullptr;
}

}  // namespace board
