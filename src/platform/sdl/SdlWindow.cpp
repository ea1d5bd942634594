/*
 * Opens the game's window, gives it a renderer, and turns SDL's event queue into calls on Input
 * and a list of AppEvents. PollEvents drains the queue through HandleEvent, which sends pointer
 * positions through one of two conversions so that mouse and finger both land in viewport pixels.
 * The window's last plain rectangle is kept apart from its live state, so Placement can report it
 * even in fullscreen. The renderer is built after the window and released before it, and the
 * viewport is refreshed whenever the window's size changes.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <optional>
#include <stdexcept>

#include "platform/log/Log.h"

namespace platform::sdl {

namespace {

// The keys that play the board. A letter is read through the layout where that gives a Latin
// letter, else by its place on the keyboard, so a player on a Persian layout spells too.
std::optional<Input::Stroke> BoardStroke(const SDL_KeyboardEvent& key) {
  using Stroke = Input::Stroke;
  // Shift and Caps Lock are not in this mask: the key code is the same with or without them, and
  // letters come out as capitals either way.
  if (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return std::nullopt;
  const SDL_Keycode sym = key.keysym.sym;
  // Held down, Backspace goes on taking letters off, as it does in a text field.
  if (sym == SDLK_BACKSPACE) return Stroke{Stroke::Backspace};
  // Below this point a held key counts once; Backspace had to be tested earlier to keep its
  // repeats.
  if (key.repeat) return std::nullopt;
  if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) return Stroke{Stroke::Enter};
  if (sym == SDLK_SPACE) return Stroke{Stroke::Space};
  // SDL's letter key codes are consecutive ASCII, so 'd' (100) is 3 past 'a' (97) and gives 'D'.
  if (sym >= SDLK_a && sym <= SDLK_z)
    return Stroke{Stroke::Letter, static_cast<char>('A' + (sym - SDLK_a))};
  const SDL_Scancode code = key.keysym.scancode;
  // An ASCII key code means the layout has already said what the key is, even if it is no letter.
  // On Dvorak the key in the Q place gives an apostrophe, which must not turn into a Q; on a
  // Persian layout the key in the A place gives U+0634, above 128, so its place decides and the
  // stroke is 'A'.
  const bool latinLayout = sym < 128 && !(sym & SDLK_SCANCODE_MASK);
  if (!latinLayout && code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return Stroke{Stroke::Letter, static_cast<char>('A' + (code - SDL_SCANCODE_A))};
  return std::nullopt;
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) {
  if (!SDL_WasInit(SDL_INIT_VIDEO))
    throw std::logic_error("SdlWindow needs the video subsystem (SdlContext with kVideo)");
  // Touches arrive as finger events; the mouse events SDL derives from them would double them.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // With this hint Android's back button arrives as an SDLK_AC_BACK key press, which HandleEvent
  // passes on as BackPressed, instead of acting on the activity itself.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  WindowPlacement::Rect rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height};
  bool fullscreen = false;
  if (options.placement) {
    std::vector<WindowPlacement::Rect> displays;
    // A display whose bounds cannot be read is left out, so the list may be shorter than the
    // count, or empty.
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
      SDL_Rect bounds;
      if (SDL_GetDisplayUsableBounds(i, &bounds) == 0)
        displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    const WindowPlacement fitted = options.placement->FitTo(displays);
    rect = fitted.rect;
    fullscreen = fitted.fullscreen;
  } else if (SDL_Rect usable; options.fitDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    rect = WindowPlacement::FirstWindow({usable.x, usable.y, usable.w, usable.h});
  }
  window_ = SDL_CreateWindow(options.title.c_str(), rect.x, rect.y, rect.width, rect.height, flags);
  if (!window_)
    throw std::runtime_error(std::string("cannot create the window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_, WindowPlacement::kMinWidth, WindowPlacement::kMinHeight);
  // Asks SDL for the real position, since rect may still hold the "centred" markers instead of
  // coordinates.
  RememberWindowed();
  // A constructor that throws never gets its destructor run, so the window has to be destroyed
  // here.
  try {
    renderer_ = SdlRenderer::ForWindow(window_);
  } catch (...) {
    SDL_DestroyWindow(window_);
    throw;
  }
  // Left until last because ToggleFullscreen uses the renderer; the window was created without a
  // fullscreen flag, so the toggle can only enter it.
  if (fullscreen) ToggleFullscreen();
}

SdlWindow::~SdlWindow() {
  // Members are destroyed after this body, which would be too late: the renderer must go while its
  // window still exists.
  renderer_.reset();
  SDL_DestroyWindow(window_);
}

void SdlWindow::RememberWindowed() {
  const Uint32 flags = SDL_GetWindowFlags(window_);
  // In these states the size and position are not those to return to, so the earlier values stay.
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

bool SdlWindow::IsFullscreen() const {
  // The desktop fullscreen flag contains this bit too, so one test covers both kinds.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::ToggleFullscreen() {
  // Must come before the switch, while the flags still say windowed. On the way out of fullscreen
  // it changes nothing.
  RememberWindowed();
  if (SDL_SetWindowFullscreen(window_, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    return;
  renderer_->UpdateViewport();
}

void SdlWindow::Raise() {
  SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);
}

WindowPlacement SdlWindow::Placement() const {
  return {windowed_, IsFullscreen()};
}

Vec2 SdlWindow::WindowToViewport(float x, float y) const {
  // With a scale of 2 and a viewport starting at 100, a mouse x of 300 becomes 500. A point in the
  // left or top bar comes out negative; nothing is clamped.
  const Vec2 scale = renderer_->PixelScale();
  const ClipRect vp = renderer_->Viewport();
  return {x * scale.x - static_cast<float>(vp.x), y * scale.y - static_cast<float>(vp.y)};
}

Vec2 SdlWindow::NormalizedToViewport(float x, float y) const {
  // SDL's renderer has already made the finger's place a fraction of its own viewport.
  const ClipRect area = renderer_->TouchArea(), vp = renderer_->Viewport();
  // With a touch area 1080 wide at 0 and a viewport starting at 100, a finger at 0.5 lands at -100
  // + 540 = 440.
  return {static_cast<float>(area.x - vp.x) + x * static_cast<float>(area.width),
          static_cast<float>(area.y - vp.y) + y * static_cast<float>(area.height)};
}

void SdlWindow::PollEvents(Input& input, std::vector<AppEvent>& events) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event, input, events);
}

void SdlWindow::HandleEvent(const SDL_Event& event, Input& input, std::vector<AppEvent>& events) {
  switch (event.type) {
    case SDL_QUIT:
      events.push_back({AppEvent::Quit, true});
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      events.push_back({AppEvent::Pause, true});
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      events.push_back({AppEvent::Pause, false});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      if (event.type == SDL_MOUSEBUTTONDOWN)
        input.PointerDown(WindowToViewport(static_cast<float>(event.button.x),
                                           static_cast<float>(event.button.y)));
      else
        input.PointerUp(WindowToViewport(static_cast<float>(event.button.x),
                                         static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      input.PointerMoved(
          WindowToViewport(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_FINGERDOWN:
      // While one finger is tracked, others are ignored, so a second touch cannot make the pointer
      // jump.
      if (finger_) break;
      finger_ = event.tfinger.fingerId;
      input.PointerDown(NormalizedToViewport(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      // An empty finger_ equals no id, so movement is also dropped when no finger is tracked.
      if (finger_ != event.tfinger.fingerId) break;
      input.PointerMoved(NormalizedToViewport(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (finger_ != event.tfinger.fingerId) break;
      // Frees the pointer for the next finger that goes down. One already resting on the screen is
      // not taken over, as its id was never stored.
      finger_.reset();
      input.PointerUp(NormalizedToViewport(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_KEYDOWN:
      if (!event.key.repeat &&
          (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
        input.BackPressed();
      if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) ToggleFullscreen();
      // One press may reach Input in more than one form: Backspace is both a board stroke and a
      // BackspacePressed, for the board and text entry to use separately.
      if (const auto stroke = BoardStroke(event.key)) input.Stroked(*stroke);
      if (event.key.keysym.sym == SDLK_BACKSPACE) input.BackspacePressed();
      if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
        input.SubmitPressed();
      switch (event.key.keysym.sym) {
        case SDLK_PAGEUP:
          input.KeyPressed(Input::Key::PageUp);
          break;
        case SDLK_PAGEDOWN:
          input.KeyPressed(Input::Key::PageDown);
          break;
        case SDLK_HOME:
          input.KeyPressed(Input::Key::Home);
          break;
        case SDLK_END:
          input.KeyPressed(Input::Key::End);
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      // Fractions from touchpads; "flipped" is the natural-scrolling setting of the desktop.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      input.WheelScrolled({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
      break;
    }
    case SDL_TEXTINPUT:
      input.TextEntered(event.text.text);
      break;
    case SDL_WINDOWEVENT:
      // Other windows' events must not alter this one's viewport or pause state.
      if (event.window.windowID != SDL_GetWindowID(window_)) break;
      switch (event.window.event) {
        // SDL sends this for changes made by the program as well as by the user, so fullscreen
        // switches pass here too.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          renderer_->UpdateViewport();
          RememberWindowed();
          break;
        case SDL_WINDOWEVENT_MOVED:
          RememberWindowed();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          events.push_back({AppEvent::Focus, true});
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          events.push_back({AppEvent::Focus, false});
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          // The flag keeps pauses paired: a repeated minimise adds no second Pause that a single
          // restore would leave open.
          if (!minimized_) events.push_back({AppEvent::Pause, true});
          minimized_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
          // Also sent when leaving maximised; only a return from minimised resumes.
          if (minimized_) events.push_back({AppEvent::Pause, false});
          minimized_ = false;
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

void ShowMessage(const std::string& title, const std::string& text) {
  // Having no parent window, the box works before one is created; if it cannot be shown, the text
  // still reaches the log.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) !=
      0)
    log::Warning("no message box (", SDL_GetError(), "): ", text);
}

}  // namespace platform::sdl
