/*
 * Takes the destination out of the entry context and then fires `_onSetData`; without a
 * `DownloadContext` it logs and stops.
 */
#include "boot/download/DownloadModel.h"

#include "base/Log.h"

namespace VL {

void DownloadModel::SetData(bool, const ScreenContext& param) {
  const auto* context = ContextAs<DownloadContext>(param);
  if (!context) return LogError("critical error.");
  _nextScene = context->next_scene;
  _nextParam = context->next_param;
  _onSetData();
}

}  // namespace VL
