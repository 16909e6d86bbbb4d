#pragma once

#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "arena/live/records/ActiveSkillJson.h"

namespace VL {

class EffectButton;
class GvgSkillSlot;
class Text;

/// Puts a party's chosen active skills in order before they are kept: a tap picks a slot, a tap on another swaps the
/// two, and OK hands the list back in its new order. Each place keeps its number; the skills move.
class PopupOrganizeGuildFormation : public PopupBaseSpread {
 public:
  using Entry = Events::ActiveSkillJson;

  /// The one instance, reused.
  static Ref<PopupOrganizeGuildFormation> Create();

  void Init(const std::vector<Entry>& skillJsons, Action<std::vector<Entry>> callback);

  int SelectIndex() const { return _selectIndex; }

 private:
  /// One numbered place and the skill it shows.
  struct SlotInfo {
    Ref<GvgSkillSlot> gvgSkillSlot;
    Ref<Text> titleText;
    Entry json;
    Action<> _callback;

    void Set(int index, const Entry& entry);
    const Entry& Get() const { return json; }
  };

  void Bind(Binder& children) override;
  void Tap(int index);
  void Decide();

  Ref<Node> _selectFrame;
  Ref<Node> _slots;
  Ref<Node> _slot1;
  Ref<Node> _skillScrollContent;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _cancelButton;

  std::vector<Ref<Node>> _slotsList;
  std::vector<SlotInfo> _slotInfoList;
  int _selectIndex = -1;
  Action<std::vector<Entry>> _callback;
};

}  // namespace VL
