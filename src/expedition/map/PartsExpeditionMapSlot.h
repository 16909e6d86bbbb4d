#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/PartsBase.h"
#include "engine/core/Math.h"

namespace VL {

class EffectButton;
class Image;
class Node;
class Text;

/// One square of an expedition map: its kind, its species bonus, the start mark, the flags of the parties on it, and
/// on demand its completion.
class PartsExpeditionMapSlot : public PartsBase {
 public:
  /// Where the flags of parties 1, 2 and 3 stand on the square.
  static constexpr std::array<Vec2, 3> FragPosList{{{-30, 30}, {30, 30}, {0, -30}}};

  static Ref<PartsExpeditionMapSlot> Create(Node& parent);

  /// Blank, without flags.
  void Init(int x, int y);
  /// No patterns: the square is not open. `sx` and `sy` are the start square.
  void SetInfo(const std::vector<std::string>& ptnIDs, int sx, int sy, int progress, Action<int, int> callback);
  void SetParty(int party_id);
  void SetCompleteEnable(bool enable);

  int X = 0;
  int Y = 0;
  int PROGRESS = 0;

 private:
  void Bind(Binder& children) override;

  Ref<EffectButton> button;
  Ref<Image> image;
  Ref<Image> pattern;
  Ref<Node> goal;
  Ref<Node> completeIcon;
  Ref<Text> completeRate;
  std::vector<Ref<Node>> _arPartyFlag;
};

}  // namespace VL
