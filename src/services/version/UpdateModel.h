#pragma once

#include <string>

#include "platform/json/Json.h"

namespace services {

// The version document of the download host: the newest published version.
struct UpdateModel {
  struct Data {
    std::string version;  // dot-separated decimal numbers
    bool is_force = false;
    std::string description;  // shown in the prompt and the notification
  };
  Data data;
};
QW_JSON_RECORD(UpdateModel::Data, version, is_force, description)
QW_JSON_RECORD(UpdateModel, data)

}  // namespace services
