#pragma once

#include <deque>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/di/Inject.h"

namespace platform {
class GameObject;
class PlayerStore;
class Text;
}  // namespace platform

namespace shell {

// Tells the player, in a short line over whatever screen is up, that saved data was damaged
// and what could be read was kept, or that nothing can be saved (each at most once a run). It
// lives in the persistent scene, so a notice raised during start-up outlasts the scene change.
class PlayerDataNotice : public platform::Component,
                         public platform::di::Injected<PlayerDataNotice> {
 public:
  static constexpr float kShowSeconds = 4.5f;

  // Set by the template.
  platform::GameObject* panel = nullptr;
  platform::Text* label = nullptr;

  using Inject = platform::di::Args<platform::PlayerStore*>;
  void Construct(platform::PlayerStore* player) { store = player; }

  // The line on screen ("" for none) and every line shown this run, for the state dump.
  nlohmann::json State() const;

 protected:
  void Update() override;

 private:
  void Show(const std::string& text);

  platform::PlayerStore* store = nullptr;
  std::deque<std::string> waiting;
  std::vector<std::string> shown;
  std::string current;
  float left = 0;
};

}  // namespace shell

extern template class platform::di::Injected<shell::PlayerDataNotice>;
