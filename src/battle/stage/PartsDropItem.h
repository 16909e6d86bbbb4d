#pragma once

#include "app/PartsBase.h"

namespace VL {

class Image;

/// The treasure box that a defeated enemy leaves.
class PartsDropItem : public PartsBase {
 public:
  static Ref<PartsDropItem> Create(Node& parent);
  void Init(int boxRank);
  /// The box bounces twice, fades away and destroys itself.
  void Animation();

 private:
  void Bind(Binder& children) override;
  Task Bounce();

  Ref<Image> _box;
};

}  // namespace VL
