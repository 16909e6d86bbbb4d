#pragma once

#include <array>

#include "app/PartsBase.h"

namespace VL {

class Image;
struct StructQuest;

/// Up to two things that a quest yields, each in the frame of its rarity, or a marker that there are none.
class PartsQuestRewards : public PartsBase {
 public:
  void ShowRecommended(const StructQuest& quest);
  void ShowFirstClear(int questID);

 private:
  /// Type 0 leaves its place empty.
  struct Reward {
    int type = 0;
    int id = 0;
  };

  void Bind(Binder& children) override;
  void Show(const std::array<Reward, 2>& rewards);

  std::array<Ref<Image>, 2> _frames;
  std::array<Ref<Image>, 2> _pictures;
  Ref<Node> _noneIcon;
};

}  // namespace VL
