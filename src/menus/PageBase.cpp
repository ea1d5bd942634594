/*
 * Polls the back key each update and closes the page in the frame it is pressed.
 */
#include "menus/PageBase.h"

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/input/Input.h"

void PageBase::InjectDependencies(platform::di::Container& container) {
  input = &container.Resolve<platform::Input>();
}

void PageBase::Close() {
  gameObject().Destroy();
}

void PageBase::Update() {
  // Close is virtual, so a derived page's own version runs here.
  if (input && input->BackPressedThisFrame()) Close();
}
