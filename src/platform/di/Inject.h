#pragma once

#include <cstddef>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/di/Lifecycle.h"

namespace platform::di {

class Container;

// The parameters of the constructor the container calls, declared beside it:
//   LevelSave(SignalBus& bus, LevelSaveLoader& loader, SoundManager* sound);
//   using Inject = platform::di::Args<SignalBus&, LevelSaveLoader&, SoundManager*>;
// A binding of such a class needs no factory. A reference is required, a pointer is optional
// (null when nothing answers), any other type is a copy of what its binding holds, and
// `Container&` is the container that holds the binding. Id<"name", P> reads the binding of
// that name the same way. The build fails when no constructor takes the list.
template <class... P>
struct Args {};

// A binding name usable as a template argument: Id<"LevelNumber", int>, or Id<kName, ...>
// with `static constexpr char kName[] = "..."`.
template <std::size_t N>
struct Name {
  constexpr Name(const char (&text)[N]) {  // NOLINT: implicit, so a literal reads as a name
    for (std::size_t i = 0; i < N; ++i) chars[i] = text[i];
  }
  constexpr std::string_view View() const { return {chars, N - 1}; }
  char chars[N]{};
};

template <Name N, class P>
struct Id {
  static constexpr std::string_view name = N.View();
};

// Scene components are made by the scene, not the container, so they declare their needs the
// same way and receive them in a method instead of a constructor:
//   class CoinText : public Component, public platform::di::Injected<CoinText> {
//    public:
//     using Inject = platform::di::Args<SignalBus&, ResourceManager&, SoundManager*>;
//     void Construct(SignalBus& bus, ResourceManager& coins, SoundManager* sound);
//   };
//   extern template class platform::di::Injected<CoinText>;
// and the component's .cpp, where every listed type is complete, makes the injection once:
//   #include "platform/di/Injected.h"
//   template class platform::di::Injected<CoinText>;
// The container that injects the component's tree resolves the list as for a constructor and
// calls Construct; a required entry that nothing answers fails there, naming the component and
// the type. A component never receives the container itself: what it makes later goes through a
// view of the injecting scope, Lazy<T> (looked up on first use) or platform::Instantiator.
// A component derived from an injected one names its base, Injected<WCSymbolPlace, SymbolPlace>:
// the base's list is injected first, then the derived class's own.
// An installer that makes a component can name it, c.ExpectComponent<CoinText>(), so that Build
// refuses a container that lacks one of its required entries before any object is made.
struct Need {
  const std::type_info* type;
  std::string_view id;
};

template <class Self, class Base = IInjectable>
class Injected : public Base {
 public:
  using Base::Base;
  void InjectDependencies(Container& container) override;  // Injected.h
  // The required entries of the list, the base's first.
  static void Needs(std::vector<Need>& out);
};

namespace detail {
// The type-erased lookup that Lazy uses; the container defines it.
void* FindInScope(Container& container, const std::type_info& type);
}  // namespace detail

// A view of the injecting scope that answers one type, looked up when first asked for (null
// while nothing answers it): for a component whose need is made after the component.
template <class T>
class Lazy {
 public:
  using ScopeView = void;
  Lazy() = default;
  explicit Lazy(Container& scope) : scope_(&scope) {}
  T* Get() {
    if (!object_ && scope_) object_ = static_cast<T*>(detail::FindInScope(*scope_, typeid(T)));
    return object_;
  }

 private:
  Container* scope_ = nullptr;
  T* object_ = nullptr;
};

}  // namespace platform::di
