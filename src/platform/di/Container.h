#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/di/DiError.h"
#include "platform/di/Factory.h"
#include "platform/di/Inject.h"
#include "platform/di/Installer.h"
#include "platform/di/Lifecycle.h"

namespace platform::di {

class Container;

namespace detail {

// One entry of a component's Inject list, looked up in the container that injects it; a required
// one that nothing answers throws, naming the component.
void* ResolveForComponent(Container& c, const std::type_info& component, const std::type_info& type,
                          std::string_view id, bool required, std::size_t index, std::size_t count);

struct LifecyclePtrs {
  IInitializable* initialize = nullptr;
  ITickable* tick = nullptr;
  ILateTickable* lateTick = nullptr;
  IDisposable* dispose = nullptr;
  ILateDisposable* lateDispose = nullptr;
};

// What a binding's source produced: the object (as its concrete type) and, when the
// container shares in its ownership, the owner.
struct Made {
  void* object = nullptr;
  std::shared_ptr<void> owner;
};

using CastFn = void* (*)(void*);
using LifecycleFn = LifecyclePtrs (*)(void*);

template <class From, class To>
void* Cast(void* p) {
  return static_cast<To*>(static_cast<From*>(p));
}

template <class T>
LifecyclePtrs LifecycleOf(void* p) {
  T* t = static_cast<T*>(p);
  LifecyclePtrs out;
  if constexpr (std::is_base_of_v<IInitializable, T>) out.initialize = t;
  if constexpr (std::is_base_of_v<ITickable, T>) out.tick = t;
  if constexpr (std::is_base_of_v<ILateTickable, T>) out.lateTick = t;
  if constexpr (std::is_base_of_v<IDisposable, T>) out.dispose = t;
  if constexpr (std::is_base_of_v<ILateDisposable, T>) out.lateDispose = t;
  return out;
}

struct Contract {
  const std::type_info* type;
  CastFn cast;
  bool exclusive;  // only one binding per container may answer it
};

struct Binding {
  std::size_t order = 0;
  const std::type_info* concrete = nullptr;
  std::string id;
  std::vector<Contract> contracts;
  bool transient = false;
  bool nonLazy = false;
  std::function<Made(Container&)> make;
  std::function<void(Container&, void*)> onInstantiated;
  LifecycleFn lifecycle = nullptr;
  void* instance = nullptr;
  bool creating = false;
};

// Calls T's constructor with each parameter resolved as Args describes (defined below).
template <class T, class... P>
std::function<Made(Container&)> ConstructorMaker();

template <class T>
concept DeclaresInject = requires {
  typename T::Inject;
};

template <class T, class A>
struct MakerFromArgs;
template <class T, class... P>
struct MakerFromArgs<T, Args<P...>> {
  static std::function<Made(Container&)> Get() { return ConstructorMaker<T, P...>(); }
};

// The constructor the class declares (its Inject list), else its default constructor, else
// none: the binding must then name a source.
template <class T>
std::function<Made(Container&)> DefaultMaker() {
  if constexpr (std::is_abstract_v<T>) {
    return nullptr;
  } else if constexpr (DeclaresInject<T>) {
    return MakerFromArgs<T, typename T::Inject>::Get();
  } else if constexpr (std::is_default_constructible_v<T>) {
    return [](Container&) {
      auto object = std::make_shared<T>();
      return Made{object.get(), std::move(object)};
    };
  } else {
    return nullptr;
  }
}

template <class T>
struct IsSmartPtr : std::false_type {};
template <class U, class D>
struct IsSmartPtr<std::unique_ptr<U, D>> : std::true_type {};
template <class U>
struct IsSmartPtr<std::shared_ptr<U>> : std::true_type {};

}  // namespace detail

// Chainable settings of one binding; T is the concrete type the binding creates or hands out.
template <class T>
class Binder {
 public:
  Binder(Container& container, detail::Binding& binding)
      : container_(&container), binding_(&binding) {}

  Binder& AsSingle() {
    binding_->transient = false;
    return *this;
  }
  Binder& AsTransient() {
    binding_->transient = true;
    return *this;
  }
  // Created when the container is built, whether or not anything needs it.
  Binder& NonLazy() {
    binding_->nonLazy = true;
    return *this;
  }
  Binder& WithId(std::string id);

  // `f(Container&)` returns unique_ptr or shared_ptr to T (or to a class derived from T).
  template <class F>
  Binder& FromFactory(F f) {
    using R = std::invoke_result_t<F&, Container&>;
    static_assert(detail::IsSmartPtr<R>::value,
                  "FromFactory needs a function returning unique_ptr or shared_ptr");
    static_assert(std::is_convertible_v<typename R::element_type*, T*>,
                  "the factory's object must be a T");
    binding_->make = [f = std::move(f)](Container& c) mutable {
      std::shared_ptr<T> object(f(c));
      return detail::Made{object.get(), std::move(object)};
    };
    return *this;
  }
  // The constructor taking these parameters (the forms of Args), for a class that declares
  // no Inject list of its own.
  template <class... P>
  Binder& FromConstructor() {
    binding_->make = detail::ConstructorMaker<T, P...>();
    return *this;
  }
  // Not owned: the object must outlive the container.
  Binder& FromInstance(T& object) {
    binding_->transient = false;
    binding_->make = [p = &object](Container&) { return detail::Made{p, nullptr}; };
    return *this;
  }
  Binder& FromInstance(std::shared_ptr<T> object) {
    binding_->transient = false;
    binding_->make = [p = std::move(object)](Container&) { return detail::Made{p.get(), p}; };
    return *this;
  }
  // Runs once for each new object of this binding, before anyone receives it.
  Binder& OnInstantiated(std::function<void(Container&, T&)> hook) {
    binding_->onInstantiated = [hook = std::move(hook)](Container& c, void* p) {
      hook(c, *static_cast<T*>(p));
    };
    return *this;
  }

 protected:
  Container* container_;
  detail::Binding* binding_;
};

// Returned by Bind<I>(): binds I to itself unless To<T>() names the class that answers it.
template <class I>
class ContractBinder : public Binder<I> {
 public:
  using Binder<I>::Binder;

  template <class T>
  Binder<T> To() {
    static_assert(std::is_base_of_v<I, T> || std::is_same_v<I, T>, "T must derive from I");
    detail::Binding& b = *this->binding_;
    b.concrete = &typeid(T);
    b.contracts.front().cast = &detail::Cast<T, I>;
    b.make = detail::DefaultMaker<T>();
    b.onInstantiated = nullptr;
    return Binder<T>(*this->container_, b);
  }
};

// Bindings read like a table:
//   c.Bind<Foo>().AsSingle();
//   c.Bind<IFoo>().To<Foo>().AsTransient();
//   c.BindInterfacesAndSelfTo<Timer, IClock>().AsSingle().NonLazy();
//   c.Bind<Clock>().FromConstructor<Id<"Start", double>>();
//   c.BindValue<int>("LevelNumber", 3);
// A class that declares `using Inject = Args<...>` is made by that constructor (Inject.h),
// else by its default constructor, unless the binding names a source. The lifecycle interfaces
// (initialise, tick, late tick, dispose, late dispose) reach objects bound with
// BindInterfacesTo / BindInterfacesAndSelfTo only. Scope defaults to single.
//
// Resolution asks this container, then its parent chain. A single lives in the container that
// holds its binding, so a child resolving it gets the parent's object.
class Container {
 public:
  explicit Container(Container* parent = nullptr, std::string name = "");
  ~Container();

  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  const std::string& name() const { return name_; }
  Container* parent() const { return parent_; }

  // A child scope. The caller owns it and drives its Build/Tick; it must not outlive this
  // container, whose Dispose disposes it first.
  std::unique_ptr<Container> CreateSubContainer(std::string name);

  template <class T>
  ContractBinder<T> Bind() {
    return BindSelf<T>(detail::DefaultMaker<T>());
  }

  template <class T, class... I>
  Binder<T> BindInterfacesAndSelfTo() {
    detail::Binding& b = NewBinding(typeid(T), detail::DefaultMaker<T>());
    AddContract(b, {&typeid(T), &detail::Cast<T, T>, true});
    AddInterfaces<T, I...>(b);
    return Binder<T>(*this, b);
  }

  template <class T, class... I>
  Binder<T> BindInterfacesTo() {
    detail::Binding& b = NewBinding(typeid(T), detail::DefaultMaker<T>());
    AddInterfaces<T, I...>(b);
    return Binder<T>(*this, b);
  }

  // Not through Bind<T>(): that would compile T's own constructor call, and with it a need
  // for every type T's constructor takes.
  template <class T>
  Binder<T> BindInstance(T& object) {
    return BindSelf<T>(nullptr).FromInstance(object);
  }
  template <class T>
  Binder<T> BindInstance(std::shared_ptr<T> object) {
    return BindSelf<T>(nullptr).FromInstance(std::move(object));
  }

  template <class V>
  Binder<V> BindValue(std::string id, V value) {
    return BindInstance<V>(std::make_shared<V>(std::move(value))).WithId(std::move(id));
  }

  // c.BindFactory<Tile*(Sprite, int)>([](Container& c, Sprite s, int n) { ... });
  template <class Signature, class F>
  Binder<Factory<Signature>> BindFactory(F&& create) {
    return BindInstance<Factory<Signature>>(std::make_shared<Factory<Signature>>(
        *this, typename Factory<Signature>::Function(std::forward<F>(create))));
  }

  void Install(Installer& installer) { installer.InstallBindings(*this); }
  template <class I, class... A>
  void Install(A&&... args) {
    I installer(std::forward<A>(args)...);
    Install(installer);
  }

  template <class T>
  T& Resolve() {
    return *static_cast<T*>(ResolveRaw(typeid(T), {}, true));
  }
  template <class T>
  T* TryResolve() {
    return static_cast<T*>(ResolveRaw(typeid(T), {}, false));
  }
  template <class T>
  T& ResolveId(const std::string& id) {
    return *static_cast<T*>(ResolveRaw(typeid(T), id, true));
  }
  template <class T>
  T* TryResolveId(const std::string& id) {
    return static_cast<T*>(ResolveRaw(typeid(T), id, false));
  }
  // Every answer for T, this container's first, then each parent's.
  template <class T>
  std::vector<T*> ResolveAll() {
    std::vector<void*> raw = ResolveAllRaw(typeid(T));
    std::vector<T*> out;
    out.reserve(raw.size());
    for (void* p : raw) out.push_back(static_cast<T*>(p));
    return out;
  }
  template <class T>
  bool HasBinding(const std::string& id = {}) {
    return HasBindingRaw(typeid(T), id);
  }

  void Inject(IInjectable& object) { object.InjectDependencies(*this); }
  // A component this container will inject (Inject.h): Build checks that its required entries
  // are bound here or in a parent.
  template <class T>
  void ExpectComponent() {
    expected_.push_back(Expected{&typeid(T), &T::Needs});
  }

  // Creates the NonLazy bindings and those answering a lifecycle interface, in binding order,
  // then initialises. Objects created afterwards are initialised as they appear.
  void Build();
  void Tick();
  void LateTick();
  // Child scopes first (newest first), then every Dispose, then every LateDispose, then the
  // owned objects go, newest first. One that throws is logged and the others still run.
  void Dispose();
  // The owned objects go without their dispose phases (child scopes too): for a scope whose
  // build failed, whose half-made objects must not write anything back.
  void Abandon();

  bool IsBuilt() const { return state_ != State::Fresh; }
  bool IsDisposed() const { return state_ == State::Disposed; }

 private:
  template <class>
  friend class Binder;
  friend void* detail::ResolveForComponent(Container&, const std::type_info&, const std::type_info&,
                                           std::string_view, bool, std::size_t, std::size_t);
  friend void* detail::FindInScope(Container&, const std::type_info&);

  enum class State { Fresh, Building, Initializing, Running, Disposed };

  struct Answer {
    detail::Binding* binding;
    std::size_t contract;
  };
  using Key = std::pair<std::type_index, std::string>;

  struct Expected {
    const std::type_info* component;
    void (*needs)(std::vector<Need>&);
  };

  struct Entry {
    std::size_t order;
    std::uint64_t seq;
    const std::type_info* type;
    detail::LifecyclePtrs p;
  };

  template <class T>
  ContractBinder<T> BindSelf(std::function<detail::Made(Container&)> make) {
    detail::Binding& b = NewBinding(typeid(T), std::move(make));
    AddContract(b, {&typeid(T), &detail::Cast<T, T>, true});
    return ContractBinder<T>(*this, b);
  }
  template <class T, class... I>
  void AddInterfaces(detail::Binding& b) {
    static_assert((std::is_base_of_v<I, T> && ...), "T must derive from every listed interface");
    (AddContract(b, {&typeid(I), &detail::Cast<T, I>, false}), ...);
    AddLifecycleContract<T, IInitializable, I...>(b);
    AddLifecycleContract<T, ITickable, I...>(b);
    AddLifecycleContract<T, ILateTickable, I...>(b);
    AddLifecycleContract<T, IDisposable, I...>(b);
    AddLifecycleContract<T, ILateDisposable, I...>(b);
    b.lifecycle = &detail::LifecycleOf<T>;
  }
  template <class T, class L, class... I>
  void AddLifecycleContract(detail::Binding& b) {
    if constexpr (std::is_base_of_v<L, T> && !(std::is_same_v<L, I> || ...))
      AddContract(b, {&typeid(L), &detail::Cast<T, L>, false});
  }

  detail::Binding& NewBinding(const std::type_info& concrete,
                              std::function<detail::Made(Container&)> make);
  void AddContract(detail::Binding& b, detail::Contract contract);
  void Rekey(detail::Binding& b, std::string id);
  void Discard(detail::Binding& b);
  void CheckNewBindings();
  void CheckExpectedComponents();
  void* ResolveRaw(const std::type_info& type, const std::string& id, bool required);
  std::vector<void*> ResolveAllRaw(const std::type_info& type);
  bool HasBindingRaw(const std::type_info& type, const std::string& id);
  void* Provide(detail::Binding& b);
  void AddEntry(const detail::Binding& b, const detail::LifecyclePtrs& p);
  void MergePending();
  void ReleaseAll();
  std::string Describe() const;
  Container& Root();

  template <class F>
  void ForEachEntry(F f);

  Container* parent_;
  std::vector<Container*> children_;  // creation order
  std::string name_;
  State state_ = State::Fresh;
  std::vector<std::unique_ptr<detail::Binding>> bindings_;
  std::size_t checked_ = 0;
  std::map<Key, std::vector<Answer>> answers_;
  std::vector<std::shared_ptr<void>> owned_;  // creation order
  std::vector<Entry> entries_;                // binding order, then creation order
  std::vector<Entry> pendingEntries_;         // created while entries_ is being walked
  int walking_ = 0;
  std::uint64_t nextSeq_ = 0;
  std::vector<const detail::Binding*> resolving_;  // used on the root only
  std::vector<Expected> expected_;
};

template <class T>
Binder<T>& Binder<T>::WithId(std::string id) {
  container_->Rekey(*binding_, std::move(id));
  return *this;
}

namespace detail {

// What one entry of an Args list asks for: the parameter's type and the binding's id.
template <class E>
struct Parameter {
  using Type = E;
  static constexpr std::string_view id{};
};
template <Name N, class P>
struct Parameter<Id<N, P>> {
  using Type = P;
  static constexpr std::string_view id = Id<N, P>::name;
};

template <class P>
struct Looked {
  static_assert(!std::is_rvalue_reference_v<P>, "a constructor parameter cannot be an rvalue");
  using Type = std::remove_cv_t<std::remove_pointer_t<std::remove_reference_t<P>>>;
  static constexpr bool optional = std::is_pointer_v<P>;
};

[[noreturn]] void ThrowParameterError(const std::type_info& built, const std::type_info& looked,
                                      std::string_view id, std::size_t index, std::size_t count,
                                      const DiError& cause);

template <class T, class E>
typename Parameter<E>::Type Argument(Container& c, std::size_t index, std::size_t count) {
  using P = typename Parameter<E>::Type;
  using L = typename Looked<P>::Type;
  if constexpr (std::is_same_v<L, Container>) {
    static_assert(std::is_lvalue_reference_v<P>, "the container is received as Container&");
    return c;
  } else {
    const std::string id(Parameter<E>::id);
    try {
      if constexpr (Looked<P>::optional)
        return c.TryResolveId<L>(id);
      else
        return c.ResolveId<L>(id);
    } catch (const DiError& e) {
      ThrowParameterError(typeid(T), typeid(L), Parameter<E>::id, index, count, e);
    }
  }
}

template <class T, class... E, std::size_t... I>
std::shared_ptr<T> Construct(Container& c, std::index_sequence<I...>) {
  // A braced list resolves the parameters left to right, so creation order is the list's.
  std::tuple<typename Parameter<E>::Type...> args{Argument<T, E>(c, I + 1, sizeof...(E))...};
  return std::apply(
      [](auto&&... a) { return std::make_shared<T>(std::forward<decltype(a)>(a)...); },
      std::move(args));
}

template <class T, class... P>
std::function<Made(Container&)> ConstructorMaker() {
  static_assert(std::is_constructible_v<T, typename Parameter<P>::Type...>,
                "no constructor of T takes the listed parameters");
  return [](Container& c) {
    std::shared_ptr<T> object = Construct<T, P...>(c, std::index_sequence_for<P...>{});
    return Made{object.get(), std::move(object)};
  };
}

}  // namespace detail

}  // namespace platform::di
