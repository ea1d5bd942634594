/*
 * Owns the project container and the scenes, and drives everything that happens in a frame. The
 * constructor binds the engine's services before InstallProject adds the project's own bindings
 * and builds the container, so installers can count on them. Frame then feeds input to the
 * canvases, updates components and containers, applies destroys and a due scene change, and leaves
 * a draw list that is rendered at once or on capture. Components are held by weak references while
 * their hooks run, because a hook may destroy others.
 */
#include "platform/engine/Engine.h"

#include <stdexcept>

#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/engine/ComponentRunner.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Popup.h"

namespace platform {

Engine::Engine(EngineServices services, std::filesystem::path resourcesDir)
    : services_(services),
      resources_(std::move(resourcesDir), services.images),
      renderContext_(services.renderer, services.text),
      project_(std::make_unique<di::Container>(nullptr, "Project")),
      scenes_(std::make_unique<SceneManager>(*project_)) {
  // Engine services answer needs of every scope.
  project_->BindInstance<IApplication>(*services_.app);
  project_->BindInstance<Input>(input_);
  project_->BindInstance<Resources>(resources_);
  project_->BindInstance<SceneManager>(*scenes_);
  project_->BindInstance<ScreenHitTest>(hitTest_);
  // Bound only when the backend has one, so the project container holds no null service.
  if (services_.notifications)
    project_->BindInstance<INotificationService>(*services_.notifications);
  // Scenes loaded before the first frame lay themselves out for the real viewport.
  if (services_.renderer) Screen::SetSize(Viewport());
}

// Scopes end as scenes do: the persistent nodes' hooks run while the project's services they
// use are still there.
Engine::~Engine() {
  scenes_->UnloadActive();
  scenes_->persistent().Close();
  tweens_.KillAll();
  project_->Dispose();
  // The scene manager was built on *project_, so it has to go before the container does.
  scenes_.reset();
  project_.reset();
}

void Engine::InstallProject(const std::function<void(di::Container&)>& install) {
  install(*project_);
  project_->Build();
}

Vec2 Engine::Viewport() const {
  return services_.renderer ? services_.renderer->ViewportSize() : Canvas::kReferenceResolution;
}

// Roots are gathered from the persistent scene, then the active one, and nested canvases follow. A
// root has no parent, so its own active flag is enough; a nested canvas depends on its ancestors
// too.
std::vector<Canvas*> Engine::Canvases() const {
  std::vector<Canvas*> out;
  auto add = [&](const Scene& scene) {
    for (const auto& root : scene.roots())
      if (auto* canvas = root->GetComponent<Canvas>(); canvas && root->activeSelf())
        out.push_back(canvas);
  };
  add(scenes_->persistent());
  Scene* active = scenes_->ActiveScene();
  if (active) add(*active);
  // The list of nested canvases is not tied to a scene, so those outside the two live scenes are
  // left out here.
  for (Canvas* canvas : Canvas::NestedCanvases()) {
    const Scene* scene = canvas->gameObject().scene();
    if ((scene == &scenes_->persistent() || (active && scene == active)) &&
        canvas->gameObject().activeInHierarchy())
      out.push_back(canvas);
  }
  // A stable sort keeps the gathered order among equals: with sorting orders 5, 0, 0 the two zeros
  // come first, in the order they were found.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return out;
}

void Engine::Frame(float unscaledDelta) {
  Time::Advance(unscaledDelta);
  const Vec2 viewport = Viewport();
  Screen::SetSize(viewport);
  {
    auto canvases = Canvases();
    // Canvases are fitted before events are processed, so hits are tested against the current
    // viewport.
    for (Canvas* c : canvases) c->Fit(viewport);
    events_.Process(input_, canvases);
  }
  RouteBack();

  scratch_.clear();
  ComponentRunner::Collect(scenes_->persistent(), scratch_);
  if (Scene* active = scenes_->ActiveScene()) ComponentRunner::Collect(*active, scratch_);
  // The same list serves LateUpdate, so a component made during this frame gets neither hook until
  // the next one.
  std::vector<WeakRef<Component>> components(scratch_.begin(), scratch_.end());
  ComponentRunner::StartAndUpdate(components);
  project_->Tick();
  if (SceneContext* active = scenes_->active()) active->container().Tick();

  tweens_.Update(Time::DeltaTime(), Time::UnscaledDeltaTime());

  ComponentRunner::LateUpdate(components);
  project_->LateTick();
  if (SceneContext* active = scenes_->active()) active->container().LateTick();

  scenes_->persistent().FlushDestroyed();
  if (Scene* active = scenes_->ActiveScene()) active->FlushDestroyed();
  // A scene change waits until the hooks and ticks of this frame are over, and comes before Draw
  // so that the new scene is drawn in the same frame.
  if (scenes_->ProcessPending()) events_.Reset();

  Draw();
  // Comes last, so input delivered between two calls of Frame still counts for the next one.
  input_.BeginFrame();
}

void Engine::RouteBack() {
  if (!input_.BackPressedThisFrame()) return;
  std::vector<const Scene*> scenes{&scenes_->persistent()};
  if (const Scene* active = scenes_->ActiveScene()) scenes.push_back(active);
  if (Popup* top = Popup::TopIn(scenes)) {
    input_.TakeBack();
    top->Back();
  }
}

void Engine::Draw() {
  drawList_.Clear();
  const Vec2 viewport = Viewport();
  for (Canvas* canvas : Canvases()) {
    // Fitted again, since a scene loaded in this frame brings canvases that the first pass did not
    // see.
    canvas->Fit(viewport);
    canvas->UpdateLayout();
    canvas->BuildDrawList(drawList_, renderContext_);
  }
  // Kept with the draw list, so a later capture uses the colour of this frame even if clearColor
  // has changed since.
  drawnClear_ = clearColor;
  rasterised_ = false;
  if (services_.renderer && rasterise == Rasterise::EveryFrame) {
    services_.renderer->Render(drawList_, drawnClear_);
    rasterised_ = true;
  }
}

Bitmap Engine::CaptureFrame() {
  if (!services_.renderer) throw std::logic_error("this engine has no renderer to capture");
  // Captures repeated within one frame render it once.
  if (!rasterised_) {
    services_.renderer->Render(drawList_, drawnClear_);
    rasterised_ = true;
  }
  return services_.renderer->ReadPixels();
}

void Engine::ForEachComponent(const std::function<void(Component&)>& f) {
  scratch_.clear();
  ComponentRunner::Collect(scenes_->persistent(), scratch_);
  if (Scene* active = scenes_->ActiveScene()) ComponentRunner::Collect(*active, scratch_);
  std::vector<WeakRef<Component>> components(scratch_.begin(), scratch_.end());
  for (auto& ref : components)
    if (Component* c = ref.get()) f(*c);
}

void Engine::NotifyFocus(bool focus) {
  ForEachComponent([focus](Component& c) { c.OnApplicationFocus(focus); });
}
void Engine::NotifyPause(bool pause) {
  ForEachComponent([pause](Component& c) { c.OnApplicationPause(pause); });
}
void Engine::NotifyQuit() {
  ForEachComponent([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace platform
