#pragma once

#include <memory>
#include <vector>

#include "app/Reattacher.h"
#include "engine/draw/Sprite.h"

namespace VL {

class EffectButton;
class Image;

/// A row of small member faces. The places without a member take one of four looks, by how the row was set up, and a
/// place can report taps with the character that it shows (0 for an empty one).
class MemberFaceIcon : public Reattacher {
 public:
  enum class SlotType { Empty = 0, Blank = 1, Add = 2, Extend = 3 };

  struct Slot {
    /// Takes over a place that exists already: its button, and its first child as the face.
    void Set(Node& node);
    /// Reports the character shown at the time of the tap.
    void SetButton(const Action<int>& callback);

    Ref<Node> obj;
    Ref<EffectButton> button;
    Ref<Image> frame;
    Ref<Image> character;
    int character_id = 0;
  };

  /// `fix`: the row never has more places than `max + extendNum`, and always draws its `max` regular ones; otherwise
  /// it grows with its members.
  void Init(SlotType type, bool fix, int max, bool isEmptyAddIcon, int extendNum);
  void UpdateMembers(const std::vector<int>& members);
  /// 0 empties the place.
  void UpdateMember(int index, int character_id);
  /// Counts for the places drawn from now on.
  void SetButton(Action<int> callback) { _ClickCB = std::move(callback); }
  /// The place that shows that character, if any.
  Ref<Node> GetSlot(int character_id) const;

  const std::vector<Slot>& Slots() const { return _slots; }

 private:
  void Bind(Binder& children) override;
  void AddSlot();
  void SetEmptyFrame(int index, Slot& slot);

  Ref<Node> _trans;
  Ref<Node> _slot;
  SlotType _slotType = SlotType::Empty;
  bool _isFixSize = false;
  int _maxNum = 0;
  int _extendNum = 0;
  bool _isEmptyAddIcon = false;
  std::vector<Slot> _slots;
  Action<int> _ClickCB;
};

}  // namespace VL
