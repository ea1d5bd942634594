/*
 * Loads pictures by joining the fixed folder prefix and the given name, so "a" asks for "Image/a".
 */
#include "content/SpriteResourceManager.h"

#include "platform/resources/Resources.h"

platform::SpritePtr SpriteResourceManager::GetDataFromResource(const std::string& name) {
  return resources->LoadSprite(resourceImagePath + name);
}
