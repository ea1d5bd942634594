/*
 * Builds node trees from templates in a short-lived staging scene, injects their components from a
 * container, then hands each finished tree to a scene or a parent node. The returned reference
 * points to a node its new owner holds.
 */
#include "platform/engine/Instantiate.h"

#include "platform/core/Scene.h"
#include "platform/di/Container.h"

namespace platform {

void InjectTree(GameObject& root, di::Container& container) {
  // The size is read again on each turn, so a component added during injection is visited too, and
  // growth of the list leaves no stale iterator.
  for (std::size_t i = 0; i < root.components().size(); ++i)
    if (auto* injectable = dynamic_cast<di::IInjectable*>(root.components()[i].get()))
      injectable->InjectDependencies(container);
  for (std::size_t i = 0; i < root.ChildCount(); ++i) InjectTree(*root.Child(i), container);
}

namespace {
std::unique_ptr<GameObject> BuildAside(const Template& build, std::string name, bool ui,
                                       di::Container& container, GameObject*& raw) {
  Scene staging("staging");
  staging.BeginLoading();
  raw = staging.CreateRoot(std::move(name));
  if (ui) raw->EnsureRectTransform();
  build(*raw);
  InjectTree(*raw, container);
  // Ownership moves but the node stays in place, so raw remains valid for the caller.
  std::unique_ptr<GameObject> tree = staging.ReleaseRoot(raw);
  tree->SetSceneRecursive(nullptr);  // the staging scene ends here
  return tree;
}
}  // namespace

GameObject& InstantiateRoot(const Template& build, std::string name, Scene& scene,
                            di::Container& container) {
  GameObject* raw = nullptr;
  scene.AdoptRoot(BuildAside(build, std::move(name), false, container, raw));
  return *raw;
}

GameObject& Instantiate(const Template& build, std::string name, GameObject& parent,
                        di::Container& container) {
  GameObject* raw = nullptr;
  parent.AdoptChild(
      BuildAside(build, std::move(name), parent.rectTransform() != nullptr, container, raw));
  return *raw;
}

}  // namespace platform
