#pragma once

#include <vector>

namespace GameEvents {

// In a review, a dictionary word that is not the one asked.
struct OtherWordSpelled {
  std::vector<char> answer;
};
// A review sitting came to its last word.
struct ReviewFinished {};

}  // namespace GameEvents
