#pragma once

#include <cstdint>
#include <string>

#include "events/HintEvents.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/Factory.h"
#include "platform/di/Inject.h"
#include "platform/math/Vec.h"
#include "platform/render/Sprite.h"

namespace platform {
class Button;
class GameObject;
class Graphic;
class Image;
class SignalBus;
}  // namespace platform

namespace words {
class SoundManager;
}  // namespace words
namespace board {

class Symbol;

// One tile of the board: the pointer target that owns a letter object. Built from the tile
// template in a scope of its own (SymbolPlaceInstaller).
class SymbolPlace : public platform::Component, public platform::di::Injected<SymbolPlace> {
 public:
  // (picture, number of tiles with that letter, creation index)
  using Factory = platform::di::Factory<SymbolPlace*(platform::SpritePtr, int, std::int16_t)>;
  // The same three, as the tile's own scope holds them.
  struct Arguments {
    platform::SpritePtr sprite;
    int count = 0;
    std::int16_t index = 0;
  };

  static constexpr float kAppearDelayStep = 0.1f;
  static constexpr float kAppearDuration = 0.4f;
  static constexpr float kAppearScale = 0.2f;
  static constexpr float kFlyDuration = 0.4f;  // each of the three legs of a shuffle
  static constexpr float kShakeAngle = 20.0f;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseDuration = 0.8f;

  // Set by the tile template: the tile's own background and the alpha it settles at.
  platform::Graphic* background = nullptr;
  float targetAlpha = 1.0f;

  Symbol* symbol = nullptr;
  bool hintClicked = false;
  platform::WeakRef<Symbol> fakeSymbol;
  platform::Vec3 startPosition{};
  platform::Vec3 startScale{};
  platform::SignalBus* signalBus = nullptr;
  // Not bound yet; the tile keeps working silently without it.
  words::SoundManager* soundManager = nullptr;

  bool CanClick() const { return canClick; }
  void SetCanClick(bool value) { canClick = value; }
  bool IsEmpty() const { return isEmpty; }

  using Inject = platform::di::Args<platform::di::Id<"BaseImage", platform::Image&>,
                                    platform::di::Id<"DisableImage", platform::Graphic*>,
                                    const Arguments&, Symbol&, platform::SignalBus&>;
  void Construct(platform::Image& image, platform::Graphic* disableImage, const Arguments& args,
                 Symbol& symbol, platform::SignalBus& signalBus);

  const std::string& GetImageId() const;
  Symbol* GetSymbol() const { return symbol; }

  void StartAnimation(int index);
  void ChangeSymbol(Symbol& newSymbol);
  void ReplaceSymbol(Symbol& newSymbol);
  void ChangeSymbolAnimationCompleted();
  void Vibrate();

  void ShowPartOfText(const GameEvents::ShowPartOfText& e);
  void DisablePanel();
  void WinLevel();
  virtual void SubmitFail();

 protected:
  void OnDestroy() override;

 private:
  platform::GameObject& CopyParent() const;
  void DestroyCopy();
  void SetInteractable(bool value);

  bool canClick = true;
  bool isEmpty = false;
  platform::Button* button = nullptr;
};

}  // namespace board

extern template class platform::di::Injected<board::SymbolPlace>;
