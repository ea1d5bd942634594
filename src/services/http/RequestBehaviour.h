#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/http/HttpClient.h"

namespace services {

// Sits on the "Http" node of the persistent scene, so requests outlive the scene that made them:
// each frame it hands the answers that arrived to their handlers, on the main thread.
class RequestBehaviour : public platform::Component {
 public:
  void SetClient(platform::http::IHttpClient* client) { this->client = client; }
  // Without a client the request fails as offline, in the next frame like any answer.
  void Send(platform::http::Request request, std::function<void(platform::http::Response)> done);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  platform::http::IHttpClient* client = nullptr;
  std::vector<std::function<void()>> offline;
};

}  // namespace services
