/*
 * Answers the level interface by forwarding to one level model, with fixed replies for what the
 * model is not asked about.
 */
#pragma once

#include "content/ILevelDataHandler.h"
#include "content/LevelModels.h"
#include "platform/di/Inject.h"

namespace Brisola {

// The current level's data, straight from its model.
class LevelDataHandler : public content::ILevelDataHandler {
 public:
  explicit LevelDataHandler(const LevelModel& model) : levelModel(&model) {}
  using Inject = platform::di::Args<const LevelModel&>;

  std::vector<std::string> GetSymbolName() const override { return levelModel->letters; }
  int GetPlaceHolderCount() const override { return 0; }
  // Refers into the model itself, so the reference is good only while the model lives;
  // GetSymbolName returns a copy instead.
  const std::vector<std::int32_t>& GetTextModels() const override { return levelModel->phrases; }
  int GetCombinationsCount() const override { return static_cast<int>(levelModel->phrases.size()); }
  std::string Category() const override { return {}; }
  bool HaveEmptySlot() const override { return false; }

  // Not owned: the model must outlive this handler.
  const LevelModel* levelModel;
};

}  // namespace Brisola
