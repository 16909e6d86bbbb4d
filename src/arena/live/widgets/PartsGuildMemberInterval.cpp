/*
 * Fills one member's row and lets its lamp, its touch handling and its request mark be changed
 * later, each on its own. Init sets all of them together, so calling it on a row in use also
 * undoes what SetSelectActive and ChangeRequest did since. The lamp's index and sprite names come
 * from PartsGuildMember, which keeps the row and the card in step.
 */
#include "arena/live/widgets/PartsGuildMemberInterval.h"

#include <fmt/format.h>

#include "arena/live/records/MemberJson.h"
#include "arena/live/widgets/PartsGuildMember.h"
#include "assets/AssetManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsGuildMemberInterval> REGISTRATION("PartsGuildMemberInterval");

constexpr std::string_view REQUEST_MARK = "Textures/common/localize/change_lamp_2";

}  // namespace

Ref<PartsGuildMemberInterval> PartsGuildMemberInterval::Create(Node& parent) {
  return Instantiate<PartsGuildMemberInterval>("PartsGuildMemberInterval", parent);
}

void PartsGuildMemberInterval::Bind(Binder& children) {
  // The button sits on the row's own node, not on a child, so it is fetched as a component instead
  // of being bound by name.
  _objButton = GetNode().GetComponent<EffectButton>();
  children(_character, "character")(_lamp, "lamp")(_name, "name");
  children(_changeRequest, "changeRequest")(_atkText, "atkText")(_defText, "defText")(_matkText, "matkText");
  children(_mdefText, "mdefText");
}

void PartsGuildMemberInterval::Init(bool isChangeAdmin, const Events::MemberJson& member, Action<> selectAction) {
  _name->SetText(member.user_name);
  _objButton->SetInteractable(isChangeAdmin);
  SetSelectActive(isChangeAdmin);
  // The action is stored whatever isChangeAdmin says; the two calls above are what keep taps from
  // the row.
  _objButton->SetOnClick(std::move(selectAction));
  if (const StructCharacter* leader = DBManager::Inst().GetCharacter_ID(member.leader_character_id)) {
    _character->SetSprite(AssetManager::LoadCharacterIconBreast(leader->illust_id, 1));
  }
  _atkText->SetText(std::to_string(member.attack));
  _defText->SetText(std::to_string(member.defense));
  _matkText->SetText(std::to_string(member.magic_attack));
  _mdefText->SetText(std::to_string(member.magic_defense));
  ChangeRequest(false);
  SetLamp(member);
}

// Unlike the card, the row remembers no earlier lamp and loads the sprite on each call. A member
// who has joined but is offline has index 2 and so gets "lamp_3".
void PartsGuildMemberInterval::SetLamp(const Events::MemberJson& member) {
  const int lamp = PartsGuildMember::LampIndex(member);
  _lamp->LoadSprite(fmt::format(fmt::runtime(PartsGuildMember::LampPath), PartsGuildMember::LampPattern[lamp]));
}

// This changes only whether the node catches touches. The interactable state that Init gave the
// button stays, so passing true does not by itself enable a row filled with isChangeAdmin false.
void PartsGuildMemberInterval::SetSelectActive(bool isActive) { _objButton->GetNode().SetBlocksTouches(isActive); }

void PartsGuildMemberInterval::ChangeRequest(bool isRequest) {
  _changeRequest->SetActive(isRequest);
  if (isRequest) _changeRequest->LoadSprite(REQUEST_MARK);
}

// The mark's own active state is the record of the request; there is no separate flag to keep in
// step.
bool PartsGuildMemberInterval::IsRequestShown() const { return _changeRequest->IsActive(); }

}  // namespace VL
