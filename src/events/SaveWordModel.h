#pragma once

#include <string>

namespace events {

// A word that the letter hint has partly revealed.
struct SaveWordModel {
  int completedLetters = 0;
  std::string word;
};

}  // namespace events
