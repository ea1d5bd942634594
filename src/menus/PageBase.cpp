#include "menus/PageBase.h"

#include "platform/core/GameObject.h"

void PageBase::Close() {
  gameObject().Destroy();
}
