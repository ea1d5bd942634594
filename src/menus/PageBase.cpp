/*
 * Default closing of a page, which takes its whole node away.
 */
#include "menus/PageBase.h"

#include "platform/core/GameObject.h"

namespace menus {

void PageBase::Close() {
  gameObject().Destroy();
}

}  // namespace menus
