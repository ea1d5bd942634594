/*
 * Turns the Inject list of a component into one call of its Construct. Each entry becomes an
 * argument, either a view built straight on the container or an object looked up in it, and the
 * arguments wait in a tuple until the whole list is resolved. Injection and Needs both walk the
 * chain of injected bases from the base down, so they agree on the order.
 */
#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/di/Container.h"

// The injection of a component (Inject.h), included only by the component's own .cpp.
namespace platform::di {

namespace detail {

// A type opts in by declaring `using ScopeView = void` and a constructor from Container&, as Lazy
// does.
template <class T>
concept ScopeView = std::is_void_v<typename T::ScopeView> && std::is_constructible_v<T, Container&>;

template <class Self, class E>
typename Parameter<E>::Type ComponentArgument(Container& c, std::size_t index, std::size_t count) {
  using P = typename Parameter<E>::Type;
  using L = typename Looked<P>::Type;
  static_assert(!std::is_same_v<L, Container>,
                "a component lists what it needs, not the container (Inject.h)");
  if constexpr (ScopeView<P>) {
    return P(c);
  } else {
    void* found = ResolveForComponent(c, typeid(Self), typeid(L), Parameter<E>::id,
                                      !Looked<P>::optional, index, count);
    // A pointer entry passes null on; the other kinds are dereferenced, so the lookup must not
    // return null for a required entry.
    if constexpr (std::is_pointer_v<P>)
      return static_cast<L*>(found);
    else
      return *static_cast<L*>(found);
  }
}

template <class Self, class... E, std::size_t... I>
void InjectComponent(Container& c, Self& self, Args<E...>*, std::index_sequence<I...>) {
  // A braced list resolves the entries left to right, so creation order is the list's.
  std::tuple<typename Parameter<E>::Type...> args{
      ComponentArgument<Self, E>(c, I + 1, sizeof...(E))...};
  std::apply([&](auto&&... a) { self.Construct(std::forward<decltype(a)>(a)...); },
             std::move(args));
}

template <class... E>
constexpr std::index_sequence_for<E...> IndicesOf(Args<E...>*) {
  return {};
}

template <class E>
void AddNeed(std::vector<Need>& out) {
  using P = typename Parameter<E>::Type;
  // Pointers may stay null and views look things up later, so neither is a need: Args<SignalBus&,
  // SoundManager*> adds SignalBus alone.
  if constexpr (!std::is_pointer_v<P> && !ScopeView<P>)
    out.push_back(Need{&typeid(typename Looked<P>::Type), Parameter<E>::id});
}

template <class... E>
void AddNeeds(std::vector<Need>& out, Args<E...>*) {
  (AddNeed<E>(out), ...);
}

}  // namespace detail

template <class Self, class Base>
void Injected<Self, Base>::InjectDependencies(Container& container) {
  static_assert(std::is_base_of_v<Injected, Self>,
                "Injected<Self> names the class it is a base of");
  if constexpr (!std::is_same_v<Base, IInjectable>) {
    static_assert(!std::is_same_v<typename Self::Inject, typename Base::Inject>,
                  "a derived component declares its own Inject list");
    // The base goes first, so the derived Construct can already use what the base received.
    Base::InjectDependencies(container);
  }
  using List = typename Self::Inject*;
  // List{} is a null pointer that carries only the type of the list and is not dereferenced.
  detail::InjectComponent(container, static_cast<Self&>(*this), List{}, detail::IndicesOf(List{}));
}

template <class Self, class Base>
void Injected<Self, Base>::Needs(std::vector<Need>& out) {
  if constexpr (!std::is_same_v<Base, IInjectable>) Base::Needs(out);
  detail::AddNeeds(out, static_cast<typename Self::Inject*>(nullptr));
}

}  // namespace platform::di
