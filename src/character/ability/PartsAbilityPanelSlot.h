#pragma once

#include <memory>

#include "app/PartsBase.h"
#include "character/ability/AbilityChoice.h"
#include "player/records/CharacterRecords.h"

namespace VL {

class Image;
class Sprite;
class Text;

/// One cell of the ability board.
class PartsAbilityPanelSlot : public PartsBase {
 public:
  using Status = EAbilityPanelStatus;

  static Ref<PartsAbilityPanelSlot> Create(Node& parent);

  /// `bg` is its tile of the board's picture. `callback` hears of every tap, whatever the cell's state.
  void Init(std::shared_ptr<const Sprite> bg, int x, int y, Action<PartsAbilityPanelSlot&> callback);
  /// Shows an effect in the state that the store has for this place. `isLock`: the place has a lock.
  void SetInfo(const StructCharacter& character, int abilityPanelID, const StructAbilityPanelEffect& effect,
               bool isLock);
  void SetSelect(bool isSelect);

  const AbilityChoice::Cell& Cell() const { return _cell; }
  Status GetStatus() const { return _status; }

 private:
  void Bind(Binder& children) override;
  void Paint(Color background, Color icon, Color cost, Color outline);

  Ref<Image> _background;
  Ref<Node> _lit;
  Ref<Image> _icon;
  Ref<Text> _cost;
  Ref<Node> _darkCover;
  Ref<Node> _lock;
  Ref<Node> _selectFrame;
  AbilityChoice::Cell _cell;
  Status _status = Status::INVALID;
};

}  // namespace VL
