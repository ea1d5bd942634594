/*
 * Routes records to their listeners through untyped pointers and thunks supplied by the header's
 * templates. All listeners sit in channels inside one Hub, which a parent bus and the buses made
 * from it share. Each bus also keeps its own list of (type, id) pairs, so that destroying it ends
 * just the registrations made through it. A type has to be declared before it can be fired or
 * listened to. Removal during a delivery leaves the entry in place, marked, until that channel is
 * idle.
 */
#include "platform/signals/SignalBus.h"

#include "platform/log/TypeName.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace platform {

std::string SignalTypeName(const std::type_info& type) { return TypeName(type); }

namespace signals_detail {

// Ids count up from 0 in the order types are first used and serve as indices into the Hub's table.
// The counter is atomic because two types may get their ids on different threads.
std::size_t NextTypeId() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

struct Hub {
  // Held by pointer so that declaring a type inside a handler can resize the table without moving
  // the Channel a running Deliver refers to.
  std::vector<std::unique_ptr<Channel>> channels;  // by TypeId
  // Starts at 1 because id 0 marks an empty SubscriptionToken.
  std::uint64_t nextId = 1;
};

namespace {

void Compact(Channel& channel) {
  std::erase_if(channel.listeners, [](const Listener& l) { return !l.alive; });
  channel.dirty = false;
}

// Takes a listener out of its list, or only marks it while its list is being delivered.
void Drop(Channel& channel, std::size_t index) {
  if (channel.delivering > 0) {
    // Besides keeping indices valid, leaving the entry keeps its holder, so an inline handler that
    // removes itself does not destroy the function it is running in.
    channel.listeners[index].alive = false;
    channel.dirty = true;
  } else {
    channel.listeners.erase(channel.listeners.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

std::ptrdiff_t FindById(const Channel& channel, std::uint64_t id) {
  for (std::size_t i = 0; i < channel.listeners.size(); ++i)
    if (channel.listeners[i].alive && channel.listeners[i].id == id)
      return static_cast<std::ptrdiff_t>(i);
  return -1;
}

}  // namespace
}  // namespace signals_detail

using signals_detail::Channel;
using signals_detail::Listener;

SignalBus::SignalBus() : hub_(std::make_shared<signals_detail::Hub>()) {}

// The Hub is shared by ownership, so it lives until the last bus using it is gone, whichever that
// is.
SignalBus::SignalBus(SignalBus& parent) : hub_(parent.hub_) {}

SignalBus::~SignalBus() {
  UnsubscribeAll();
}

void SignalBus::Declare(std::size_t type, const std::type_info& info) {
  // Slots skipped by the resize stay null and mean "undeclared": type 5 in an empty table makes
  // six slots, five of them null.
  if (type >= hub_->channels.size()) hub_->channels.resize(type + 1);
  if (hub_->channels[type])
    throw SignalError("signal " + SignalTypeName(info) + " is declared twice");
  hub_->channels[type] = std::make_unique<Channel>();
  hub_->channels[type]->typeName = SignalTypeName(info);
}

Channel* SignalBus::FindChannel(std::size_t type) const {
  return type < hub_->channels.size() ? hub_->channels[type].get() : nullptr;
}

Channel& SignalBus::Need(std::size_t type, const std::type_info& info, const char* action) {
  if (Channel* channel = FindChannel(type)) return *channel;
  throw SignalError(std::string("cannot ") + action + " signal " + SignalTypeName(info) +
                    ": it was never declared");
}

void SignalBus::Deliver(Channel& channel, const void* record) {
  // A destructor does the countdown so that it also happens when a handler throws. If a handler
  // fires the same type again, the depth goes to 2; the inner end brings it to 1 and compacts
  // nothing, and the outer end brings it to 0 and does.
  struct Depth {
    Channel& c;
    ~Depth() {
      if (--c.delivering == 0 && c.dirty) signals_detail::Compact(c);
    }
  };
  ++channel.delivering;
  Depth depth{channel};
  // Listeners added from here on sit past `count` and wait for the next record.
  const std::size_t count = channel.listeners.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Listener& l = channel.listeners[i];
    if (!l.alive) continue;
    // Copy out first: the handler may grow the list and move its entries.
    const signals_detail::Thunk thunk = l.thunk;
    void* const target = l.target;
    thunk(target, record);
  }
}

// Only live entries count as duplicates, so a handler removed during a delivery can be registered
// again at once; it gets a new entry and id.
void SignalBus::AddMember(std::size_t type, const std::type_info& info, const void* owner,
                          void* target, const void* method, signals_detail::Thunk thunk) {
  Channel& channel = Need(type, info, "listen to");
  if (!target) throw SignalError("null listener object for signal " + channel.typeName);
  for (const Listener& l : channel.listeners)
    if (l.alive && l.target == target && l.method == method)
      throw SignalError("the same handler is registered twice for signal " + channel.typeName);
  const std::uint64_t id = hub_->nextId++;
  channel.listeners.push_back(Listener{id, owner, target, method, thunk, nullptr, true});
  Remember(type, id);
}

void SignalBus::RemoveMember(std::size_t type, const std::type_info& info, void* target,
                             const void* method) {
  Channel& channel = Need(type, info, "stop listening to");
  for (std::size_t i = 0; i < channel.listeners.size(); ++i) {
    const Listener& l = channel.listeners[i];
    if (l.alive && l.target == target && l.method == method) {
      // Forget comes first because `l` refers into the list that Drop may erase from. It touches
      // this bus's list only; a pair left in another bus is harmless, since UnsubscribeAll skips
      // ids it cannot find.
      Forget(type, l.id);
      signals_detail::Drop(channel, i);
      return;
    }
  }
  throw SignalError("cannot remove a handler of signal " + channel.typeName +
                    ": it is not registered");
}

SubscriptionToken SignalBus::AddInline(std::size_t type, const std::type_info& info,
                                       const void* owner, void* target, signals_detail::Thunk thunk,
                                       std::shared_ptr<void> holder) {
  Channel& channel = Need(type, info, "listen to");
  const std::uint64_t id = hub_->nextId++;
  channel.listeners.push_back(Listener{id, owner, target, nullptr, thunk, std::move(holder), true});
  Remember(type, id);
  return SubscriptionToken(type, id);
}

void SignalBus::Unsubscribe(const SubscriptionToken& token) {
  if (!token) throw SignalError("cannot remove a handler: the token is empty");
  Channel* channel = FindChannel(token.type_);
  const std::ptrdiff_t index = channel ? signals_detail::FindById(*channel, token.id_) : -1;
  if (index < 0)
    throw SignalError("cannot remove a handler of signal " +
                      (channel ? channel->typeName : std::string("?")) + ": it is not registered");
  Forget(token.type_, token.id_);
  signals_detail::Drop(*channel, static_cast<std::size_t>(index));
}

void SignalBus::UnsubscribeAll() {
  // The list is taken out whole, so the loop does not depend on mine_ and a second call finds
  // nothing to do.
  auto mine = std::move(mine_);
  mine_.clear();
  for (const auto& [type, id] : mine) {
    Channel* channel = FindChannel(type);
    if (!channel) continue;
    const std::ptrdiff_t index = signals_detail::FindById(*channel, id);
    if (index >= 0) signals_detail::Drop(*channel, static_cast<std::size_t>(index));
  }
}

void SignalBus::UnsubscribeOwner(const void* owner) {
  for (std::size_t type = 0; type < hub_->channels.size(); ++type) {
    Channel* channel = hub_->channels[type].get();
    if (!channel) continue;
    // Walks backwards because Drop may erase: removing entry 2 of 0 to 3 moves entry 3 down to 2,
    // and that one was already visited.
    for (std::size_t i = channel->listeners.size(); i-- > 0;) {
      const Listener& l = channel->listeners[i];
      if (!l.alive || l.owner != owner) continue;
      Forget(type, l.id);
      signals_detail::Drop(*channel, i);
    }
  }
}

void SignalBus::Remember(std::size_t type, std::uint64_t id) {
  mine_.emplace_back(type, id);
}

void SignalBus::Forget(std::size_t type, std::uint64_t id) {
  auto it = std::find(mine_.begin(), mine_.end(), std::pair{type, id});
  // The pair is absent when the registration was made through another bus; that is not an error.
  if (it != mine_.end()) mine_.erase(it);
}

std::size_t SignalBus::CountListeners(std::size_t type) const {
  const Channel* channel = FindChannel(type);
  if (!channel) return 0;
  return static_cast<std::size_t>(std::count_if(channel->listeners.begin(),
                                                channel->listeners.end(),
                                                [](const Listener& l) { return l.alive; }));
}

}  // namespace platform
