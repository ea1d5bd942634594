/*
 * Keeps the node tree and drives component hooks from it. A node is owned by its parent's child
 * list or by its scene's roots, and a move hands that unique_ptr over: detach, adopt, then
 * PropagateActivity to switch hooks for the new place. The flags awoken_ and onEnableCalled_
 * record which hooks have run, so PropagateActivity, Attach and RunDestroyHooks can meet the same
 * component without repeating one. Inside a scene, destruction is queued there instead of
 * happening at once.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/log/TypeName.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children go first so that no child outlives the parent it points at.
  children_.clear();
  components_.clear();
}

GameObject* GameObject::CreateChild(std::string name) {
  auto child = std::make_unique<GameObject>(std::move(name));
  // Done before adoption, so hooks that run during it already find the rect transform.
  if (rect_) child->EnsureRectTransform();
  GameObject* raw = child.get();
  AdoptChild(std::move(child));
  return raw;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
  child->parent_ = this;
  // The scene must be set before activity is propagated, because activeInHierarchy asks it whether
  // it is asleep.
  child->SetSceneRecursive(scene_);
  // With 3 children, index 3 inserts at the end, while -1 or 4 takes the append branch.
  if (index < 0 || index > static_cast<int>(children_.size())) {
    children_.push_back(std::move(child));
    children_.back()->PropagateActivity();
  } else {
    auto it = children_.insert(children_.begin() + index, std::move(child));
    (*it)->PropagateActivity();
  }
}

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& c) { return c.get() == this; });
    // Ownership is taken out before the erase; erasing a slot that still owned this node would
    // delete it in the middle of its own method.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
  }
  if (scene_) return scene_->ReleaseRoot(this);
  return nullptr;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A node adopted into its own subtree would form a cycle of owners that nothing outside holds.
  if (parent && (parent == this || parent->IsDescendantOf(this)))
    throw std::logic_error("SetParent would make '" + name_ + "' its own ancestor");
  // World values depend on the chain of parents, so they are read before the node is detached.
  const Vec3 worldPos = transform_.Position();
  const float worldRot = transform_.Rotation();
  const Vec3 worldScale = transform_.LossyScale();
  Scene* scene = parent ? parent->scene_ : scene_;
  std::unique_ptr<GameObject> self = DetachFromParent();
  if (!self) throw std::logic_error("SetParent on '" + name_ + "', which no one owns");
  if (parent) {
    parent->AdoptChild(std::move(self));
  } else if (scene) {
    scene->AdoptRoot(std::move(self));
  }
  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
    // The local scale is the world scale divided by the new parent's: 6 under a parent of 2
    // becomes 3. An axis where the parent's scale is 0 takes the world value undivided.
    const Vec3 ps = parent ? parent->transform_.LossyScale() : Vec3{1, 1, 1};
    transform_.SetLocalScale({ps.x ? worldScale.x / ps.x : worldScale.x,
                              ps.y ? worldScale.y / ps.y : worldScale.y,
                              ps.z ? worldScale.z / ps.z : worldScale.z});
  }
  PropagateActivity();
}

int GameObject::SiblingIndex() const {
  // A node with neither parent nor scene searches its own children, where it cannot be, and so
  // gets -1.
  const auto& list = parent_ ? parent_->children_ : scene_ ? scene_->roots() : children_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  auto it =
      std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  // The range is checked after the removal: among 4 siblings the list now holds 3, so -1 becomes 3
  // and the node goes last.
  if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
  list.insert(list.begin() + index, std::move(self));
}

// Each pass consumes one name: "a/b" looks up "a", then "b" below it. The first child with a
// matching name is taken, with no return to a later namesake if the rest of the path fails. An
// empty path gives this node.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty() && node) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : node->children_)
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(node);
}

GameObject* GameObject::FindDeep(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (GameObject* found = child->FindDeep(name)) return found;
  }
  return nullptr;
}

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

// A sleeping scene overrides every active flag, which holds back Awake and OnEnable while it
// loads.
bool GameObject::activeInHierarchy() const {
  if (scene_ && scene_->asleep()) return false;
  for (const GameObject* node = this; node; node = node->parent_)
    if (!node->active_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  PropagateActivity();
}

void GameObject::PropagateActivity() {
  const bool nowActive = activeInHierarchy();
  // Components may add components or children from their hooks: index, don't iterate.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (nowActive) {
      // Each flag is set before its hook, so a hook that leads back here does not run itself
      // again. Awake runs even on a disabled component; OnEnable waits until it is enabled.
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      if (c->enabled_ && !c->onEnableCalled_) {
        c->onEnableCalled_ = true;
        c->OnEnable();
      }
    } else if (c->onEnableCalled_) {
      c->onEnableCalled_ = false;
      c->OnDisable();
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    GameObject* child = children_[i].get();
    // A child switched off by its own flag is inactive whatever happens above it, so its subtree
    // needs no visit.
    if (child->active_) child->PropagateActivity();
  }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner_ = this;
  c->graphic_ = dynamic_cast<Graphic*>(c);
  c->layout_ = dynamic_cast<ILayoutController*>(c);
  c->clipper_ = dynamic_cast<IClipper*>(c) != nullptr;
  // Stored before Awake, so that the hook can already find its component on the node. The raw
  // pointer stays good if a hook adds components and the vector grows, since only the unique_ptrs
  // move.
  components_.push_back(std::move(component));
  if (activeInHierarchy()) {
    c->awoken_ = true;
    c->Awake();
    if (c->enabled_ && !c->onEnableCalled_) {
      c->onEnableCalled_ = true;
      c->OnEnable();
    }
  }
}

void GameObject::DestroyComponent(Component& component) {
  // In a scene the component outlives this call and waits in the queue; without one its hooks run
  // here and it is freed before returning.
  if (scene_) {
    scene_->QueueDestroy(&component);
    return;
  }
  auto it = std::find_if(components_.begin(), components_.end(),
                         [&](const auto& c) { return c.get() == &component; });
  if (it == components_.end()) return;
  if (component.onEnableCalled_) component.OnDisable();
  if (component.awoken_) component.OnDestroy();
  components_.erase(it);
}

RectTransform& GameObject::EnsureRectTransform() {
  if (!rect_) {
    rect_ = std::make_unique<RectTransform>(*this);
    // From here on the rect holds the x/y position, so the one set so far is carried over and the
    // node does not jump.
    rect_->SetAnchoredPosition(transform_.position_.xy());
  }
  return *rect_;
}

void GameObject::Destroy() {
  if (destroyRequested_) return;
  destroyRequested_ = true;
  if (scene_) scene_->QueueDestroy(this);
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

namespace {
// A hook that fails is logged and the others still run: the scope's dispose phases after them
// write the player's progress.
template <typename Hook>
void Guarded(const Component& c, const char* phase, Hook hook) {
  try {
    hook();
  } catch (const std::exception& error) {
    log::Error(phase, " of ", TypeName(typeid(c)), " on '", c.gameObject().name(),
               "' failed: ", error.what());
  } catch (...) {
    log::Error(phase, " of ", TypeName(typeid(c)), " on '", c.gameObject().name(), "' failed");
  }
}
}  // namespace

// Clearing each flag before its hook makes a second pass over the subtree skip what has already
// run, even where the hook threw. OnDestroy reaches only components that were awoken, and
// OnDisable comes before it.
void GameObject::RunDestroyHooks() {
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroyHooks();
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->onEnableCalled_) {
      c->onEnableCalled_ = false;
      Guarded(*c, "OnDisable", [c] { c->OnDisable(); });
    }
    if (c->awoken_) {
      c->awoken_ = false;
      Guarded(*c, "OnDestroy", [c] { c->OnDestroy(); });
    }
  }
}

void GameObject::RunRectChanged() {
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnRectChanged();
}

}  // namespace platform
