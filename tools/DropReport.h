#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace tools {

// What a command left out and why: a count per reason and the first few distinct examples, so a
// large run's report stays short.
class DropReport {
 public:
  static constexpr std::size_t kExamples = 4;

  void Drop(const std::string& reason, const std::string& example);
  std::size_t total() const { return total_; }
  std::size_t count(const std::string& reason) const;
  bool empty() const { return total_ == 0; }

  // "dropped N entries:" then one line per reason, most frequent first; nothing when empty.
  void Print(std::ostream& out) const;

 private:
  struct Reason {
    std::size_t count = 0;
    std::vector<std::string> examples;
  };
  std::map<std::string, Reason> reasons_;
  std::size_t total_ = 0;
};

}  // namespace tools
