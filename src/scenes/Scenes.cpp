/*
 * Ties four scene names to the functions that build them, so the scene manager can find a builder
 * by name.
 */
#include "scenes/Scenes.h"

#include "events/SceneNames.h"
#include "platform/scene/SceneManager.h"

void RegisterScenes(platform::SceneManager& scenes) {
  scenes.Register(SceneNames::kStart, BuildStartScene);
  scenes.Register(SceneNames::kMainMenu, BuildMainMenuScene);
  scenes.Register(SceneNames::kGame, BuildGameScene);
  scenes.Register(SceneNames::kReview, BuildReviewScene);
}
