#include "boot/download/DownloadView.h"

#include <algorithm>
#include <cmath>

#include "engine/Ui.h"
#include "engine/text/Text.h"

namespace VL {
namespace {

constexpr float FULL_WIDTH = 632;
/// A file is over before its last bytes can be seen to arrive, so its gauge is full from this share on.
constexpr float FILE_LOOKS_DONE = 0.9f;

void Fill(Node& gauge, float rate) { gauge.SetWidth(std::trunc(std::clamp(rate, 0.0f, 1.0f) * FULL_WIDTH)); }

}  // namespace

void DownloadView::Bind(Binder& children) {
  children(_gauges, "gauges")(_FotterFullGauge, "fullGauge")(_FotterOneGauge, "oneGauge");
  children(_downloadMsg, "message")(_percent, "percent");
}

void DownloadView::SetFullRate(float rate) {
  _percent->SetText(fmt::format("{}%", static_cast<int>(std::clamp(rate, 0.0f, 1.0f) * 100)));
  Fill(*_FotterFullGauge, rate);
}

void DownloadView::SetOneRate(float rate) { Fill(*_FotterOneGauge, rate / FILE_LOOKS_DONE); }

void DownloadView::SetFullsize(bool isFullsize) { _gauges->SetActive(isFullsize); }

void DownloadView::SetDownloadMsg(std::string_view msg) { _downloadMsg->SetText(msg); }

}  // namespace VL
