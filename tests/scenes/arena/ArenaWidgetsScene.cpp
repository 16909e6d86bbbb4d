/*
 * Builds two sample guilds as JSON, reads them through the record types and feeds them to the
 * arena's widgets and popups. Bind connects the buttons, Start loads the tables, and SetUp creates
 * the guilds, the info popups and the member rows. Later taps work on what SetUp has left in the
 * fields. Callbacks report through the one _status text.
 */
#include <fmt/format.h>

#include "arena/live/records/GuildJson.h"
#include "arena/live/records/UnitJson.h"
#include "arena/live/widgets/PartsCharacterStatus.h"
#include "arena/live/widgets/PartsGuildMemberInterval.h"
#include "arena/live/widgets/PartsGvgChatComment.h"
#include "arena/live/widgets/PartsGvgCountDown.h"
#include "arena/live/widgets/PartsSkillCutin.h"
#include "arena/live/widgets/PartsSkillFaceIcon.h"
#include "arena/live/widgets/PopupGuildInfo.h"
#include "arena/live/widgets/PopupGuildUnit.h"
#include "base/DateTime.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"

namespace VL {
namespace {

// Derives some values from the id so that members differ but stay the same on each run. Id 100 has
// 640 - 2 * 80 = 480 hp; the range is 160 to 640 of 800, so nobody is full or fallen. Ids
// divisible by 3, such as 102, are in dynamis mode.
Json Member(int id, std::string name, int role, int leader, float buff_attack, float buff_defense, int entry,
            int online) {
  return {{"user_id", id},
          {"user_name", name},
          {"role", role},
          {"hp", 640 - id % 7 * 80},
          {"max_hp", 800},
          {"attack", 1200},
          {"defense", 900 + id % 5},
          {"magic_attack", 700},
          {"magic_defense", 650},
          {"buff_attack", buff_attack},
          {"buff_defense", buff_defense},
          {"leader_character_id", leader},
          {"is_entry", entry},
          {"is_online", online},
          {"is_dynamis_mode", id % 3 == 0 ? 1 : 0},
          {"status_ailments", {{"11", {{"effect_count", 2}}}, {"13", {{"effect_count", 1}}}}}};
}

// Gives five members with ids counting up from firstMember. The special cases are spread over
// them: the first has an attack buff, the second a lowered defense, the third is offline and the
// fifth has not entered. The first three have role 1, the others role 2.
Json Guild(int id, std::string name, int firstMember) {
  const int leaders[] = {102, 101, 201, 301, 401, 501, 601, 701};
  Json members = Json::array();
  for (int i = 0; i < 5; ++i) {
    // substr counts bytes, so 6 keeps two characters of three bytes each in UTF-8: "黎明の翼" yields
    // "黎明の騎士1". A name with characters of other widths could be cut in the middle of one. The
    // leader index wraps at 8: member 100 takes index 4, which is 401, and member 104 takes index
    // 0, which is 102.
    members.push_back(Member(firstMember + i, fmt::format("{}の騎士{}", name.substr(0, 6), i + 1), i < 3 ? 1 : 2,
                             leaders[(firstMember + i) % 8], i == 0 ? 15 : 0, i == 1 ? -7.5f : 0, i == 4 ? 0 : 1,
                             i == 2 ? 0 : 1));
  }
  return {{"guild_id", id},
          {"guild_name", name},
          {"members", members},
          {"guardian", {{"guardian_id", id % 2 + 1}, {"hp", 3200}, {"max_hp", 5000}}}};
}

// Only hp depends on the party number, 5300 for party 1 and 5500 for party 3. Role and dynamis
// character come from the caller, and the other figures are the same for each unit.
Json Unit(int party, int role, int dynamis) {
  return {{"party_no", party},    {"hp", 5200 + party * 100}, {"st", 120},
          {"role", role},         {"attack", 2400},           {"defense", 1900},
          {"magic_attack", 1500}, {"magic_defense", 1300},    {"dynamis_character", {{"character_id", dynamis}}}};
}

/// The arena battle's small widgets and popups with sample members, for looking at them alone.
class ArenaWidgetsScene : public Component {
  void Bind(Binder& children) override {
    children(_ownPlate, "ownPlate")(_rivalPlate, "rivalPlate")(_ownSkillArea, "ownSkillArea");
    children(_rivalSkillArea, "rivalSkillArea")(_face, "face")(_rows, "rows")(_chat, "chat")(_countDown, "countDown");
    children(_status, "status");
    const auto on = [&](std::string_view id, auto action) { children.Get<Button>(id).OnClick(this, action); };
    on("plates", &ArenaWidgetsScene::ShowPlates);
    on("cutins", &ArenaWidgetsScene::ShowCutins);
    // Starts from 6, so the taps show 5, 4, 3, 2, 1 and then 5 again; 0 is never passed.
    on("count", [this] { _countDown->UpdateTime(_count = _count == 1 ? 5 : _count - 1); });
    on("addChat", &ArenaWidgetsScene::AddChat);
    // Reads the field when tapped, not when bound, because SetUp creates the popup only after the
    // tables are loaded.
    on("ownInfo", [this] { _ownInfo->CallOpenPopup(); });
    on("rivalInfo", [this] { _rivalInfo->CallOpenPopup(); });
    on("party", &ArenaWidgetsScene::OpenParty);
    on("request", [this] {
      for (const Ref<PartsGuildMemberInterval>& row : _intervalRows) row->ChangeRequest(true);
    });
  }

  void Start() override {
    DBManager::Inst().Load({DBNames::m_character, DBNames::m_skill_gvg, DBNames::m_stamp, DBNames::m_guardian},
                           {this, &ArenaWidgetsScene::SetUp});
  }

  void SetUp() {
    _own = Events::GuildJson(Guild(11, "黎明の翼", 100));
    _rival = Events::GuildJson(Guild(12, "紅蓮の牙", 200));
    _ownInfo = PopupGuildInfo::Create();
    _rivalInfo = PopupGuildInfo::Create();
    // Each popup's action opens the other one, so the player can go back and forth between the two
    // guilds.
    _ownInfo->Init(true, _own, {this, [this] { _rivalInfo->CallOpenPopup(); }});
    _rivalInfo->Init(false, _rival, {this, [this] { _ownInfo->CallOpenPopup(); }});
    _face->Init(102, 5);
    _countDown->Init();
    for (const Events::MemberJson& member : _own.GetMember(true)) {
      const Ref<PartsGuildMemberInterval> row = PartsGuildMemberInterval::Create(*_rows);
      // Copied so that the row's action owns its text and does not depend on the member record
      // after the loop.
      const std::string name = member.user_name;
      row->Init(true, member, {this, [this, name] { _status->SetText(name); }});
      // Kept because the "request" button later changes each of these rows.
      _intervalRows.push_back(row);
    }
    ShowPlates();
  }

  // Runs once from SetUp and again on each tap of "plates". It needs the guilds to be read
  // already, with at least one own member and two rival ones in the lists.
  void ShowPlates() {
    const Events::MemberJson own = _own.GetMember(true)[0];
    Events::MemberJson rival = _rival.GetMember(true)[1];
    _ownPlate->Init(true, own.user_name);
    _ownPlate->DynamicUpdate(true, own, 0.6f);
    _rivalPlate->Init(false, rival.user_name);
    _rivalPlate->DynamicUpdate(false, rival, -1);
    _rivalPlate->SetAlimentIcon(&*rival.statusAilments);
  }

  void ShowCutins() {
    // Each tap creates a new cut-in on either side. Both report to the same text, so the one that
    // ends last is the one left showing.
    PartsSkillCutin::Create(*_ownSkillArea)->Init(1, 102, 10221, {this, [this](int side) { Report(side); }});
    PartsSkillCutin::Create(*_rivalSkillArea)->Init(2, 401, 40121, {this, [this](int side) { Report(side); }});
  }

  void Report(int side) { _status->SetText(fmt::format("cut-in {} done", side)); }

  void AddChat() {
    // A fixed time keeps the chat lines the same on each run.
    const DateTime at = DateTime::Parse("2026-12-28 21:05:00");
    // Counts from 0: the first line is short, odd ones come from the second speaker, and later
    // even ones are long enough to try a wider text.
    const int n = _chats++;
    const Ref<PartsGvgChatComment> line = PartsGvgChatComment::Create(*_chat);
    if (n % 2 == 0) {
      line->Init(1, "リオ", at,
                 n == 0 ? "前衛は守護獣を狙って！" : "後衛の回復が届くまで、少しだけ持ちこたえてください。");
    } else {
      line->Init(2, "セラ", at, "((s:12))");
    }
  }

  void OpenParty() {
    // The three units differ in party number, role and dynamis character, which makes the choice
    // easy to tell apart.
    std::vector<Events::UnitJson> units = {Events::UnitJson(Unit(1, 1, 102)), Events::UnitJson(Unit(2, 2, 101)),
                                           Events::UnitJson(Unit(3, 1, 401))};
    const Ref<PopupGuildUnit> popup = PopupGuildUnit::Create();
    popup->Init("PARTY変更");
    // Stores the choice first and then runs OpenParty again, so that the popup is filled anew with
    // the new _party as the current one.
    popup->SetUnits("黎明の翼ユニット", units, _party, {this, [this](int party) {
                                                          _party = party;
                                                          _status->SetText(fmt::format("party {}", party));
                                                          OpenParty();
                                                        }});
    popup->CallOpenPopup();
  }

  Ref<PartsCharacterStatus> _ownPlate, _rivalPlate;
  Ref<Node> _ownSkillArea, _rivalSkillArea, _rows, _chat;
  Ref<PartsSkillFaceIcon> _face;
  Ref<PartsGvgCountDown> _countDown;
  Ref<Text> _status;
  Ref<PopupGuildInfo> _ownInfo, _rivalInfo;
  std::vector<Ref<PartsGuildMemberInterval>> _intervalRows;
  Events::GuildJson _own, _rival;
  int _count = 6;
  int _chats = 0;
  // Matches the party number of the first sample unit, so the popup starts with an existing
  // choice.
  int _party = 1;
};

const RegisterComponent<ArenaWidgetsScene> REGISTRATION("ArenaWidgetsScene");

}  // namespace
}  // namespace VL
