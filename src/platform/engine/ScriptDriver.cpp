/*
 * Plays a text script against the engine as if a player were at the controls, and checks what the
 * engine shows. LoadText turns each line into a command; BeforeFrame, meant to be called once
 * ahead of each engine frame, first works off what an earlier command left over and then runs
 * further commands. Run returns true when the next command may follow in the same frame and false
 * when a frame must pass first. A failed expectation or a thrown error ends the script with exit
 * code 1 and a message that names the source line.
 */
#include "platform/engine/ScriptDriver.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/app/StopSignals.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ScriptTargets.h"
#include "platform/engine/StateDump.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Files.h"
#include "platform/text/FloatChars.h"
#include "platform/text/TextBreaks.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// Runs of blanks count as one separator, so the spacing of a text is lost here and has to be
// fetched from the line with Rest.
std::vector<std::string> Split(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// A finite number; "nan" and "inf" are not.
std::optional<float> Number(const std::string& s) {
  float v = 0;
  const auto [end, ec] = FromChars(s.data(), s.data() + s.size(), v);
  // The whole word must be used up, so "12px" is not a number.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// An hour of play is more than any script needs; beyond it a count is a typo, not a wish.
constexpr float kMaxSeconds = 3600;
constexpr int kMaxFrames = 3600 * 60;

// A whole number of frames in 1..kMaxFrames.
std::optional<int> FrameCount(const std::string& s) {
  const auto n = Number(s);
  // Zero and "2.5" are refused, and the range is checked before the cast so that the cast cannot
  // overflow.
  if (!n || *n < 1 || *n > kMaxFrames || *n != std::floor(*n)) return std::nullopt;
  return static_cast<int>(*n);
}

// Text after the first `skip` words of a line, spaces kept.
std::string Rest(const std::string& line, std::size_t skip) {
  // Each round skips blanks and then a word. With skip 3, "expect text Title  Hello world" gives
  // "Hello world"; a line that ends within the skipped words gives an empty string.
  std::size_t pos = 0;
  for (std::size_t i = 0; i < skip; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return {};
  }
  pos = line.find_first_not_of(" \t", pos);
  return pos == std::string::npos ? std::string() : line.substr(pos);
}

constexpr float kStep = 1.0f / 60.0f;

}  // namespace

ScriptDriver::ScriptDriver(Engine& engine, Screenshot screenshot)
    : engine_(engine), screenshot_(std::move(screenshot)) {}

void ScriptDriver::Load(const std::filesystem::path& file) {
  LoadText(ReadFile(file), file.string());
}

void ScriptDriver::LoadText(const std::string& text, const std::string& source) {
  // Checked while loading, so a misspelt command stops the script before any of it has run.
  // Arguments are checked only when their command runs. A new command needs an entry here as well
  // as a branch in Run.
  static const char* known[] = {"pointer", "drag", "tap",    "back",       "type",
                                "key",     "wait", "frames", "screenshot", "dump",
                                "expect",  "echo", "quit",   "sleep",      "wheel"};
  source_ = source;
  commands_.clear();
  std::istringstream in(text);
  std::string line;
  // Blank lines and comments are counted too, so the numbers in messages match the source.
  for (int n = 1; std::getline(in, line); ++n) {
    // getline leaves the '\r' of a Windows line ending, which would otherwise become part of an
    // expected text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto words = Split(line);
    if (words.empty() || words[0][0] == '#') continue;
    bool ok = false;
    for (const char* k : known) ok = ok || words[0] == k;
    if (!ok)
      throw std::runtime_error(source + ":" + std::to_string(n) + ": unknown command '" + words[0] +
                               "'");
    // The text becomes a single word with its inner spaces intact, or an empty word when the line
    // ends after the node name.
    if (words[0] == "expect" && words.size() >= 3 && words[1] == "text") {
      // Keep the expected text whole.
      words = {words[0], words[1], words[2], Rest(line, 3)};
    }
    // With no text the command keeps its single word, which Run refuses for type and prints as an
    // empty line for echo.
    if ((words[0] == "type" || words[0] == "echo") && words.size() >= 2)
      words = {words[0], Rest(line, 1)};
    if (words[0] == "expect" && words.size() >= 3 && words[1] == "scene")
      words = {words[0], words[1], Rest(line, 2)};  // scene names may hold spaces
    if (words[0] == "expect" && words.size() >= 3 && words[1] == "state") {
      words = {words[0], words[1], words[2], Rest(line, 3)};
    }
    commands_.push_back({std::move(words), n});
  }
}

// Setting finished_ is what stops the script: the loop in BeforeFrame tests it after each command,
// so a failed expect can still return true.
void ScriptDriver::Fail(const Command& c, const std::string& why) {
  error_ = source_ + ":" + std::to_string(c.line) + ": " + why;
  log::Error(error_);
  exitCode_ = 1;
  finished_ = true;
}

Vec2 ScriptDriver::ToScreen(Vec2 reference) const {
  // Both axes use the ratio of the widths: in a viewport half as wide as the reference, (100, 40)
  // becomes (50, 20).
  const float s = engine_.Viewport().x / Canvas::kReferenceResolution.x;
  return reference * s;
}

GameObject* ScriptDriver::FindNode(const std::string& name) const {
  auto find = [&](const Scene& scene) -> GameObject* {
    // A slash makes the name a path for Find; a plain name goes to FindDeep. The persistent scene
    // is searched only when the active one has no match.
    if (name.find('/') != std::string::npos) return scene.Find(name);
    return scene.FindDeep(name);
  };
  GameObject* node = nullptr;
  if (Scene* active = engine_.scenes().ActiveScene()) node = find(*active);
  if (!node) node = find(engine_.scenes().persistent());
  return node;
}

std::optional<Vec2> ScriptDriver::NodeScreenCentre(const std::string& name) const {
  GameObject* node = FindNode(name);
  if (!node) return std::nullopt;
  const GameObject* root = node;
  while (root->parent()) root = root->parent();
  // Only a canvas on the topmost ancestor converts the point; without one the world position is
  // taken as the screen position.
  const Canvas* canvas = root->GetComponent<Canvas>();
  Vec2 world = node->transform().Position().xy();
  if (const RectTransform* rect = node->rectTransform()) {
    const auto corners = rect->WorldCorners();
    // The midpoint of two opposite corners is the middle of the rectangle wherever its pivot lies.
    world = (corners[0] + corners[2]) * 0.5f;
  }
  if (!canvas) return world;
  return canvas->WorldToScreen(world);
}

// Reads one point in any of its forms, trying coordinates first and names last, and moves i past
// the words it used so that drag can read several in a row. It throws when no form fits.
Vec2 ScriptDriver::PointArg(const Command& c, std::size_t& i) {
  const auto& w = c.words;
  if (i >= w.size()) throw std::runtime_error("a point is missing");
  if (i + 1 < w.size()) {
    // A number with another word after it must be the X of a pair, so a node named "7" can be
    // reached only as the last word of a command.
    if (auto x = Number(w[i]); x) {
      auto y = Number(w[i + 1]);
      if (!y) throw std::runtime_error("'" + w[i + 1] + "' is not a number");
      i += 2;
      return ToScreen({*x, *y});
    }
  }
  // "X,Y" in one word.
  if (const auto comma = w[i].find(','); comma != std::string::npos) {
    auto x = Number(w[i].substr(0, comma)), y = Number(w[i].substr(comma + 1));
    // If either half is not a number the word is still tried as a name, so names may contain
    // commas.
    if (x && y) {
      ++i;
      return ToScreen({*x, *y});
    }
  }
  // "state:/json/pointer": the point [x, y] the state holds there now.
  if (w[i].rfind("state:", 0) == 0) {
    // Captured when the command runs, so the point follows whatever the script has done so far.
    // The values are in reference coordinates, like typed ones.
    const nlohmann::json dump = StateDump::Capture(engine_);
    const nlohmann::json::json_pointer pointer(w[i].substr(6));
    if (!dump.contains(pointer) || !dump.at(pointer).is_array() || dump.at(pointer).size() != 2 ||
        !dump.at(pointer)[0].is_number() || !dump.at(pointer)[1].is_number())
      throw std::runtime_error("the state holds no point at " + w[i].substr(6));
    ++i;
    return ToScreen({dump.at(pointer)[0].get<float>(), dump.at(pointer)[1].get<float>()});
  }
  std::optional<Vec2> centre;
  // The scene's own targets are asked before the nodes, and their answer is used as a screen point
  // without scaling.
  if (SceneContext* scene = engine_.scenes().active())
    if (auto* targets = scene->container().TryResolve<IScriptTargets>())
      centre = targets->Resolve(w[i]);
  if (!centre) centre = NodeScreenCentre(w[i]);
  if (!centre) throw std::runtime_error("no node named '" + w[i] + "'");
  ++i;
  return *centre;
}

Vec2 ScriptDriver::ScreenPoint(const std::string& target) {
  // The target is a single word, so "X,Y" works here but "X Y" does not. Errors reach the caller
  // as exceptions, since no script line is involved.
  const Command c{{target}, 0};
  std::size_t i = 0;
  return PointArg(c, i);
}

void ScriptDriver::BeforeFrame() {
  if (finished_) return;
  Input& input = engine_.input();
  // Leftovers are worked off in a fixed order, at most one step per call: glide points, keys, the
  // release, then the waits. No new command starts before they are done.
  if (!glide_.empty()) {
    const Vec2 p = glide_.front();
    glide_.erase(glide_.begin());
    input.PointerMoved(p);
    if (glide_.empty() && releaseAfterGlide_) {
      // Release on the following frame, where the pointer already is.
      releaseAfterGlide_ = false;
      pendingRelease_ = true;
    }
    return;
  }
  if (!keys_.empty()) {
    PressKey(keys_.front());
    keys_.erase(keys_.begin());
    return;
  }
  if (pendingRelease_) {
    pendingRelease_ = false;
    input.PointerUp(input.PointerPosition());
    return;
  }
  if (waitFrames_ > 0) {
    --waitFrames_;
    return;
  }
  if (waitUntil_) {
    // Half a step of tolerance absorbs rounding in the summed frame times. With a wait due at
    // 11.0, a clock at 10.995 is near enough; without it the wait could last one frame longer.
    if (Time::Now() + kStep / 2 < *waitUntil_) return;
    waitUntil_.reset();
  }
  while (!finished_ && next_ < commands_.size()) {
    // next_ moves on before the command runs, so a command that ends the frame is not run again on
    // the next call.
    const Command& c = commands_[next_++];
    try {
      if (!Run(c)) return;
    } catch (const std::exception& e) {
      Fail(c, e.what());
      return;
    }
  }
  // Reached once no command is left. If the last one returned false this happens on a later call,
  // after its release or wait has played out.
  finished_ = true;
}

namespace {

bool KnownKey(const std::string& key) {
  // Either case is accepted, as PressKey sends capitals. The cast matters because isalpha is
  // undefined for negative char values.
  if (key.size() == 1) return std::isalpha(static_cast<unsigned char>(key[0])) != 0;
  for (const char* name : {"space", "backspace", "enter", "pageup", "pagedown", "home", "end"})
    if (key == name) return true;
  return false;
}

}  // namespace

void ScriptDriver::PressKey(const std::string& key) {
  using Stroke = Input::Stroke;
  Input& input = engine_.input();
  if (key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0])))
    input.Stroked(
        {Stroke::Letter, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])))});
  else if (key == "space")
    input.Stroked({Stroke::Space});
  else if (key == "backspace") {
    // Backspace and enter are reported twice, as an editing action and as a stroke, so readers of
    // either kind see them.
    input.BackspacePressed();
    input.Stroked({Stroke::Backspace});
  } else if (key == "enter") {
    input.SubmitPressed();
    input.Stroked({Stroke::Enter});
  } else if (key == "pageup")
    input.KeyPressed(Input::Key::PageUp);
  else if (key == "pagedown")
    input.KeyPressed(Input::Key::PageDown);
  else if (key == "home")
    input.KeyPressed(Input::Key::Home);
  else if (key == "end")
    input.KeyPressed(Input::Key::End);
}

bool ScriptDriver::Run(const Command& c) {
  const auto& w = c.words;
  Input& input = engine_.input();
  const std::string& verb = w[0];
  if (verb == "pointer") {
    if (w.size() < 3) throw std::runtime_error("usage: pointer down|move|up X Y | NODE");
    std::size_t i = 2;
    const Vec2 p = PointArg(c, i);
    if (w[1] == "down")
      input.PointerDown(p);
    else if (w[1] == "move")
      input.PointerMoved(p);
    else if (w[1] == "up")
      input.PointerUp(p);
    else
      throw std::runtime_error("pointer takes down, move or up");
    return false;  // one frame sees each pointer change
  }
  if (verb == "tap") {
    std::size_t i = 1;
    const Vec2 p = PointArg(c, i);
    input.PointerDown(p);
    // The release comes on the next call, so one full frame sees the pointer held down.
    pendingRelease_ = true;
    return false;
  }
  if (verb == "drag") {
    std::vector<Vec2> points;
    int frames = 0;
    for (std::size_t i = 1; i < w.size();) {
      // "frames N" may stand anywhere among the points; as the last word, "frames" is read as a
      // point instead.
      if (w[i] == "frames" && i + 1 < w.size()) {
        const auto n = FrameCount(w[i + 1]);
        if (!n)
          throw std::runtime_error("frames takes a whole number from 1 to " +
                                   std::to_string(kMaxFrames));
        frames = *n;
        i += 2;
        continue;
      }
      points.push_back(PointArg(c, i));
    }
    if (points.size() < 2) throw std::runtime_error("drag needs at least two points");
    // The division drops the remainder: 20 frames over 3 legs give 6 moves each, 18 in all. A leg
    // gets at least one move, so the end of each is reached even when fewer frames were asked for.
    const int perLeg = std::max(1, frames > 0 ? frames / static_cast<int>(points.size() - 1) : 6);
    glide_.clear();
    // f starts at 1 because the press already happens at the first point, and ends at perLeg,
    // which lands on the next one. Two points without a frame count take a press, six moves and a
    // release, eight frames together.
    for (std::size_t k = 1; k < points.size(); ++k)
      for (int f = 1; f <= perLeg; ++f)
        glide_.push_back(Lerp(points[k - 1], points[k], static_cast<float>(f) / perLeg));
    input.PointerDown(points.front());
    releaseAfterGlide_ = true;
    return false;
  }
  if (verb == "back") {
    input.BackPressed();
    return false;
  }
  if (verb == "type") {
    if (w.size() != 2) throw std::runtime_error("usage: type TEXT");
    input.TextEntered(w[1]);
    return false;
  }
  if (verb == "key") {
    if (w.size() < 2) throw std::runtime_error("usage: key KEY ...");
    for (std::size_t i = 1; i < w.size(); ++i)  // a misspelt key fails before any is pressed
      if (!KnownKey(w[i]))
        throw std::runtime_error(
            "unknown key '" + w[i] +
            "': a letter, space, backspace, enter, pageup, pagedown, home, end");
    PressKey(w[1]);
    // The remaining keys follow one per call, so each has a frame of its own.
    keys_.assign(w.begin() + 2, w.end());
    return false;
  }
  if (verb == "wheel") {
    // wheel NOTCHES at X Y | NODE
    auto n = w.size() >= 4 && w[2] == "at" ? Number(w[1]) : std::nullopt;
    if (!n || *n < -100 || *n > 100)
      throw std::runtime_error("usage: wheel NOTCHES at X Y | NODE (notches -100 to 100)");
    std::size_t i = 3;
    // The pointer moves first, so the wheel acts at the given point.
    input.PointerMoved(PointArg(c, i));
    input.WheelScrolled({0, static_cast<float>(*n)});
    return false;
  }
  if (verb == "wait") {
    auto s = w.size() == 2 ? Number(w[1]) : std::nullopt;
    if (!s || *s < 0 || *s > kMaxSeconds)
      throw std::runtime_error("usage: wait SECONDS (0 to " + std::to_string(int(kMaxSeconds)) +
                               ")");
    // Measured on the engine's clock, which moves only with frames; even a wait of 0 lets one
    // frame pass.
    waitUntil_ = Time::Now() + *s;
    return false;
  }
  if (verb == "sleep") {
    auto s = w.size() == 2 ? Number(w[1]) : std::nullopt;
    if (!s || *s < 0 || *s > kMaxSeconds)
      throw std::runtime_error("usage: sleep SECONDS (0 to " + std::to_string(int(kMaxSeconds)) +
                               ")");
    // In slices, so a stop signal still ends the run at once.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(*s);
    while (!StopSignalReceived() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Real time passes here but no frame does, and the calling thread is blocked meanwhile.
    return true;
  }
  if (verb == "frames") {
    const auto n = w.size() == 2 ? FrameCount(w[1]) : std::nullopt;
    if (!n) throw std::runtime_error("usage: frames N (1 to " + std::to_string(kMaxFrames) + ")");
    // This call already lets one frame pass, so "frames 3" leaves two more to count down.
    waitFrames_ = *n - 1;
    return false;
  }
  if (verb == "screenshot") {
    if (w.size() != 2) throw std::runtime_error("usage: screenshot FILE.png");
    if (!screenshot_) throw std::runtime_error("this run cannot take screenshots");
    // Shows the last frame drawn, so input sent just before needs a frame to pass before it can
    // appear.
    screenshot_(engine_.CaptureFrame(), w[1]);
    return true;
  }
  if (verb == "dump") {
    if (w.size() != 2) throw std::runtime_error("usage: dump FILE.json");
    WriteFileAtomically(w[1], StateDump::Capture(engine_).dump(2));
    return true;
  }
  if (verb == "echo") {
    // Flushed at once: a program following the run learns how far it got even if it dies next.
    std::printf("%s\n", w.size() > 1 ? w[1].c_str() : "");
    std::fflush(stdout);
    return true;
  }
  if (verb == "quit") {
    finished_ = true;
    // The application is asked to quit while the exit code stays as it was, so quit by itself is
    // not a failure.
    engine_.app().Quit();
    return false;
  }
  if (verb == "expect") {
    if (w.size() < 3) throw std::runtime_error("usage: expect scene|text|active|state ...");
    if (w[1] == "scene") {
      const std::string now = engine_.scenes().ActiveSceneName();
      if (now != w[2]) Fail(c, "expected scene '" + w[2] + "', the scene is '" + now + "'");
      return true;
    }
    if (w[1] == "text" || w[1] == "active") {
      GameObject* node = FindNode(w[2]);
      if (!node) {
        Fail(c, "no node named '" + w[2] + "'");
        return true;
      }
      if (w[1] == "active") {
        // Only the word "true" asks for an active node; anything else, or nothing, expects an
        // inactive one.
        const bool want = w.size() > 3 && w[3] == "true";
        if (node->activeInHierarchy() != want)
          Fail(c, "'" + w[2] + "' is " + (want ? "not active" : "active"));
        return true;
      }
      const Text* text = node->GetComponentInChildren<Text>(true);
      const std::string got = text ? text->text() : std::string("(no text)");
      const std::string want = w.size() > 3 ? w[3] : std::string();
      // The full texts are compared; the preview only shortens the message.
      if (got != want)
        Fail(c, "'" + w[2] + "' reads '" + TextPreview(got) + "', expected '" + want + "'");
      return true;
    }
    if (w[1] == "state") {
      const nlohmann::json dump = StateDump::Capture(engine_);
      const nlohmann::json::json_pointer pointer(w[2]);
      // The expected value is JSON, so a string needs its quotes. Malformed JSON throws, which
      // BeforeFrame reports as a failure of this line.
      const nlohmann::json want = nlohmann::json::parse(w.size() > 3 ? w[3] : "null");
      // Tested before at(), so an absent value gets its own message instead of a library
      // exception.
      if (!dump.contains(pointer)) {
        Fail(c, "the state has nothing at " + w[2]);
      } else if (dump.at(pointer) != want) {
        Fail(c, w[2] + " is " + dump.at(pointer).dump() + ", expected " + want.dump());
      }
      return true;
    }
    throw std::runtime_error("expect takes scene, text, active or state");
  }
  // Reached only by a command that the list in LoadText knows but no branch above handles.
  throw std::runtime_error("unknown command '" + verb + "'");
}

}  // namespace platform
