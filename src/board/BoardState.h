#pragma once

#include <nlohmann/json.hpp>

namespace platform::di {
class Container;
}

namespace BoardState {

// The board for state dumps: tiles in creation order, the selection and the zoom row.
nlohmann::json Describe(platform::di::Container& container);

}  // namespace BoardState
