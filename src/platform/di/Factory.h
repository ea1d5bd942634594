#pragma once

#include <functional>
#include <utility>

namespace platform::di {

class Container;

// Makes objects on demand with run-time parameters; the function also receives the container
// the factory was bound in, to resolve what the new object needs.
template <class Signature>
class Factory;

template <class R, class... A>
class Factory<R(A...)> {
 public:
  using Function = std::function<R(Container&, A...)>;

  Factory(Container& container, Function create)
      : container_(&container), create_(std::move(create)) {}

  R Create(A... args) const { return create_(*container_, std::forward<A>(args)...); }

 private:
  Container* container_;
  Function create_;
};

}  // namespace platform::di
