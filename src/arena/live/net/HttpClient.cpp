/*
 * Posts a form and ends the request in one of two ways: a waiting task sees the transfer finish
 * and raises the response event, or Update adds up frame time until the limit and cancels. A new
 * request takes the place of the one still awaited.
 */
#include "arena/live/net/HttpClient.h"

#include "engine/core/Engine.h"
#include "engine/http/Http.h"
#include "net/RequestForm.h"

namespace VL {
namespace {

constexpr char DEFAULT_FORM[] = "pocket=none&is_debug=0";

}  // namespace

void HttpClient::SendRequest(const std::string& url, std::optional<std::string> form) {
  _waitingTime = 0;
  _step = STEP::LOADING;
  if (!form || form->empty()) form = DEFAULT_FORM;
  HttpHeaders headers = API::RequestForm::GetHeaders();
  headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
  _request = Http::Inst().Post(url, *form, std::move(headers));
  // An earlier request that is still awaited is never reported.
  _waiting.Stop();
  _waiting = StartTask(WaitForRequest(_request));
}

Task HttpClient::WaitForRequest(std::shared_ptr<HttpTransfer> request) {
  co_await Until([request] { return request->IsDone(); });
  // A replaced request no longer matches, and after Cancel `_request` is null, so neither is
  // reported.
  if (_request == request) OnHttpResponseReceived();
}

void HttpClient::Update() {
  if (_step != STEP::LOADING) return;
  _waitingTime += Engine::Inst().DeltaTime();
  if (_waitingTime >= TimeOutSecond) Cancel();
}

void HttpClient::Cancel() {
  std::optional<std::string> error;
  // The error is copied before the request is released; without one the callback gets an empty
  // optional.
  if (_request && _request->HasError()) error = _request->Error();
  _request.reset();
  _waiting.Stop();
  OnHttpCancelReceived(error);
}

void HttpClient::OnHttpResponseReceived() {
  if (!HttpResponseReceived.IsEmpty()) HttpResponseReceived(*this);
  _step = STEP::END;
}

void HttpClient::OnHttpCancelReceived(const std::optional<std::string>& errorMessage) {
  CancelReceivedCallback(errorMessage);
  _step = STEP::END;
}

}  // namespace VL
