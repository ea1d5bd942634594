#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;

// A node of the scene tree: name, active flag, ordered children (owned), components (owned),
// a transform and, for UI, a rect transform. Destroy() takes effect at the end of the frame.
class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // --- hierarchy
  Scene* scene() const { return scene_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  std::size_t ChildCount() const { return children_.size(); }
  GameObject* Child(std::size_t i) const { return children_.at(i).get(); }
  // Creates a child at the end of the child list; a UI parent gives it a rect transform.
  GameObject* CreateChild(std::string name);
  // Moves this node under `parent` (nullptr: a root of its scene). With `worldPositionStays`
  // the world position, rotation and scale are kept; otherwise the local values are kept.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // Path of child names separated by '/', relative to this node.
  GameObject* Find(std::string_view path) const;
  // Depth-first search of the subtree (this node excluded) by name.
  GameObject* FindDeep(std::string_view name) const;
  bool IsDescendantOf(const GameObject* ancestor) const;

  // --- activity
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // --- components
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* node = this; node; node = node->parent_)
      if (auto* t = node->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Destroys one component at the end of the frame.
  void DestroyComponent(Component& component);

  // --- transforms
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  RectTransform* rectTransform() const { return rect_.get(); }
  RectTransform& EnsureRectTransform();

  // --- destruction
  void Destroy();
  bool IsDestroyRequested() const { return destroyRequested_; }

  // Engine side: moving whole trees between scenes and owners.
  std::unique_ptr<GameObject> DetachFromParent();
  void AdoptChild(std::unique_ptr<GameObject> child, int index = -1);
  void SetSceneRecursive(Scene* scene);
  // Brings the hooks of the subtree in line with its activity: Awake/OnEnable where it is
  // active and they have not run, OnDisable where it is not. Safe to call again.
  void PropagateActivity();
  // Immediately runs OnDisable/OnDestroy for the subtree (children first) and detaches nothing.
  void RunDestroyHooks();
  void RunRectChanged();

 private:
  friend class Scene;
  void Attach(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
  }

  std::string name_;
  bool active_ = true;
  bool destroyRequested_ = false;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_{*this};
  std::unique_ptr<RectTransform> rect_;
};

}  // namespace platform
