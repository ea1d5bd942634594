#pragma once

#include <string>
#include <vector>

#include "events/SaveWordModel.h"

namespace platform {
class GameObject;
}

namespace content {

// The answer rows of the level in play as the hints read them.
class IAnswerRows {
 public:
  virtual ~IAnswerRows() = default;

  // The answers already spelled out in full.
  virtual std::vector<std::string> GetAnswerComplete() const = 0;
  // Is a row left that the text hint may fill?
  virtual bool AnyRowForShowText() const = 0;
  virtual std::vector<events::SaveWordModel> GetShowText() const = 0;
  // The letters the part-of-text hint has offered on the board, one a use.
  virtual std::vector<std::string> PartOfTextOffered() const = 0;
  // The node of the first answered row on screen, in the order of the rows, or null.
  virtual platform::GameObject* FirstAnsweredRow() const = 0;
};

}  // namespace content
