#pragma once

namespace platform {
class SceneContext;
class SceneManager;
}  // namespace platform

// Builders of the scenes: nodes, pictures, layout and which component sits where.
void BuildStartScene(platform::SceneContext& context);
void BuildMainMenuScene(platform::SceneContext& context);
void BuildGameScene(platform::SceneContext& context);
void BuildReviewScene(platform::SceneContext& context);

// Registers every scene under its name.
void RegisterScenes(platform::SceneManager& scenes);
