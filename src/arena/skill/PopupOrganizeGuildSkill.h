#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "arena/live/records/ActiveSkillJson.h"
#include "master/Enums.h"
#include "player/records/PartyRecords.h"

namespace VL {

class EffectButton;
class GvgSkillSlot;
class PageScrollRect;
class PartsGvgActiveSkill;
class PartsGvgPassiveSkill;
class PartsGvgSkillSlots;
class PopupOrganizeGuildFormation;
class Text;

/// Chooses the active skills (`GVG`) or the passive skills (`PASSIVE`) of one arena party from those its members have
/// learnt. Below, the candidates: a tap adds one at once as pending, and a second tap keeps it. Above, the choice in
/// rows of four: a tap marks a skill, and a second tap takes it out. An active skill that several members bring is
/// chosen, counted and taken out as one.
class PopupOrganizeGuildSkill : public PopupBaseFullScreen {
 public:
  using Entry = Events::ActiveSkillJson;
  using EntryPtr = std::shared_ptr<Entry>;

  static Ref<PopupOrganizeGuildSkill> Create();

  /// `skillJsons` is the party's choice now and `skillNum` the number of skills that its leader allows. `nextCB` hears
  /// of the choice once the server has kept it.
  void Init(ESkillUseful skillUseful, std::shared_ptr<const API::user_gvg_party> partyDB,
            const API::Records<API::user_gvg_party_member>& memberDB, const std::vector<Entry>& skillJsons,
            int skillNum, Action<> backCB, Action<std::vector<Entry>> nextCB);

  /// Copies a learnt skill into an entry that has not been used.
  template <class Learnt>
  static Entry CastToJson(const Learnt& record) {
    Entry entry;
    entry.characterID = record.character_id;
    entry.skillID = record.skill_id;
    entry.skillLv = record.lv;
    return entry;
  }

 private:
  /// A highlight over a slot, with an arrow that says a second tap takes the skill out.
  struct SelectFrame {
    Ref<Node> obj;
    Ref<Node> arrow;

    void SetActiveSelectFrame(Node& parent, bool showArrow);
    void SetDisableSelectFrame();
  };

  void Bind(Binder& children) override;

  // The two lists.
  void BuildCandidates(const API::Records<API::user_gvg_party_member>& memberDB);
  void ShowNoSkill();
  void InitMember(GvgSkillSlot& slot, const EntryPtr& entry);
  void UpdateMember(const EntryPtr& entry, bool on);
  void UpdateSkill();
  Ref<PartsGvgSkillSlots> RowAt(int index);
  /// Distinct skills for active skills, entries for passive ones.
  int CountChosen() const;
  bool IsChosen(int characterID, int skillID) const;
  void TakeOut(const EntryPtr& entry);
  EntryPtr FindCandidate(int characterID, int skillID) const;

  // Taps. Side 1 is a candidate, side 2 a chosen skill.
  void SelectSkill(int side, const EntryPtr& entry);
  void CloseSelection(int side);
  void ClearSelection();
  void ShowInformation(const EntryPtr& entry, const std::vector<EntryPtr>& group);
  void FrameCandidates();
  void FrameChosen();
  SelectFrame& FrameAt(size_t index);
  void HideFrames();
  void DropDestroyedFrames();
  void TurnPage(int step);
  void ShowPage(int page);

  // The buttons.
  void SortParty();
  void SendParty();
  void Disband();
  void Auto();
  void OnAutoChoice(const Json& reply);

  Ref<Node> _selectFrame;
  Ref<Text> _skillLimitNum;
  Ref<Text> _unitName;
  Ref<Text> _partyName;
  Ref<Node> _skillInfo;
  Ref<Node> _skillInfoHint;
  Ref<PageScrollRect> _skillScroll;
  Ref<Node> _skillScrollContent;
  Ref<EffectButton> _skillLeftButton;
  Ref<EffectButton> _skillRightButton;
  Ref<Node> _memberScrollContent;
  Ref<Text> _noSkillText;
  Ref<GvgSkillSlot> _gvgSkillSlot;
  Ref<EffectButton> _backButton;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _disbandButton;
  Ref<EffectButton> _autoButton;

  ESkillUseful _skillUseful = ESkillUseful::INVALID;
  std::shared_ptr<const API::user_gvg_party> _partyDB;
  std::vector<EntryPtr> _memberDB;
  std::vector<EntryPtr> _skillJsons;
  std::map<const Entry*, Ref<GvgSkillSlot>> _memberSlot;
  std::vector<Ref<PartsGvgSkillSlots>> _partsGvgSkillSlots;
  int _skillNum = 0;
  Action<> _backCB;
  Action<std::vector<Entry>> _nextCB;

  int _selectSide = 0;
  int _selectSkillID = 0;
  int _selectCharacterID = 0;
  std::vector<EntryPtr> _selectJson;
  std::vector<SelectFrame> _selectFrames;

  Ref<PartsGvgActiveSkill> _PartsGvgActiveSkill;
  Ref<PartsGvgPassiveSkill> _PartsGvgPassiveSkill;
  Ref<PopupOrganizeGuildFormation> _popupOrganizeGuildFormation;
};

}  // namespace VL
