/*
 * Gathers the enabled components of active nodes, parents before children, and runs their Start,
 * Update and LateUpdate hooks. The passes take weak references because a hook may destroy a
 * component later in the list; a dead one reads as null and is skipped.
 */
#include "platform/engine/ComponentRunner.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {

namespace {
void CollectNode(const GameObject& node, std::vector<Component*>& out) {
  // An inactive node hides its whole subtree, whatever its children's own flags say.
  if (!node.activeSelf()) return;
  for (const auto& c : node.components())
    if (c->Enabled()) out.push_back(c.get());
  for (const auto& child : node.children()) CollectNode(*child, out);
}
}  // namespace

void ComponentRunner::Collect(const Scene& scene, std::vector<Component*>& out) {
  for (const auto& root : scene.roots()) CollectNode(*root, out);
}

void ComponentRunner::StartAndUpdate(const std::vector<WeakRef<Component>>& components) {
  // Every Start of the frame runs before the first Update, as scripts expect.
  for (const auto& ref : components) {
    Component* c = ref.get();
    // A component switched off by an earlier Start stays unstarted until a later frame finds it
    // active.
    if (c && !c->started_ && c->IsActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
  }
  for (const auto& ref : components) {
    Component* c = ref.get();
    if (c && c->started_ && c->IsActiveAndEnabled()) c->Update();
  }
}

void ComponentRunner::LateUpdate(const std::vector<WeakRef<Component>>& components) {
  for (const auto& ref : components) {
    Component* c = ref.get();
    if (c && c->started_ && c->IsActiveAndEnabled()) c->LateUpdate();
  }
}

}  // namespace platform
