#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {

// A loaded scene: its root nodes and the nodes waiting to be destroyed at the end of the frame.
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }

  GameObject* CreateRoot(std::string name);
  void AdoptRoot(std::unique_ptr<GameObject> root, int index = -1);
  std::unique_ptr<GameObject> ReleaseRoot(GameObject* root);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* FindRoot(std::string_view name) const;
  // "Root/Child/Grandchild".
  GameObject* Find(std::string_view path) const;
  // Depth-first search over all nodes by name.
  GameObject* FindDeep(std::string_view name) const;

  // Visits every node depth-first in child order.
  void ForEach(const std::function<void(GameObject&)>& visit) const;

  void QueueDestroy(GameObject* node);
  void QueueDestroy(Component* component);
  // While a scene is being built its nodes count as inactive, so that Awake and OnEnable run
  // only after the container has injected every component (EndLoading).
  void BeginLoading() { loading_ = true; }
  void EndLoading();
  bool loading() const { return loading_; }
  // The first step of ending a scene: every node's OnDisable/OnDestroy runs now (children
  // first) while the services they hold still exist; the nodes stay, asleep, until DestroyAll.
  void Close();
  // Nodes count as inactive while the scene loads and once it is closed.
  bool asleep() const { return loading_ || closed_; }

  // Destroys everything queued this frame (and whatever their hooks queue in turn).
  void FlushDestroyed();
  // Destroys every node now, children before parents, running the hooks Close has not run.
  void DestroyAll();

 private:
  std::string name_;
  bool loading_ = false;
  bool closed_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<WeakRef<GameObject>> pendingNodes_;
  std::vector<WeakRef<Component>> pendingComponents_;
};

}  // namespace platform
