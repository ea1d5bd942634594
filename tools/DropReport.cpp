/*
 * Tallies drops by reason in a map kept beside a running total, then prints the tallies sorted by
 * count.
 */
#include "tools/DropReport.h"

#include <algorithm>

#include "platform/text/TextBreaks.h"

namespace tools {

void DropReport::Drop(const std::string& reason, const std::string& example) {
  Reason& r = reasons_[reason];
  ++r.count;
  ++total_;
  const std::string preview = platform::TextPreview(example);
  // Compared as previews, so examples that differ only outside their preview are listed once; the
  // counts above rise regardless.
  if (r.examples.size() < kExamples &&
      std::find(r.examples.begin(), r.examples.end(), preview) == r.examples.end())
    r.examples.push_back(preview);
}

std::size_t DropReport::count(const std::string& reason) const {
  const auto it = reasons_.find(reason);
  return it == reasons_.end() ? 0 : it->second.count;
}

void DropReport::Print(std::ostream& out) const {
  if (empty()) return;
  std::vector<std::pair<std::string, const Reason*>> order;
  for (const auto& [name, reason] : reasons_) order.emplace_back(name, &reason);
  // Stable, so reasons with equal counts keep the map's name order.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.second->count > b.second->count; });
  out << "dropped " << total_ << (total_ == 1 ? " entry" : " entries") << ":\n";
  for (const auto& [name, reason] : order) {
    out << "  " << reason->count << " " << name << ":";
    for (std::size_t i = 0; i < reason->examples.size(); ++i)
      out << (i ? ", " : " ") << reason->examples[i];
    // Repeats count too: one word dropped twice gives count 2 with one example, so "..." follows.
    if (reason->count > reason->examples.size()) out << ", ...";
    out << "\n";
  }
}

}  // namespace tools
