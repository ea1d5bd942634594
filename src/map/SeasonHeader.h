#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace map {

// The season's title "فصل N": pinned to the shared holder while its block spans the holder's
// line, riding the block's nearer edge otherwise, so titles push each other off in turn.
class SeasonHeader : public platform::Component {
 public:
  platform::Text* seasonTitle = nullptr;
  // The node that moves into the holder: the title's plate, or the title itself when unset.
  platform::GameObject* titleNode = nullptr;
  platform::GameObject* startTransform = nullptr;  // at the block's upper edge
  platform::GameObject* endTransform = nullptr;    // at the block's lower edge
  platform::GameObject* headerHolder = nullptr;

  // Moves the title into `holder`, keeping its local placement, and names the season.
  void Initialize(int seasonNumber, platform::GameObject& holder);
  static std::string TitleFor(int seasonNumber);
  // Places the title for the block's current position.
  void Refresh();

 protected:
  void LateUpdate() override { Refresh(); }
  void OnDestroy() override;

 private:
  platform::GameObject* Moved() const;
};

}  // namespace map
