#pragma once

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class Engine;
class GameObject;

// The JSON picture of a running game that scripts and tests read: the scene trees (names,
// active flags, world positions, sizes, texts) and named pieces of game state that subsystems
// add while they live (current level, coins, found words, open panel, ...).
class StateDump {
 public:
  using Provider = std::function<nlohmann::json()>;

  // Returns an id for RemoveProvider; a later provider of the same name replaces the earlier.
  static int AddProvider(std::string name, Provider provider);
  static void RemoveProvider(int id);

  static nlohmann::json Node(const GameObject& node);
  static nlohmann::json Capture(Engine& engine);

 private:
  struct Entry {
    std::string name;
    Provider provider;
  };
  static std::map<int, Entry>& providers();
};

}  // namespace platform
