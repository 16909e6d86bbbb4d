/*
 * Shows one arena party and lets the player edit its leader, side, regular members and skills.
 * Init takes the party record, ReadStore fills three lists with its members and skills, and the
 * Set methods draw from those lists. The leader decides how many members and skills the party may
 * hold, so SetDynamis has to run before the areas are drawn. Each kind of edit happens in a popup
 * opened from here, whose callback brings in the new record or lists and then redraws. A party
 * without members is led straight to the choice of members, and the unread help waits until that
 * is over.
 */
#include "arena/organize/PopupOrganizeGuildTop.h"

#include <fmt/format.h>

#include <set>

#include "app/popup/PopupDialogSmall.h"
#include "arena/MemberFaceIcon.h"
#include "arena/organize/ArenaUnits.h"
#include "arena/organize/PopupGuildSideSelect.h"
#include "arena/organize/PopupOrganizeGuildDynamis.h"
#include "arena/organize/PopupOrganizeGuildRegular.h"
#include "arena/skill/PartsGvgSkillSlots.h"
#include "arena/skill/PopupOrganizeGuildSkill.h"
#include "arena/skill/PopupSkillInformation.h"
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/StatusCalclator.h"
#include "player/UserDataManager.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"
#include "ui/PopupHelpWindow.h"
#include "ui/paging/PageScrollRect.h"

namespace VL {
namespace {

const RegisterComponent<PopupOrganizeGuildTop> REGISTRATION("PopupOrganizeGuildTop");

constexpr const char* HELP_TITLE = "ギルド編成について";
// One page of a skill area is one PartsGvgSkillSlots row, so this number also decides when paging
// is needed.
constexpr int SLOTS_PER_ROW = PartsGvgSkillSlots::MAX_SLOTS;

void OpenHelp(bool canClose) { PopupHelpWindow::Open(TUTORIAL_PAGE::ORGANIZE_GUILD, HELP_TITLE, canClose); }

// Serves active and passive records alike, as both carry a character and a skill id. A skill the
// character has not learnt is logged but still listed, at level 1, so that the record does not
// vanish from the party.
template <class Learnt, class Record>
Events::ActiveSkillJson ToJson(const Record& record, const std::shared_ptr<Learnt>& learnt) {
  Events::ActiveSkillJson json;
  json.characterID = record.character_id;
  json.skillID = record.skill_id;
  json.useCount = 0;
  json.skillLv = learnt ? learnt->lv : 1;
  if (!learnt) LogError(fmt::format("not have skill id={}", record.skill_id));
  return json;
}

/// "Lv3", or nothing when the level is unknown.
void ShowSkillLine(Node& line, Text& name, Text& level, const char* skillName, int lv) {
  // Both a name and a level other than 0 are needed; otherwise the whole line is hidden and its
  // old texts stay untouched behind it.
  line.SetActive(skillName && lv != 0);
  if (!skillName || lv == 0) return;
  name.SetText(skillName);
  level.SetText(fmt::format("Lv{}", lv));
}

}  // namespace

// The active and passive areas have the same inner layout, so the area name is put before each
// path: "activeSkill" gives "activeSkill/skillButton", and so on.
void PopupOrganizeGuildTop::SkillBase::Bind(Binder& children, const char* area) {
  const std::string a = area;
  children(skillButton, a + "/skillButton")(skillName, a + "/skillName")(skillNum, a + "/skillNum");
  children(skillScroll, a + "/skillScroll")(skillLeftButton, a + "/skillLeftButton");
  children(skillRightButton, a + "/skillRightButton")(skillInitText, a + "/skillInitText");
  children(skillEmptySlotBase, a + "/skillEmptySlotBase");
}

Node& PopupOrganizeGuildTop::SkillBase::Content() const { return skillScroll->Content(); }

Ref<PopupOrganizeGuildTop> PopupOrganizeGuildTop::Create() {
  const Ref<PopupOrganizeGuildTop> popup = Popup::Create<PopupOrganizeGuildTop>();
  popup->PopupBaseFullScreen::Init(WINDOW_TYPE::Normal);
  return popup;
}

void PopupOrganizeGuildTop::Bind(Binder& children) {
  children(_items.hp, "hp/value")(_items.st, "st/value")(_items.atk, "atk/value")(_items.def, "def/value");
  children(_items.matk, "matk/value")(_items.mdef, "mdef/value");
  children(_items.leaderSkillParent, "leaderSkillParent")(_items.leaderSkill, "leaderSkill");
  children(_items.leaderSkillLv, "leaderSkillLv")(_items.dynamisSkillParent, "dynamisSkillParent");
  children(_items.dynamisSkill, "dynamisSkill")(_items.dynamisSkillLv, "dynamisSkillLv");
  children(_items.infoButton, "infoButton")(_items.character, "character")(_items.lv, "lv")(_items.rank, "rank");
  children(_items.species, "species")(_items.leaderName, "leaderName")(_items.leaderButton, "leaderButton");
  children(_items.regularScrollButton, "regularScrollButton")(_items.regularNum, "regularNum");
  children(_items.regularMembers, "regularMembers")(_items.regularInitText, "regularInitText");
  children(_items.backButton, "backButton")(_helpButton, "helpButton")(_totalPowerText, "totalPowerText");
  children(_sideButton, "sideButton");
  _items.activeSkill.Bind(children, "activeSkill");
  _items.passiveSkill.Bind(children, "passiveSkill");
  _sideButtonText = _sideButton->ButtonText();
}

// The order matters: ReadStore needs _partyDB, and the three areas at the end need both the lists
// from ReadStore and the limits from SetDynamis.
void PopupOrganizeGuildTop::Init(const std::shared_ptr<API::user_gvg_party>& partyDB, Action<> closeCB) {
  PopupBaseFullScreen::Init(ArenaUnits::PartyName(partyDB->party_id), WINDOW_TYPE::Normal);
  _closeCB = std::move(closeCB);
  _partyDB = partyDB;
  ReadStore();
  SetRole(partyDB->role);
  SetDynamis(partyDB);
  SetRegularMembers();
  SetActiveSkills();
  SetPassiveSkills();
  WireButtons();
}

// Replaces all three lists by what the player's data holds for this unit and party. Active skills
// are filtered by _partyDB->role, so _partyDB must already be the current record when this runs.
// It draws nothing; callers follow it with the Set methods or RedrawAreas.
void PopupOrganizeGuildTop::ReadStore() {
  const UserDataManager& player = UserDataManager::Inst();
  const int unit = _partyDB->unit_id;
  const int party = _partyDB->party_id;
  _memberDB = player.GetGVGPartyMember(unit, party);
  _activeSkillDB = CastToJson(player.GetGVGPartyActiveSkill(unit, party), _partyDB->role);
  _passiveSkillDB = CastToJson(player.GetGVGPartyPassiveSkill(unit, party));
}

void PopupOrganizeGuildTop::RedrawAreas() {
  SetRegularMembers();
  SetActiveSkills();
  SetPassiveSkills();
}

// Empties just the lists of this popup, without sending anything or touching the player's data. It
// is used when a new leader or side has released the members and skills.
void PopupOrganizeGuildTop::ClearLists() {
  _memberDB.clear();
  _activeSkillDB.clear();
  _passiveSkillDB.clear();
}

PopupOrganizeGuildTop::SkillList PopupOrganizeGuildTop::CastToJson(
    const API::Records<API::user_gvg_party_active_skill>& records, int role) {
  SkillList list;
  for (const auto& record : records) {
    const StructSkillGvg* skill = DBManager::Inst().GetSkillGvg_ID(record->skill_id);
    // Skips records with no master entry and skills made for the other side, so a front party
    // lists no rear skills even if such records exist.
    if (!skill || skill->role != role) continue;
    list.push_back(
        ToJson(*record, UserDataManager::Inst().GetCharacterSkillGvg(record->character_id, record->skill_id)));
  }
  return list;
}

// Passive skills are not tied to a side, so unlike the active ones they are dropped only when the
// master data has no entry for them.
PopupOrganizeGuildTop::SkillList PopupOrganizeGuildTop::CastToJson(
    const API::Records<API::user_gvg_party_passive_skill>& records) {
  SkillList list;
  for (const auto& record : records) {
    if (!DBManager::Inst().GetSkillGvgPassive_ID(record->skill_id)) continue;
    list.push_back(
        ToJson(*record, UserDataManager::Inst().GetCharacterSkillGvgPassive(record->character_id, record->skill_id)));
  }
  return list;
}

// Changes captions and colours only. The record and the active skill list keep their state, so a
// caller that switches sides has to update those itself.
void PopupOrganizeGuildTop::SetRole(int role) {
  const bool isFront = role == ToInt(EGvgRole::FRONT);
  _sideButtonText->SetText(isFront ? "前衛" : "後衛");
  _sideButton->InitTextColor(isFront ? ColorUtils::TextDarkBrownColor : Color::WHITE);
  _sideButton->MainTex()->LoadSprite(AssetPaths::GetButtonBlackOrWhite(!isFront));
  _items.activeSkill.skillName->SetText(isFront ? "前衛スキル" : "後衛スキル");
  _items.activeSkill.skillInitText->SetText(isFront ? "前衛スキルを選択してください" : "後衛スキルを選択してください");
  _items.passiveSkill.skillInitText->SetText("付加スキルを選択してください");
}

void PopupOrganizeGuildTop::SetDynamis(const std::shared_ptr<API::user_gvg_party>& partyDB) {
  // The same leader ends the call here, before _partyDB is taken over. A caller with a newer
  // record of the same leader must therefore store it itself, as OpenLeader does.
  if (partyDB->dynamis_character_id == _dynamis_character_id) return Log("not change.");
  _partyDB = partyDB;
  const int c = partyDB->dynamis_character_id;
  _dynamis_character_id = c;

  // Whatever is missing leaves the panel as it was.
  const DBManager& db = DBManager::Inst();
  const UserDataManager& player = UserDataManager::Inst();
  const auto owned = player.GetCharacter(c);
  if (!owned) return LogError("count not one.");
  const StructCharacter* character = db.GetCharacter_ID(c);
  if (!character) return LogError(fmt::format("character={}", c));
  const StructIllust* illust = db.GetIllust_ID(character->illust_id);
  if (!illust) return LogError(fmt::format("illist={}", character->illust_id));
  const StructDynamis* dynamis = db.GetDynamis_CharacterID(c);
  if (!dynamis) return LogError(fmt::format("dynamis={}", c));
  const StructDynamisDeckLimit* limit = db.GetDynamisDeckLimit_ID(character->dynamis_deck_limit_id);
  if (!limit) return LogError(fmt::format("dynamis_deck={}", character->dynamis_deck_limit_id));

  // These limits are drawn as the right-hand number of each area, such as the 5 in "2/5", and are
  // handed to the popups that choose members and skills. The areas therefore have to be redrawn
  // after a change of leader.
  _regulerNum = limit->regular_limit;
  _activeSkillNum = limit->active_skill_limit;
  _passiveSkillNum = limit->passive_skill_limit;
  _items.character->SetSprite(AssetManager::LoadCharacterIconBreast(character->illust_id, 1));
  _items.leaderName->SetText(illust->name);

  const StatusCalclator::CharacterStatus status = StatusCalclator::GetStatus(c, true);
  _items.hp->SetText(std::to_string(status.hp));
  _items.st->SetText(std::to_string(status.st));
  _items.atk->SetText(std::to_string(status.disp.attack));
  _items.def->SetText(std::to_string(status.disp.defense));
  _items.matk->SetText(std::to_string(status.disp.magic_attack));
  _items.mdef->SetText(std::to_string(status.disp.magic_defense));

  // A skill that is not learnt gets level 0, which makes ShowSkillLine hide its line. This differs
  // from ToJson, where a missing skill counts as level 1.
  const auto levelOf = [](const auto& learnt) { return learnt ? learnt->lv : 0; };
  // A skill id of 0 means the character has no leader skill, so no lookup is made and the null
  // leads to a hidden line.
  const StructSkillGvgPassive* leaderSkill =
      character->skill_gvg_id != 0 ? db.GetSkillGvgPassive_ID(character->skill_gvg_id) : nullptr;
  ShowSkillLine(*_items.leaderSkillParent, *_items.leaderSkill, *_items.leaderSkillLv,
                leaderSkill ? leaderSkill->name.c_str() : nullptr,
                leaderSkill ? levelOf(player.GetCharacterSkillGvgPassive(c, character->skill_gvg_id)) : 0);
  // The dynamis skill is an active one, learnt among the character's active arena skills.
  const StructSkillGvg* dynamisSkill = dynamis->gvg_skill_id != 0 ? db.GetSkillGvg_ID(dynamis->gvg_skill_id) : nullptr;
  ShowSkillLine(*_items.dynamisSkillParent, *_items.dynamisSkill, *_items.dynamisSkillLv,
                dynamisSkill ? dynamisSkill->name.c_str() : nullptr,
                dynamisSkill ? levelOf(player.GetCharacterSkillGvg(dynamis->character_id, dynamis->gvg_skill_id)) : 0);

  _items.lv->SetText(fmt::format("Lv{}", owned->lv));
  _items.rank->LoadSprite(AssetPaths::GetRarityRibbon2(character->rarity));
  _items.species->LoadSprite(AssetPaths::GetSpeciesClearly(character->species));
  UpdateTotalPower();
}

// Draws the faces, the count and the prompt from _memberDB. Init sets up the row of places for the
// current limit before UpdateMembers puts the ids in, so both calls are repeated on each redraw.
void PopupOrganizeGuildTop::SetRegularMembers() {
  MemberFaceIcon& faces = *_items.regularMembers;
  // The add frame marks the first place only while it is free; around a member's face it would read as a gap.
  faces.Init(MemberFaceIcon::SlotType::Blank, true, _regulerNum, _memberDB.empty(), 0);
  std::vector<int> ids;
  for (const auto& member : _memberDB) ids.push_back(member->character_id);
  faces.UpdateMembers(ids);
  _items.regularNum->SetText(fmt::format("{}/{}", _memberDB.size(), _regulerNum));
  _items.regularInitText->SetActive(_memberDB.empty());
  UpdateTotalPower();
}

void PopupOrganizeGuildTop::SetActiveSkills() {
  SetSkillArea(ESkillUseful::GVG, _items.activeSkill, _activeSkillDB, _activeSkillNum, _activeSkills);
}

void PopupOrganizeGuildTop::SetPassiveSkills() {
  SetSkillArea(ESkillUseful::PASSIVE, _items.passiveSkill, _passiveSkillDB, _passiveSkillNum, _passiveSkills);
}

// Redraws one skill area from its list and goes back to the first page, because the new list may
// have fewer rows than the page shown before. The arrows work only when the list needs more than
// one row.
void PopupOrganizeGuildTop::SetSkillArea(ESkillUseful useful, SkillBase& area, const SkillList& list, int limit,
                                         std::vector<Ref<PartsGvgSkillSlots>>& rows) {
  const bool isPaged = list.size() > SLOTS_PER_ROW;
  area.skillLeftButton->SetInteractable(isPaged);
  area.skillRightButton->SetInteractable(isPaged);
  UpdateSkill(useful, area, list, rows);
  // One active skill that several members hold takes one of the party's places.
  std::set<int> distinct;
  for (const auto& skill : list) distinct.insert(skill.skillID);
  // Passive skills count once per entry, active ones once per skill id: a list with ids 10, 10 and
  // 11 shows 2 as active skills but 3 as passive ones.
  const size_t count = useful == ESkillUseful::GVG ? distinct.size() : list.size();
  area.skillNum->SetText(fmt::format("{}/{}", count, limit));
  area.skillScroll->SetPageIndex(0, false);
  area.skillInitText->SetActive(list.empty());
  area.skillEmptySlotBase->SetActive(list.empty());
}

// Spreads the list over rows, entry i going to row i / SLOTS_PER_ROW and column i % SLOTS_PER_ROW.
// Rows from earlier draws are reused, missing ones are added and surplus ones destroyed, so that
// rows ends up with exactly as many entries as the list needs.
void PopupOrganizeGuildTop::UpdateSkill(ESkillUseful useful, SkillBase& area, const SkillList& jsons,
                                        std::vector<Ref<PartsGvgSkillSlots>>& rows) {
  Node& content = area.Content();
  size_t used = 0;
  for (size_t i = 0; i < jsons.size(); ++i) {
    const size_t r = i / SLOTS_PER_ROW;
    if (i % SLOTS_PER_ROW == 0) {
      if (r < rows.size()) {
        rows[r]->GetNode().SetActive(true);
      } else {
        Ref<PartsGvgSkillSlots> row;
        // The content may already hold a child at this index that is not yet in rows. If it has
        // the slots component it is adopted; otherwise a new row is created.
        const auto children = content.CopyOfChildren();
        if (r < children.size()) row = children[r]->GetComponent<PartsGvgSkillSlots>();
        if (!row) row = PartsGvgSkillSlots::Create(content);
        rows.push_back(row);
      }
      // Runs once per row, when its first column is reached, so it comes before the row's slots
      // are filled and does not disturb them afterwards.
      rows[r]->Reset();
      used = r + 1;
    }
    const int column = static_cast<int>(i % SLOTS_PER_ROW);
    rows[r]->UpdateSkill(useful, column, jsons[i], {});
    rows[r]->SetDark(column, false);
  }
  // Takes surplus rows off the end, which keeps the index of the remaining ones. With three rows
  // and a list that fills one, rows 2 and 1 go; an empty list leaves used at 0 and removes them
  // all.
  while (rows.size() > used) {
    if (rows.back()) rows.back()->GetNode().DestroyNow();
    rows.pop_back();
  }
}

// Pages wrap around at both ends: with three pages, a step of -1 from page 0 gives -1 and so 2,
// and a step of 1 from page 2 gives 3 and so 0.
void PopupOrganizeGuildTop::TurnSkillPage(SkillBase& area, int step) {
  const int max = area.skillScroll->GetPageMax();
  int page = area.skillScroll->GetPageNow() + step;
  if (page < 0) page = max - 1;
  if (page >= max) page = 0;
  area.skillScroll->SetPageIndex(page, true);
}

// The members are looked up by unit and party instead of being taken from _memberDB. The leader is
// not counted among the regular members, so the id is added to the list and also passed separately
// to mark who leads.
void PopupOrganizeGuildTop::UpdateTotalPower() {
  if (!_partyDB) return;
  std::vector<int> ids = ArenaUnits::MemberIds(_partyDB->unit_id, _partyDB->party_id);
  ids.push_back(_partyDB->dynamis_character_id);
  const int power = UserDataManager::Inst().GetDispPartyTotalPower(ids, _partyDB->dynamis_character_id);
  _totalPowerText->SetText(fmt::format("<size=20>総戦力 ： </size>{}", power));
}

void PopupOrganizeGuildTop::WireButtons() {
  _helpButton->SetOnClick(this, [] { OpenHelp(true); });
  _sideButton->SetOnClick(this, &PopupOrganizeGuildTop::OpenSide);
  _items.leaderButton->SetOnClick(this, &PopupOrganizeGuildTop::OpenLeader);
  _items.regularScrollButton->SetOnClick(this, &PopupOrganizeGuildTop::OpenOrganizeGuildReguler);
  _items.activeSkill.skillButton->SetOnClick(this, [this] { OpenSkills(ESkillUseful::GVG); });
  _items.passiveSkill.skillButton->SetOnClick(this, [this] { OpenSkills(ESkillUseful::PASSIVE); });
  // The pointers refer to members of this popup, and the lambdas capture them by value, so each
  // pair of arrows keeps turning its own area after the loop ends.
  for (SkillBase* area : {&_items.activeSkill, &_items.passiveSkill}) {
    area->skillLeftButton->SetOnClick(this, [this, area] { TurnSkillPage(*area, -1); });
    area->skillRightButton->SetOnClick(this, [this, area] { TurnSkillPage(*area, 1); });
  }
  _items.infoButton->SetOnClick(this, &PopupOrganizeGuildTop::OpenSkillInformation);
  // _closeCB is handed on inside an action for CallClosePopup instead of being called here
  // directly.
  _items.backButton->SetOnClick(this, [this] { CallClosePopup({this, [this] { _closeCB(); }}); });
}

// An empty party opens the choice of members at once. The help is skipped on that path because the
// callbacks of that choice show it later, and two popups would otherwise open together.
void PopupOrganizeGuildTop::CallOpenPopup(Action<> openCompleteAction) {
  PopupBaseFullScreen::CallOpenPopup(std::move(openCompleteAction));
  if (_memberDB.empty()) return OpenOrganizeGuildReguler();
  OpenUnreadHelp();
}

void PopupOrganizeGuildTop::OpenUnreadHelp() {
  if (!PopupHelpWindow::IsAlreadyRead(TUTORIAL_PAGE::ORGANIZE_GUILD)) OpenHelp(false);
}

// Going back leaves the lists alone and shows the unread help. After a save or a disband the lists
// are read again, and a party with members but no active skills goes on to the skill choice, which
// then takes over showing the help.
void PopupOrganizeGuildTop::OpenOrganizeGuildReguler() {
  const Ref<PopupOrganizeGuildRegular> popup = PopupOrganizeGuildRegular::Create();
  popup->Init(_partyDB, _memberDB, _regulerNum,
              {this,
               [this, popup] {
                 if (popup) popup->CallClosePopup();
                 OpenUnreadHelp();
               }},
              {this, [this, popup] {
                 // RedrawAreas draws from the lists, so they must be read first. The check for
                 // missing active skills below also depends on the fresh lists.
                 ReadStore();
                 RedrawAreas();
                 if (popup) popup->CallClosePopup();
                 // A party that was just emptied has nobody to bring skills.
                 if (_activeSkillDB.empty() && !_memberDB.empty()) return OpenOrganizeGuildActiveSkill();
                 OpenUnreadHelp();
               }});
  popup->CallOpenPopup();
}

void PopupOrganizeGuildTop::OpenOrganizeGuildActiveSkill() {
  // The help waits until the skills are closed, so that it does not stand over them.
  OpenSkills(ESkillUseful::GVG, {this, &PopupOrganizeGuildTop::OpenUnreadHelp});
}

// Opens the choice of active or passive skills, which needs at least one member to bring them.
// Without members a dialog is shown and afterClose does not run. Otherwise afterClose runs after
// the popup is told to close, whether the player went back or confirmed; an empty action is
// skipped.
void PopupOrganizeGuildTop::OpenSkills(ESkillUseful useful, Action<> afterClose) {
  if (_memberDB.empty()) {
    PopupDialogSmall::Tell("ERROR", "レギュラーキャラを選択してください");
    return;
  }
  const bool isActive = useful == ESkillUseful::GVG;
  const Ref<PopupOrganizeGuildSkill> popup = PopupOrganizeGuildSkill::Create();
  popup->Init(useful, _partyDB, _memberDB, isActive ? _activeSkillDB : _passiveSkillDB,
              isActive ? _activeSkillNum : _passiveSkillNum,
              {popup,
               [popup, afterClose] {
                 popup->CallClosePopup();
                 if (afterClose) afterClose();
               }},
              {this, [this, popup, isActive, afterClose](const SkillList& chosen) {
                 // The confirmed list arrives with the callback, so it replaces the old one
                 // directly without ReadStore, and just the area concerned is redrawn.
                 if (isActive) {
                   _activeSkillDB = chosen;
                   SetActiveSkills();
                 } else {
                   _passiveSkillDB = chosen;
                   SetPassiveSkills();
                 }
                 if (popup) popup->CallClosePopup();
                 if (afterClose) afterClose();
               }});
  popup->CallOpenPopup();
}

void PopupOrganizeGuildTop::OpenSkillInformation() {
  const Ref<PopupSkillInformation> popup = PopupSkillInformation::Create();
  popup->Init(_partyDB->dynamis_character_id, _partyDB->unit_id, _partyDB->party_id);
  popup->CallOpenPopup();
}

void PopupOrganizeGuildTop::OpenSide() {
  const Ref<PopupGuildSideSelect> popup = PopupGuildSideSelect::Create();
  // The current side is passed in as the starting point, and the chosen one comes back through
  // ChangeSide.
  popup->Init(false, _partyDB->role, {this, &PopupOrganizeGuildTop::ChangeSide});
  popup->CallOpenPopup();
}

// Sends the chosen side with the unit, party and leader unchanged, and updates the screen only in
// the reply. The old record is held in before, so that its role can be compared with the new one;
// this relies on the merge storing a new record and not altering the old one in place.
void PopupOrganizeGuildTop::ChangeSide(int role) {
  const std::shared_ptr<API::user_gvg_party> before = _partyDB;
  APIManager::Inst()
      .SendGuildBattlePartyEditApi(before->unit_id, before->party_id, role, before->dynamis_character_id)
      .Then(this, [this, before, role](const Json&) {
        // The sender's merge has taken the party, and dropped its members and skills if the server released them. The
        // side choice closed itself on OK.
        if (before->role != role) {
          // If the store has no such party, the popup keeps the record it had.
          if (const auto party = UserDataManager::Inst().GetGVGParty(before->unit_id, before->party_id)) {
            _partyDB = party;
          }
          // The leader and so the limits stay the same, which is why SetDynamis is not needed
          // here. The lists are cleared before the redraw so that the areas show their empty
          // state.
          SetRole(role);
          ClearLists();
          RedrawAreas();
        }
      });
}

// The callback gets the edited party and has to tell a new leader from the old one, because that
// decides whether the lists are read again or emptied.
void PopupOrganizeGuildTop::OpenLeader() {
  const Ref<PopupOrganizeGuildDynamis> popup = PopupOrganizeGuildDynamis::Create();
  popup->Init(*_partyDB,
              {this,
               [popup] {
                 if (popup) popup->CallClosePopup();
               }},
              {this, [this, popup](const std::shared_ptr<API::user_gvg_party>& party) {
                 // Has to be worked out before _partyDB is replaced on the next line; afterwards
                 // both ids would be equal and the old members would seem to stay.
                 const bool isSameLeader = party->dynamis_character_id == _partyDB->dynamis_character_id;
                 _partyDB = party;
                 SetDynamis(party);
                 // The same leader keeps the party's members and skills; another one releases them.
                 if (isSameLeader) {
                   ReadStore();
                 } else {
                   ClearLists();
                 }
                 // Comes after SetDynamis and the new lists, so that the counts are drawn against
                 // the new leader's limits, for example "0/4" for an emptied party whose leader
                 // allows four members.
                 RedrawAreas();
                 if (popup) popup->CallClosePopup();
               }});
  popup->CallOpenPopup();
}

}  // namespace VL
