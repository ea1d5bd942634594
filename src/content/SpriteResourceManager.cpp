/*
 * Loads a sprite from the resources by putting the image path before its name.
 */
#include "content/SpriteResourceManager.h"

#include "platform/resources/Resources.h"

namespace content {

platform::SpritePtr SpriteResourceManager::GetDataFromResource(const std::string& name) {
  return resources->LoadSprite(resourceImagePath + name);
}

}  // namespace content
