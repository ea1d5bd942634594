#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace content {

// A dictionary entry: the English word (any case) and its Persian meaning.
struct WordModel {
  std::string english;
  std::string persian;
};
QW_JSON_RECORD(WordModel, english, persian)

// The dictionary file ("dictionary").
struct WordModelList {
  std::vector<WordModel> data;
};
QW_JSON_RECORD(WordModelList, data)

}  // namespace content
