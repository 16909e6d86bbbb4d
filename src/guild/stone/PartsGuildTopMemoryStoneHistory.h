#pragma once

#include "app/PartsBase.h"
#include "net/replies/EventGuildMemoryStoneBoxTop.h"

namespace VL {

class Image;
class Text;

/// One hand-over of the box's history; the player's own pieces stand out.
class PartsGuildTopMemoryStoneHistory : public PartsBase {
 public:
  void Init(const API::EventGuildMemoryStoneBoxTop::ReceivedListData& listData);

  /// "{taker} が {owner} の\n{stone}を受け取りました"
  static std::string HandOverText(const API::EventGuildMemoryStoneBoxTop::ReceivedListData& listData);

 private:
  void Bind(Binder& children) override;

  Ref<Image> _objImage;
  Ref<Text> dateText;
  Ref<Text> commentText;
};

}  // namespace VL
