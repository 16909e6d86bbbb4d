#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "assets/BannerCache.h"
#include "engine/scene/Component.h"

namespace VL {

class HttpTransfer;
class Texture;

/// Fetches a screen's banners one after another. A cached picture is handed out at once and then checked against the
/// server's; a newer one replaces it inside the same texture. Loading pauses while the node is hidden.
///
///     auto& loader = GetNode().GetOrAddComponent<FullSizeImagePoolLoader>();
///     loader.LoadImageBanner(BannerType::EVENT, Constants::BannerEventPath() + file, {this, &View::ShowBanner});
///     loader.CallLoadImage();
class FullSizeImagePoolLoader : public Component {
 public:
  using BannerType = VL::BannerType;
  /// Called once or twice for a load, and with null when neither the cache nor the server has the picture.
  using Handler = Action<std::shared_ptr<Texture>>;

  /// A clone starts with an empty queue.
  static constexpr bool CLONEABLE = false;

  /// Only queues the load.
  void LoadImageBanner(BannerType type, std::string path, Handler loadImageAction);
  void CallLoadImage() { _isRunning = !_queue.empty(); }
  static void CacheClear() { BannerCache::Clear(); }

  void OnEnable() override { CallLoadImage(); }
  void Update() override;

 private:
  struct Load {
    BannerType type;
    std::string url;
    Handler handler;
    std::shared_ptr<Texture> texture = nullptr;
    std::optional<BannerCache::Time> cachedAt = std::nullopt;
    std::shared_ptr<HttpTransfer> transfer = nullptr;
  };

  static void Begin(Load& load);
  static void Conclude(Load load);

  std::deque<Load> _queue;
  bool _isRunning = false;
};

}  // namespace VL
