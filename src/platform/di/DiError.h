#pragma once

#include <stdexcept>

namespace platform::di {

class DiError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A binding that cannot stand: duplicate contract, no way to create the object, built twice.
class BindError : public DiError {
 public:
  using DiError::DiError;
};

// A need that no binding answers, an ambiguous one, or a dependency cycle.
class ResolveError : public DiError {
 public:
  using DiError::DiError;
};

}  // namespace platform::di
