#pragma once

#include <memory>

namespace platform {

// Base of everything a scene owns. The life token lets tweens, timers and handlers that hold a
// plain pointer notice that their target is gone instead of touching freed memory.
class Object {
 public:
  Object() : token_(std::make_shared<char>(0)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  std::weak_ptr<const void> LifeToken() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

// A pointer that reads as null once its object has been destroyed.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* object)
      : object_(object), token_(object ? object->LifeToken() : std::weak_ptr<const void>{}) {}
  T* get() const { return token_.expired() ? nullptr : object_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const void> token_;
};

}  // namespace platform
