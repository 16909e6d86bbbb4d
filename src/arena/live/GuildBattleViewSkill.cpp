// The player's skills on the battle screen, and every skill result of the battle as it is played out.

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "arena/live/GuildBattleView.h"
#include "arena/live/events/EventSkillExeResult.h"
#include "arena/live/net/GuildBattleNetwork.h"
#include "arena/live/widgets/PartsSkillCutin.h"
#include "arena/skill/GvgSkillSlot.h"
#include "arena/skill/PartsGvgSkillSlots.h"
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"
#include "ui/PartsCharacter.h"
#include "ui/PartsEffect.h"
#include "ui/PartsNumber.h"
#include "ui/paging/PageScrollRect.h"

namespace VL {
namespace {

using Events::EventSkillExeResult;

// Takes the player's skill from the first tap to the server's answer, and plays out each skill
// result of the battle. SelectSkill shows a skill on the first tap and sends it on the second,
// locking the slots until SetSkillExe receives the player's own result. SetSkillExe then updates
// cooldowns, ST and the battle field, adds the cut-in and starts a SkillFlow, which plays the
// motion before the damage numbers and effects. The flows also decide when a round may end, by
// setting _isChangeMode once a next field is waiting. StandbySkill redraws the slots from
// _selfInfo, so that must be up to date before it is called.
constexpr int SLOTS_PER_PAGE = PartsGvgSkillSlots::MAX_SLOTS;
/// The detail panel's heights, open and shut; its width is the template's, which leaves room for the chat beside it.
constexpr float SKILL_INFO_OPEN = 214;
// Height of the panel when no skill is chosen.
constexpr float SKILL_INFO_SHUT = 40;
constexpr float SKILL_INFO_TIME = 0.1f;

constexpr int SE_SKILL_SENT = 2001;
constexpr int SE_PASSIVE = 2042;
constexpr int VOICE_GREETING = 1, VOICE_REGULAR = 3, VOICE_SUPPORT = 4, VOICE_DAMAGED = 7;
/// The one skill that every member has, which the leader answers with a greeting rather than a battle cry.
constexpr int COMMON_SKILL = 11001001;
/// A skill of this role names itself on the guild's banner instead of sliding in.
constexpr int BANNER_SKILL_ROLE = 5;
// The limit applies to each side's queue separately.
constexpr int MAX_CUTINS = 5;
constexpr float BANNER_FADE = 0.1f, BANNER_SHOWN = 3;

constexpr int AILMENT_COOLDOWN = 13;
constexpr int AILMENT_ST_COST = 14;

constexpr int ROLE_FRONT = 1;
constexpr int ROLE_GUARDIAN = 99;
constexpr int EFFECT_HP = 1;
constexpr int EFFECT_PASSIVE = 1006;
// Flow IDs run from 0 to 99,999 and then start again at 0.
constexpr int FLOW_ID_LIMIT = 100000;
// Seconds a flow waits for its motion before it goes on without it.
constexpr float FLOW_TIME_LIMIT = 3.0f;

/// A figure already in one of these keeps it when it is hit.
bool KeepsItsMotion(const std::string& mode) {
  constexpr std::string_view BUSY[] = {"GUARD",         "ATTACK",       "ATTACK2", "ATTACK3",
                                       "SKILL_SUPPORT", "SKILL_UNIQUE", "DEAD"};
  return std::ranges::find(BUSY, mode) != std::end(BUSY);
}

/// The fired ailment of that id on the member, if any.
const Events::StatusAilmentsJson::AilmentsJson* FiredAilment(const Events::MemberJson* member, int id) {
  // An ailment that is listed but not fired gives null as well, so callers need to test only the
  // pointer.
  if (!member || !member->statusAilments) return nullptr;
  const auto* found = member->statusAilments->elements.Find(id);
  return found && found->is_fired != 0 ? found : nullptr;
}

void PlayLeaderVoice(const Events::MemberJson* member, int voice) {
  // A null member or an unknown leader stays silent, so callers can pass on a failed lookup
  // unchecked.
  if (!member) return;
  if (const StructCharacter* leader = DBManager::Inst().GetCharacter_ID(member->leader_character_id)) {
    AssetManager::Inst().LoadPlayVoice(leader->illust_id, voice);
  }
}

}  // namespace

void GuildBattleView::SelectSkill(GvgSkillSlot& slot, int uniqueID, int characterID, int skillID, int useSt) {
  // uniqueID numbers the slots across all pages: with 5 slots to a page, 12 would be slot 2 on
  // page 2, both counted from 0.
  const int page = uniqueID / SLOTS_PER_PAGE;
  if (page >= std::ssize(_partsGvgSkillSlots)) {
    LogError("critical error.");
    return;
  }
  const StructSkillGvg* skill = DBManager::Inst().GetSkillGvg_ID(skillID);
  // A different character or skill makes this a first tap, which only selects. The choice is
  // stored before the skill is looked up, so one missing from the master data still counts as
  // chosen.
  if (characterID != _prevCharacterID || skillID != _prevSkillID) {
    SetSkillActiveFrame(slot);
    _prevCharacterID = characterID;
    _prevSkillID = skillID;
    _selfInfo.useSt = useSt;
    UpdateAutoHeal();
    if (!skill) {
      LogError(fmt::format("SkillGvG is null ID : {}", skillID));
      return;
    }
    _bottom.skillInfoSizeButton->SetActive(true);
    _bottom.skillHint->SetActive(false);
    _bottom.skillName->SetActive(true);
    // The panel may still be shutting from HideSkill, so that motion is ended before it opens.
    Tween::KillMotion(_bottom.skillInfoRect);
    Tween::Resize(_bottom.skillInfoRect, {_bottom.skillInfoRect->Size().x, SKILL_INFO_OPEN}, SKILL_INFO_TIME);
    _bottom.skillName->SetText(fmt::format("【{}】", std::string_view(skill->name)));
    _bottom.skillDesc->SetText(skill->battle_description);
    _bottom.toggleButtonSkillInfoImage->SetSprite(OpenButton);
    // Element 0 means there is none, and its icon is hidden rather than loaded.
    const auto showElement = [](Image& icon, int element) {
      icon.SetActive(element != 0);
      if (element != 0) icon.LoadSprite(AssetPaths::GetElement(element, 0));
    };
    showElement(*_bottom.skillTypeIcon1, skill->element_1);
    showElement(*_bottom.skillTypeIcon2, skill->element_2);
    return;
  }

  // The second tap on the skill shown sends it, if it may be used now.
  if (!_partsGvgSkillSlots[page]->IsEnable(uniqueID % SLOTS_PER_PAGE)) return;
  AssetManager::Inst().LoadPlaySE(SE_SKILL_SENT);
  // The null test comes first, so a skill missing from the master data gets the greeting and its
  // type is not read.
  const int voice = !skill || skill->id == COMMON_SKILL ? VOICE_GREETING
                    : skill->type == 1                  ? VOICE_REGULAR
                                                        : VOICE_SUPPORT;
  PlayLeaderVoice(_battleFieldJson ? _battleFieldJson->GetUser(_selfInfo.UserID) : nullptr, voice);
  GVGNet().SendSkillExe(characterID, skillID);
  // The answer counts against the tab that the skill was sent from, whichever is shown when it comes.
  _sentSkillCategory = _skillCategory;
  // The lock is set before StandbySkill so that the slots take it on at once, which keeps a
  // further tap from sending another skill while the answer is due. The player's own result in
  // SetSkillExe or the next StartBattle lifts it.
  _isLock = true;
  StandbySkill();
}

void GuildBattleView::StandbySkill() {
  const MemberJson* self = _battleFieldJson ? _battleFieldJson->GetUser(_selfInfo.UserID) : nullptr;
  // The rate of a fired ST cost ailment is handed to the slots, or 0 when there is none.
  const auto* costAilment = FiredAilment(self, AILMENT_ST_COST);
  const int stRate = costAilment ? costAilment->rate : 0;

  // Guardian skills have a cooldown of their own, so the open tab decides which pair of times the
  // slots are shown.
  const bool isGuardian = _skillCategory == SkillCategory::Guardian;
  const float cooldown = isGuardian ? _selfInfo.guardianCooldownTime : _selfInfo.cooldownTime;
  float remaining = isGuardian ? _selfInfo.nowGuardianCooldownTime : _selfInfo.nowCooldownTime;
  if (const auto* slowed = FiredAilment(self, AILMENT_COOLDOWN)) remaining = static_cast<float>(slowed->rate);

  for (const Ref<PartsGvgSkillSlots>& page : _partsGvgSkillSlots) {
    if (!page) continue;
    page->Standby(_selfInfo.realSt, _isLock, cooldown, remaining, _selfInfo.guardianRecastTime,
                  _selfInfo.nowGuardianRecastTime, _selfInfo.isGuardianWait, stRate);
  }
}

void GuildBattleView::HideSkill() {
  _selfInfo.useSt = 0;
  // The frame waits in the skill bar, hidden, until a slot takes it again.
  _bottom.skillCicle->SetParent(*_bottom.battleObj);
  _bottom.skillCicle->SetActive(false);
  // With the choice cleared, the next tap on the same skill is a first tap again and cannot send
  // it straight away.
  _prevCharacterID = 0;
  _prevSkillID = 0;
  _bottom.skillInfoSizeButton->SetActive(false);
  // The shut panel names no skill that is no longer chosen.
  _bottom.skillName->SetActive(false);
  _bottom.skillTypeIcon1->SetActive(false);
  _bottom.skillTypeIcon2->SetActive(false);
  _bottom.skillHint->SetActive(true);
  Tween::KillMotion(_bottom.skillInfoRect);
  Tween::Resize(_bottom.skillInfoRect, {_bottom.skillInfoRect->Size().x, SKILL_INFO_SHUT}, SKILL_INFO_TIME);
}

void GuildBattleView::SetSkillActiveFrame(GvgSkillSlot& slot) {
  _bottom.skillCicle->SetActive(true);
  // One frame is shared by all slots and moves to the chosen one; its scale is set again after
  // each move to a new parent.
  _bottom.skillCicle->SetParent(slot.GetNode());
  _bottom.skillCicle->SetScale(1);
}

void GuildBattleView::UpdateSkillActive() {
  // Moves the frame to the chosen skill's slot on the page now shown, or hides it when the skill
  // is not there. The choice itself is kept, so the frame returns when a later call finds the
  // skill on the page.
  if (_prevSkillID < 1) return;
  const int page = _bottom.skillScroll->GetPageNow();
  if (page >= _bottom.skillScroll->GetPageMax() || page >= std::ssize(_partsGvgSkillSlots)) return;
  if (const Ref<GvgSkillSlot> slot = _partsGvgSkillSlots[page]->IsSkillExist(_prevCharacterID, _prevSkillID)) {
    SetSkillActiveFrame(*slot);
  } else {
    _bottom.skillCicle->SetActive(false);
  }
}

void GuildBattleView::SetSkillExe(const EventSkillExeResult& result) {
  const int skillID = result.skill_exe_result ? result.skill_exe_result->skill_id : 0;
  const int characterID = result.skill_exe_result ? result.skill_exe_result->character_id : 0;
  // Only the player's own result lifts the lock and sets the cooldowns and ST; the results of
  // others go on to the battle field and the animations.
  if (result.user_id == _selfInfo.UserID) {
    HideSkill();
    _isLock = false;
    // The level decides how long the skill and the others wait; a skill the store does not know counts as level 1.
    const auto owned = UserDataManager::Inst().GetCharacterSkillGvg(characterID, skillID);
    const int level = owned ? owned->lv : 1;
    if (const StructSkillGvgLv* lv = DBManager::Inst().GetSkillGvgLv_ID_LV(skillID, level)) {
      const auto seconds = [](int value) { return static_cast<float>(value); };
      if (_sentSkillCategory == SkillCategory::Guardian) {
        // Both the full recast time and the time left are stored: CoAutoHeal counts down the
        // second alone, and the slots receive the two together.
        _selfInfo.guardianRecastTime[lv->skill_gvg_id] = seconds(lv->recast_time);
        _selfInfo.nowGuardianRecastTime[lv->skill_gvg_id] = seconds(lv->recast_time);
        _selfInfo.guardianCooldownTime = _selfInfo.nowGuardianCooldownTime = seconds(lv->cooldown_time);
      } else {
        _selfInfo.cooldownTime = _selfInfo.nowCooldownTime = seconds(lv->cooldown_time);
      }
    }
    if (UnitJson* party = GetActiveParty()) {
      const int count = party->UseSkill(characterID, skillID, _sentSkillCategory);
      // A guardian's skills keep no count of uses.
      if (count >= 0) {
        for (const Ref<PartsGvgSkillSlots>& page : _partsGvgSkillSlots) page->UseCount(characterID, skillID, count);
      }
    }
    // The server's ST and gauge become the new base, along with the instants they were taken at.
    // RegenerateNow adds the growth since then, so each value must be replaced together with its
    // instant.
    _selfInfo.nowSt = static_cast<float>(result.st);
    _selfInfo.realSt = result.st;
    _selfInfo.stUpdatedAt = result.st_updated_at;
    _selfInfo.dynamisGauge = result.dynamis_gauge;
    _selfInfo.dynamisGaugeUpdatedAt = result.dynamis_gauge_updated_at;
    UpdateAutoHeal();
  }

  if (result.battleField && _battleFieldJson) {
    // The field is merged first, because the lookup of the player and the redraw below read the
    // merged members.
    _battleFieldJson->Update(*result.battleField);
    // When the skill hit the player, the member's own gauge replaces the stored one, including one
    // just taken from the result above.
    const bool selfHit = result.skill_exe_result &&
                         std::ranges::any_of(result.skill_exe_result->results,
                                             [this](const auto& target) { return target.user_id == _selfInfo.UserID; });
    if (const MemberJson* self = _battleFieldJson->GetUser(_selfInfo.UserID); self && selfHit) {
      _selfInfo.dynamisGauge = self->dynamis_gauge;
      _selfInfo.dynamisGaugeUpdatedAt = self->dynamis_gauge_updated_at;
      // ST grows again only once the clash is over.
      if (self->dynamis_clash_end_at && *self->dynamis_clash_end_at >= UserDataManager::Inst().GetSystemTime()) {
        // The base is moved to the clash's end, with the ST shown now as its value. With 40 ST and
        // a clash ending in 10 seconds, growth 11 seconds from now is counted for 1 second only.
        _selfInfo.stUpdatedAt = *self->dynamis_clash_end_at;
        _selfInfo.nowSt = static_cast<float>(_selfInfo.realSt);
      }
    }
    UpdateBattleField(false);
  }

  CreateSkillCutin(result.user_id, characterID, skillID);
  CreatePassiveEffect(result.passive_skill_log);

  // An ended battle lets CoBattleLoopUI finish straight away. A next field is only put aside here;
  // SkillFlow asks for the change after its motion, and StartInterval then puts the field in
  // place.
  if (_battleFieldJson && _battleFieldJson->is_battle_end != 0) {
    _isChangeMode = 1;
  } else if (result.nextBattleField) {
    _next_battle_field = BattleFieldJson(*result.nextBattleField, _selfInfo.OwnGuildID);
  }

  // The ID is copied before the counter moves on, since the flow uses it at its end to erase its
  // own entry. The flow waits several frames before that, so the entry is in the map by then.
  const int flowID = SkillFlowID;
  _skillFlows[flowID] = StartTask(SkillFlow(flowID, result));
  if (++SkillFlowID >= FLOW_ID_LIMIT) SkillFlowID = 0;
}

// The result is taken by value because the flow runs on over several frames, after the caller's
// reference may be gone.
Task GuildBattleView::SkillFlow(int flowID, EventSkillExeResult result) {
  // A copy of the performer, so that changes to the character maps during the waits do not leave
  // the flow with a dangling entry.
  std::optional<FrontMember> performer;
  if (auto own = _ownCharacters.find(result.user_id); own != _ownCharacters.end()) performer = own->second;
  if (auto rival = _rivalCharacters.find(result.user_id); rival != _rivalCharacters.end()) performer = rival->second;
  co_await NextFrame();

  const int skillID = result.skill_exe_result ? result.skill_exe_result->skill_id : 0;
  const StructSkillGvg* skill = DBManager::Inst().GetSkillGvg_ID(skillID);
  const auto done = std::make_shared<bool>(false);
  if (performer) {
    // A skill missing from the master data still gets the plain attack motion.
    const int motion = skill ? skill->motion : static_cast<int>(EPlayerMotion::ATTACK);
    const MemberJson* member = _battleFieldJson ? _battleFieldJson->GetUser(result.user_id) : nullptr;
    // A member in dynamis mode is shown by the other figure, so the motion goes to that one.
    const Ref<PartsCharacter>& figure = member && member->is_dynamis_mode != 0 ? performer->pcd : performer->pc;
    if (figure) figure->SetMode(static_cast<EPlayerMotion>(motion), {this, [done] { *done = true; }});
  }
  co_await NextFrame();

  // Numbers and effects start after the motion has been set. OnDamage therefore already sees the
  // performer's new mode when it decides whether a hit may replace it.
  OnDamage(result);
  OnEffect(result);
  co_await NextFrame();

  // Once the motion is over, or after a while without one, the flow ends.
  float waited = 0;
  // Without a performer or a figure nothing sets the flag, and the flow ends a little over 3
  // seconds later.
  while (!*done) {
    waited += Engine::Inst().DeltaTime();
    if (waited > FLOW_TIME_LIMIT) break;
    co_await NextFrame();
  }
  // The round change waits for a motion to finish or time out, instead of cutting it off when the
  // next field arrives.
  if (_next_battle_field) _isChangeMode = 1;
  _skillFlows.erase(flowID);
}

void GuildBattleView::CreateSkillCutin(int userID, int characterID, int skillID) {
  // A user found on neither side is shown on the player's own side.
  const int side = _ownCharacters.contains(userID) ? 1 : _rivalCharacters.contains(userID) ? 2 : 1;
  const StructSkillGvg* skill = DBManager::Inst().GetSkillGvg_ID(skillID);
  if (!skill) return;

  if (skill->role == BANNER_SKILL_ROLE) {
    const GuildInfo& header = side == 1 ? _ownGuild : _rivalGuild;
    header.skillName->SetAlpha(0);
    header.skillNameText->SetText(skill->name);
    // A banner still fading from an earlier skill is stopped, so its fade-out cannot hide the new
    // name.
    Tween::KillFade(header.skillName);
    // The middle step fades from 1 to 1 and so simply holds the name for 3 seconds; with both
    // fades the banner takes 3.2 seconds.
    Tween::Sequence(header.skillName)
        .Append(Tween::Fade(header.skillName, 1, BANNER_FADE))
        .Append(Tween::Fade(header.skillName, 1, BANNER_SHOWN))
        .Append(Tween::Fade(header.skillName, 0, BANNER_FADE));
    return;
  }

  std::deque<Ref<PartsSkillCutin>>& queue = side == 1 ? _ownSkillCutin : _rivalSkillCutin;
  Node& area = side == 1 ? *_ownSkillArea : *_rivalSkillArea;
  Ref<PartsSkillCutin> cutin;
  // With 5 cut-ins queued, the oldest is taken from the front and started again at the back for
  // the new skill, so the queue does not grow further.
  if (std::ssize(queue) >= MAX_CUTINS) {
    cutin = queue.front();
    queue.pop_front();
  }
  if (!cutin) cutin = PartsSkillCutin::Create(area);
  queue.push_back(cutin);
  cutin->GetNode().SetParent(area);
  // The callback removes the front entry without looking for the one that ended, which relies on
  // cut-ins ending in the order they were queued.
  cutin->Init(side, characterID, skillID, {this, [this](int doneSide) {
                                             std::deque<Ref<PartsSkillCutin>>& sideQueue =
                                                 doneSide == 1 ? _ownSkillCutin : _rivalSkillCutin;
                                             if (!sideQueue.empty()) sideQueue.pop_front();
                                           }});
}

void GuildBattleView::CreatePassiveEffect(const std::vector<std::string>& passiveSkillLog) {
  for (const std::string& text : passiveSkillLog) {
    // Each log entry is read as a user ID; text that is no number is passed over, and an ID listed
    // twice plays twice.
    const std::optional<int> userID = Strings::TryParseInt(text);
    if (!userID) continue;
    const FrontMember* member = GetFront(*userID);
    if (!member || !member->pc) continue;
    PartsEffect::Create(EFFECT_PASSIVE)->SetParent(member->pc->GetNode());
    AssetManager::Inst().LoadPlaySE(SE_PASSIVE);
  }
}

void GuildBattleView::OnDamage(const EventSkillExeResult& result) {
  if (!result.skill_exe_result) return;
  // The voice is held back until all targets are handled, so several hits on the player in one
  // result give a single cry.
  bool selfDamaged = false;
  for (const auto& target : result.skill_exe_result->results) {
    // The guardian branch reads the first effect, so targets without effects must be skipped
    // before it.
    if (target.effects.empty()) continue;
    if (target.role == ROLE_GUARDIAN) {
      // The guardian that was hit is the player's own when the performer is of the other guild.
      GuardianDamage(result.guild_id != _selfInfo.OwnGuildID, target.effects.front().effect_value);
      continue;
    }
    if (target.role != ROLE_FRONT) continue;
    FrontMember* member = GetFront(target.user_id);
    if (!member || !member->pc) continue;
    PartsCharacter& figure = *member->pc;
    for (const auto& effect : target.effects) {
      const int value = effect.effect_value;
      PartsNumber::NumberType color;
      int shown = value;
      // Losses are drawn without their sign, the colour telling them apart: an HP change of -120
      // shows 120 in gray and +80 shows 80 in green. Effects 2 to 5 use blue for gains and red for
      // losses, and a change of 0 counts as a gain.
      if (effect.effect_id == EFFECT_HP) {
        if (value < 0) {
          // A figure busy with its own motion still gets the number but does not flinch. The
          // player's cry depends on the flinch, so it is left out too.
          if (!KeepsItsMotion(figure.GetMode())) {
            figure.SetMode(EPlayerMotion::DAMAGE);
            selfDamaged = selfDamaged || target.user_id == _selfInfo.UserID;
          }
          color = PartsNumber::NumberType::gray;
          shown = -value;
        } else {
          color = PartsNumber::NumberType::green;
        }
      } else if (effect.effect_id >= 2 && effect.effect_id <= 5) {
        color = value >= 0 ? PartsNumber::NumberType::blue : PartsNumber::NumberType::red;
        shown = value >= 0 ? value : -value;
      } else {
        continue;
      }
      const Ref<PartsNumber> number = PartsNumber::Create(figure.GetNode(), color, shown);
      number->GetNode().SetWorldPosition(figure.GetNode().WorldPosition());
    }
  }
  if (selfDamaged)
    PlayLeaderVoice(_battleFieldJson ? _battleFieldJson->GetUser(_selfInfo.UserID) : nullptr, VOICE_DAMAGED);
}

void GuildBattleView::OnEffect(const EventSkillExeResult& result) {
  if (!result.skill_exe_result) return;
  for (const auto& target : result.skill_exe_result->results) {
    // Guardians get no effect here; OnDamage hands their hits to GuardianDamage.
    if (target.role != ROLE_FRONT || target.effects.empty()) continue;
    FrontMember* member = GetFront(target.user_id);
    if (!member || !member->pc) continue;
    for (const auto& effect : target.effects) {
      const bool loss = effect.effect_value < 0;
      // 0 means no effect, which leaves out IDs other than 1 to 5. A change of 0 counts as a gain,
      // so an HP effect of 0 plays 51 and not 1.
      int effectID = 0;
      if (effect.effect_id == EFFECT_HP) effectID = loss ? 1 : 51;
      if (effect.effect_id >= 2 && effect.effect_id <= 5) effectID = loss ? 62 : 61;
      if (effectID != 0) PartsEffect::Create(effectID)->SetParent(member->pc->GetNode());
    }
  }
}

}  // namespace VL
