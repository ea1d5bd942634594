#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "platform/app/StoreLink.h"

namespace platform {

class IUrlLauncher;
struct AskNow;

// Store links go to whatever application the desktop has for their scheme. Whether there is
// one is asked once per scheme; without one the link is refused (and that is logged once), as
// a browser would only show an error page for it. The question takes a few process starts (tens
// of milliseconds), so it can be put ahead of time on a thread of its own, which first lets the
// caller's next frames be drawn.
class DesktopStoreLink : public IStoreLink {
 public:
  // The desktop entry that opens links of `scheme`; empty when none does.
  using HandlerQuery = std::function<std::string(const std::string& scheme)>;

  explicit DesktopStoreLink(IUrlLauncher& launcher, HandlerQuery query = XdgMimeHandler);
  // A question put ahead and not yet begun is dropped.
  ~DesktopStoreLink() override;

  bool Open(const std::string& prefix, const std::string& appId) override;
  // Asks xdg-mime once per scheme, as Open does.
  bool CanOpen(const std::string& prefix) override;
  void Prepare(const std::string& prefix) override;

  // `xdg-mime query default x-scheme-handler/<scheme>`, run without a shell; empty when
  // xdg-mime is missing, fails or takes longer than a few seconds.
  static std::string XdgMimeHandler(const std::string& scheme);

 private:
  IUrlLauncher& launcher;
  HandlerQuery query;
  std::map<std::string, bool> handled;
  static constexpr std::chrono::milliseconds kPrepareDelay{100};
  // A question put ahead, by scheme: its answer, and a way to have it put at once.
  struct Asking {
    std::shared_ptr<AskNow> now;
    std::future<std::string> answer;
  };
  std::map<std::string, Asking> asking;
};

}  // namespace platform
