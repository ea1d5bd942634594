/*
 * Fills a season block with level numbers and lock states, and turns a press on one of its buttons
 * into loading that level. Construct hands over the services, and Initialize then compares each
 * button's number with the last unlocked level. The marker object either moves under the level to
 * play or is destroyed. A press goes through OnLevelButtonClick, which uses the map data and the
 * level handler without a null check, so Construct has to run before a button can be pressed.
 */
#include "map/Season.h"

#include <string>

#include "content/LevelMapData.h"
#include "content/LevelMapDataHandler.h"
#include "map/LevelButton.h"
#include "map/SeasonHeader.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "words/SoundManager.h"

namespace map {

void Season::Construct(LevelMap::LevelDataHandler& levelDataHandler,
                       content::LevelMapData& levelMapData, words::SoundManager* soundManager) {
  this->levelDataHandler = &levelDataHandler;
  this->levelMapData = &levelMapData;
  this->soundManager = soundManager;
}

// Meant to run once per block: each call adds another click listener to every button.
void Season::Initialize(int firstLevelNumber, int seasonNumber,
                        platform::GameObject& seasonHeaderHolder, platform::GameObject&,
                        bool otherLevelButtonEnabled) {
  this->seasonNumber = seasonNumber;
  this->firstLevelNumber = firstLevelNumber;
  this->otherLevelButtonEnabled = otherLevelButtonEnabled;
  if (seasonHeader) seasonHeader->Initialize(seasonNumber, seasonHeaderHolder);
  if (background && backgroundFor) background->SetSprite(backgroundFor(seasonNumber));

  // Without map data the count falls back to 1, so level 1 is playable and everything above it is
  // locked.
  const std::int64_t unlocked = levelMapData ? levelMapData->LastLevelUnlocked() : 1;
  for (std::size_t i = 0; i < levelButtons.size(); ++i) {
    LevelButton* button = levelButtons[i];
    // With a first level of 21, the button at index 3 is level 24. If 23 is the last unlocked
    // level, 24 gets Lock, 23 gets Play and 22 gets Normal.
    const int n = firstLevelNumber + static_cast<int>(i);
    button->gameObject().SetName("Level" + std::to_string(n));
    if (unlocked < n) {
      button->Initialize(n, LevelButton::ButtonType::Lock);
    } else if (unlocked == n) {
      SelectedLevelButton = button;
      button->Initialize(n, LevelButton::ButtonType::Play);
      if (levelButtonParticle) {
        levelButtonParticle->SetParent(&button->gameObject(), false);
        levelButtonParticle->rectTransform()->SetAnchoredPosition({0, 0});
        levelButtonParticle->SetActive(true);
      }
      // Drawn after its neighbours, so the next button never hides its ring or pin.
      button->gameObject().SetAsLastSibling();
    } else {
      button->Initialize(n, LevelButton::ButtonType::Normal);
    }
    button->OnClick.AddListener([this](int level) { OnLevelButtonClick(level); });
  }
  // SelectedLevelButton is still null when the level to play lies in another season, so this block
  // has no use for the marker.
  if (!SelectedLevelButton && levelButtonParticle) {
    levelButtonParticle->Destroy();
    levelButtonParticle = nullptr;
  }
  // The header was first placed before this layout ran, hence the second Refresh at the end of the
  // method.
  platform::ForceLayout(gameObject());

  if (separateLine) {
    separateLine->SetActive(seasonNumber != 1);
    if (platform::RectTransform* line = separateLine->rectTransform()) {
      // Insets of the lower-left and upper-right corners; the vertical ones stay.
      const platform::Vec2 size = line->sizeDelta();
      // Size and position are read before the anchors change, so their vertical parts can be put
      // back unaltered.
      const platform::Vec2 position = line->anchoredPosition();
      line->SetAnchors({0, line->anchorMin().y}, {1, line->anchorMax().y});
      // With a centred pivot and a parent 1000 wide, the line is 945 wide and shifted by -7.5, so
      // it runs from 20 to 965.
      line->SetSizeDelta({-20 - 35, size.y});
      line->SetAnchoredPosition({(20 - 35) / 2.0f, position.y});
    }
  }
  // Season 100 still loses the panel and its icon; season 101 is the first to keep them.
  if (seasonNumber <= FirstSeasonCount) {
    if (downloadPanel) downloadPanel->Destroy();
    if (downloadIcon) downloadIcon->Destroy();
    downloadPanel = downloadIcon = nullptr;
  }
  if (seasonHeader) seasonHeader->Refresh();
}

void Season::OnLevelButtonClick(int levelNumber) {
  levelMapData->ChangeSelectedLevel(static_cast<std::uint32_t>(levelNumber),
                                    static_cast<std::uint32_t>(seasonNumber));
  // LoadLevel takes no argument, so the number has to be set first.
  levelDataHandler->SetLevelNumber(levelNumber);
  levelDataHandler->LoadLevel();
  if (soundManager) soundManager->PlaySelectMenu();
}

}  // namespace map

// The header declares this instantiation extern, so the program needs this one definition to link.
template class platform::di::Injected<map::Season>;
