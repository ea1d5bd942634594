#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace platform {

// Raised for misuse of the bus: undeclared record types, double registration, removing a
// handler that was never registered. The message names the record type.
class SignalError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Readable name of a type, for error messages.
std::string SignalTypeName(const std::type_info& type);

// A compile-time list of record types, so one list drives both declaration and tests.
template <class... S>
struct SignalList {};

// Handle of an inline handler. Default-constructed means "nothing registered".
class SubscriptionToken {
 public:
  SubscriptionToken() = default;
  explicit operator bool() const { return id_ != 0; }

 private:
  friend class SignalBus;
  SubscriptionToken(std::size_t type, std::uint64_t id) : type_(type), id_(id) {}
  std::size_t type_ = 0;
  std::uint64_t id_ = 0;
};

namespace signals_detail {

using Thunk = void (*)(void* target, const void* record);

struct Listener {
  std::uint64_t id = 0;
  const void* owner = nullptr;
  void* target = nullptr;
  const void* method = nullptr;  // null for inline handlers
  Thunk thunk = nullptr;
  std::shared_ptr<void> holder;  // keeps an inline handler alive
  bool alive = true;
};

// Listeners of one record type. Removal during a delivery only marks the entry; the list is
// compacted when the outermost delivery of this type ends, so indices stay valid meanwhile.
struct Channel {
  std::string typeName;
  std::vector<Listener> listeners;
  int delivering = 0;
  bool dirty = false;
};

struct Hub;

std::size_t NextTypeId();

template <class S>
std::size_t TypeId() {
  static const std::size_t id = NextTypeId();
  return id;
}

template <class M>
struct MemberTraits;
template <class R, class C, class... A>
struct MemberTraits<R (C::*)(A...)> {
  using Class = C;
};
template <class R, class C, class... A>
struct MemberTraits<R (C::*)(A...) const> {
  using Class = C;
};
template <class R, class C, class... A>
struct MemberTraits<R (C::*)(A...) noexcept> {
  using Class = C;
};
template <class R, class C, class... A>
struct MemberTraits<R (C::*)(A...) const noexcept> {
  using Class = C;
};

// One address per (record, method): together with the object it identifies a registration.
template <class S, auto Method>
struct MethodKey {
  static constexpr char key = 0;
};

template <class S, auto Method>
void CallMember(void* target, const void* record) {
  using C = typename MemberTraits<decltype(Method)>::Class;
  C* obj = static_cast<C*>(target);
  if constexpr (std::is_invocable_v<decltype(Method), C*, const S&>)
    std::invoke(Method, obj, *static_cast<const S*>(record));
  else
    std::invoke(Method, obj);
}

template <class S>
void CallInline(void* target, const void* record) {
  (*static_cast<std::function<void(const S&)>*>(target))(*static_cast<const S*>(record));
}

}  // namespace signals_detail

// Typed, synchronous event bus. A root bus owns the table of declared record types and their
// listeners; a scene bus made from a parent shares that table, so every bus sees every
// registration, but it remembers what was registered through it and drops those when it is
// cleared or destroyed. That is how scene listeners end with their scene.
//
// Delivery runs the listeners of a type in registration order. A listener may fire other
// records (delivered at once), remove itself or others (they are skipped from then on) or add
// listeners (they start with the next record). A throwing listener ends that delivery.
class SignalBus {
 public:
  SignalBus();
  // A scene bus: shares the parent's declarations and listeners.
  explicit SignalBus(SignalBus& parent);
  ~SignalBus();

  SignalBus(const SignalBus&) = delete;
  SignalBus& operator=(const SignalBus&) = delete;

  template <class S>
  void DeclareSignal() {
    Declare(signals_detail::TypeId<S>(), typeid(S));
  }
  template <class... S>
  void DeclareSignals(SignalList<S...> = {}) {
    (DeclareSignal<S>(), ...);
  }
  template <class S>
  bool IsDeclared() const {
    return FindChannel(signals_detail::TypeId<S>()) != nullptr;
  }

  template <class S>
  void Fire(const S& record) {
    Deliver(Need(signals_detail::TypeId<S>(), typeid(S), "fire"), &record);
  }
  template <class S>
  void Fire() {
    static_assert(std::is_default_constructible_v<S>, "record must be default-constructible");
    Fire<S>(S{});
  }

  // Registers obj->Method. Method takes `const S&`, `S` or nothing; it may belong to a base
  // of Obj. The same (object, method) may be registered once per record type.
  template <class S, auto Method, class Obj>
  void Subscribe(Obj* obj) {
    using C = typename signals_detail::MemberTraits<decltype(Method)>::Class;
    static_assert(std::is_base_of_v<C, Obj>, "Method must belong to Obj or one of its bases");
    static_assert(std::is_invocable_v<decltype(Method), C*, const S&> ||
                      std::is_invocable_v<decltype(Method), C*>,
                  "listener must take const S&, S or nothing");
    C* target = obj;
    AddMember(signals_detail::TypeId<S>(), typeid(S), obj, target,
              &signals_detail::MethodKey<S, Method>::key, &signals_detail::CallMember<S, Method>);
  }
  template <class S, auto Method, class Obj>
  void Unsubscribe(Obj* obj) {
    using C = typename signals_detail::MemberTraits<decltype(Method)>::Class;
    C* target = obj;
    RemoveMember(signals_detail::TypeId<S>(), typeid(S), target,
                 &signals_detail::MethodKey<S, Method>::key);
  }

  // Inline handlers; `owner` says who registered (see UnsubscribeOwner).
  template <class S>
  SubscriptionToken Subscribe(const void* owner, std::function<void(const S&)> handler) {
    auto holder = std::make_shared<std::function<void(const S&)>>(std::move(handler));
    void* target = holder.get();
    return AddInline(signals_detail::TypeId<S>(), typeid(S), owner, target,
                     &signals_detail::CallInline<S>, std::move(holder));
  }
  template <class S>
  SubscriptionToken Subscribe(const void* owner, std::function<void()> handler) {
    return Subscribe<S>(owner,
                        std::function<void(const S&)>([h = std::move(handler)](const S&) { h(); }));
  }
  void Unsubscribe(const SubscriptionToken& token);

  // Ends every registration made through this bus (whatever bus later removed some of them).
  void UnsubscribeAll();
  // Ends every registration of `owner`, whichever bus it went through.
  void UnsubscribeOwner(const void* owner);

  template <class S>
  std::size_t ListenerCount() const {
    return CountListeners(signals_detail::TypeId<S>());
  }

 private:
  void Declare(std::size_t type, const std::type_info& info);
  signals_detail::Channel* FindChannel(std::size_t type) const;
  signals_detail::Channel& Need(std::size_t type, const std::type_info& info, const char* action);
  void Deliver(signals_detail::Channel& channel, const void* record);
  void AddMember(std::size_t type, const std::type_info& info, const void* owner, void* target,
                 const void* method, signals_detail::Thunk thunk);
  void RemoveMember(std::size_t type, const std::type_info& info, void* target, const void* method);
  SubscriptionToken AddInline(std::size_t type, const std::type_info& info, const void* owner,
                              void* target, signals_detail::Thunk thunk,
                              std::shared_ptr<void> holder);
  void Remember(std::size_t type, std::uint64_t id);
  void Forget(std::size_t type, std::uint64_t id);
  std::size_t CountListeners(std::size_t type) const;

  std::shared_ptr<signals_detail::Hub> hub_;
  std::vector<std::pair<std::size_t, std::uint64_t>> mine_;
};

}  // namespace platform
