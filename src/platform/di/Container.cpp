#include "platform/di/Container.h"

#include <algorithm>
#include <cstdlib>

#include "platform/log/Log.h"
#include "platform/log/TypeName.h"

namespace platform::di {

namespace {

std::string WithIdText(const std::string& id) {
  return id.empty() ? std::string() : " (id '" + id + "')";
}

// The same kind of error as the cause, with what it was looked up for.
[[noreturn]] void RethrowAs(const DiError& cause, const std::string& what) {
  if (dynamic_cast<const BindError*>(&cause)) throw BindError(what);
  throw ResolveError(what);
}

}  // namespace

using detail::Binding;

Container::Container(Container* parent, std::string name)
    : parent_(parent), name_(name.empty() ? std::string("(unnamed)") : std::move(name)) {
  if (parent_) parent_->children_.push_back(this);
}

Container::~Container() {
  Dispose();
  ReleaseAll();
  // A child left behind would resolve through a dangling parent; it fails cleanly instead.
  for (Container* child : children_) child->parent_ = nullptr;
  if (parent_) std::erase(parent_->children_, this);
}

std::unique_ptr<Container> Container::CreateSubContainer(std::string name) {
  return std::make_unique<Container>(this, std::move(name));
}

std::string Container::Describe() const {
  std::string out = "container '" + name_ + "'";
  if (parent_) {
    out += " or its parents";
    for (const Container* c = parent_; c; c = c->parent_) out += " '" + c->name_ + "'";
  }
  return out;
}

Container& Container::Root() {
  Container* c = this;
  while (c->parent_) c = c->parent_;
  return *c;
}

Binding& Container::NewBinding(const std::type_info& concrete,
                               std::function<detail::Made(Container&)> make) {
  // Starting a new binding means the previous chain has ended, so that one is checked first; if it
  // is faulty, this throws before the new one is added.
  CheckNewBindings();
  auto b = std::make_unique<Binding>();
  b->order = bindings_.size();
  b->concrete = &concrete;
  b->make = std::move(make);
  // Bindings are held by pointer so that references kept by binders and answers survive growth of
  // the vector.
  bindings_.push_back(std::move(b));
  return *bindings_.back();
}

void Container::AddContract(Binding& b, detail::Contract contract) {
  std::vector<Answer>& answers = answers_[Key{*contract.type, b.id}];
  for (const Answer& a : answers)
    if (a.binding == &b) return;
  b.contracts.push_back(contract);
  // The answer stores an index, not a copy of the contract, because To<T>() replaces the cast of
  // the first contract after it was registered.
  answers.push_back(Answer{&b, b.contracts.size() - 1});
}

void Container::Rekey(Binding& b, std::string id) {
  if (id == b.id) return;
  // Discard clears the contracts, hence the copy, and finds answers by the current id, so the id
  // may change only after it has run.
  const std::vector<detail::Contract> contracts = b.contracts;
  Discard(b);
  b.id = std::move(id);
  for (const detail::Contract& c : contracts) AddContract(b, c);
}

void Container::Discard(Binding& b) {
  for (const detail::Contract& c : b.contracts) {
    auto it = answers_.find(Key{*c.type, b.id});
    if (it != answers_.end())
      std::erase_if(it->second, [&](const Answer& a) { return a.binding == &b; });
  }
  b.contracts.clear();
}

// A binding is only complete once its chain of settings ends, so it is checked at the next
// operation on the container; a faulty one is dropped and the container stays as it was.
void Container::CheckNewBindings() {
  // The counter moves on before the check, so a faulty binding is reported once and the next
  // operation carries on after it.
  while (checked_ < bindings_.size()) {
    Binding& b = *bindings_[checked_++];
    std::string problem;
    if (!b.make) {
      problem = TypeName(*b.concrete) +
                " cannot be created by default (abstract, or no Inject list and no default "
                "constructor): bind it FromConstructor, FromFactory or FromInstance";
    }
    for (std::size_t i = 0; i < b.contracts.size() && problem.empty(); ++i) {
      const detail::Contract& mine = b.contracts[i];
      for (const Answer& a : answers_[Key{*mine.type, b.id}]) {
        if (a.binding == &b) continue;
        // One exclusive side is enough for a clash: a second Bind<IFoo>() is refused, and so is
        // Bind<IFoo>() beside an interface binding that lists IFoo. Two interface bindings may
        // share it, for ResolveAll.
        if (mine.exclusive || a.binding->contracts[a.contract].exclusive) {
          problem = TypeName(*mine.type) + WithIdText(b.id) + " is already bound";
          break;
        }
      }
    }
    if (problem.empty()) continue;
    // The slot stays in bindings_, keeping order equal to the index, but without contracts,
    // lifecycle or the NonLazy flag neither a lookup nor Build reaches it.
    Discard(b);
    b.nonLazy = false;
    b.lifecycle = nullptr;
    b.make = nullptr;
    throw BindError(problem + " in container '" + name_ + "'");
  }
}

void Container::CheckExpectedComponents() {
  std::vector<Need> needs;
  for (const Expected& e : expected_) {
    needs.clear();
    e.needs(needs);
    for (const Need& need : needs) {
      const std::string id(need.id);
      if (!HasBindingRaw(*need.type, id))
        throw BindError("component " + TypeName(*e.component) + " needs " + TypeName(*need.type) +
                        WithIdText(id) + ", which nothing binds in " + Describe());
    }
  }
}

// The nearest container with an answer decides, and several answers there throw instead of falling
// back to the parent. With required false, only a missing binding gives null; ambiguity and failed
// creation still throw.
void* Container::ResolveRaw(const std::type_info& type, const std::string& id, bool required) {
  for (Container* c = this; c; c = c->parent_) {
    c->CheckNewBindings();
    auto it = c->answers_.find(Key{type, id});
    if (it == c->answers_.end() || it->second.empty()) continue;
    if (it->second.size() > 1)
      throw ResolveError(std::to_string(it->second.size()) + " bindings answer " + TypeName(type) +
                         WithIdText(id) + " in container '" + c->name_ +
                         "'; resolve it with ResolveAll");
    // Copied because creating the object may add bindings and grow the list it came from.
    const Answer a = it->second.front();
    return a.binding->contracts[a.contract].cast(c->Provide(*a.binding));
  }
  if (!required) return nullptr;
  throw ResolveError("no binding answers " + TypeName(type) + WithIdText(id) + " in " + Describe());
}

// Looks only under the empty id, so bindings given an id are left out. Singles not yet made are
// created here.
std::vector<void*> Container::ResolveAllRaw(const std::type_info& type) {
  std::vector<void*> out;
  for (Container* c = this; c; c = c->parent_) {
    c->CheckNewBindings();
    auto it = c->answers_.find(Key{type, std::string()});
    if (it == c->answers_.end()) continue;
    const std::vector<Answer> answers = it->second;  // creation may add bindings
    for (const Answer& a : answers)
      out.push_back(a.binding->contracts[a.contract].cast(c->Provide(*a.binding)));
  }
  return out;
}

// Creates nothing, but can throw BindError, since it checks pending bindings first.
bool Container::HasBindingRaw(const std::type_info& type, const std::string& id) {
  for (Container* c = this; c; c = c->parent_) {
    c->CheckNewBindings();
    auto it = c->answers_.find(Key{type, id});
    if (it != c->answers_.end() && !it->second.empty()) return true;
  }
  return false;
}

void* Container::Provide(Binding& b) {
  // Tested before the disposed state, so objects can still reach existing singles during their
  // Dispose phases, while creating a new one is refused.
  if (!b.transient && b.instance) return b.instance;
  if (state_ == State::Disposed)
    throw ResolveError("cannot create " + TypeName(*b.concrete) + ": container '" + name_ +
                       "' is disposed");
  if (!b.make)
    throw BindError(TypeName(*b.concrete) + " has no source in container '" + name_ + "'");

  // One stack on the root serves the whole tree, so a cycle that crosses containers is reported in
  // full: A needing B needing A has [A, B] on the stack and reads "A -> B -> A".
  std::vector<const Binding*>& stack = Root().resolving_;
  if (b.creating) {
    std::string path;
    for (auto it = std::find(stack.begin(), stack.end(), &b); it != stack.end(); ++it)
      path += TypeName(*(*it)->concrete) + " -> ";
    throw ResolveError("dependency cycle in container '" + name_ + "': " + path +
                       TypeName(*b.concrete));
  }

  detail::Made made;
  {
    // Runs on an exception as well; otherwise one failed creation would make later attempts look
    // like a cycle.
    struct Unwind {
      Binding& b;
      std::vector<const Binding*>& stack;
      ~Unwind() {
        b.creating = false;
        stack.pop_back();
      }
    };
    b.creating = true;
    stack.push_back(&b);
    Unwind unwind{b, stack};
    made = b.make(*this);
  }
  if (!made.object)
    throw ResolveError("the factory of " + TypeName(*b.concrete) + " in container '" + name_ +
                       "' returned nothing");
  // Dependencies resolved by the source were appended during make, so they precede the object and
  // newest-first release destroys it before them. Owned transients are kept here too, until the
  // container lets go.
  if (made.owner) owned_.push_back(std::move(made.owner));
  // Set before the hook runs, so a hook that resolves this single gets the object instead of
  // making a second one.
  if (!b.transient) b.instance = made.object;
  if (b.onInstantiated) b.onInstantiated(*this, made.object);
  if (b.lifecycle) AddEntry(b, b.lifecycle(made.object));
  return made.object;
}

void Container::AddEntry(const Binding& b, const detail::LifecyclePtrs& p) {
  if (!p.initialize && !p.tick && !p.lateTick && !p.dispose && !p.lateDispose) return;
  const Entry e{b.order, nextSeq_++, b.concrete, p};
  if (walking_ > 0) {
    pendingEntries_.push_back(e);
  } else {
    // upper_bound inserts after entries of equal order, so several transients of one binding stay
    // in creation order.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), e.order,
                               [](std::size_t order, const Entry& x) { return order < x.order; });
    entries_.insert(at, e);
  }
  // In these states the object would miss Build's initialising walk, so it is initialised here.
  // While still Building it is left to that walk.
  if ((state_ == State::Initializing || state_ == State::Running) && p.initialize)
    p.initialize->Initialize();
}

void Container::MergePending() {
  std::vector<Entry> pending = std::move(pendingEntries_);
  pendingEntries_.clear();
  for (const Entry& e : pending) {
    auto at = std::upper_bound(entries_.begin(), entries_.end(), e.order,
                               [](std::size_t order, const Entry& x) { return order < x.order; });
    entries_.insert(at, e);
  }
}

// Objects created while walking wait in pendingEntries_, so the walk sees a stable list.
template <class F>
void Container::ForEachEntry(F f) {
  // The count drops on an exception too. Nested walks share it, and pending entries are merged
  // only when the outermost ends, so an object created during a tick is first visited by a later
  // walk.
  struct Walk {
    Container& c;
    ~Walk() {
      if (--c.walking_ == 0) c.MergePending();
    }
  };
  ++walking_;
  Walk walk{*this};
  for (std::size_t i = 0; i < entries_.size(); ++i) f(entries_[i]);
}

void Container::Build() {
  if (state_ != State::Fresh) throw BindError("container '" + name_ + "' is built twice");
  CheckNewBindings();
  CheckExpectedComponents();
  state_ = State::Building;
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    Binding& b = *bindings_[i];
    if (b.nonLazy || b.lifecycle) Provide(b);
  }
  state_ = State::Initializing;
  ForEachEntry([](Entry& e) {
    if (e.p.initialize) e.p.initialize->Initialize();
  });
  state_ = State::Running;
}

void Container::Tick() {
  if (state_ != State::Running) return;
  ForEachEntry([](Entry& e) {
    if (e.p.tick) e.p.tick->Tick();
  });
}

void Container::LateTick() {
  if (state_ != State::Running) return;
  ForEachEntry([](Entry& e) {
    if (e.p.lateTick) e.p.lateTick->LateTick();
  });
}

// Teardown goes on past a failure: one object's fault must not cost another its last write.
void Container::Dispose() {
  if (state_ == State::Disposed) return;
  // Set first, so a nested call returns at once and nothing new can be created during teardown.
  state_ = State::Disposed;
  // A child's destructor erases it from children_, so the loop goes over a copy.
  const std::vector<Container*> children = children_;
  for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->Dispose();
  auto guarded = [this](const Entry& e, const char* phase, auto call) {
    try {
      call();
    } catch (const std::exception& error) {
      log::Error("container '", name_, "': ", phase, " of ", TypeName(*e.type),
                 " failed: ", error.what());
    } catch (...) {
      log::Error("container '", name_, "': ", phase, " of ", TypeName(*e.type), " failed");
    }
  };
  // Two separate walks, both in binding order, so no LateDispose starts before the last Dispose
  // has returned. Neither asks whether Initialize ran.
  ForEachEntry([&](Entry& e) {
    if (e.p.dispose) guarded(e, "Dispose", [&] { e.p.dispose->Dispose(); });
  });
  ForEachEntry([&](Entry& e) {
    if (e.p.lateDispose) guarded(e, "LateDispose", [&] { e.p.lateDispose->LateDispose(); });
  });
  ReleaseAll();
}

// The state set here also makes the destructor's later Dispose call return early, so the skipped
// phases stay skipped.
void Container::Abandon() {
  if (state_ == State::Disposed) return;
  state_ = State::Disposed;
  // Its child scopes were made by the same failed build.
  const std::vector<Container*> children = children_;
  for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->Abandon();
  ReleaseAll();
}

void Container::ReleaseAll() {
  // Entries and instances are bare pointers into owned objects, so they are cleared before those
  // objects go.
  entries_.clear();
  pendingEntries_.clear();
  for (auto& b : bindings_) b->instance = nullptr;
  while (!owned_.empty()) {
    // Taken off the list before it is destroyed, so owned_ is consistent if the destructor calls
    // back into the container.
    std::shared_ptr<void> last = std::move(owned_.back());
    owned_.pop_back();
    last.reset();
  }
  // Sources may hold shared instances; let those go newest first as well.
  for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it) {
    (*it)->make = nullptr;
    (*it)->onInstantiated = nullptr;
  }
}

namespace detail {

void ThrowParameterError(const std::type_info& built, const std::type_info& looked,
                         std::string_view id, std::size_t index, std::size_t count,
                         const DiError& cause) {
  RethrowAs(cause, "constructing " + TypeName(built) + ": parameter " + std::to_string(index) +
                       " of " + std::to_string(count) + " (" + TypeName(looked) +
                       WithIdText(std::string(id)) + "): " + cause.what());
}

void* ResolveForComponent(Container& c, const std::type_info& component, const std::type_info& type,
                          std::string_view id, bool required, std::size_t index,
                          std::size_t count) {
  const std::string name(id);
  try {
    return c.ResolveRaw(type, name, required);
  } catch (const DiError& cause) {
    RethrowAs(cause, "injecting component " + TypeName(component) + ": entry " +
                         std::to_string(index) + " of " + std::to_string(count) + " (" +
                         TypeName(type) + WithIdText(name) + "): " + cause.what());
  }
}

void* FindInScope(Container& c, const std::type_info& type) {
  return c.ResolveRaw(type, {}, false);
}

}  // namespace detail

}  // namespace platform::di
