#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// The in-memory side of a store: reads and writes hit the map at once, and the changes since
// the last save are remembered so a save rewrites only those.
template <class Value>
class StagedMap {
 public:
  using Map = std::map<std::string, Value, std::less<>>;

  const Value* Find(std::string_view key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
  }

  const Map& Entries() const { return entries_; }

  // Rows read from disk; not a change.
  void Load(std::string key, Value value) {
    entries_.insert_or_assign(std::move(key), std::move(value));
  }

  void Set(std::string_view key, Value value) {
    const auto it = entries_.find(key);
    if (it == entries_.end())
      entries_.emplace(std::string(key), std::move(value));
    else
      it->second = std::move(value);
    changed_.emplace(key);
  }

  void Erase(std::string_view key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    changed_.emplace(key);
  }

  void Clear() {
    entries_.clear();
    changed_.clear();
    cleared_ = true;
  }

  bool HasChanges() const { return cleared_ || !changed_.empty(); }

  // Replays the changes: erase_all() first if everything was cleared, then put(key, value) or
  // erase(key) per changed key.
  template <class EraseAll, class Put, class EraseOne>
  void Replay(EraseAll&& erase_all, Put&& put, EraseOne&& erase) const {
    if (cleared_) erase_all();
    for (const std::string& key : changed_) {
      if (const Value* value = Find(key))
        put(key, *value);
      else if (!cleared_)
        erase(key);
    }
  }

  void MarkSaved() {
    changed_.clear();
    cleared_ = false;
  }

 private:
  Map entries_;
  std::set<std::string, std::less<>> changed_;
  bool cleared_ = false;
};

}  // namespace platform
