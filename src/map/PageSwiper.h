#pragma once

#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "platform/render/Sprite.h"

namespace map {
class LevelButton;
class ScrollSnapper;
class SeasonSpawner;
}  // namespace map
namespace platform {
class Button;
class GameObject;
class Image;
class Input;
}  // namespace platform

namespace map {

// The map page's snap button (back to the level to play, its arrow pointing the way), the
// desktop keys, and the short celebration of a new play button after a win.
class PageSwiper : public platform::Component, public platform::di::Injected<PageSwiper> {
 public:
  platform::Button* snapButton = nullptr;
  platform::Image* snapImage = nullptr;
  platform::SpritePtr topSnapSprite;
  platform::SpritePtr downSnapSprite;
  // Stars and glow played on the play button; inactive until a celebration.
  platform::GameObject* celebration = nullptr;

  using Inject = platform::di::Args<ScrollSnapper&, SeasonSpawner&, platform::Input*>;
  void Construct(ScrollSnapper& snapper, SeasonSpawner& seasons, platform::Input* source);
  void SnapToPlayButton();
  // Asked when the menu opens after a win: once the map has scrolled to the new play button,
  // it is celebrated.
  void CelebratePlayButton();

  LevelButton* SelectedLevelButton() const { return selectedLevelButton; }
  LevelButton* LastPlayedLevelButton() const { return lastPlayedLevelButton; }
  bool Initialized() const { return initialized; }
  bool Celebrated() const { return celebrated; }
  bool SnapButtonShown() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnCanSnapChanged(bool canSnap);
  void PlayCelebration();

  ScrollSnapper* scrollSnapper = nullptr;
  SeasonSpawner* seasonSpawner = nullptr;
  platform::Input* input = nullptr;
  LevelButton* selectedLevelButton = nullptr;
  LevelButton* lastPlayedLevelButton = nullptr;
  bool initialized = false;
  bool started = false;
  bool celebrationAsked = false;
  bool celebrated = false;
};

}  // namespace map

extern template class platform::di::Injected<map::PageSwiper>;
