#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace VL {

class Image;
class Text;

/// The skill window's ST gauge: what the member has, what its choices will leave, and a marker where each cost ends.
class SkillSTParam : public Component {
 public:
  /// Hides every marker.
  void ClearData();
  void SetNowData(int nowST, int maxST);
  /// Shows marker `no`, counted from 1, for a choice that costs `cost`.
  void SetNextLineData(int cost, int no);
  void RemoveNextST(int no);
  void UpdateST(int totalCost, int nowST, int maxST);

 private:
  static constexpr size_t MARKERS = 3;

  void Bind(Binder& children) override;
  void SetLinePos(int nowST, int maxST);

  Ref<Text> _nextSTText;
  Ref<Text> _nowSTText;
  Ref<Image> _nextSTLine;
  Ref<Image> _nowSTLine;
  std::array<Ref<Node>, MARKERS> _stLine;
  std::array<int, MARKERS> _stLineData{};
};

}  // namespace VL
