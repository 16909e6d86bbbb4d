#pragma once

#include <string>

#include "app/PartsBase.h"
#include "net/replies/EventGachaResult.h"

namespace VL {

class EffectButton;
class Image;
class PartsCharacterIcon;
class Rig;

/// A drawn character, hidden in a stone until it is tapped. The stone's colour tells its rarity, and the rarest glow.
class PartsGachaStone : public PartsBase {
 public:
  static Ref<PartsGachaStone> Create(Node& parent);
  /// Empty, with an error, for a rarity that has no stone.
  static std::string GetStonePath(int rarity, bool isDynamis);

  /// `callback` runs once the stone has opened.
  void Init(const API::EventGachaResult::GachaResult& result, Action<> callback);
  void Open();

 private:
  void Bind(Binder& children) override;
  Task CoOpen();

  Ref<Image> _stone;
  Ref<EffectButton> _button;
  Ref<Rig> _bright;
  Ref<Rig> _open;
  Ref<Node> _iconParent;
  Action<> _callback;
  Ref<PartsCharacterIcon> _partsCharacterIcon;
};

}  // namespace VL
