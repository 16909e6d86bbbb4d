#pragma once

#include <functional>
#include <string>
#include <utility>

#include "base/Json.h"
#include "engine/core/Callback.h"

namespace VL {

/// A request in the queue. A sender returns it so that the caller can say, in the same statement, what is to follow:
///
///     APIManager::Inst().SendHomeTopApi().Then(this, &MypagePresenter::OnHomeTop);
///     APIManager::Inst().SendQuestRetireApi(id).Then(this, [this] { Leave(); }).OnFailure(this, ...);
///
/// Each method takes what an `Action` is made from, or an `Action`. At most one outcome comes about, and its action
/// runs only if its owner still lives. The reply's player records reach the store either way.
class APIRequest {
 public:
  /// What a stall leads to: the retry dialog at once, the dialog after some silent waits, or the failure action.
  enum class RetryFlag { Normal, Auto, Hide };

  /// Success: the action gets the reply map (`const Json&`), which has been merged into the store.
  template <class... Parts>
  APIRequest& Then(Parts&&... action) {
    return Assign(cb_success, std::forward<Parts>(action)...);
  }
  /// The server reported success, but with an error code (`int`) in place of a map. Nothing was merged.
  template <class... Parts>
  APIRequest& OnCode(Parts&&... action) {
    return Assign(cb_code, std::forward<Parts>(action)...);
  }
  /// A system error, with the transfer's error (`const std::string&`); the client shows the dialog. For the silent
  /// billing requests also a refusal, with its code as text.
  template <class... Parts>
  APIRequest& OnFailure(Parts&&... action) {
    return Assign(cb_failure, std::forward<Parts>(action)...);
  }
  /// One of the server's dialogs has taken over, or has cleared the queue, so none of the other actions will run.
  template <class... Parts>
  APIRequest& OnDropped(Parts&&... action) {
    return Assign(cb_dropped, std::forward<Parts>(action)...);
  }
  /// All three of those at once, for undoing what was done in expectation of success.
  template <class... Parts>
  APIRequest& Otherwise(Parts&&... parts) {
    const Action<> action(std::forward<Parts>(parts)...);
    return OnCode(action).OnFailure(action).OnDropped(action);
  }
  /// The caller cannot go on without a map, so a bare error code counts as a system error.
  APIRequest& MustSucceed() { return Assign(must_succeed, true); }
  APIRequest& Retry(RetryFlag flag) { return Assign(retry_flag, flag); }

  std::string url{};
  std::string form{};
  /// Takes the reply's records over.
  std::function<void(const Json&)> merge{};
  Action<const Json&> cb_success{};
  Action<int> cb_code{};
  Action<const std::string&> cb_failure{};
  Action<> cb_dropped{};
  RetryFlag retry_flag = RetryFlag::Normal;
  bool must_succeed = false;

 private:
  template <class Member, class... Parts>
  APIRequest& Assign(Member& member, Parts&&... parts) {
    member = Member(std::forward<Parts>(parts)...);
    return *this;
  }
};

}  // namespace VL
