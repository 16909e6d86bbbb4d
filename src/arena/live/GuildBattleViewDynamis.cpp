// Dynamis, the clashes it brings, and the guardians of the two guilds on the battle screen.

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "arena/guardian/PopupGuildGuardian.h"
#include "arena/live/GuildBattleView.h"
#include "arena/live/events/EventDynamisOffResult.h"
#include "arena/live/events/EventDynamisOnResult.h"
#include "arena/live/events/EventGuardianChangeResult.h"
#include "arena/live/net/GuildBattleNetwork.h"
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"
#include "ui/PartsCharacter.h"
#include "ui/PartsNumber.h"

namespace VL {
namespace {

/// How far the dynamis stands from its member's figure, towards the own side's edge.
constexpr float DYNAMIS_OFFSET = 50;
// Used for both the fade in and the fade out of the dynamis figure.
constexpr float DYNAMIS_FADE = 0.4f;
constexpr int VOICE_DYNAMIS = 6;
constexpr int EFFECT_CLASH = 1002;
/// A clash that ends within this of the end of an effect is not played again.
constexpr double CLASH_MARGIN_SECONDS = 0.5;

// SetDynamisButton also picks this picture while dynamis runs, whatever the gauge holds.
constexpr char GAUGE_FULL[] = "Textures/ui/guild_battle/gvg_dynamis_btn_3";
constexpr char GAUGE_FILLING[] = "Textures/ui/guild_battle/gvg_dynamis_btn_2";

// These shake settings serve the whole screen and the guardian's picture alike, so that both start
// and stop together in GuardianDamage.
constexpr float SHAKE_TIME = 1.0f;
constexpr Vec2 SHAKE_STRENGTH{10, 10};
constexpr int SHAKE_VIBRATO = 10;
constexpr float SHAKE_RANDOMNESS = 90;
constexpr float GUARDIAN_NUMBER_SCALE = 0.3f;

// Tint of a guardian's picture for as long as its shake lasts.
const Color HIT_RED{1, 0, 0, 1};

}  // namespace

// Marks the member as in dynamis, then fades in the second figure, pcd, beside the member's own
// figure, pc. The mark is set even when the member has no figure, so a later redraw of the front
// can show the right state.
void GuildBattleView::SetDynamisOn(const Events::EventDynamisOnResult& result) {
  if (!_battleFieldJson) return;
  MemberJson* member = _battleFieldJson->GetUser(result.user_id);
  if (member) member->is_dynamis_mode = 1;
  FrontMember* front = GetFront(result.user_id);
  if (!front || !front->pc || !front->pcd) {
    // With no figure there is no fade, and so no callback to enable the button; it has to be done
    // here.
    _bottom.dynamisButton->SetInteractable(true);
    return;
  }
  // GetFront found the member in one of the two maps, so absence from the own one means the
  // rival's side.
  const bool isOwn = _ownCharacters.contains(result.user_id);
  front->pcd->SetActive(true);
  // Own figures move left and rival ones right: pc at x -200 puts the own dynamis at -250, while a
  // rival at 200 gets 250.
  front->pcd->GetNode().SetLocalPosition(front->pc->GetNode().LocalPosition() +
                                         Vec2{isOwn ? -DYNAMIS_OFFSET : DYNAMIS_OFFSET, 0});
  front->pcd->SetFadeEntry(true, {this, [this] { _bottom.dynamisButton->SetInteractable(true); }}, DYNAMIS_FADE);
  // The voice plays just for the player's own dynamis, and is left out if the leader has no record
  // in the master data.
  if (result.user_id == _selfInfo.UserID && member) {
    if (const StructCharacter* leader = DBManager::Inst().GetCharacter_ID(member->leader_character_id)) {
      AssetManager::Inst().LoadPlayVoice(leader->illust_id, VOICE_DYNAMIS);
    }
  }
}

// Clears the member's mark, takes over the gauge if it is the player's own, and fades the dynamis
// figure out. The data is changed before the figure is looked up, so it is right for members
// without one too.
void GuildBattleView::SetDynamisOff(const Events::EventDynamisOffResult& result) {
  if (!_battleFieldJson) return;
  if (MemberJson* member = _battleFieldJson->GetUser(result.user_id)) member->is_dynamis_mode = 0;
  if (result.user_id == _selfInfo.UserID) {
    // The gauge fills again from what the server says it held when dynamis ended.
    _selfInfo.dynamisGaugeUpdatedAt = result.dynamis_gauge_updated_at;
    _selfInfo.dynamisGauge = result.dynamis_gauge;
  }
  FrontMember* front = GetFront(result.user_id);
  if (!front || !front->pcd) return;
  // The callback holds its own reference to the figure, because UpdatePartsCharacter may erase the
  // FrontMember entry before the fade ends. The figure is made inactive at the end of the fade, or
  // the fade could not be seen.
  const Ref<PartsCharacter> dynamis = front->pcd;
  dynamis->SetFadeEntry(false, {dynamis, [dynamis] { dynamis->SetActive(false); }}, DYNAMIS_FADE);
}

// The picture and the fill are chosen apart: in dynamis with a ratio of 0.4, the full picture is
// shown filled to four tenths. Out of dynamis the same ratio gives the filling picture.
void GuildBattleView::SetDynamisButton(int is_dynamis_mode, float ratio) {
  const bool full = is_dynamis_mode == 1 || ratio >= 1.0f;
  _bottom.dynamisButtonGauge->LoadSprite(full ? GAUGE_FULL : GAUGE_FILLING);
  _bottom.dynamisButtonGauge->SetFillAmount(ratio);
}

void GuildBattleView::UpdateDynamis(bool isOwn, const MemberJson& member) {
  std::map<int, FrontMember>& side = isOwn ? _ownCharacters : _rivalCharacters;
  const auto found = side.find(member.user_id);
  if (found == side.end() || !found->second.pcd || !found->second.pc) return;
  const FrontMember& front = found->second;
  const bool inDynamis = member.is_dynamis_mode != 0;
  // The place is set just when the figure is about to appear; one already showing stays where it
  // is.
  if (inDynamis && !front.pcd->IsActive()) {
    front.pcd->GetNode().SetLocalPosition(front.pc->GetNode().LocalPosition() +
                                          Vec2{isOwn ? -DYNAMIS_OFFSET : DYNAMIS_OFFSET, 0});
  }
  front.pcd->SetActive(inDynamis);
}

// Repeats the clash effect on one member until the clash is over or the figure is gone.
// UpdateFront starts it and keeps the task in _dynamisClashEffect. The figure is looked up anew on
// each pass, because the front may have been rebuilt during the wait.
Task GuildBattleView::PlayDynamisClashEffect(int userID) {
  while (true) {
    FrontMember* front = GetFront(userID);
    if (!front || !front->pc) break;
    // The flag is shared with the callback and so does not depend on which of the two ends first.
    const auto done = std::make_shared<bool>(false);
    front->pc->SetEffect(EFFECT_CLASH, true, {this, [done] { *done = true; }});
    while (!*done) co_await NextFrame();

    // The field is read after the wait, since a new answer may have replaced it or moved the end
    // of the clash.
    const MemberJson* member = _battleFieldJson ? _battleFieldJson->GetUser(userID) : nullptr;
    const DateTime soon = UserDataManager::Inst().GetSystemTime() + TimeSpan::FromSeconds(CLASH_MARGIN_SECONDS);
    // At 12:00:00.0 a clash ending at 12:00:00.4 stops here, while one ending at 12:00:00.6 gets
    // another round of the effect.
    if (!member || !member->dynamis_clash_end_at || *member->dynamis_clash_end_at <= soon) break;
    co_await NextFrame();
  }
  // UpdateFront starts no effect for a member whose id is still in this map, so the entry must go
  // before a later clash can be shown.
  _dynamisClashEffect.erase(userID);
}

void GuildBattleView::UpdateGuardian(const Events::EventGuardianChangeResult& result) {
  if (!_battleFieldJson || !result.guardian) return;
  Events::GuardianJson guardian = *result.guardian;
  // A guardian just called in starts with full hit points, whatever the answer carried.
  guardian.hp = guardian.max_hp;
  if (result.guild_id != _selfInfo.OwnGuildID) {
    // The rival's banner follows at the next refresh of the field.
    _battleFieldJson->rivalGuild.guardian = guardian;
    return;
  }

  GuildJson& own = _battleFieldJson->ownGuild;
  own.guardian = guardian;
  if (const StructGuardian* record = DBManager::Inst().GetGuardian_ID(guardian.guardian_id)) {
    _ownGuild.guardian->LoadSprite(AssetPaths::GetGuardian(record->illust_id));
  }
  // The new guardian takes this round's place in the order, and the one it replaces takes the new one's.
  std::vector<GuardianListJson>& list = own.guardian_list;
  // In round 2 with the order A, B, C, choosing C gives C the number 2 and B the number 3, so the
  // list becomes A, C, B. If either place is not found, the numbers stay as they are. Choosing the
  // guardian already in place swaps it with itself and changes nothing.
  const auto chosen = std::ranges::find(list, guardian.guardian_id, &GuardianListJson::guardian_id);
  const auto fighting = std::ranges::find(list, _battleFieldJson->round_no, &GuardianListJson::no);
  if (chosen != list.end() && fighting != list.end()) std::swap(chosen->no, fighting->no);
  std::ranges::stable_sort(list, {}, &GuardianListJson::no);
  SetGuardianPopup(list);
}

void GuildBattleView::SetGuardianPopup(const std::vector<GuardianListJson>& guardianList) {
  if (!_battleFieldJson) return;
  const std::vector<GuardianListJson> copy = guardianList;
  // The guardians that fought the rounds already over may not be called again.
  const bool ownIsA = _battleFieldJson->ownGuild.guild_id < _battleFieldJson->rivalGuild.guild_id;
  // Results name guardians by side a and b, and the guild with the lower id is a: of guilds 12 and
  // 30, guild 12 reads guardian_id_a in each result.
  std::vector<int> ignored;
  for (const Events::RoundResultJson& round : _battleFieldJson->round_results) {
    ignored.push_back(ownIsA ? round.guardian_id_a : round.guardian_id_b);
  }
  // A swap asks the server for the guardian that now holds the coming round's place; its answer reorders the list.
  _popupGuildGuardian->ChangeGuardians(copy, ignored, {this, [this](const PopupGuildGuardian::Order& order) {
                                                         // The callback runs later, when the player has made
                                                         // an order, so the field and its current round are
                                                         // read again then.
                                                         if (!_battleFieldJson) return;
                                                         const auto found = order.find(_battleFieldJson->round_no);
                                                         if (found != order.end())
                                                           GVGNet().SendGuardianChange(found->second);
                                                       }});
}

// Shows a change of a guardian's hit points as a number, a red tint and a shake; the hit points
// themselves are left alone. The sign picks the colour and is not drawn: -250 appears as a gray
// 250, and 250 or 0 in green.
void GuildBattleView::GuardianDamage(bool isOwn, int value) {
  GuildInfo& header = isOwn ? _ownGuild : _rivalGuild;
  const Ref<PartsNumber> number = PartsNumber::Create(
      *header.guardianDamage, value < 0 ? PartsNumber::NumberType::gray : PartsNumber::NumberType::green,
      value < 0 ? -value : value);
  number->GetNode().SetWorldPosition(header.guardianDamage->WorldPosition());
  number->GetNode().SetScale(GUARDIAN_NUMBER_SCALE);

  // A shake that overtakes another starts from where the first one would have ended, or the screen would creep.
  Tween::KillMotion(_main, true);
  Tween::Shake(_main, SHAKE_STRENGTH, SHAKE_TIME, SHAKE_VIBRATO, SHAKE_RANDOMNESS, true);
  const Ref<Image> guardian = header.guardian;
  Tween::KillMotion(guardian, true);
  // Red is set after the earlier shake has been ended, so that the white set by that shake's
  // completion cannot cover it.
  guardian->SetColor(HIT_RED);
  Tween::Shake(guardian, SHAKE_STRENGTH, SHAKE_TIME, SHAKE_VIBRATO, SHAKE_RANDOMNESS, true)
      .OnComplete(guardian, [guardian] { guardian->SetColor(Color::WHITE); });
}

}  // namespace VL
