#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/Bitmap.h"

namespace platform {

class Engine;
class GameObject;

// Drives a headless (or windowed) run from a text file, one command a line:
//   pointer down|move|up X Y     reference pixels (720 wide), from the top-left, y down
//   pointer down|move|up NODE    the centre of a node (a name, or a path "Root/Child")
//   drag NODE|X,Y ... [frames N] press on the first point, glide through the rest, release
//   tap NODE | tap X Y           press and release (one frame each)
//   back                         the back key
//   type TEXT                    typing into the focused text field
//   key KEY ...                  keys, one a frame: a letter, space, backspace, enter (these
//                                two also edit the focused text field), pageup, pagedown, home,
//                                end
//   wait SECONDS                 game time passes
//   frames N                     N frames pass
//   sleep SECONDS                real time passes with the game standing still (a kill test
//                                stops the process at a known point this way)
//   screenshot FILE.png | dump FILE.json
//   expect scene NAME | expect text NODE TEXT | expect active NODE true|false
//   expect state /json/pointer VALUE      (VALUE is JSON, e.g. 160 or "hi")
//   echo TEXT                    TEXT as a line on standard output, flushed
//   quit
// A point may also be one the active scene names itself (IScriptTargets, e.g. "tile:H").
// Blank lines and lines starting with # are skipped. A failed expectation ends the run with an
// error naming the file and line.
class ScriptDriver {
 public:
  // Saves a captured frame; the driver asks the engine for the pixels.
  using Screenshot = std::function<void(const Bitmap& frame, const std::filesystem::path& file)>;

  ScriptDriver(Engine& engine, Screenshot screenshot);
  // Reads the script; a malformed line is reported with the file and line number.
  void Load(const std::filesystem::path& file);
  void LoadText(const std::string& text, const std::string& source);
  // A point as a command names it ("X,Y", a node, "state:/json/pointer" or the scene's own, such
  // as "tile:H"), in screen pixels; throws when nothing is there.
  Vec2 ScreenPoint(const std::string& target);

  // Runs commands until one needs time to pass. Call once before every frame.
  void BeforeFrame();
  bool finished() const { return finished_; }
  // 0 when every command ran and every expectation held.
  int exitCode() const { return exitCode_; }
  const std::string& error() const { return error_; }

 private:
  struct Command {
    std::vector<std::string> words;
    int line = 0;
  };
  bool Run(const Command& c);  // false: wait for frames
  void Fail(const Command& c, const std::string& why);
  Vec2 ToScreen(Vec2 reference) const;
  std::optional<Vec2> NodeScreenCentre(const std::string& name) const;
  GameObject* FindNode(const std::string& name) const;
  Vec2 PointArg(const Command& c, std::size_t& i);
  void PressKey(const std::string& key);

  Engine& engine_;
  Screenshot screenshot_;
  std::string source_;
  std::vector<Command> commands_;
  std::size_t next_ = 0;
  int waitFrames_ = 0;
  std::optional<double> waitUntil_;
  // A drag or tap in progress: points still to visit, one per frame.
  std::vector<Vec2> glide_;
  bool releaseAfterGlide_ = false;
  bool pendingRelease_ = false;
  // Keys of a "key" command still to press, one per frame.
  std::vector<std::string> keys_;
  bool finished_ = false;
  int exitCode_ = 0;
  std::string error_;
};

}  // namespace platform
