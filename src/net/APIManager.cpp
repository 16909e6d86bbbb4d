/*
 * Queues requests for the game server and sends them one after another, driven by the engine's
 * network phase. Send builds the form and appends the request; Update later moves the front one
 * into _requestOne and starts its transfer. While that runs, Watch looks for its end, for progress
 * or for a stall. The next request leaves only when _processStep is None, so whatever ends a
 * request must go through TakeRequestInHand.
 */
#include "net/APIManager.h"

#include <algorithm>
#include <utility>

#include "base/Constants.h"
#include "base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Guarded.h"
#include "engine/http/Http.h"
#include "net/RequestForm.h"
#include "player/UserDataManager.h"

namespace VL::API {
namespace {

// The default is evaluated at every call, so the count is the one at queuing time, not at sending.
Fields WithPocket(Fields fields, const std::string& pocket = std::to_string(UserDataManager::Inst()._count)) {
  fields.insert(fields.begin(), Field("pocket", pocket));
  return fields;
}

}  // namespace

APIManager::APIManager(APIHost& host) : _host(host) {
  Engine::Inst().On(Phase::Network).Add(this, &APIManager::Update);
}

APIRequest& APIManager::Send(const std::string& path, const Fields& fields, StoreMerge::Merge merge, bool useEncrypt) {
  APIRequest& request = _requestQueue.emplace_back(APIRequest{
      .url = Constants::ServerURL() + path,
      .form = RequestForm::Build(path, fields, ++_requestCounter, useEncrypt),
      .merge = std::move(merge),
  });
  Log("Send > " + request.url);
  // The overlay swallows touches, so it must not come down over a dialog that the queue is waiting for.
  if (_processStep != PStep::Wait) _host.SetLoading(!IsSilent(request));
  return request;
}

APIRequest& APIManager::Call(const std::string& path, Fields fields, StoreMerge::Merge merge) {
  return Send(path, WithPocket(std::move(fields)), std::move(merge));
}

APIRequest& APIManager::CallEncrypted(const std::string& path, Fields fields, StoreMerge::Merge merge) {
  return Send(path, WithPocket(std::move(fields)), std::move(merge), true);
}

APIRequest& APIManager::CallWithoutPocket(const std::string& path, Fields fields) {
  return Send(path, WithPocket(std::move(fields), "none"), StoreMerge::Records);
}

void APIManager::Update() {
  if (_processStep == PStep::Process) Watch();
  // Watch may just have ended the request, so the step is read again and the next one can start in
  // the same call.
  if (_processStep != PStep::None) return;
  if (_requestQueue.empty()) {
    _host.SetLoading(false);
  } else {
    StartNext();
  }
}

void APIManager::StartNext() {
  _requestOne = std::move(_requestQueue.front());
  _requestQueue.pop_front();
  Log("CoSender(start) > " + _requestOne.url);
  _transfer = Http::Inst().Post(_requestOne.url, _requestOne.form, RequestForm::GetHeaders());
  _retryCount = 0;
  ResetWatch();
}

void APIManager::ResetWatch() {
  _progress = _transfer->Progress();
  _nowTime = Engine::Inst().RealTime();
  _processStep = PStep::Process;
}

void APIManager::Watch() {
  if (_transfer->IsDone()) {
    Result();
  } else if (_transfer->Progress() != _progress) {
    ResetWatch();
  } else if (Engine::Inst().RealTime() - _nowTime > TimeOutTime) {
    Timeout();
  }
}

void APIManager::Timeout() {
  using enum APIRequest::RetryFlag;
  LogError("CoSender(timeout) > " + _requestOne.url);
  // A Normal request asks the player at its first stall. The others count: with a limit of 5, four
  // stalls of over 10 seconds just restart the watch and the fifth goes on below. Progress between
  // stalls does not set the count back.
  if (_requestOne.retry_flag != Normal && ++_retryCount < MaxRetryCount) {
    ResetWatch();
  } else if (_requestOne.retry_flag == Hide) {
    TakeRequestInHand().cb_failure("time out");
  } else {
    CreateRetryDialog();
  }
}

// Frees the step before any callback runs, so a handler finds the request already gone. Once an
// update is forced, the step goes to Wait instead.
APIRequest APIManager::TakeRequestInHand() {
  _transfer.reset();
  _processStep = _mustUpdate ? PStep::Wait : PStep::None;
  return std::exchange(_requestOne, {});
}

void APIManager::ClearQueue() {
  // The queue is swapped out first, so requests that a cb_dropped handler sends land in the new
  // queue and survive.
  std::deque<APIRequest> dropped = std::exchange(_requestQueue, {});
  dropped.push_front(TakeRequestInHand());
  for (const APIRequest& request : dropped) Guarded(request.cb_dropped);
}

bool APIManager::IsSilent(const APIRequest& request) {
  constexpr std::string_view SILENT_PATHS[] = {"/billing/confirm_android", "/billing/confirm_ios",
                                               "/billing/purchase_android", "/billing/purchase_ios"};
  return std::ranges::any_of(SILENT_PATHS, [&](std::string_view path) { return request.url.ends_with(path); });
}

}  // namespace VL::API
