/*
 * Drives an SdlWindow with hand-made SDL events and checks what comes out: pointer, key and wheel
 * state in Input, and focus, pause and quit entries in the AppEvent list. Feed hands an event
 * straight to HandleEvent, while PollEvents serves the tests that need SDL's own queue. Input and
 * the event list last as long as the fixture, so a test calls BeginFrame where it needs per-frame
 * state cleared. The tests of WindowPlacement alone need no window: they check its text form, its
 * fitting to displays and the first window's size.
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
using platform::sdl::WindowOptions;

// A square window: the 450 x 800 game sits 175 pixels in from the left.
class WindowTest : public sdltest::SdlSuite<SdlContext::kVideo> {
 protected:
  WindowTest() : window_({"test", 800, 800, true, {}}) {}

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
  // x and y run from 0 to 1 across the window, bars included, so 0.5 of 800 is 400 and lands at
  // 400 - 175 = 225 in the viewport.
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
  EXPECT_EQ(input_.PointerPosition(), Vec2(225, 200));
  // Finger 8 would put the pointer at about x 0.9 * 800 - 175 = 545; its down, motion and up must
  // all leave finger 7 in charge.
  Feed(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
  Feed(Finger(SDL_FINGERMOTION, 8, 0.9f, 0.9f));
  EXPECT_EQ(input_.PointerPosition(), Vec2(225, 200));
  Feed(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
  EXPECT_TRUE(input_.IsPointerPressed());
  Feed(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
  EXPECT_EQ(input_.PointerPosition(), Vec2(25, 400));
  Feed(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
  EXPECT_TRUE(input_.PrimaryPointerReleasedThisFrame());
  EXPECT_FALSE(input_.IsPointerPressed());
}

// Once a frame is drawn, SDL's renderer passes fingers on as fractions of the game's letterboxed
// viewport rather than of the window: a touch lands where it touched either way.
TEST_F(WindowTest, FingersLandWhereTheyTouchOnceAFrameIsDrawn) {
  window_.renderer().Render({}, Color::Hex(0x000000));
  SDL_Event touch = Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);  // 200, 400 of the window
  touch.tfinger.windowID = SDL_GetWindowID(window_.native());
  // Empties the queue of whatever opening and drawing the window left there. The touch is then
  // pushed and polled rather than fed, because SDL's renderer rewrites finger coordinates as an
  // event is pushed, a step Feed would miss.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  ASSERT_EQ(SDL_PushEvent(&touch), 1) << SDL_GetError();
  window_.PollEvents(input_, events_);
  EXPECT_TRUE(input_.PointerPressedThisFrame());
  EXPECT_EQ(input_.PointerPosition(), Vec2(25, 400));
}

TEST_F(WindowTest, KeysAndLifecycleBecomeInputAndAppEvents) {
  for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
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
  // Eight events give seven entries: the first RESTORED follows no pause and adds nothing, while
  // the one after MINIMIZED ends a pause.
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
    for (const auto& [otherCode, other] : keys)
      EXPECT_EQ(input_.KeyPressedThisFrame(other), other == key) << code << " " << otherCode;
  }

  // Notches add up within a frame; natural scrolling turns them round; touch wheels are the
  // finger's own events.
  input_.BeginFrame();
  // The sum is 1 + 0.5 - 2 = -0.5. The whole-number y stays 1 throughout, so the result has to
  // come from preciseY, and counting the touch wheel would make it -2.5.
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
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
  EXPECT_FLOAT_EQ(input_.WheelDelta().y, -0.5f);
  input_.BeginFrame();
  EXPECT_FLOAT_EQ(input_.WheelDelta().y, 0);
  EXPECT_FALSE(input_.KeyPressedThisFrame(Key::End));
}

TEST_F(WindowTest, ResizeRefitsViewportAndFrameReadsBack) {
  // The viewport now takes the full 450 width, and the spare height splits into bars of (1000 -
  // 800) / 2 = 100 above and below. The resize reaches the window through SDL's queue, hence
  // PollEvents before the checks.
  SDL_SetWindowSize(window_.native(), 450, 1000);
  window_.PollEvents(input_, events_);
  EXPECT_EQ(window_.renderer().Viewport(), (platform::ClipRect{0, 100, 450, 800}));
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 150));
  EXPECT_EQ(input_.PointerPosition(), Vec2(10, 50));

  platform::DrawList list;
  const Color red{1, 0, 0, 1};
  // Two triangles sharing a diagonal make a red square of 10 by 10 at the viewport's corner; (5,
  // 5) falls inside it and (20, 20) shows the green clear colour.
  list.AddMesh(0, std::nullopt,
               {{{0, 0}, red, {}}, {{10, 0}, red, {}}, {{10, 10}, red, {}}, {{0, 10}, red, {}}},
               {0, 1, 2, 0, 2, 3});
  window_.renderer().Render(list, Color::Hex(0x00ff00));
  const platform::Bitmap frame = window_.renderer().ReadPixels();
  // The frame read back is the viewport alone, so its height is 800 and not the window's 1000.
  ASSERT_EQ(frame.width, 450);
  ASSERT_EQ(frame.height, 800);
  EXPECT_EQ(frame.Pixel(5, 5)[0], 255);
  EXPECT_EQ(frame.Pixel(20, 20)[1], 255);
}

}  // namespace

namespace {

using platform::sdl::WindowPlacement;

TEST_F(WindowTest, BoardKeysBecomeStrokesWhateverTheLayout) {
  using Stroke = platform::Input::Stroke;
  // One key press and the strokes it must give; an empty list means the press is ignored. Letters
  // come out as capitals with or without Shift. Ctrl drops a letter, and so does auto-repeat,
  // though a repeated Backspace still counts.
  struct Case {
    SDL_Keycode sym;
    SDL_Scancode code;
    Uint16 mod;
    Uint8 repeat;
    std::vector<Stroke> strokes;
  } cases[] = {
      {SDLK_c, SDL_SCANCODE_C, 0, 0, {{Stroke::Letter, 'C'}}},
      // A French layout: the layout's letter, not the key's place.
      {SDLK_a, SDL_SCANCODE_Q, KMOD_SHIFT, 0, {{Stroke::Letter, 'A'}}},
      // A Persian layout: the key's place ("ش" sits on A).
      {0x0634, SDL_SCANCODE_A, 0, 0, {{Stroke::Letter, 'A'}}},
      {SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL, 0, {}},
      {SDLK_c, SDL_SCANCODE_C, 0, 1, {}},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0, 1, {{Stroke::Backspace}}},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 0, 0, {{Stroke::Enter}}},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 0, 0, {{Stroke::Enter}}},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, 0, 0, {{Stroke::Space}}},
      {SDLK_1, SDL_SCANCODE_1, 0, 0, {}},
  };
  for (const Case& c : cases) {
    input_.BeginFrame();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = c.sym;
    e.key.keysym.scancode = c.code;
    e.key.keysym.mod = c.mod;
    e.key.repeat = c.repeat;
    Feed(e);
    EXPECT_EQ(input_.StrokesThisFrame(), c.strokes) << c.sym << " at " << c.code;
  }
}

TEST_F(WindowTest, FullscreenKeepsTheWindowedPlaceForTheNextStart) {
  const WindowPlacement before = window_.Placement();
  EXPECT_FALSE(before.fullscreen);
  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.keysym.sym = SDLK_F11;
  Feed(f11);
  EXPECT_TRUE(window_.IsFullscreen());
  // While fullscreen, the placement still holds the windowed rectangle and only the flag changes,
  // so there is a place to return to.
  EXPECT_EQ(window_.Placement(), (WindowPlacement{before.rect, true}));
  Feed(f11);
  EXPECT_FALSE(window_.IsFullscreen());

  // The next start opens fullscreen, and leaves it for the window it was.
  const WindowPlacement::Rect kept{100, 50, 450, 700};
  // The saved height of 700 differs from the 800 passed beside it, so the check shows that the
  // rectangle comes from the placement.
  SdlWindow again({"next", 450, 800, true, WindowPlacement{kept, true}});
  EXPECT_TRUE(again.IsFullscreen());
  EXPECT_EQ(again.Placement(), (WindowPlacement{kept, true}));
}

TEST(WindowPlacement, ReadsOnlyWhatItWrote) {
  // A negative x must survive the round trip, as a window may hang over the left edge or sit on a
  // display to the left.
  const WindowPlacement p{{-40, 30, 450, 800}, true};
  EXPECT_EQ(WindowPlacement::Parse(p.ToText()), p);
  // Refused here: too few numbers, a fifth value of 5, a zero or negative size, anything after the
  // fifth value, even a single space, letters, and a number beyond 32 bits.
  for (const char* bad : {"", "1 2 3 4", "1 2 3 4 5", "1 2 0 4 0", "1 2 3 -4 0", "1 2 3 4 0 6",
                          "a b c d e", "1 2 3 4 0 ", "99999999999 0 10 10 0"})
    EXPECT_EQ(WindowPlacement::Parse(bad), std::nullopt) << '"' << bad << '"';
}

TEST(WindowPlacement, LandsOnADisplayThereIsNow) {
  using Rect = WindowPlacement::Rect;
  // Two displays side by side. A window that has to move is centred on the first: x (1920 - 450) /
  // 2 = 735, y (1080 - 800) / 2 = 140. One that is only too large or too small keeps its x and y.
  const std::vector<Rect> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  struct Case {
    Rect was;
    Rect now;
  } cases[] = {
      {{100, 50, 450, 800}, {100, 50, 450, 800}},     // where it was
      {{2000, 10, 450, 800}, {2000, 10, 450, 800}},   // on the second display
      {{5000, 50, 450, 800}, {735, 140, 450, 800}},   // that display is gone: centred
      {{100, -500, 450, 800}, {735, 140, 450, 800}},  // title bar above every display
      {{1900, 50, 450, 800}, {1900, 50, 450, 800}},   // across two: the grip is on one
      {{100, 50, 450, 3000}, {100, 50, 450, 1080}},   // taller than its display
      {{100, 50, 20, 30}, {100, 50, WindowPlacement::kMinWidth, WindowPlacement::kMinHeight}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WindowPlacement{c.was}.FitTo(two).rect, c.now) << c.was.x << "," << c.was.y;
  // With no displays to fit to, the placement comes back unchanged, even at 9 by 9, below the
  // minimum size.
  const WindowPlacement nowhere{{5000, 0, 9, 9}};
  EXPECT_EQ(nowhere.FitTo({}), nowhere);
}

// The first window: exact 9:16, about 85% of the usable height, centred, within the width.
TEST(WindowPlacement, TheFirstWindowIsTheLargest916WithinMostOfTheUsableHeight) {
  using Rect = WindowPlacement::Rect;
  // Sizes are whole steps of 9 by 16. For 1200 usable pixels, 85% is 1020, which holds 63 steps:
  // 567 by 1008. Centring gives x (1920 - 567) / 2 = 676, rounded down, and y 96. In 600 by 2400
  // the width holds only 66 steps, so 594 by 1056.
  struct Case {
    Rect usable;
    Rect first;
  } cases[] = {
      {{0, 0, 1920, 1200}, {676, 96, 567, 1008}},        // 1008 = 63 * 16, within 1020
      {{0, 28, 1920, 1052}, {712, 114, 495, 880}},       // below a top panel
      {{1920, 0, 1080, 2400}, {1920, 240, 1080, 1920}},  // a tall display: its width decides
      {{0, 0, 600, 2400}, {3, 672, 594, 1056}},
      {{0, 0, 300, 300}, {15, -90, 270, 480}},  // tiny: never below the minimum
  };
  for (const Case& c : cases) {
    const Rect got = WindowPlacement::FirstWindow(c.usable);
    EXPECT_EQ(got, c.first) << got.x << " " << got.y << " " << got.width << " " << got.height;
    EXPECT_EQ(got.width * 16, got.height * 9);
  }
}

}  // namespace
