#pragma once

#include <string>

// A word that the letter hint has partly revealed.
struct SaveWordModel {
  int completedLetters = 0;
  std::string word;
};
