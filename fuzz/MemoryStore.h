#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/store/KeyValueStore.h"

namespace fuzz {

// The store's values as the game reads them, without a database file per input.
class MemoryStore : public platform::IKeyValueStore {
 public:
  const Value* Find(std::string_view key) const override {
    const auto it = values_.find(std::string(key));
    return it == values_.end() ? nullptr : &it->second;
  }
  void Put(std::string_view key, Value value) override { values_[std::string(key)] = value; }
  bool HasKey(std::string_view key) const override { return Find(key) != nullptr; }
  void DeleteKey(std::string_view key) override { values_.erase(std::string(key)); }
  void DeleteAll() override { values_.clear(); }
  void Save() override {}

 private:
  std::map<std::string, Value> values_;
};

}  // namespace fuzz
