#include "services/http/Http.h"

namespace {
std::vector<Header>& headers() {
  static std::vector<Header> list;
  return list;
}
}  // namespace

void Http::AddDefaultHeader(std::string key, std::string value) {
  headers().push_back({std::move(key), std::move(value)});
}

const std::vector<Header>& Http::Headers() {
  return headers();
}
void Http::ClearDefaultHeaders() {
  headers().clear();
}
