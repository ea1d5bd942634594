#pragma once

#include <nlohmann/json.hpp>

namespace platform::di {
class Container;
}

namespace board {

namespace BoardState {

// The board for state dumps: tiles in creation order, the selection and the zoom row.
nlohmann::json Describe(platform::di::Container& container);

}  // namespace BoardState

}  // namespace board
