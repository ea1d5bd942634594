/*
 * Builds the dump on demand: Capture walks the active and persistent scenes through Node, which
 * recurses into children, then calls each registered provider for its part. Providers live in one
 * shared map, without a lock, under ids that AddProvider hands out and RemoveProvider takes back.
 */
#include "platform/engine/StateDump.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"

namespace platform {

// Constructed on first use, so registering during another file's static initialization still finds
// a live map.
std::map<int, StateDump::Entry>& StateDump::providers() {
  static std::map<int, Entry> map;
  return map;
}

int StateDump::AddProvider(std::string name, Provider provider) {
  static int next = 1;
  auto& map = providers();
  // Keeps names unique, so providers never overwrite each other's key in Capture. Ids are not
  // reused: with "level" added as 1 and again as 2, a late RemoveProvider(1) erases nothing and
  // the newer one stays.
  std::erase_if(map, [&](const auto& p) { return p.second.name == name; });
  map[next] = {std::move(name), std::move(provider)};
  return next++;
}

void StateDump::RemoveProvider(int id) {
  providers().erase(id);
}

nlohmann::json StateDump::Node(const GameObject& node) {
  nlohmann::json j;
  j["name"] = node.name();
  j["active"] = node.activeSelf();
  const Vec3 p = node.transform().Position();
  j["position"] = {p.x, p.y};
  if (const RectTransform* rect = node.rectTransform()) {
    const Vec2 s = rect->Size();
    j["size"] = {s.x, s.y};
  }
  if (const Text* text = node.GetComponent<Text>()) j["text"] = text->text();
  if (node.ChildCount() > 0) {
    nlohmann::json children = nlohmann::json::array();
    for (const auto& child : node.children()) children.push_back(Node(*child));
    j["children"] = std::move(children);
  }
  return j;
}

nlohmann::json StateDump::Capture(Engine& engine) {
  nlohmann::json j;
  SceneManager& scenes = engine.scenes();
  j["scene"] = scenes.ActiveSceneName();
  j["frame"] = Time::FrameCount();
  j["time"] = Time::Now();
  auto tree = [](const Scene& scene) {
    nlohmann::json roots = nlohmann::json::array();
    for (const auto& root : scene.roots()) roots.push_back(Node(*root));
    return roots;
  };
  if (Scene* active = scenes.ActiveScene()) j["tree"] = tree(*active);
  j["persistent"] = tree(scenes.persistent());
  nlohmann::json state = nlohmann::json::object();
  // A provider that removed its own entry here would invalidate the loop's iterator.
  for (const auto& [id, entry] : providers()) state[entry.name] = entry.provider();
  j["state"] = std::move(state);
  return j;
}

}  // namespace platform
