/*
 * Runs a transfer frame by frame: Load starts it, Poll watches it until it succeeds, fails or
 * stalls, and Finish records the outcome for the getters.
 */
#include "assets/AssetDownloader.h"

#include "base/Log.h"
#include "engine/http/FileDownload.h"

namespace VL {

void AssetDownloader::Load(int key, std::string url, std::filesystem::path path) {
  // Resets the stall watch and the last error too, so nothing of the previous transfer carries
  // over.
  Dispose();
  _key = key;
  _download = std::make_shared<FileDownload>(std::move(url), std::move(path));
  _state = State::Running;
}

void AssetDownloader::Poll() {
  if (_state != State::Running) return;
  const HttpTransfer& transfer = _download->Transfer();
  if (!_download->Poll()) {
    if (_stallWatch.HasStalled(transfer)) Finish(Error::TimeOut);
  } else if (!_download->Error().empty()) {
    LogError(_download->Error());
    Finish(Error::Failed);
  } else {
    // A transfer that ends without bytes, or without a known end, counts as ZeroData.
    Finish(transfer.HasKnownEnd() && transfer.ReceivedSize() > 0 ? Error::None : Error::ZeroData);
  }
}

float AssetDownloader::Progress() const { return _download ? _download->Transfer().Progress() : 0; }

void AssetDownloader::Finish(Error error) {
  _error = error;
  _state = State::Finished;
}

}  // namespace VL
