#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Notifications.h"
#include "platform/core/Component.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRasterizer.h"
#include "platform/resources/Resources.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RenderContext.h"
#include "platform/ui/ScreenHitTest.h"

namespace platform {

class Canvas;
class SceneManager;
namespace di {
class Container;
}

// The services a backend hands to the engine. Any may be null in unit tests, except app.
struct EngineServices {
  IApplication* app = nullptr;
  IRenderer* renderer = nullptr;
  ITextRasterizer* text = nullptr;
  IImageDecoder* images = nullptr;
  INotificationService* notifications = nullptr;
};

// Owns the project scope, the scenes and the per-frame order:
//   input events -> Start/Update -> ticks -> tweens -> LateUpdate/late ticks -> destroys ->
//   due scene load -> layout -> draw list -> rasterise.
class Engine {
 public:
  // Headless runs rasterise only the frames whose pixels are read: the draw list (and with it
  // every texture and text image) is still built each frame, only the drawing is left out.
  enum class Rasterise { EveryFrame, OnCapture };

  Engine(EngineServices services, std::filesystem::path resourcesDir);
  ~Engine();

  // Runs the project installers and builds the project scope (objects created at start included).
  void InstallProject(const std::function<void(di::Container&)>& install);

  void Frame(float unscaledDelta);

  void NotifyFocus(bool focus);
  void NotifyPause(bool pause);
  void NotifyQuit();

  Input& input() { return input_; }
  Resources& resources() { return resources_; }
  SceneManager& scenes() { return *scenes_; }
  di::Container& project() { return *project_; }
  EventSystem& events() { return events_; }
  TweenManager& tweens() { return tweens_; }
  IApplication& app() { return *services_.app; }
  const EngineServices& services() const { return services_; }
  RenderContext& renderContext() { return renderContext_; }
  const DrawList& drawList() const { return drawList_; }
  // Pixels of the last frame, rasterised now if the frame skipped it. Needs a renderer.
  Bitmap CaptureFrame();
  Vec2 Viewport() const;
  // Canvases of the persistent and the active scene, in draw order.
  std::vector<Canvas*> Canvases() const;

  Color clearColor = Color::Hex(0x1B1533);
  Rasterise rasterise = Rasterise::EveryFrame;

 private:
  void ForEachComponent(const std::function<void(Component&)>& f);
  // The back key goes to the topmost popup open, if any; else the scene sees it.
  void RouteBack();
  void Draw();

  EngineServices services_;
  Input input_;
  Resources resources_;
  EventSystem events_;
  ScreenHitTest hitTest_{[this] { return Canvases(); }};
  TweenManager tweens_;
  Tweens::Scope tweenScope_{tweens_};
  RenderContext renderContext_;
  DrawList drawList_;
  Color drawnClear_ = clearColor;
  bool rasterised_ = false;
  std::unique_ptr<di::Container> project_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<Component*> scratch_;
};

}  // namespace platform
