/*
 * Fills one party card as an existing party or an empty slot and starts the popups that its tap
 * leads to. BGButton picks the path: a selection callback comes first, then the editor for a
 * party, then the side and leader choice for an empty slot. The side travels in `_role`, which
 * SideSelect's callback writes and DynamisSelect passes on. Cards are reused from page to page, so
 * each form of Init also has to undo what the other one showed.
 */
#include "arena/organize/PartsGuildPartyLight.h"

#include <fmt/format.h>

#include "arena/MemberFaceIcon.h"
#include "arena/organize/ArenaUnits.h"
#include "arena/organize/PopupGuildSideSelect.h"
#include "arena/organize/PopupOrganizeGuildDynamis.h"
#include "arena/organize/PopupOrganizeGuildTop.h"
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/markup/Theme.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "master/Enums.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsGuildPartyLight> REGISTRATION("PartsGuildPartyLight");

constexpr int FACE_SLOTS = 7;
constexpr const char* SELECTED_MARK = "Textures/ui/organize/guild/selected_mark";

}  // namespace

Ref<PartsGuildPartyLight> PartsGuildPartyLight::Create(Node& parent) {
  return Instantiate<PartsGuildPartyLight>("PartsGuildPartyLight", parent);
}

void PartsGuildPartyLight::Bind(Binder& children) {
  children(_bgButton, "bgButton")(_partyName, "partyName")(_totalPower, "totalPower")(_selectIcon, "selectIcon");
  children(_selectFrame, "selectFrame")(_members, "members")(_plusIcon, "plusIcon");
  children(_info.obj, "info")(_info.side, "side")(_info.sideText, "sideText")(_info.leader, "leader");
  children(_info.lvText, "lvText")(_info.rank, "rank")(_info.species, "species");
}

void PartsGuildPartyLight::Init(int unit_id, int party_id, Action<> closeCB) {
  _bgButton->MainTex()->LoadSprite("Textures/common/bg/unit_bg_2");
  _totalPower->SetColor(Theme::Inst().GetColor("ivory"));
  SetPartyName(party_id);
  SetMembers(unit_id, party_id);
  _closeCB = std::move(closeCB);
  _unitID = unit_id;
  _partyID = party_id;
  _info.obj->SetActive(false);
  _info.side->SetActive(false);
  _plusIcon->SetActive(true);
  // 0 stands for no side yet, so the side popup opens with neither side marked.
  _role = 0;
  // The null party is what tells BGButton that the slot is empty.
  _bgButton->SetOnClick(this, [this] { BGButton(nullptr); });
  _selectFrame->SetActive(false);
  _selectIcon->LoadSprite(fmt::format("{}_3", SELECTED_MARK));
}

void PartsGuildPartyLight::Init(int unit_id, int party_id, const std::shared_ptr<API::user_gvg_party>& partyDB,
                                Action<> closeCB) {
  _bgButton->MainTex()->LoadSprite("Textures/common/bg/unit_bg");
  _totalPower->SetColor(Theme::Inst().GetColor("navy"));
  SetPartyName(party_id);
  SetMembers(unit_id, party_id);
  _closeCB = std::move(closeCB);
  _unitID = unit_id;
  _partyID = party_id;
  _info.obj->SetActive(true);
  _role = partyDB->role;
  _plusIcon->SetActive(false);

  // A leader that the data does not know leaves the rest of the card as it was.
  const int leaderId = partyDB->dynamis_character_id;
  const StructCharacter* character = DBManager::Inst().GetCharacter_ID(leaderId);
  if (!character) return LogError(fmt::format("character={}", leaderId));
  _info.leader->SetSprite(AssetManager::LoadCharacterIconBreast(character->illust_id, 1));
  _info.rank->LoadSprite(AssetPaths::GetRarityRibbon2(character->rarity));
  _info.species->LoadSprite(AssetPaths::GetSpeciesClearly(character->species));
  const auto owned = UserDataManager::Inst().GetCharacter(leaderId);
  if (!owned) return LogError(fmt::format("charDB={}", leaderId));
  _info.lvText->SetText(fmt::format("Lv{}", owned->lv));

  const bool isFront = _role == ToInt(EGvgRole::FRONT);
  // The empty-slot form hides this badge, so a reused card has to show it again.
  _info.side->SetActive(true);
  _info.side->LoadSprite(AssetPaths::GetButtonMainOrSub(isFront));
  _info.sideText->SetText(isFront ? "前衛" : "後衛");
  _info.sideText->SetColor(isFront ? Color::BLACK : Color::WHITE);
  // The handler shares ownership of the record, which therefore stays alive for the tap even if
  // the store drops it meanwhile.
  _bgButton->SetOnClick(this, [this, partyDB] { BGButton(partyDB); });

  const auto unit = ArenaUnits::FindUnit(unit_id);
  // Both tests are needed, as the unit's choice flag says nothing about which party it is. If the
  // unit is chosen with party 3, card 3 gets the frame and the "_2" mark, and cards 1 and 2 get
  // "_3".
  const bool isChosen = unit && unit->is_select == 1 && unit->selected_party_id == partyDB->party_id;
  _selectFrame->SetActive(isChosen);
  _selectIcon->LoadSprite(fmt::format("{}{}", SELECTED_MARK, isChosen ? "_2" : "_3"));
}

void PartsGuildPartyLight::SetEnable(bool enable) { _bgButton->SetInteractable(enable); }

void PartsGuildPartyLight::SetPartyName(int id) { _partyName->SetText(ArenaUnits::PartyName(id)); }

void PartsGuildPartyLight::SetMembers(int unit_id, int party_id) {
  // The icons are reset before the party is looked up, so that a slot without one does not keep
  // the faces of the page shown before.
  _members->Init(MemberFaceIcon::SlotType::Empty, true, FACE_SLOTS, false, 0);
  const auto party = UserDataManager::Inst().GetGVGParty(unit_id, party_id);
  if (!party) {
    _totalPower->SetText("総戦力 ：0");
    return;
  }
  _members->UpdateMembers(ArenaUnits::MemberIds(unit_id, party_id));
  _totalPower->SetText(fmt::format("総戦力 ：{}", ArenaUnits::TotalPower(*party)));
}

void PartsGuildPartyLight::BGButton(const std::shared_ptr<API::user_gvg_party>& party) {
  // The callback is looked at when the tap comes, not when the handler is set, so SetSelect takes
  // effect without another Init, and a later Init does not clear it.
  if (_selectCB) return _selectCB();
  if (party) return SkillSelect(party);
  SideSelect();
}

void PartsGuildPartyLight::SkillSelect(const std::shared_ptr<API::user_gvg_party>& party) {
  const Ref<PopupOrganizeGuildTop> editor = PopupOrganizeGuildTop::Create();
  // The editor is given the card's close callback, which for the organiser redraws the page, so
  // that the card can show what was changed there.
  editor->Init(party, _closeCB);
  editor->CallOpenPopup();
}

// This path starts only from an empty slot, hence `true` for a first choice. Passing `_role` means
// that a player who comes back from the leader popup finds the side picked before.
void PartsGuildPartyLight::SideSelect() {
  const Ref<PopupGuildSideSelect> popup = PopupGuildSideSelect::Create();
  popup->Init(true, _role, {this, [this](int role) {
                              // The side has to be stored first, because DynamisSelect reads
                              // `_role` to set up the leader popup.
                              _role = role;
                              DynamisSelect();
                            }});
  popup->CallOpenPopup();
}

// The first callback returns to the side choice and the second takes the party on to the editor.
// Both open the next popup before closing this one, and test the reference in case it is already
// gone.
void PartsGuildPartyLight::DynamisSelect() {
  const Ref<PopupOrganizeGuildDynamis> popup = PopupOrganizeGuildDynamis::Create();
  popup->Init(_unitID, _partyID, _role,
              {this,
               [this, popup] {
                 SideSelect();
                 if (popup) popup->CallClosePopup();
               }},
              {this, [this, popup](const std::shared_ptr<API::user_gvg_party>& party) {
                 SkillSelect(party);
                 if (popup) popup->CallClosePopup();
               }});
  popup->CallOpenPopup();
}

}  // namespace VL
