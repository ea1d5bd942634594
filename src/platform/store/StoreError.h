#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class StoreError : public std::runtime_error {
 public:
  // Damaged: the file is not a database or its pages do not hold together. CannotWrite: no
  // permission, read-only medium, full disk. What the player's store does next depends on it.
  enum class Kind { Other, Damaged, CannotWrite };

  explicit StoreError(const std::string& what, Kind kind = Kind::Other)
      : std::runtime_error(what), kind_(kind) {}

  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace platform
