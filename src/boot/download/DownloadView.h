#pragma once

#include <string_view>

#include "app/screen/BView.h"

namespace VL {

class Node;
class Text;

/// A message over two gauges: one for the whole download, one for the current file.
class DownloadView : public BView {
 public:
  void Bind(Binder& children) override;

  void SetFullRate(float rate);
  void SetOneRate(float rate);
  /// Whether the gauges and the percentage show.
  void SetFullsize(bool isFullsize);
  void SetDownloadMsg(std::string_view msg);

 private:
  Ref<Node> _gauges;
  Ref<Node> _FotterFullGauge;
  Ref<Node> _FotterOneGauge;
  Ref<Text> _downloadMsg;
  Ref<Text> _percent;
};

}  // namespace VL
