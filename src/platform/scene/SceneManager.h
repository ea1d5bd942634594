#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Scene.h"

namespace platform {

class SignalBus;
namespace di {
class Container;
}

// One loaded scene with the scope that its installers filled.
class SceneContext {
 public:
  SceneContext(std::string name, di::Container& project);
  ~SceneContext();

  Scene& scene() { return *scene_; }
  di::Container& container() { return *container_; }
  SignalBus& signalBus() { return *bus_; }
  const std::string& name() const { return scene_->name(); }

  // Unload order: the nodes' disable and destroy hooks (so they may still use what they were
  // given), then the scope's disposes, late disposes and objects, then the scene's listener
  // registrations end, then the nodes go.
  void Unload();
  // Ends a scene whose build failed: registrations end and nodes are destroyed, but nothing is
  // disposed, so half-built objects write nothing over what is stored.
  void Discard();

 private:
  std::unique_ptr<Scene> scene_;
  std::shared_ptr<SignalBus> bus_;
  std::unique_ptr<di::Container> container_;
  bool unloaded_ = false;
};

// Builds the nodes and runs the installers of a scene.
using SceneBuilder = std::function<void(SceneContext&)>;
// Adds bindings to the new scene's scope before its installers run.
using HandOver = std::function<void(di::Container&)>;
// Told that building scene `name` threw, once the half-built scene is gone. Returns true when it
// dealt with the failure (usually by loading another scene); false lets the error go on.
using LoadFailed = std::function<bool(const std::string& name, const std::exception& error)>;

// Scenes by name. A load replaces the current scene at the next frame boundary; a background
// load lets the current scene draw at least one more frame first and reports when it is done.
class SceneManager {
 public:
  struct AsyncLoad {
    bool isDone = false;
    float progress = 0;
    // While false the new scene waits (a loading screen holding it back for its minimum time).
    bool allowSceneActivation = true;
  };

  explicit SceneManager(di::Container& project);
  ~SceneManager();

  void Register(std::string name, SceneBuilder builder);
  bool IsRegistered(const std::string& name) const { return builders_.count(name) > 0; }

  void LoadScene(std::string name, HandOver handOver = {});
  std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string name, HandOver handOver = {});
  // Loads the active scene again (same name, no hand-over).
  void ReloadActive();
  bool HasPendingLoad() const { return pending_.has_value(); }

  // Engine side: performs a due load. Returns true when the scene changed.
  bool ProcessPending();
  // Builds a scene at once (start-up, tests). A build that throws leaves no active scene; the
  // error goes to the load-failed handler, or on to the caller when there is none or it declines.
  void LoadNow(const std::string& name, const HandOver& handOver = {});
  void SetLoadFailed(LoadFailed handler) { loadFailed_ = std::move(handler); }
  void UnloadActive();

  SceneContext* active() const { return active_.get(); }
  Scene* ActiveScene() const { return active_ ? &active_->scene() : nullptr; }
  std::string ActiveSceneName() const { return active_ ? active_->name() : std::string(); }
  // Nodes that live across loads (project-wide templates).
  Scene& persistent() { return persistent_; }

  using ActiveChanged = std::function<void(const std::string& previous, const std::string& next)>;
  using Unloaded = std::function<void(const std::string& name)>;
  int AddActiveSceneChanged(ActiveChanged f);
  int AddSceneUnloaded(Unloaded f);
  void RemoveObserver(int id);

 private:
  struct Pending {
    std::string name;
    HandOver handOver;
    std::shared_ptr<AsyncLoad> async;
    int framesToWait = 0;
  };

  di::Container& project_;
  Scene persistent_{"DontDestroyOnLoad"};
  std::map<std::string, SceneBuilder> builders_;
  std::unique_ptr<SceneContext> active_;
  std::optional<Pending> pending_;
  LoadFailed loadFailed_;
  int nextObserver_ = 1;
  std::vector<std::pair<int, ActiveChanged>> activeChanged_;
  std::vector<std::pair<int, Unloaded>> unloaded_;
};

}  // namespace platform
