/*
 * Sends one lookup through an HttpClient of its own and turns the outcome into a
 * LoadBalancerEvent. Awake has to run before Connect, because it creates that client and
 * subscribes to it. A finished request goes through Read, while a cancelled or timed-out one skips
 * it; both paths end in OnLoadBalancerConnect, which notifies the listeners. An event without a
 * url means that no usable address was found.
 */
#include "arena/live/net/LoadBalancerClient.h"

#include "arena/live/net/HttpClient.h"
#include "base/Constants.h"
#include "base/DataSerializer.h"
#include "base/DictionaryExtension.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/scene/Node.h"

namespace VL {
namespace {

constexpr char DEFAULT_PORT[] = "18080";

// Takes a string without the quotes that dump would add, so the number 8080 and the text "8080"
// give the same result.
std::string TextForm(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

bool IsPort(const std::string& text) {
  // The limit of five digits keeps the parsed number small; 70000 passes here and fails the range
  // check below.
  if (text.empty() || text.size() > 5 || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  const int port = Strings::ParseInt(text);
  return port >= 1 && port <= 65535;
}

LoadBalancerEvent Read(const HttpTransfer& request) {
  // Status 0 without a url stands for a transfer error, a body that does not parse and a reply
  // that is not an object.
  const LoadBalancerEvent failed(0, "", std::nullopt);
  if (request.HasError()) return failed;
  std::optional<Json> reply;
  try {
    reply = DataSerializer::Deserialize(request.Response().body);
  } catch (const std::exception&) {
    return failed;
  }
  if (!reply || !reply->is_object()) return failed;
  const int status = SafeLoad<int>(*reply, "res_status");
  std::optional<std::string> message = "";
  if (reply->contains("err_msg")) message = SafeLoad<std::optional<std::string>>(*reply, "err_msg");
  if (IsEmpty(*reply, "IP")) return {status, message.value_or(""), std::nullopt};
  const std::string host = TextForm(reply->at("IP"));
  const std::string port = IsEmpty(*reply, "PORT") ? DEFAULT_PORT : TextForm(reply->at("PORT"));
  // The address is the server's word; one that would take the connection anywhere but a host and port is refused.
  if (!Strings::IsBareHost(host) || !IsPort(port)) {
    LogError("the arena's channel names no usable address: " + host + ":" + port);
    return {status, message.value_or(""), std::nullopt};
  }
  LoadBalancerEvent found(status, "", Constants::URLHeader() + host + ":" + port);
  // Set after construction because the constructor takes a plain string and could not carry an
  // absent message.
  found.err_msg = message;
  return found;
}

}  // namespace

void LoadBalancerClient::Awake() {
  httpClient = GetNode().AddComponent<HttpClient>();
  httpClient->HttpResponseReceived.Add(this, &LoadBalancerClient::OnHttpResponseReceived);
  httpClient->CancelReceivedCallback = {this, &LoadBalancerClient::OnHttpCancelReceived};
}

void LoadBalancerClient::OnDestroy() {
  if (httpClient) httpClient->HttpResponseReceived.Remove(this);
}

void LoadBalancerClient::Connect(const std::string& url) { httpClient->SendRequest(url, std::nullopt); }

void LoadBalancerClient::OnHttpResponseReceived(HttpClient& sender) {
  if (const HttpTransfer* request = sender.GetResponse()) OnLoadBalancerConnect(Read(*request));
}

// A cancellation looks to listeners just like an unreadable reply: status 0 and no url.
void LoadBalancerClient::OnHttpCancelReceived() { OnLoadBalancerConnect({0, "", std::nullopt}); }

void LoadBalancerClient::OnLoadBalancerConnect(const LoadBalancerEvent& e) {
  if (!onLoadBalancerConnect.IsEmpty()) onLoadBalancerConnect(*this, e);
}

}  // namespace VL
