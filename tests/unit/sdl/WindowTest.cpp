/*
 * Feeds hand-made SDL events to a window and checks what they become: pointer, key and wheel state
 * in Input, and focus, pause and quit entries in a list of AppEvents. Feed hands an event straight
 * to HandleEvent, while the resize test goes through PollEvents. Window, input and event list are
 * members, so each test starts with fresh ones, and within a test BeginFrame clears what belongs
 * to a single frame. Expected positions are in the pixels of the fitted game area, not of the
 * window.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "SdlFixture.h"

namespace {

using platform::Color;
using platform::Input;
using platform::Vec2;
using platform::sdl::AppEvent;
using platform::sdl::SdlContext;
using platform::sdl::SdlWindow;

// A square window: the 450 x 800 game sits 175 pixels in from the left.
class WindowTest : public sdltest::SdlSuite<SdlContext::kVideo> {
 protected:
  WindowTest() : window_({"test", 800, 800, true}) {}

  // The default of 0 for which stands for a real mouse; SDL_TOUCH_MOUSEID marks events SDL makes
  // out of touches. That marker is a 32-bit value, so the narrowing cast keeps it intact.
  SDL_Event Mouse(Uint32 type, int x, int y, SDL_TouchID which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window_.native());
    e.button.which = static_cast<Uint32>(which);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
  SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window_.native());
    e.window.event = what;
    return e;
  }
  void Feed(const SDL_Event& e) { window_.HandleEvent(e, input_, events_); }

  SdlWindow window_;
  Input input_;
  std::vector<AppEvent> events_;
};

TEST_F(WindowTest, PointerPositionsAreViewportPixels) {
  EXPECT_EQ(window_.renderer().ViewportSize(), Vec2(450, 800));
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 400, 300));
  EXPECT_TRUE(input_.PointerPressedThisFrame());
  // 400 - 175 = 225 across; the viewport starts at the top of the window, so y stays 300.
  EXPECT_EQ(input_.PointerPosition(), Vec2(225, 300));
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 180;
  move.motion.y = 10;
  Feed(move);
  EXPECT_EQ(input_.PointerPosition(), Vec2(5, 10));
  Feed(Mouse(SDL_MOUSEBUTTONUP, 180, 10));
  EXPECT_TRUE(input_.PrimaryPointerReleasedThisFrame());
  EXPECT_FALSE(input_.IsPointerPressed());

  // Mouse events SDL derives from touches would double the finger events.
  input_.BeginFrame();
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 400, 300, SDL_TOUCH_MOUSEID));
  EXPECT_FALSE(input_.PointerPressedThisFrame());
}

TEST_F(WindowTest, FirstFingerDrivesThePointer) {
  Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  // 0.5 * 800 - 175 = 225 and 0.25 * 800 = 200.
  EXPECT_EQ(input_.PointerPosition(), Vec2(225, 200));
  // While finger 7 is down, a second finger may neither move the pointer nor, by lifting, release
  // it.
  Feed(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
  Feed(Finger(SDL_FINGERMOTION, 8, 0.9f, 0.9f));
  EXPECT_EQ(input_.PointerPosition(), Vec2(225, 200));
  Feed(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
  EXPECT_TRUE(input_.IsPointerPressed());
  Feed(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
  // 0.25 * 800 - 175 = 25 and 0.5 * 800 = 400, so the first finger still steers after the second
  // has gone.
  EXPECT_EQ(input_.PointerPosition(), Vec2(25, 400));
  Feed(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
  EXPECT_TRUE(input_.PrimaryPointerReleasedThisFrame());
  EXPECT_FALSE(input_.IsPointerPressed());
}

TEST_F(WindowTest, KeysAndLifecycleBecomeInputAndAppEvents) {
  for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    // A new frame for each key, or the second would pass on the flag left by the first.
    input_.BeginFrame();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    Feed(e);
    EXPECT_TRUE(input_.BackPressedThisFrame()) << key;
  }

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  SDL_Event foreground{};
  foreground.type = SDL_APP_DIDENTERFOREGROUND;
  // Eight events go in and seven come out: the first RESTORED follows no minimising, so it must
  // not report the end of a pause that never began.
  for (const SDL_Event& e :
       {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED),
        Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_MINIMIZED),
        Window(SDL_WINDOWEVENT_RESTORED), background, foreground, quit})
    Feed(e);
  const std::vector<AppEvent> expected{{AppEvent::Focus, false}, {AppEvent::Focus, true},
                                       {AppEvent::Pause, true},  {AppEvent::Pause, false},
                                       {AppEvent::Pause, true},  {AppEvent::Pause, false},
                                       {AppEvent::Quit, true}};
  EXPECT_EQ(events_, expected);
}

TEST_F(WindowTest, ListKeysAndTheWheelReachInputForOneFrame) {
  using Key = platform::Input::Key;
  const std::vector<std::pair<SDL_Keycode, Key>> keys = {{SDLK_PAGEUP, Key::PageUp},
                                                         {SDLK_PAGEDOWN, Key::PageDown},
                                                         {SDLK_HOME, Key::Home},
                                                         {SDLK_END, Key::End}};
  for (const auto& [code, key] : keys) {
    input_.BeginFrame();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    Feed(e);
    // Checks all four keys after each press, which catches both a wrong mapping and a flag left
    // over from the frame before.
    for (const auto& [otherCode, other] : keys)
      EXPECT_EQ(input_.KeyPressedThisFrame(other), other == key) << code << " " << otherCode;
  }

  // Notches add up within a frame; natural scrolling turns them round; touch wheels are the
  // finger's own events.
  input_.BeginFrame();
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // The whole-number y stays 1 throughout while preciseY changes, so the sum below comes out right
  // only if the precise value is used.
  wheel.wheel.y = 1;
  wheel.wheel.preciseY = 1;
  wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  Feed(wheel);
  wheel.wheel.preciseY = 0.5f;
  Feed(wheel);
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  wheel.wheel.preciseY = 2;
  Feed(wheel);
  wheel.wheel.which = SDL_TOUCH_MOUSEID;
  Feed(wheel);
  // 1 + 0.5 - 2 = -0.5. Had the touch event counted as well, the sum would be -2.5.
  EXPECT_FLOAT_EQ(input_.WheelDelta().y, -0.5f);
  input_.BeginFrame();
  EXPECT_FLOAT_EQ(input_.WheelDelta().y, 0);
  EXPECT_FALSE(input_.KeyPressedThisFrame(Key::End));
}

TEST_F(WindowTest, ResizeRefitsViewportAndFrameReadsBack) {
  SDL_SetWindowSize(window_.native(), 450, 1000);
  // The resize reaches the window through SDL's event queue, so it has to be polled here. At 450 x
  // 1000 the game area stays 450 x 800, with bars of 100 above and below.
  window_.PollEvents(input_, events_);
  EXPECT_EQ(window_.renderer().Viewport(), (platform::ClipRect{0, 100, 450, 800}));
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 150));
  // The window's row 150 is row 50 of the viewport, below the bar of 100.
  EXPECT_EQ(input_.PointerPosition(), Vec2(10, 50));

  platform::DrawList list;
  const Color red{1, 0, 0, 1};
  list.AddMesh(0, std::nullopt,
               {{{0, 0}, red, {}}, {{10, 0}, red, {}}, {{10, 10}, red, {}}, {{0, 10}, red, {}}},
               {0, 1, 2, 0, 2, 3});
  // The red square is placed at the viewport's origin, which is (0, 100) in the window.
  window_.renderer().Render(list, Color::Hex(0x00ff00));
  const platform::Bitmap frame = window_.renderer().ReadPixels();
  // The frame read back has the size of the viewport, without the bars, so the square is found at
  // its corner and the green clear colour beyond it.
  ASSERT_EQ(frame.width, 450);
  ASSERT_EQ(frame.height, 800);
  EXPECT_EQ(frame.Pixel(5, 5)[0], 255);
  EXPECT_EQ(frame.Pixel(20, 20)[1], 255);
}

}  // namespace
