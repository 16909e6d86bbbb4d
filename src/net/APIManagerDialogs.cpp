/*
 * Opens the dialogs for stalled, failed or refused requests and decides what becomes of the queue
 * afterwards. HoldQueue stops it at Wait. It moves again either through ClearQueue, which drops
 * the waiting requests and frees the step, or, after a retry, through a new watch on the same
 * transfer.
 */
#include "base/Constants.h"
#include "net/APIManager.h"
#include "net/ResponseStatus.h"
#include "platform/Device.h"

namespace VL::API {

void APIManager::HoldQueue() {
  _host.SetLoading(false);
  _processStep = PStep::Wait;
}

void APIManager::GoTitle() {
  ClearQueue();
  _host.GoTitle();
}

// The request is not sent again, for the server may have carried it out: the client waits anew for the same reply.
void APIManager::CreateRetryDialog() {
  const auto waitAgain = [this] {
    // The queue may have been cleared while the dialog was open, and ResetWatch needs a transfer
    // to read.
    if (!_transfer) return;
    _host.SetLoading(true);
    _retryCount = 0;
    ResetWatch();
  };
  HoldQueue();
  _host.OpenDialog({.title = "CAUTION",
                    .message = "通信に失敗しました。\nリトライしますか？",
                    .onOk = {this, waitAgain},
                    .onCancelled = {this, &APIManager::GoTitle}});
}

// By itself this dialog does not hold the queue.
void APIManager::CreateErrorDialog(const std::string& msg, int errCode) {
  APIHost::Dialog dialog{.title = "ERROR", .message = msg};
  if (errCode == ERR_CODE_TO_TITLE) {
    // OK hides the popups at once; the title follows when the dialog has closed.
    dialog.onOk = {this, [this] { _host.HidePopups(); }};
    dialog.onClosed = {this, &APIManager::GoTitle};
  }
  _host.SetLoading(false);
  _host.OpenDialog(std::move(dialog));
}

void APIManager::CreateSystemErrorDialog() {
  HoldQueue();
  CreateErrorDialog("不具合が発生しました。\nタイトルへ戻ります。", ERR_CODE_TO_TITLE);
}

void APIManager::CreateCertificateDialog() {
  HoldQueue();
  CreateErrorDialog("通信エラーが発生しました。\nマイページに戻ります。", ERR_CODE_TO_TITLE);
}

void APIManager::CreateRedirectDialog(const std::string& msg, int errCode) {
  const auto redirect = [this, errCode] {
    // Clearing comes first, or requests sent by the screen opened next would be dropped as well.
    ClearQueue();
    // With this status the error code carries the number of the screen to open.
    _host.Redirect(errCode);
  };
  HoldQueue();
  _host.OpenDialog({.title = "ERROR", .message = msg, .onClosed = {this, redirect}});
}

void APIManager::CreateReloadDialog(const std::string& msg) {
  const auto reload = [this] {
    ClearQueue();
    _host.Reload();
  };
  HoldQueue();
  _host.OpenDialog({.title = "ERROR", .message = msg, .onClosed = {this, reload}});
}

void APIManager::CreateUpdateErrorDialog(const std::string& msg) {
  const auto openStorePage = [] {
    Device::Inst().OpenURL("market://details?id=" + Constants::GetSettings().packageId);
  };
  // From now on TakeRequestInHand returns to Wait, so even a cleared queue sends nothing more.
  _mustUpdate = true;
  HoldQueue();
  _host.OpenDialog({.title = "UPDATE", .message = msg, .onClosed = openStorePage});
}

void APIManager::CreateMaintenanceDialog(const std::string& msg) {
  HoldQueue();
  _host.OpenMaintenance(msg, {this, &APIManager::GoTitle});
}

}  // namespace VL::API
