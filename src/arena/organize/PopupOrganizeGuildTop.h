#pragma once

#include <memory>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "arena/live/records/ActiveSkillJson.h"
#include "master/Enums.h"
#include "player/records/PartyRecords.h"

namespace VL {

class EffectButton;
class Image;
class MemberFaceIcon;
class PageScrollRect;
class PartsGvgSkillSlots;
class Text;

/// The editor of one arena party: its leader with status and skills, its side, its regular members and its two skill
/// lists, and its total power. Each area opens the popup that changes it; the editor itself sends only a change of
/// side. Closing it runs the opener's action, so that the organiser draws the unit again.
class PopupOrganizeGuildTop : public PopupBaseFullScreen {
 public:
  using SkillList = std::vector<Events::ActiveSkillJson>;

  struct SkillBase {
    Ref<EffectButton> skillButton;
    Ref<Text> skillName;
    Ref<Text> skillNum;
    Ref<PageScrollRect> skillScroll;
    Ref<EffectButton> skillLeftButton;
    Ref<EffectButton> skillRightButton;
    Ref<Text> skillInitText;
    Ref<Node> skillEmptySlotBase;

    void Bind(Binder& children, const char* area);
    Node& Content() const;
  };

  struct Item {
    Ref<Text> hp, st, atk, def, matk, mdef;
    Ref<Node> leaderSkillParent;
    Ref<Text> leaderSkill, leaderSkillLv;
    Ref<Node> dynamisSkillParent;
    Ref<Text> dynamisSkill, dynamisSkillLv;
    Ref<EffectButton> infoButton;
    Ref<Image> character;
    Ref<Text> lv;
    Ref<Image> rank;
    Ref<Image> species;
    Ref<Text> leaderName;
    Ref<EffectButton> leaderButton;
    Ref<EffectButton> regularScrollButton;
    Ref<Text> regularNum;
    Ref<MemberFaceIcon> regularMembers;
    Ref<Node> regularInitText;
    SkillBase activeSkill;
    SkillBase passiveSkill;
    Ref<EffectButton> backButton;
  };

  static Ref<PopupOrganizeGuildTop> Create();

  void Init(const std::shared_ptr<API::user_gvg_party>& partyDB, Action<> closeCB);
  /// Opens the regular members at once for a party without any, or else the help once.
  void CallOpenPopup(Action<> openCompleteAction = {}) override;

  void SetRole(int role);
  void SetDynamis(const std::shared_ptr<API::user_gvg_party>& partyDB);
  void SetRegularMembers();
  void SetActiveSkills();
  void SetPassiveSkills();
  void UpdateTotalPower();
  void OpenOrganizeGuildReguler();
  void OpenOrganizeGuildActiveSkill();

  /// Front or back skills of the party's side, with the levels that their holders have learnt.
  static SkillList CastToJson(const API::Records<API::user_gvg_party_active_skill>& records, int role);
  static SkillList CastToJson(const API::Records<API::user_gvg_party_passive_skill>& records);

  const std::shared_ptr<API::user_gvg_party>& Party() const { return _partyDB; }
  const SkillList& ActiveSkills() const { return _activeSkillDB; }
  const SkillList& PassiveSkills() const { return _passiveSkillDB; }

 private:
  void Bind(Binder& children) override;
  void ReadStore();
  void RedrawAreas();
  void ClearLists();
  void WireButtons();
  void UpdateSkill(ESkillUseful useful, SkillBase& area, const SkillList& jsons,
                   std::vector<Ref<PartsGvgSkillSlots>>& rows);
  void SetSkillArea(ESkillUseful useful, SkillBase& area, const SkillList& list, int limit,
                    std::vector<Ref<PartsGvgSkillSlots>>& rows);
  void TurnSkillPage(SkillBase& area, int step);
  void OpenUnreadHelp();
  void OpenSide();
  void ChangeSide(int role);
  void OpenLeader();
  void OpenSkills(ESkillUseful useful, Action<> afterClose = {});
  void OpenSkillInformation();

  Item _items;
  Ref<EffectButton> _helpButton;
  Ref<Text> _totalPowerText;
  Ref<EffectButton> _sideButton;
  Ref<Text> _sideButtonText;

  std::shared_ptr<API::user_gvg_party> _partyDB;
  API::Records<API::user_gvg_party_member> _memberDB;
  SkillList _activeSkillDB;
  SkillList _passiveSkillDB;
  int _dynamis_character_id = 0;
  int _regulerNum = 0;
  int _activeSkillNum = 0;
  int _passiveSkillNum = 0;
  std::vector<Ref<PartsGvgSkillSlots>> _activeSkills;
  std::vector<Ref<PartsGvgSkillSlots>> _passiveSkills;
  Action<> _closeCB;
};

}  // namespace VL
