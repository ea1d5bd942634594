/*
 * Runs one board tile: it takes its letter and signals in Construct, fades the letter in, swaps it
 * during a shuffle, shakes it and shows hints. Shuffles and hints animate a copy of the letter,
 * kept in fakeSymbol and placed outside the tile, so the tile has to destroy it itself. The symbol
 * pointer says which letter the tile owns and changes part-way through a shuffle. canClick is only
 * set here; callers read it through CanClick.
 */
#include "board/SymbolPlace.h"

#include <algorithm>
#include <vector>

#include "board/Symbol.h"
#include "events/PlayEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/di/Injected.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace board {

void SymbolPlace::Construct(platform::Image& image, platform::Graphic* disableImage,
                            const Arguments& args, Symbol& letter, platform::SignalBus& bus) {
  symbol = &letter;
  signalBus = &bus;
  button = gameObject().GetComponent<platform::Button>();
  letter.Init(image, args.sprite, args.count, disableImage, args.index);
  bus.Subscribe<GameEvents::ShowPartOfText, &SymbolPlace::ShowPartOfText>(this);
  bus.Subscribe<GameEvents::CancelPartOfText, &SymbolPlace::DisablePanel>(this);
  bus.Subscribe<GameEvents::WinLevel, &SymbolPlace::WinLevel>(this);
  bus.Subscribe<GameEvents::SubmitFail, &SymbolPlace::SubmitFail>(this);
}

// Returns a reference, so a tile without a letter needs a string that outlives the call.
const std::string& SymbolPlace::GetImageId() const {
  static const std::string none;
  return symbol ? symbol->GetId() : none;
}

// Tiles appear one after another: index 3 waits 0.3 s and is done at 0.7 s. The current scale is
// taken as the final one, so the letter must be at its resting size when this is called.
void SymbolPlace::StartAnimation(int index) {
  if (!symbol) return;
  if (background) background->SetAlpha(0);
  platform::Transform& letter = symbol->transform();
  const platform::Vec3 full = letter.LocalScale();
  letter.SetLocalScale(full * kAppearScale);
  const float delay = static_cast<float>(index) * kAppearDelayStep;
  for (platform::Graphic* g : symbol->FadingGraphics()) {
    g->SetAlpha(0);
    platform::Tween::Fade(*g, 1, kAppearDuration).SetDelay(delay).SetUpdate(true);
  }
  // The background stays transparent until the letter has grown. It is held weakly because it may
  // be gone by the time the tween completes.
  platform::WeakRef<platform::Graphic> back(background);
  const float alpha = targetAlpha;
  platform::Tween::Scale(letter, full, kAppearDuration)
      .SetDelay(delay)
      .SetEase(platform::Ease::OutBack)
      .SetUpdate(true)
      .OnComplete([back, alpha] {
        if (platform::Graphic* g = back.get()) g->SetAlpha(alpha);
      });
}

platform::GameObject& SymbolPlace::CopyParent() const {
  if (platform::Scene* scene = gameObject().scene())
    if (platform::GameObject* canvas = scene->FindRoot("Canvas")) return *canvas;
  platform::GameObject* top = &gameObject();
  while (top->parent()) top = top->parent();
  return *top;
}

// Called on the tile that receives the letter. The real letter is hidden and a copy is seen
// flying: both reach the board's centre after 0.4 s, the hidden letter goes home by 0.8 s, and the
// copy follows by 1.2 s. Clicking stays off until the sequence completes.
void SymbolPlace::ChangeSymbol(Symbol& newSymbol) {
  canClick = false;
  Symbol& copy = newSymbol.MakeCopy(CopyParent());
  fakeSymbol = &copy;
  startPosition = copy.transform().Position();
  startScale = copy.transform().LocalScale();
  newSymbol.gameObject().SetActive(false);
  copy.transform().SetPosition(newSymbol.transform().Position());

  const platform::GameObject* board = gameObject().parent();
  const platform::Vec3 centre = board ? board->transform().Position() : transform().Position();
  const platform::Vec3 home = transform().Position();
  // The tile or the letter may be destroyed during the flight; the callbacks then do nothing.
  platform::WeakRef<SymbolPlace> self(this);
  platform::WeakRef<Symbol> letter(&newSymbol);
  using platform::Ease;
  using platform::Tween;
  auto seq = platform::Sequence::Create();
  seq.Append(Tween::Move(newSymbol.transform(), centre, kFlyDuration).SetEase(Ease::OutExpo))
      .Join(Tween::Move(copy.transform(), centre, kFlyDuration).SetEase(Ease::OutExpo))
      .AppendCallback([self, letter] {
        if (self && letter) self->ReplaceSymbol(*letter.get());
      })
      .Append(Tween::Move(newSymbol.transform(), home, kFlyDuration).SetEase(Ease::InExpo))
      .Append(Tween::Move(copy.transform(), home, kFlyDuration).SetEase(Ease::InExpo))
      .SetUpdate(true)
      .SetTarget(this)
      .OnComplete([self] {
        if (self) self->ChangeSymbolAnimationCompleted();
      });
}

// Until this runs at the centre, GetSymbol and GetImageId still report the previous letter. That
// one is not released here, as the tile receiving it takes it over in its own sequence.
void SymbolPlace::ReplaceSymbol(Symbol& newSymbol) {
  symbol = &newSymbol;
  newSymbol.gameObject().SetParent(&gameObject(), true);
}

void SymbolPlace::ChangeSymbolAnimationCompleted() {
  DestroyCopy();
  if (symbol) symbol->gameObject().SetActive(true);
  canClick = true;
}

// Swings to 20 degrees, then to -20, then back to 0 in 0.28 s. The middle swing covers twice the
// angle and so gets twice the time.
void SymbolPlace::Vibrate() {
  if (!symbol) return;
  platform::Transform& letter = symbol->transform();
  constexpr float step = 0.07f;
  auto seq = platform::Sequence::Create();
  seq.Append(platform::Tween::Rotate(letter, kShakeAngle, step))
      .Append(platform::Tween::Rotate(letter, -kShakeAngle, 2 * step))
      .Append(platform::Tween::Rotate(letter, 0, step))
      .SetUpdate(true)
      .SetTarget(symbol);
}

void SymbolPlace::ShowPartOfText(const GameEvents::ShowPartOfText& e) {
  if (!e.symbol) {
    DisablePanel();
    return;
  }
  hintClicked = true;
  const auto picked = std::count(e.symbolsOffered.begin(), e.symbolsOffered.end(), GetImageId());
  // The whole letter is judged, not the single tile: with a first count of 2 and one copy offered,
  // both tiles pulse; once two are offered, both are disabled.
  if (!symbol || picked >= symbol->GetFirstCountInScene()) {
    SetInteractable(false);
    return;
  }
  // A second hint would otherwise lose track of the copy that is still pulsing.
  DestroyCopy();
  Symbol& copy = symbol->MakeCopy(CopyParent());
  fakeSymbol = &copy;
  startPosition = copy.transform().Position();
  startScale = copy.transform().LocalScale();
  auto seq = platform::Sequence::Create();
  seq.Append(platform::Tween::Scale(copy.transform(), startScale * kPulseScale, kPulseDuration))
      .Append(platform::Tween::Scale(copy.transform(), startScale, kPulseDuration))
      .SetLoops(-1)
      .SetUpdate(true)
      .SetTarget(&copy);
}

void SymbolPlace::DisablePanel() {
  hintClicked = false;
  SetInteractable(true);
  DestroyCopy();
}

void SymbolPlace::WinLevel() {
  canClick = false;
}

void SymbolPlace::SubmitFail() {
  if (IsEmpty()) Vibrate();
}

void SymbolPlace::SetInteractable(bool value) {
  if (button) button->SetInteractable(value);
}

void SymbolPlace::DestroyCopy() {
  if (Symbol* copy = fakeSymbol.get()) copy->gameObject().Destroy();
  fakeSymbol = {};
}

// The copy hangs under the canvas or the topmost ancestor, so it would outlive the tile. The bus
// is null if Construct never ran.
void SymbolPlace::OnDestroy() {
  DestroyCopy();
  if (signalBus) signalBus->UnsubscribeOwner(this);
}

}  // namespace board

template class platform::di::Injected<board::SymbolPlace>;
