/*
 * Swaps named scenes, with at most one active and one pending. LoadScene and LoadSceneAsync only
 * record a request; ProcessPending carries it out through LoadNow, which unloads the old scene
 * before building the new one. Each SceneContext owns its nodes, bus and scope, and ends through
 * either Unload or Discard. Observer lists are copied before they are called, so a callback may
 * add or remove observers.
 */
#include "platform/scene/SceneManager.h"

#include <stdexcept>

#include "platform/di/Container.h"
#include "platform/engine/Instantiate.h"
#include "platform/log/Log.h"
#include "platform/signals/SignalBus.h"

namespace platform {

SceneContext::SceneContext(std::string name, di::Container& project)
    : scene_(std::make_unique<Scene>(name)),
      bus_(std::make_shared<SignalBus>(project.Resolve<SignalBus>())),
      container_(std::make_unique<di::Container>(&project, name)) {
  // Scene objects asking for the bus get the scene's own, so their registrations end with it.
  container_->BindInstance<SignalBus>(bus_);
  container_->BindInstance<Scene>(*scene_);
}

SceneContext::~SceneContext() {
  Unload();
}

void SceneContext::Unload() {
  if (unloaded_) return;
  // Set before the teardown, so a hook that calls back in, or the destructor later, does not run
  // it twice.
  unloaded_ = true;
  scene_->Close();
  container_->Dispose();
  bus_->UnsubscribeAll();
  scene_->DestroyAll();
}

void SceneContext::Discard() {
  if (unloaded_) return;
  unloaded_ = true;
  bus_->UnsubscribeAll();
  scene_->DestroyAll();
  container_->Abandon();
}

SceneManager::SceneManager(di::Container& project) : project_(project) {}

SceneManager::~SceneManager() {
  UnloadActive();
  persistent_.DestroyAll();
}

void SceneManager::Register(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

void SceneManager::LoadScene(std::string name, HandOver handOver) {
  // A newer request replaces one that has not started yet.
  pending_ = Pending{std::move(name), std::move(handOver), nullptr, 0};
}

std::shared_ptr<SceneManager::AsyncLoad> SceneManager::LoadSceneAsync(std::string name,
                                                                      HandOver handOver) {
  auto async = std::make_shared<AsyncLoad>();
  // One frame to wait: the first ProcessPending counts it down to 0 and returns, and the next one
  // may load.
  pending_ = Pending{std::move(name), std::move(handOver), async, 1};
  return async;
}

void SceneManager::ReloadActive() {
  if (active_) LoadScene(active_->name());
}

bool SceneManager::ProcessPending() {
  if (!pending_) return false;
  if (pending_->framesToWait > 0) {
    --pending_->framesToWait;
    if (pending_->async) pending_->async->progress = 0.5f;
    return false;
  }
  if (pending_->async && !pending_->async->allowSceneActivation) {
    pending_->async->progress = 0.9f;
    return false;
  }
  // Taken out and cleared before loading, because a builder or observer may request another load,
  // and a later reset would wipe that request.
  Pending due = std::move(*pending_);
  pending_.reset();
  LoadNow(due.name, due.handOver);
  if (due.async) {
    due.async->progress = 1;
    due.async->isDone = true;
  }
  return true;
}

void SceneManager::UnloadActive() {
  if (!active_) return;
  // active_ is empty from here on, so hooks run by the unload already see no active scene.
  std::unique_ptr<SceneContext> old = std::move(active_);
  // Copied, because name() refers to a string inside the scene that is about to be destroyed.
  const std::string name = old->name();
  old->Unload();
  old.reset();
  auto observers = unloaded_;
  for (auto& [id, f] : observers) f(name);
}

void SceneManager::LoadNow(const std::string& name, const HandOver& handOver) {
  auto it = builders_.find(name);
  // An unknown name throws before anything is unloaded, so the current scene stays.
  if (it == builders_.end())
    throw std::runtime_error("no scene named '" + name + "' is registered");
  // Read before the unload, after which the active name is empty.
  const std::string previous = ActiveSceneName();
  UnloadActive();

  log::Info("loading scene ", name);
  auto context = std::make_unique<SceneContext>(name, project_);
  try {
    if (handOver) handOver(context->container());
    context->scene().BeginLoading();
    it->second(*context);
    // Runs after the builder, since the roots it walks are the ones the builder made.
    for (const auto& root : context->scene().roots()) InjectTree(*root, context->container());
    context->scene().EndLoading();
    context->container().Build();
  } catch (const std::exception& error) {
    context->Discard();
    context.reset();
    // Whatever registered itself with the scene's name lets go of it, as after an unload.
    auto observers = unloaded_;
    for (auto& [id, f] : observers) f(name);
    // A copy, so the handler may replace itself through SetLoadFailed while it is running. It may
    // also load another scene, as the failed one is already gone.
    const LoadFailed handler = loadFailed_;
    if (!handler || !handler(name, error)) throw;
    return;
  }
  active_ = std::move(context);

  auto observers = activeChanged_;
  for (auto& [id, f] : observers) f(previous, name);
}

int SceneManager::AddActiveSceneChanged(ActiveChanged f) {
  activeChanged_.emplace_back(nextObserver_, std::move(f));
  // One counter serves both lists, so an id names a single observer and RemoveObserver can search
  // both.
  return nextObserver_++;
}

int SceneManager::AddSceneUnloaded(Unloaded f) {
  unloaded_.emplace_back(nextObserver_, std::move(f));
  return nextObserver_++;
}

void SceneManager::RemoveObserver(int id) {
  std::erase_if(activeChanged_, [id](const auto& p) { return p.first == id; });
  std::erase_if(unloaded_, [id](const auto& p) { return p.first == id; });
}

}  // namespace platform
