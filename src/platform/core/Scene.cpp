/*
 * Owns the root nodes and decides when their hooks may run and when nodes are freed. While the
 * scene is asleep, nodes count as inactive, so EndLoading has to follow BeginLoading before Awake
 * and OnEnable can happen. Destroy requests collect in two queues of weak references, which
 * FlushDestroyed empties. At the end, Close runs the destroy hooks with the tree still intact, and
 * DestroyAll then frees it.
 */
#include "platform/core/Scene.h"

#include <algorithm>

namespace platform {

Scene::~Scene() {
  DestroyAll();
}

GameObject* Scene::CreateRoot(std::string name) {
  auto root = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = root.get();
  AdoptRoot(std::move(root));
  return raw;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> root, int index) {
  root->parent_ = nullptr;
  root->SetSceneRecursive(this);
  // The raw pointer is kept because root is empty after the move, and the hooks run once the node
  // is in the list.
  GameObject* raw = root.get();
  if (index < 0 || index > static_cast<int>(roots_.size()))
    roots_.push_back(std::move(root));
  else
    roots_.insert(roots_.begin() + index, std::move(root));
  raw->PropagateActivity();
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject* root) {
  auto it =
      std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == root; });
  // Null tells the caller that the node is not a root here; otherwise ownership passes to the
  // caller.
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  roots_.erase(it);
  return out;
}

GameObject* Scene::FindRoot(std::string_view name) const {
  for (const auto& root : roots_)
    if (root->name() == name) return root.get();
  return nullptr;
}

GameObject* Scene::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  GameObject* root = FindRoot(path.substr(0, slash));
  if (!root || slash == std::string_view::npos) return root;
  // The rest of the path is resolved below the first root with a matching name; "Root/" leaves an
  // empty rest and gives the root itself.
  return root->Find(path.substr(slash + 1));
}

GameObject* Scene::FindDeep(std::string_view name) const {
  for (const auto& root : roots_) {
    if (root->name() == name) return root.get();
    if (GameObject* found = root->FindDeep(name)) return found;
  }
  return nullptr;
}

namespace {
void Visit(GameObject& node, const std::function<void(GameObject&)>& visit) {
  visit(node);
  for (std::size_t i = 0; i < node.ChildCount(); ++i) Visit(*node.Child(i), visit);
}
}  // namespace

void Scene::ForEach(const std::function<void(GameObject&)>& visit) const {
  for (std::size_t i = 0; i < roots_.size(); ++i) Visit(*roots_[i], visit);
}

void Scene::EndLoading() {
  if (!loading_) return;
  loading_ = false;
  for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->PropagateActivity();
}

void Scene::QueueDestroy(GameObject* node) {
  pendingNodes_.emplace_back(node);
}
void Scene::QueueDestroy(Component* component) {
  pendingComponents_.emplace_back(component);
}

void Scene::FlushDestroyed() {
  // Hooks may queue more; loop until quiet.
  while (!pendingNodes_.empty() || !pendingComponents_.empty()) {
    // The batch is moved out so that hooks can queue more without disturbing the loop; new entries
    // wait for the next round.
    auto components = std::move(pendingComponents_);
    pendingComponents_.clear();
    for (auto& ref : components) {
      // The reference reads as null if the component was queued twice or went with its node.
      Component* c = ref.get();
      if (!c) continue;
      GameObject& owner = c->gameObject();
      owner.scene_ = nullptr;  // destroy directly, not queued again
      owner.DestroyComponent(*c);
      owner.scene_ = this;
    }
    auto nodes = std::move(pendingNodes_);
    pendingNodes_.clear();
    for (auto& ref : nodes) {
      GameObject* node = ref.get();
      if (!node) continue;  // already gone with an ancestor
      // Hooks run before detaching, so they can still reach the parent and the scene.
      node->RunDestroyHooks();
      std::unique_ptr<GameObject> owned = node->DetachFromParent();
      owned.reset();
    }
  }
}

void Scene::Close() {
  // Set before the hooks so that nodes already count as inactive; a component added or enabled by
  // a hook is then not woken.
  closed_ = true;
  for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->RunDestroyHooks();
}

void Scene::DestroyAll() {
  // The hooks of all roots run before the first root is freed, so they can still reach nodes in
  // other trees.
  for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->RunDestroyHooks();
  // Cleared after the hooks, which drops requests they have just queued as well; the nodes are
  // freed below anyway.
  pendingNodes_.clear();
  pendingComponents_.clear();
  while (!roots_.empty()) roots_.pop_back();
}

}  // namespace platform
