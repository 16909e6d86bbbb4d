#pragma once

#include <memory>

#include "app/PartsBase.h"
#include "player/records/PartyRecords.h"

namespace VL {

class EffectButton;
class Image;
class MemberFaceIcon;
class Text;

/// The card of one party slot of an arena unit: an existing party with its leader, side, members and power, or an
/// empty slot. A tap starts every party flow: a new party (side, then leader, then the editor), the editor of an
/// existing one, or, while the organiser is choosing, the choice of this party for the arena.
class PartsGuildPartyLight : public PartsBase {
 public:
  struct Info {
    Ref<Node> obj;
    Ref<Image> side;
    Ref<Text> sideText;
    Ref<Image> leader;
    Ref<Text> lvText;
    Ref<Image> rank;
    Ref<Image> species;
  };

  static Ref<PartsGuildPartyLight> Create(Node& parent);

  /// An empty slot.
  void Init(int unit_id, int party_id, Action<> closeCB);
  void Init(int unit_id, int party_id, const std::shared_ptr<API::user_gvg_party>& partyDB, Action<> closeCB);
  void SetEnable(bool enable);
  /// While set, a tap only runs this.
  void SetSelect(Action<> callback) { _selectCB = std::move(callback); }
  void SetPartyName(int id);
  void SetMembers(int unit_id, int party_id);

  int UnitID() const { return _unitID; }
  int PartyID() const { return _partyID; }

 private:
  void Bind(Binder& children) override;
  void BGButton(const std::shared_ptr<API::user_gvg_party>& party);
  void SkillSelect(const std::shared_ptr<API::user_gvg_party>& party);
  void SideSelect();
  void DynamisSelect();

  Ref<EffectButton> _bgButton;
  Ref<Text> _partyName;
  Ref<Text> _totalPower;
  Ref<Image> _selectIcon;
  Ref<Node> _selectFrame;
  Info _info;
  Ref<MemberFaceIcon> _members;
  Ref<Node> _plusIcon;
  int _unitID = 0;
  int _partyID = 0;
  int _role = 0;
  Action<> _selectCB;
  Action<> _closeCB;
};

}  // namespace VL
