#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Listener list of a widget (button clicks, scroll moves). Listeners may add or remove listeners,
// or tear the widget down, while being called: removed ones are skipped, added ones wait for the
// next Invoke, and a destroyed list stops calling.
template <class... Args>
class UiEvent {
 public:
  using Handler = std::function<void(Args...)>;

  UiEvent() = default;
  UiEvent(const UiEvent&) = delete;
  UiEvent& operator=(const UiEvent&) = delete;
  ~UiEvent() { *alive_ = false; }

  int AddListener(Handler handler) {
    listeners_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t ListenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) {
    const std::shared_ptr<bool> alive = alive_;
    std::vector<int> ids;
    ids.reserve(listeners_.size());
    for (const Entry& e : listeners_) ids.push_back(e.id);
    for (int id : ids) {
      Handler h;
      for (const Entry& e : listeners_)
        if (e.id == id) h = e.handler;
      if (h) h(args...);
      if (!*alive) return;
    }
  }

 private:
  struct Entry {
    int id;
    Handler handler;
  };
  std::vector<Entry> listeners_;
  int lastId_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
