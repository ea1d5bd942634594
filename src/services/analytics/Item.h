#pragma once

#include <string>

namespace services {

// Something listed on a page that the player picked. Fields left empty are not reported.
struct Item {
  std::string item_list_id;
  std::string item_list_name;
  std::string item_id;
  std::string item_name;
  float discount = 0;
  std::string item_category;
  std::string item_category2;
};

}  // namespace services
