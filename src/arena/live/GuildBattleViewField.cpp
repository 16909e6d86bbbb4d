// The battle field as the server describes it: banners, guardians, scores, ST, the fronts and the interval's lists.

#include <algorithm>
#include <cmath>

#include "app/screen/BPresenter.h"
#include "arena/live/GuildBattleView.h"
#include "arena/live/events/EventBattleFeed.h"
#include "arena/live/events/EventBattleJoinResult.h"
#include "arena/live/events/EventRoundEndResult.h"
#include "arena/live/net/GuildBattleNetwork.h"
#include "arena/live/widgets/PartsCharacterStatus.h"
#include "arena/live/widgets/PartsGuildMemberInterval.h"
#include "arena/live/widgets/PopupGuildInfo.h"
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "master/formulas/GuildFormulas.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"
#include "ui/PartsCharacter.h"

namespace VL {
namespace {

// Takes the server's answers about the battle into _selfInfo and _battleFieldJson and draws the
// screen from them. A join or a fresh field goes through TakeBattleField, which stores the
// player's values before UpdateBattleField(true) rebuilds names, popups and figures; feeds and
// round ends change the stored field and call UpdateBattleField(false), which keeps the figures
// and refreshes their state. UpdateFront draws each side and starts clash effects. The interval's
// lists are drawn apart from this, with one row kept for each member, and picking a row in each
// list asks the server to exchange roles.
constexpr int SE_DYNAMIS_CLASH = 2027;
// The same distance as DYNAMIS_OFFSET in GuildBattleViewDynamis.cpp, which places the same figures
// when dynamis begins. If just one of them changed, the figure would stand elsewhere after a
// rebuild.
constexpr float DYNAMIS_FIGURE_OFFSET = 50;

// Measured on the system time of the user data. An instant already past gives a negative number,
// which the callers store as it is.
float SecondsUntil(DateTime instant) {
  return static_cast<float>((instant - UserDataManager::Inst().GetSystemTime()).TotalSeconds());
}

// A post that is not in the master data has no authority.
bool HasAuthority(int postID, EGuildPostCategory category) {
  const StructGuildPost* post = DBManager::Inst().GetGuildPost_ID(postID);
  return post && ExStructGuildPost::IsGuildAuthority(*post, category);
}

}  // namespace

// Joining differs from a later field in that UpdateAutoHeal runs even when no round is open.
void GuildBattleView::SetBattleJoin(const Events::EventBattleJoinResult& result) { TakeBattleField(result, true); }

void GuildBattleView::SetEventBattleField(const Events::EventBattleJoinResult& result) {
  TakeBattleField(result, false);
}

// A result other than 0 shows the end of the battle and leaves the stored state untouched.
// Otherwise the player's values are stored first, because drawing the field reads the guild id, ST
// and dynamis gauge from _selfInfo.
void GuildBattleView::TakeBattleField(const Events::EventBattleJoinResult& result, bool isJoin) {
  if (result.result != 0) return _battleEndBase->SetActive(true);
  // The server answers in order, so a skill sent before this asking or joining has been answered by now, or never will
  // be.
  _isLock = false;
  _selfInfo.UserID = result.user_id;
  const MemberJson* self = result.battleField ? result.battleField->GetUser(result.user_id) : nullptr;
  // Stands for the guardian when the answer has no battle field, so that the code below needs a
  // single test for both cases.
  const std::optional<Events::GuardianJson> noGuardian;
  const std::optional<Events::GuardianJson>& ownGuardian =
      result.battleField ? result.battleField->ownGuild.guardian : noGuardian;

  if (ownGuardian && !ownGuardian->active_skill_charge_list.empty()) {
    // Stored ahead of the check on the next line, which reads it. If the player is not in the
    // field, the post known before is used.
    if (self) _selfInfo.postID = self->post_id;
    _bottom.guardianButton.button->SetActive(HasAuthority(_selfInfo.postID, EGuildPostCategory::GUARDIAN_SKILL));
  } else {
    _bottom.guardianButton.button->SetActive(false);
  }

  _selfInfo.OwnGuildID = result.guild_id;
  _selfInfo.nowSt = result.st;
  // nowSt keeps the fraction while realSt holds whole points: 57.8 is stored as 57.8 and 57.
  _selfInfo.realSt = static_cast<int>(result.st);
  _selfInfo.maxSt = result.max_st;
  _selfInfo.healSt = result.base_amount_st_recovery;
  _selfInfo.stUpdatedAt = result.st_updated_at;
  if (self) {
    _selfInfo.dynamisGauge = self->dynamis_gauge;
    _selfInfo.dynamisGaugeUpdatedAt = self->dynamis_gauge_updated_at;
  }
  _selfInfo.maxDynamisGauge = result.max_dynamis_gauge;

  // Emptied even when there is no guardian now, so that no recast time of an earlier guardian's
  // skills stays behind.
  _selfInfo.guardianRecastTime.clear();
  _selfInfo.nowGuardianRecastTime.clear();
  if (ownGuardian) {
    // Both values start from the time still left, not from the skill's full length: joining with
    // 12 seconds to go sets both to 12. The recast times and the player's own cooldown below
    // follow the same rule.
    _selfInfo.guardianCooldownTime = _selfInfo.nowGuardianCooldownTime = SecondsUntil(ownGuardian->cool_time_end_at);
    for (const Events::ActiveSkillChargeJson& charge : ownGuardian->active_skill_charge_list) {
      const float left = SecondsUntil(charge.charge_end_at);
      _selfInfo.guardianRecastTime[charge.skillID] = left;
      _selfInfo.nowGuardianRecastTime[charge.skillID] = left;
    }
  }
  _selfInfo.cooldownTime = _selfInfo.nowCooldownTime = SecondsUntil(result.cool_time_end_at);

  // An answer without units keeps the party, name and units from before.
  if (!result.unit.empty()) {
    _selectedParty = result.selected_party;
    _unitName = result.unit_name;
    _unitJsons = result.unit;
    UpdatePartyStatus();
  }
  if (result.battleField) {
    // The new field replaces the old one whole, so the figures and popups are set up again.
    // Without a field in the answer the earlier one stays and is not redrawn.
    _battleFieldJson = result.battleField;
    UpdateBattleField(true);
  }
  if (isJoin) UpdateAutoHeal();
  StartPinchBlur();
  // An answer that comes while no round is open sends the screen on to the interval without a result.
  if (!IsRoundOpen()) {
    _isChangeMode = 2;
  } else if (!isJoin) {
    // A join has already done this above, so it is left to the other case here.
    UpdateAutoHeal();
  }
}

// Both ends belong to the round: from 20:00:00 to 20:10:00 it is open at exactly either time. A
// finished battle closes it whatever the clock says, and without a field no round is open.
bool GuildBattleView::IsRoundOpen() const {
  if (!_battleFieldJson) return false;
  const DateTime now = UserDataManager::Inst().GetSystemTime();
  return !(_battleFieldJson->round_begin_at > now || now > _battleFieldJson->round_end_at ||
           _battleFieldJson->is_battle_end != 0);
}

void GuildBattleView::SetBattleFeed(const Events::EventBattleFeed& feed) {
  // A feed before the first battle field has nothing to change.
  if (!_battleFieldJson) return;
  // The online mark is taken over for members of the own guild alone.
  if (MemberJson* member = _battleFieldJson->ownGuild.GetUser(feed.user_id)) {
    member->is_online = feed.is_online;
    // Between rounds the member's row shows it too.
    if (const auto row = _partsMemberInterval.find(feed.user_id); row != _partsMemberInterval.end() && row->second)
      row->second->SetLamp(*member);
  }
  UpdateBattleField(false);
}

void GuildBattleView::RoundEnd(const Events::EventRoundEndResult& result) {
  if (_battleFieldJson) {
    // Merged in before the redraw, since a longer list of results is what makes UpdateBattleField
    // draw the scores again.
    if (result.battle_field) _battleFieldJson->Update(*result.battle_field);
    UpdateBattleField(false);
  }
  // TakeBattleField sets 2 instead when an answer arrives while no round is open.
  _isChangeMode = 1;
}

// The picture shown before stays if the guild has no guardian or the guardian has no master
// record.
void GuildBattleView::SetGuardianPicture(GuildInfo& info, const GuildJson& guild) {
  if (!guild.guardian) return;
  if (const StructGuardian* master = DBManager::Inst().GetGuardian_ID(guild.guardian->guardian_id))
    info.guardian->LoadSprite(AssetPaths::GetGuardian(master->illust_id));
}

// Redraws the screen from the stored field. With isInit it also sets the names, ties the two guild
// popups together and lets UpdateFront create, move or remove figures; without it the figures
// present are merely refreshed.
void GuildBattleView::UpdateBattleField(bool isInit) {
  if (!_battleFieldJson) return;
  BattleFieldJson& field = *_battleFieldJson;
  if (isInit) {
    _ownGuild.nameText->SetText(field.ownGuild.guild_name);
    _rivalGuild.nameText->SetText(field.rivalGuild.guild_name);
    // Each popup can switch to the other one. The callback reads _battleFieldJson when it runs,
    // because the field may have been replaced since, and refreshes the other popup before opening
    // it.
    _popupOwnGuildInfo->Init(true, field.ownGuild, {this, [this] {
                                                      _popupRivalGuildInfo->DynamicUpdate(
                                                          false, _battleFieldJson->rivalGuild, false);
                                                      _popupRivalGuildInfo->CallOpenPopup();
                                                    }});
    _popupRivalGuildInfo->Init(false, field.rivalGuild, {this, [this] {
                                                           _popupOwnGuildInfo->DynamicUpdate(
                                                               true, _battleFieldJson->ownGuild, false);
                                                           _popupOwnGuildInfo->CallOpenPopup();
                                                         }});
  }
  SetGuardianPicture(_ownGuild, field.ownGuild);
  SetGuardianPicture(_rivalGuild, field.rivalGuild);
  // Only popups that are open need refreshing here.
  if (_popupOwnGuildInfo->GetNode().IsActive()) _popupOwnGuildInfo->DynamicUpdate(true, field.ownGuild, false);
  if (_popupRivalGuildInfo->GetNode().IsActive()) _popupRivalGuildInfo->DynamicUpdate(false, field.rivalGuild, false);

  // A guild without a guardian counts as 0 of 0, which SetGuildHP draws as an empty bar.
  const auto hpOf = [](const GuildJson& guild) {
    return guild.guardian ? std::pair{guild.guardian->hp, guild.guardian->max_hp} : std::pair{0, 0};
  };
  SetGuildHP(true, hpOf(field.ownGuild).first, hpOf(field.ownGuild).second);
  SetGuildHP(false, hpOf(field.rivalGuild).first, hpOf(field.rivalGuild).second);

  // round_no in _selfInfo holds the number of results last drawn, so the score icons are touched
  // only when that number differs: with 1 drawn and 2 received, they are drawn again.
  if (static_cast<int>(field.round_results.size()) != _selfInfo.round_no) DrawScores();

  const DateTime now = UserDataManager::Inst().GetSystemTime();
  // The wait is counted from the start of the round: with a begin of 20:00:00 and a wait of 30
  // seconds, it lasts until just before 20:00:30.
  _selfInfo.isGuardianWait = now < field.round_begin_at + TimeSpan::FromSeconds(field.ownGuild.guardian_wait_time);

  const MemberJson* self = field.GetUser(_selfInfo.UserID);
  // Held to the maximum, so that a gauge of 120 with a maximum of 100 is drawn as full and stored
  // as 100 in realDynamisGauge.
  const float gauge =
      std::min(static_cast<float>(_selfInfo.dynamisGauge), static_cast<float>(_selfInfo.maxDynamisGauge));
  _selfInfo.realDynamisGauge = static_cast<int>(gauge);
  // A maximum of 0, as before any value has come, gives an empty gauge instead of a division by
  // zero.
  SetDynamisButton(self ? self->is_dynamis_mode : 0,
                   _selfInfo.maxDynamisGauge > 0 ? gauge / static_cast<float>(_selfInfo.maxDynamisGauge) : 0);

  // DrawSt writes its value back to realSt, so ST above the maximum is also cut down in the stored
  // state.
  DrawSt(static_cast<float>(std::min(_selfInfo.maxSt, _selfInfo.realSt)), false);

  UpdateFront(true, isInit);
  UpdateFront(false, isInit);

  if (isInit) {
    for (std::map<int, FrontMember>* side : {&_ownCharacters, &_rivalCharacters}) {
      std::vector<FrontMember*> members;
      for (auto& [id, member] : *side) members.push_back(&member);
      // Runs after UpdateFront has placed the figures, as it goes by their height. The greatest y
      // gets sort number 0: heights 120, 40 and -60 become 0, 1 and 2. Each side is numbered by
      // itself, and figures at equal height keep the order of their user ids.
      std::stable_sort(members.begin(), members.end(), [](const FrontMember* a, const FrontMember* b) {
        return a->pc->GetNode().WorldPosition().y > b->pc->GetNode().WorldPosition().y;
      });
      for (int i = 0; i < static_cast<int>(members.size()); ++i) members[i]->pc->SetSort(i);
    }
    _loopConter = 0;
  }
}

// Draws the ST bar and its number; with isPreview, stNext shows what would be left after useSt is
// spent. st must be the amount really held, not the amount after spending, because its whole part
// is stored in realSt.
void GuildBattleView::DrawSt(float st, bool isPreview) {
  const int maxSt = _selfInfo.maxSt;
  // A value below 1 or a missing maximum gives no width, which also keeps a cost above the ST from
  // making the width negative. With a maximum of 100, ST 50 and a cost of 30, stPrev takes half of
  // StVarWidth and stNext a fifth.
  const auto widthOf = [maxSt](float value) { return value >= 1 && maxSt > 0 ? value * StVarWidth / maxSt : 0; };
  _bottom.stPrev->SetWidth(widthOf(st));
  _bottom.stNext->SetWidth(isPreview && _selfInfo.useSt >= 1 ? widthOf(st - static_cast<float>(_selfInfo.useSt))
                                                             : widthOf(st));
  // The fraction is cut off: 99.9 of 100 shows 99 and does not yet get the colours of a full bar.
  const int shown = static_cast<int>(st);
  if (shown == maxSt) {
    _bottom.stValueOutline->SetOutlineColor(Color::WHITE);
    _bottom.stValueText->SetText("<color=#00ad8a>" + std::to_string(shown) + "</color>");
  } else {
    _bottom.stValueOutline->SetOutlineColor({0, 0, 0, 0.5f});
    _bottom.stValueText->SetText(std::to_string(shown));
  }
  _selfInfo.realSt = shown;
}

// Draws the icons of both guilds anew from the list of results. All icons are hidden first, so a
// place not filled below stays hidden. It needs a battle field, and OwnGuildID must be set, since
// it decides whose win a result is.
void GuildBattleView::DrawScores() {
  const std::vector<Events::RoundResultJson>& results = _battleFieldJson->round_results;
  _selfInfo.round_no = static_cast<int>(results.size());
  for (GuildInfo* info : {&_ownGuild, &_rivalGuild}) {
    for (const Ref<Image>& image : info->score) image->SetActive(false);
  }
  const auto show = [](const Ref<Image>& image, const SpritePtr& sprite) {
    image->SetActive(true);
    image->SetSprite(sprite);
  };
  int own = 0;
  int rival = 0;
  // At most three results are drawn, whatever the length of the list.
  const int drawn = std::min<int>(static_cast<int>(results.size()), 3);
  for (int i = 0; i < drawn; ++i) {
    const int winner = results[i].win_guild_id;
    // A winner of 0 is a draw and counts for both sides. A win and then a draw leave own at 2 and
    // rival at 1.
    if (winner == 0) {
      show(_ownGuild.score[i], ScoreIconDraw);
      show(_rivalGuild.score[i], ScoreIconDraw);
      ++own;
      ++rival;
    } else if (winner == _selfInfo.OwnGuildID) {
      show(_ownGuild.score[i], ScoreIconWin);
      show(_rivalGuild.score[i], ScoreIconBasic);
      ++own;
    } else {
      show(_ownGuild.score[i], ScoreIconBasic);
      show(_rivalGuild.score[i], ScoreIconWin);
      ++rival;
    }
  }
  if (own >= 2 && rival >= 2) {
    // Two draws bring both sides to 2, and the third place then appears with the basic icon.
    if (own == 2) show(_ownGuild.score[2], ScoreIconBasic);
    if (rival == 2) show(_rivalGuild.score[2], ScoreIconBasic);
  } else if (results.size() < 2) {
    // The first two places always show.
    for (int i = static_cast<int>(results.size()); i <= 1; ++i) {
      show(_ownGuild.score[i], ScoreIconBasic);
      show(_rivalGuild.score[i], ScoreIconBasic);
    }
  }
}

// Draws the front of one side. The caller must make sure that a battle field is there. Figures are
// built before their status is set and before clash effects start, since both of these skip a
// member without a figure.
void GuildBattleView::UpdateFront(bool isOwn, bool isInit) {
  BattleFieldJson& field = *_battleFieldJson;
  const std::vector<MemberJson> front = isOwn ? field.GetOwnMember(true) : field.GetRivalMember(true);
  std::map<int, FrontMember>& figures = isOwn ? _ownCharacters : _rivalCharacters;
  if (isInit) UpdatePartsCharacter(isOwn, front, figures);
  UpdateFrontStatus(isOwn, front, figures);

  const DateTime now = UserDataManager::Inst().GetSystemTime();
  int down = 0;
  for (const MemberJson& member : front) {
    if (member.hp == 0) ++down;
    // The player's own cooldown ends when the player's member is down.
    if (isOwn && member.user_id == _selfInfo.UserID && member.hp < 1)
      _selfInfo.cooldownTime = _selfInfo.nowCooldownTime = 0;
    if (member.dynamis_clash_end_at && *member.dynamis_clash_end_at > now &&
        !_dynamisClashEffect.contains(member.user_id)) {
      // The sound and the effect start once for a clash: while the member's task is in the map,
      // later redraws pass over it.
      AssetManager::Inst().LoadPlaySE(SE_DYNAMIS_CLASH);
      _dynamisClashEffect[member.user_id] = _presenter->StartTask(PlayDynamisClashEffect(member.user_id));
    }
  }
  // Seven tenths of a front down is a pinch.
  const float ratio =
      front.empty() ? 0.0f : std::ceil(static_cast<float>(down) / static_cast<float>(front.size()) * 10.0f);
  GuildInfo& info = isOwn ? _ownGuild : _rivalGuild;
  // The share of members down is counted in tenths and rounded up: 2 of 4 gives 5 and no warning,
  // 2 of 3 gives 6.67 and so 7, and 4 of 5 gives 8.
  info.pinch->SetActive(ratio >= 7);
  info.dangerBG->SetActive(ratio >= 7);
}

// Brings the figures of one side in line with the members of its front. Those who left are removed
// first, then each remaining or new member is given a figure and a place in the layout for the
// present number of members.
void GuildBattleView::UpdatePartsCharacter(bool isOwn, const std::vector<MemberJson>& members,
                                           std::map<int, FrontMember>& htMember) {
  for (auto it = htMember.begin(); it != htMember.end();) {
    const bool stays = std::ranges::any_of(members, [&](const MemberJson& m) { return m.user_id == it->first; });
    if (stays) {
      ++it;
      continue;
    }
    // The figures are destroyed before the entry is erased, because the entry holds the references
    // to them. erase returns the next entry, which keeps the loop valid.
    for (const Ref<PartsCharacter>& figure : {it->second.pc, it->second.pcd})
      if (figure) figure->GetNode().Destroy();
    it = htMember.erase(it);
  }
  // The layouts give a place to five at most.
  const int count = std::min<int>(static_cast<int>(members.size()), static_cast<int>(PosList.size()));
  using Skeleton = PartsCharacter::SkeletonType;
  // The layout is chosen by the number of members. An empty front skips the loop, so no layout is
  // looked up for a count of 0.
  for (int i = 0; i < count; ++i) {
    const MemberJson& member = members[i];
    const StructCharacter* character = DBManager::Inst().GetCharacter_ID(member.leader_character_id);
    // A leader without a master record is drawn with illustration id 0.
    const int illust = character ? character->illust_id : 0;
    FrontMember entry;
    entry.user_id = member.user_id;
    if (const auto known = htMember.find(member.user_id); known != htMember.end()) {
      entry = known->second;
      // A member already standing keeps the same figures and plate; the illustration is exchanged
      // in case the leader has changed.
      entry.pc->ChangeID(Skeleton::Character, illust, 1, 1.0f);
      entry.pcd->ChangeID(Skeleton::Character, illust, 2, 1.0f);
    } else {
      entry.pc = PartsCharacter::Create(*_battleField, Skeleton::Character, isOwn, illust, 1, 1.0f);
      entry.pcd = PartsCharacter::Create(*_battleField, Skeleton::Character, isOwn, illust, 2, 1.0f);
      entry.pcs = Instantiate<PartsCharacterStatus>("PartsCharacterStatus", entry.pc->GetNode());
      // The plate reads the same way on both sides, however the figure is turned.
      Node& plate = entry.pcs->GetNode();
      // A negative determinant means that the nodes above mirror the plate. Turning its x scale
      // round cancels this, so the name is not drawn backwards.
      if (plate.WorldTransform().Determinant() < 0) plate.SetScale({-plate.Scale().x, plate.Scale().y});
    }
    // The layouts are written for the own side, and the rival's x is mirrored. A point at x -300
    // puts an own figure at -300 with its dynamis at -350, and a rival at 300 with its dynamis at
    // 350.
    const Vec2 point = PosList[count - 1][i];
    const float x = isOwn ? point.x : -point.x;
    entry.pc->GetNode().SetLocalPosition({x, point.y});
    entry.pcd->GetNode().SetLocalPosition({isOwn ? x - DYNAMIS_FIGURE_OFFSET : x + DYNAMIS_FIGURE_OFFSET, point.y});
    entry.pcs->Init(isOwn, member.user_name);
    // Set after the figure has been moved, so that the plate takes the new position.
    entry.pcs->GetNode().SetWorldPosition(entry.pc->GetNode().WorldPosition());
    if (member.statusAilments) {
      for (const auto& [ailment, state] : member.statusAilments->elements) {
        // Ailments without an entry in EffectList have nothing to show. The others are switched on
        // or off by is_fired, so an effect that has ended is taken away from a figure that is
        // kept.
        if (const auto effect = EffectList.find(ailment); effect != EffectList.end())
          entry.pc->SetEffect(effect->second, state.is_fired != 0);
      }
    }
    // entry is a copy, so it has to be written back for a new member's figures to be found later.
    htMember[member.user_id] = entry;
  }
}

// Refreshes the plates, dynamis figures and poses without moving or creating a figure. Members
// without one, such as those beyond the places of the layout, are skipped.
void GuildBattleView::UpdateFrontStatus(bool isOwn, const std::vector<MemberJson>& members,
                                        std::map<int, FrontMember>& htMember) {
  for (const MemberJson& member : members) {
    const auto found = htMember.find(member.user_id);
    if (found == htMember.end()) continue;
    FrontMember& figure = found->second;
    figure.pcd->GetNode().SetActive(member.is_dynamis_mode != 0);
    const bool isSelf = member.user_id == _selfInfo.UserID && _selfInfo.maxDynamisGauge > 0;
    // The gauge is passed for the player's own member alone, as its value is held in _selfInfo: 30
    // of 120 is passed as 0.25. The -1 for the others lies outside the range of a ratio and so
    // cannot be taken for an empty gauge.
    figure.pcs->DynamicUpdate(
        isOwn, member,
        isSelf ? static_cast<float>(_selfInfo.dynamisGauge) / static_cast<float>(_selfInfo.maxDynamisGauge) : -1.0f);
    figure.pc->SetNeutral(member.hp >= 1 ? "WAIT" : "DEAD");
  }
}

// No hit points or no maximum gives an empty bar; the second test also prevents a division by
// zero.
void GuildBattleView::SetGuildHP(bool isOwn, int hp, int max_hp) {
  GuildInfo& info = isOwn ? _ownGuild : _rivalGuild;
  info.hp->SetFillAmount(hp < 1 || max_hp <= 0 ? 0.0f : static_cast<float>(hp) / static_cast<float>(max_hp));
}

// Finds a front member of either side, or null for someone without a figure. The pointer leads
// into the map and stays good until UpdatePartsCharacter erases that entry, so it should not be
// kept across a wait.
GuildBattleView::FrontMember* GuildBattleView::GetFront(int id) {
  if (const auto own = _ownCharacters.find(id); own != _ownCharacters.end()) return &own->second;
  if (const auto rival = _rivalCharacters.find(id); rival != _rivalCharacters.end()) return &rival->second;
  return nullptr;
}

// Puts the given members into the front or back list. Each member has a single row, which is
// reused and moved, so after a change of roles both lists have to be passed through here for the
// rows to change sides.
void GuildBattleView::UpdateGuildMemberInterval(const std::vector<MemberJson>& members, int role) {
  Node& parent =
      role == static_cast<int>(EGvgRole::FRONT) ? *_interval.frontScrollContent : *_interval.backScrollContent;
  const DateTime now = UserDataManager::Inst().GetSystemTime();
  // Roles can be changed by someone whose post allows it, once the battle has begun and until it
  // is over. This includes the time between rounds.
  const bool mayChange = HasAuthority(_selfInfo.postID, EGuildPostCategory::ROLE_CHANGE) && _battleFieldJson &&
                         _battleFieldJson->battle_begin_at < now && _battleFieldJson->is_battle_end == 0;
  for (const MemberJson& member : members) {
    Ref<PartsGuildMemberInterval>& row = _partsMemberInterval[member.user_id];
    if (!row) row = PartsGuildMemberInterval::Create(parent);
    row->GetNode().SetParent(parent);
    // The callback keeps its own copy of the member, as the list passed in may be gone by the time
    // the row is pressed.
    row->Init(mayChange, member, {this, [this, member] { SelectIntervalMember(member); }});
  }
}

// Pairs two presses into one exchange of roles. Pressing member 7 in the front and then 12 in the
// back sends the pair 7 and 12; pressing 7 twice takes the choice back. The stored roles are not
// touched here, but in UpdateRoleChange when the answer comes.
void GuildBattleView::SelectIntervalMember(const MemberJson& member) {
  const auto parentOf = [this](int userID) -> Node* {
    const auto row = _partsMemberInterval.find(userID);
    return row != _partsMemberInterval.end() && row->second ? row->second->GetNode().Parent() : nullptr;
  };
  Node* parent = parentOf(member.user_id);
  // Rows belong to a list through their parent node, so the parent tells which rows lie beside the
  // pressed one.
  const auto setRows = [this](Node* under, bool isActive, int except) {
    for (auto& [id, row] : _partsMemberInterval) {
      if (row && row->GetNode().Parent() == under && id != except) row->SetSelectActive(isActive);
    }
  };
  if (!_changeSelectMember) {
    // The first pick: only the other list can answer it.
    _changeSelectMember = member;
    setRows(parent, false, member.user_id);
  } else if (_changeSelectMember->user_id == member.user_id) {
    _changeSelectMember.reset();
    // The choice is withdrawn, so the rows of this list that the first press had switched off can
    // be picked again.
    setRows(parent, true, 0);
  } else {
    // Sent before the reset, which would take away the id of the first pick.
    GVGNet().SendRoleChange(_changeSelectMember->user_id, member.user_id);
    _changeSelectMember.reset();
  }
}

}  // namespace VL
