// The guild's chat on the battle screen, and the answers about parties and roles.

#include <ranges>

#include "arena/live/GuildBattleView.h"
#include "arena/live/events/EventBase.h"
#include "arena/live/events/EventChatGetResult.h"
#include "arena/live/events/EventChatPostResult.h"
#include "arena/live/events/EventPartyChangeResult.h"
#include "arena/live/events/EventRoleChangeResult.h"
#include "arena/live/net/GuildBattleNetwork.h"
#include "arena/live/widgets/PartsGuildMemberInterval.h"
#include "arena/live/widgets/PartsGvgChatComment.h"
#include "arena/live/widgets/PopupGuildUnit.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "master/Enums.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

// Feeds the chat list of the battle screen and carries answers about parties and roles into the
// stored battle field. Listed and posted messages both go through AddChat, where _chats, keyed by
// message id, drops repeats and gives the list its order. The party and role handlers change the
// members in _battleFieldJson first and redraw the interval's lists from it afterwards, so that
// order has to stay. Without a battle field those two return at once.
constexpr char REQUEST_SENT[] = "Textures/common/button/btn_black";

}  // namespace

void GuildBattleView::SetChatGet(const Events::EventChatGetResult& result) {
  for (const Events::MessageJson& message : result.messageList) {
    AddChat(message.id, message.type, message.name, message.posted_at, message.message);
  }
}

void GuildBattleView::SetChatPost(const Events::EventChatPostResult& result) {
  // The text of a posted message is optional; an absent one is shown as an empty comment.
  AddChat(result.id, result.type, result.name, result.posted_at, result.message.value_or(""));
}

void GuildBattleView::AddChat(int id, int type, const std::string& name, DateTime posted_at,
                              const std::string& message) {
  // A message may come twice: as the answer to a post and again in a later list.
  if (_chats.contains(id)) return;
  const Ref<PartsGvgChatComment> comment = PartsGvgChatComment::Create(*_bottom.chatScrollContent);
  comment->Init(type, name, posted_at, message);
  comment->SetActive(true);
  _chats[id] = comment;
  // The map is walked from its highest id down, so the newest message gets place 0. With 5 and 9
  // shown, a late 7 gives 9, 7, 5 the places 0, 1, 2. All places are set again because an
  // insertion in the middle shifts those behind it.
  int index = 0;
  for (const Ref<PartsGvgChatComment>& shown : _chats | std::views::values | std::views::reverse) {
    if (shown) shown->GetNode().SetSiblingIndex(index++);
  }
}

void GuildBattleView::UpdatePartyChange(const Events::EventPartyChangeResult& result) {
  if (!_battleFieldJson) return;
  if (MemberJson* member = _battleFieldJson->GetUser(result.user_id)) {
    // A member who changes party comes back whole.
    member->max_hp = member->hp = result.max_hp;
    member->attack = result.attack;
    member->defense = result.defense;
    member->magic_attack = result.magic_attack;
    member->magic_defense = result.magic_defense;
    member->is_dynamis_mode = 0;
    member->leader_character_id = result.dynamis_character_id;
  }
  if (result.user_id == _selfInfo.UserID && _unitJsons) {
    // The answer names the party by its dynamis character, so the party number is looked up among
    // the own units. If no unit has that character, the earlier selection stays.
    const auto party = std::ranges::find(*_unitJsons, result.dynamis_character_id,
                                         [](const UnitJson& unit) { return unit._dynamis_character.character_id; });
    if (party != _unitJsons->end()) _selectedParty = party->party_no;
    // Runs after _selectedParty is settled, since the popup is given that selection. Choosing a
    // party there sends a request, whose answer is what changes the member.
    _popupGuildUnit->SetUnits(_unitName, *_unitJsons, _selectedParty,
                              {this, [this](int partyNo) { GVGNet().SendPartyChange(partyNo); }});
    _selfInfo.nowSt = static_cast<float>(result.st);
    _selfInfo.realSt = result.st;
    _selfInfo.healSt = static_cast<float>(result.base_amount_st_recovery);
    _selfInfo.maxSt = result.max_st;
    _selfInfo.dynamisGauge = result.dynamis_gauge;
    _selfInfo.maxDynamisGauge = result.max_dynamis_gauge;
  }
  // Both lists are drawn again from the members changed above.
  UpdateGuildMemberInterval(_battleFieldJson->GetOwnMember(true), static_cast<int>(EGvgRole::FRONT));
  UpdateGuildMemberInterval(_battleFieldJson->GetOwnMember(false), static_cast<int>(EGvgRole::BACK));
}

// A null result changes no role and only redraws both lists from the stored field. Otherwise the
// two named members are looked up in the guild the answer belongs to, and one that is not found is
// skipped.
void GuildBattleView::UpdateRoleChange(const Events::EventRoleChangeResult* result) {
  if (!_battleFieldJson) return;
  if (result) {
    const bool isOwn = result->guild_id == _selfInfo.OwnGuildID;
    GuildJson& guild = isOwn ? _battleFieldJson->ownGuild : _battleFieldJson->rivalGuild;
    if (MemberJson* first = guild.GetUser(result->user_id_1)) first->role = result->role_1;
    if (MemberJson* second = guild.GetUser(result->user_id_2)) second->role = result->role_2;
    // The rival's lists are not shown.
    if (!isOwn) return;
  }
  UpdateGuildMemberInterval(_battleFieldJson->GetOwnMember(true), static_cast<int>(EGvgRole::FRONT));
  UpdateGuildMemberInterval(_battleFieldJson->GetOwnMember(false), static_cast<int>(EGvgRole::BACK));
}

void GuildBattleView::UpdateRoleRequest(const Events::EventBase& result) {
  // The row may not exist yet, as rows are made when UpdateGuildMemberInterval first draws the
  // member.
  if (const auto row = _partsMemberInterval.find(result.user_id); row != _partsMemberInterval.end() && row->second) {
    row->second->ChangeRequest(true);
  }
  if (result.user_id == _selfInfo.UserID) {
    if (Image* picture = _bottom.changeRequestButton->GetNode().GetComponent<Image>()) {
      picture->LoadSprite(REQUEST_SENT);
    }
  }
}

}  // namespace VL
