#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content {

// What the board, the answer rows, the hints and the level manager ask about the current level.
class ILevelDataHandler {
 public:
  virtual ~ILevelDataHandler() = default;
  virtual std::vector<std::string> GetSymbolName() const = 0;
  virtual int GetPlaceHolderCount() const = 0;
  virtual const std::vector<std::int32_t>& GetTextModels() const = 0;
  virtual int GetCombinationsCount() const = 0;
  virtual std::string Category() const = 0;
  virtual bool HaveEmptySlot() const = 0;
};

}  // namespace content
