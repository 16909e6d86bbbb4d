#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace VL {

class HttpClient;

/// What the channel lookup found: the arena server's address, or why there is none.
struct LoadBalancerEvent {
  LoadBalancerEvent(int res_status, std::string err_msg, std::optional<std::string> url)
      : res_status(res_status), err_msg(std::move(err_msg)), url(std::move(url)) {}

  int res_status;
  std::optional<std::string> err_msg;
  std::optional<std::string> url;
};

/// Asks the API server which arena server serves the player's battle.
class LoadBalancerClient : public Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  /// Reports through `onLoadBalancerConnect` exactly once, unless a later call replaces the lookup first.
  void Connect(const std::string& url);

  Event<LoadBalancerClient&, const LoadBalancerEvent&> onLoadBalancerConnect;

 private:
  void OnHttpResponseReceived(HttpClient& sender);
  void OnHttpCancelReceived();
  void OnLoadBalancerConnect(const LoadBalancerEvent& e);

  Ref<HttpClient> httpClient;
};

}  // namespace VL
