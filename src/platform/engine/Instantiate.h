#pragma once

#include <functional>
#include <string>
#include <utility>

namespace platform {

class GameObject;
class Scene;
namespace di {
class Container;
}

// A template fills a fresh root node with its children and components.
using Template = std::function<void(GameObject& root)>;

// Makes a node tree from a template as a child of `parent`: the tree is built aside, its
// components are injected from `container`, and only then does it join the scene and wake up,
// so Awake can already use what was injected.
GameObject& Instantiate(const Template& build, std::string name, GameObject& parent,
                        di::Container& container);

// The same for a new root node of a scene.
GameObject& InstantiateRoot(const Template& build, std::string name, Scene& scene,
                            di::Container& container);

// Injects every injectable component of a subtree.
void InjectTree(GameObject& root, di::Container& container);

// What a component holds to make trees later in the scope that injected it (an entry of its
// Inject list): it can make templates there and nothing else.
class Instantiator {
 public:
  using ScopeView = void;
  Instantiator() = default;
  explicit Instantiator(di::Container& scope) : scope_(&scope) {}

  explicit operator bool() const { return scope_ != nullptr; }
  GameObject& Instantiate(const Template& build, std::string name, GameObject& parent) const {
    return platform::Instantiate(build, std::move(name), parent, *scope_);
  }
  GameObject& InstantiateRoot(const Template& build, std::string name, Scene& scene) const {
    return platform::InstantiateRoot(build, std::move(name), scene, *scope_);
  }

 private:
  di::Container* scope_ = nullptr;
};

}  // namespace platform
