/*
 * Passes requests to the client and polls it each frame, or without a client queues a failed
 * answer for the next Update.
 */
#include "services/http/RequestBehaviour.h"

#include <utility>

#include "services/http/Http.h"

namespace services {

void RequestBehaviour::Send(platform::http::Request request,
                            std::function<void(platform::http::Response)> done) {
  if (client) {
    client->Send(std::move(request), std::move(done));
    return;
  }
  offline.push_back([done = std::move(done)] {
    platform::http::Response response;
    response.error = "offline: no network client";
    done(std::move(response));
  });
}

void RequestBehaviour::Update() {
  if (client) client->Poll();
  // The queue is emptied before it runs, because a handler may call Send and grow it; such an
  // entry waits for the next Update.
  auto due = std::move(offline);
  offline.clear();
  for (auto& f : due) f();
}

void RequestBehaviour::OnDestroy() {
  Http::Detach(*this);
}

}  // namespace services
