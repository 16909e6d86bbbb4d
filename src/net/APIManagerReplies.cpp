/*
 * Sorts a finished reply by status and error code and passes it to the request's callbacks, to a
 * dialog or to both. Result takes the request out of hand first; then Succeed merges the data,
 * Fail reports the error, or Interrupt opens the dialog that the status calls for. An exception
 * while merging or in a handler called by Succeed ends in Fail.
 */
#include "base/Log.h"
#include "engine/core/Guarded.h"
#include "engine/http/HttpTransfer.h"
#include "net/APIManager.h"
#include "net/APIResponse.h"
#include "player/UserDataManager.h"

namespace VL::API {

void APIManager::Result() {
  // Keeps the transfer alive, since TakeRequestInHand lets go of the member and Fail still reads
  // its error.
  const std::shared_ptr<HttpTransfer> transfer = _transfer;
  const APIRequest request = TakeRequestInHand();
  const APIResponse response(transfer->Response());
  if (response.serverTime) UserDataManager::Inst().SetSystemTime(*response.serverTime);

  // True for codes outside the range from -1 to ERR_CODE_NOTICE, such as -2. Succeed would hand
  // these to cb_code, but a must_succeed request treats them as a failure.
  const bool isBareCode = response.errorCode < -1 || response.errorCode > ERR_CODE_NOTICE;
  if (response.status == ResponseStatus::SUCCESS && isBareCode && request.must_succeed) {
    Fail(request, response, *transfer);
  } else if (response.status == ResponseStatus::SUCCESS) {
    // A reply that cannot be read leaves its screen half done, and only a fresh load sets that right.
    if (!Guarded([&] { Succeed(request, response); })) Fail(request, response, *transfer);
  } else if (response.status == ResponseStatus::SYSTEM_ERROR) {
    Fail(request, response, *transfer);
  } else if (response.status == ResponseStatus::DIALOG && IsSilent(request) && request.cb_failure) {
    // The caller gets the code as text, 12 as "12", and no dialog opens, so the queue goes on.
    request.cb_failure(std::to_string(response.errorCode));
  } else {
    // The dialog comes first, so the queue is already held when cb_dropped runs.
    Interrupt(response);
    request.cb_dropped();
  }
}

void APIManager::Succeed(const APIRequest& request, const APIResponse& response) {
  Log("CoSender(success) > " + request.url);
  if (Logger::Exists() && Logger::Inst().enabled) Log(response.ToLogText());

  switch (response.errorCode) {
    case -1:
    case 0:
      // Merging comes first so that cb_success finds the new data in the store.
      request.merge(response.param);
      request.cb_success(response.param);
      break;
    case ERR_CODE_TO_TITLE:
    case ERR_CODE_NOTICE:
      CreateErrorDialog(response.errorMessage, response.errorCode);
      request.cb_dropped();
      break;
    default: LogError("called"); request.cb_code(response.errorCode);
  }
}

void APIManager::Fail(const APIRequest& request, const APIResponse& response, const HttpTransfer& transfer) {
  LogError("CoSender(error) > " + request.url);
  LogError(response.errorMessage);
  // Guarded, so that a throwing handler cannot keep the dialog below from opening.
  Guarded([&] { request.cb_failure(transfer.Error()); });
  if (transfer.WasCertificateRefused()) {
    CreateCertificateDialog();
  } else {
    CreateSystemErrorDialog();
  }
  LogError(response.debugMessage);
}

void APIManager::Interrupt(const APIResponse& response) {
  const std::string& message = response.errorMessage;
  switch (response.status) {
    case ResponseStatus::REDIRECT: return CreateRedirectDialog(message, response.errorCode);
    case ResponseStatus::SEASON_ERROR:
    case ResponseStatus::DIALOG: return CreateReloadDialog(message);
    case ResponseStatus::FORCE_UPDATE: return CreateUpdateErrorDialog(message);
    case ResponseStatus::MAINTENANCE: Log("CoSender(maintenance)"); return CreateMaintenanceDialog(message);
    default:  // A ban, or a status that this version does not know.
      if (message.empty()) return CreateSystemErrorDialog();
      HoldQueue();
      return CreateErrorDialog(message, ERR_CODE_TO_TITLE);
  }
}

}  // namespace VL::API
