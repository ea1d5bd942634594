#include "menus/PageBase.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/di/Container.h"
#include "platform/input/Input.h"

void PageBase::InjectDependencies(platform::di::Container& container) {
  input = &container.Resolve<platform::Input>();
}

void PageBase::Close() {
  gameObject().Destroy();
}

void PageBase::Update() {
  if (input && input->BackPressedThisFrame()) Close();
}

bool PageBase::AnyOpen(const platform::Scene& scene) {
  bool found = false;
  scene.ForEach([&found](platform::GameObject& node) {
    if (!found && node.activeInHierarchy() && node.GetComponent<PageBase>()) found = true;
  });
  return found;
}
