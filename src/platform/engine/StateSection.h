#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/engine/StateDump.h"

namespace platform {

// Adds a named piece to the state dump for as long as its node lives.
class StateSection : public Component {
 public:
  StateSection(std::string name, StateDump::Provider provider)
      : id_(StateDump::AddProvider(std::move(name), std::move(provider))) {}
  ~StateSection() override { StateDump::RemoveProvider(id_); }

 private:
  int id_;
};

}  // namespace platform
