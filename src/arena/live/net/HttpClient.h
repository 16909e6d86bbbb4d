#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/http/HttpTransfer.h"
#include "engine/scene/Component.h"

namespace VL {

/// Posts one request at a time, outside the API client's queue, and gives up on it after `TimeOutSecond`.
class HttpClient : public Component {
 public:
  enum class STEP { INIT = 0, LOADING = 1, END = 2 };
  using HttpCancelDelegate = Action<const std::optional<std::string>&>;

  static constexpr int TimeOutSecond = 20;

  /// An empty form sends the two fields that the server expects of every post.
  void SendRequest(const std::string& url, std::optional<std::string> form);
  void Get(const std::string& url) { SendRequest(url, std::nullopt); }
  void Post(const std::string& url, std::string form) { SendRequest(url, std::move(form)); }
  /// Drops the request in flight and reports that it was cancelled.
  void Cancel();
  /// The request last started; null after a cancellation.
  const HttpTransfer* GetResponse() const { return _request.get(); }
  STEP Step() const { return _step; }

  void Update() override;

  /// A request finished and was not cancelled.
  Event<HttpClient&> HttpResponseReceived;
  /// Run once when a request is cancelled or times out, with its error text if it had one.
  HttpCancelDelegate CancelReceivedCallback;

 protected:
  virtual void OnHttpResponseReceived();
  void OnHttpCancelReceived(const std::optional<std::string>& errorMessage);

 private:
  Task WaitForRequest(std::shared_ptr<HttpTransfer> request);

  std::shared_ptr<HttpTransfer> _request;
  float _waitingTime = 0;
  TaskHandle _waiting;
  STEP _step = STEP::INIT;
};

}  // namespace VL
