/*
 * Opens the skill popup for one of two parties, for active or passive skills, with the party's
 * present choice filled in. Open gathers the party, its members, its chosen skills and the limit
 * from the player's data and the master tables, and Entries turns stored skills into the popup's
 * form. ShowKept lists both parties once the tables are loaded and again after each decision.
 */
#include <fmt/format.h>

#include "arena/skill/PopupOrganizeGuildSkill.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

/// Opens the skill choice of the veteran's first unit as a party editor would, and lists what each party keeps.
class ArenaSkillSelectScene : public Component {
  using Entry = PopupOrganizeGuildSkill::Entry;

  void Bind(Binder& children) override {
    children(_front, "front")(_frontPassive, "frontPassive")(_back, "back")(_backPassive, "backPassive")(_kept, "kept");
    _front->OnClick(this, [this] { Open(1, ESkillUseful::GVG); });
    _frontPassive->OnClick(this, [this] { Open(1, ESkillUseful::PASSIVE); });
    _back->OnClick(this, [this] { Open(2, ESkillUseful::GVG); });
    _backPassive->OnClick(this, [this] { Open(2, ESkillUseful::PASSIVE); });
  }

  void Start() override {
    DBManager::Inst().Load(
        {DBNames::m_character, DBNames::m_skill_gvg, DBNames::m_skill_gvg_lv, DBNames::m_skill_gvg_passive,
         DBNames::m_skill_gvg_passive_lv, DBNames::m_dynamis_deck_limit, DBNames::m_illust},
        {this, &ArenaSkillSelectScene::ShowKept});
  }

  // Works for both kinds of stored skill, as it needs only skill_id and character_id from each
  // element. The order is kept and duplicates stay.
  template <class Skills>
  static std::vector<Entry> Entries(const Skills& skills, bool isActive) {
    std::vector<Entry> entries;
    const UserDataManager& player = UserDataManager::Inst();
    for (const auto& skill : skills) {
      Entry entry;
      entry.skillID = skill->skill_id;
      entry.characterID = skill->character_id;
      // Just one of the two lookups is made; the other pointer stays null, so the level below
      // comes from the table that fits the kind.
      const auto learnt = isActive ? player.GetCharacterSkillGvg(skill->character_id, skill->skill_id) : nullptr;
      const auto passive =
          isActive ? nullptr : player.GetCharacterSkillGvgPassive(skill->character_id, skill->skill_id);
      // Takes the level of whichever record was found, or 1 if there is none: a skill learnt to
      // level 4 gives 4, one without a record gives 1.
      entry.skillLv = learnt ? learnt->lv : passive ? passive->lv : 1;
      entries.push_back(entry);
    }
    return entries;
  }

  void Open(int partyId, ESkillUseful mode) {
    const UserDataManager& player = UserDataManager::Inst();
    const auto party = player.GetGVGParty(1, partyId);
    // The party must exist, and its leader and the leader's deck limit must be in the loaded
    // tables, because each result is dereferenced for the next step.
    const StructCharacter* leader = DBManager::Inst().GetCharacter_ID(party->dynamis_character_id);
    const StructDynamisDeckLimit* limit = DBManager::Inst().GetDynamisDeckLimit_ID(leader->dynamis_deck_limit_id);
    const bool isActive = mode == ESkillUseful::GVG;
    // The flag must agree with the list: true looks levels up among the active skills, false among
    // the passive ones.
    const std::vector<Entry> chosen = isActive ? Entries(player.GetGVGPartyActiveSkill(1, partyId), true)
                                               : Entries(player.GetGVGPartyPassiveSkill(1, partyId), false);
    const Ref<PopupOrganizeGuildSkill> popup = PopupOrganizeGuildSkill::Create();
    popup->Init(mode, party, player.GetGVGPartyMember(1, partyId), chosen,
                isActive ? limit->active_skill_limit : limit->passive_skill_limit,
                {popup, [popup] { popup->CallClosePopup(); }}, {this, [this, popup](const std::vector<Entry>&) {
                                                                  // The list passed in is ignored. ShowKept reads the
                                                                  // player's data instead, so the text shows what has
                                                                  // been stored and not just what was chosen.
                                                                  ShowKept();
                                                                  popup->CallClosePopup();
                                                                }});
    popup->CallOpenPopup();
  }

  void ShowKept() {
    const UserDataManager& player = UserDataManager::Inst();
    std::string lines;
    // Gives one line for each party, active skills before the slash and passive ones after it, as
    // in "PARTY 1 101:5 / 201:5" with skill before character. A party with no skills gives "PARTY
    // 1 /".
    for (const int partyId : {1, 2}) {
      lines += fmt::format("PARTY {}", partyId);
      for (const auto& skill : player.GetGVGPartyActiveSkill(1, partyId)) {
        lines += fmt::format(" {}:{}", skill->skill_id, skill->character_id);
      }
      lines += " /";
      for (const auto& skill : player.GetGVGPartyPassiveSkill(1, partyId)) {
        lines += fmt::format(" {}:{}", skill->skill_id, skill->character_id);
      }
      lines += "\n";
    }
    _kept->SetText(lines);
  }

  Ref<EffectButton> _front, _frontPassive, _back, _backPassive;
  Ref<Text> _kept;
};

const RegisterComponent<ArenaSkillSelectScene> REGISTRATION("ArenaSkillSelectScene");

}  // namespace
}  // namespace VL
