/*
 * Draws the guild page and gives access to the guild on display, a single record held as an engine
 * service so that popups can use it without knowing the page. SetData copies the model's guild
 * into that record, and UpdateViewData redraws from it: the header first, then the panel for the
 * player's own guild or the one for another guild. The plain setters only change the record, so
 * UpdateViewData has to follow them, whereas AddGuildMemberData redraws by itself.
 */
#include "guild/top/GuildTopView.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/screen/MVPManager.h"
#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "guild/info/PopupGuildTopInfoWindow.h"
#include "guild/top/GuildTopModel.h"
#include "guild/top/PartsGuildTopMemberIcon.h"
#include "guild/top/PopupGuildRankEffect.h"
#include "master/DBManager.h"
#include "master/formulas/GuildFormulas.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

constexpr int GUILD_TITLE_TYPE = 2;

// Record and view are kept together so that a static call, which has no page at hand, can still
// redraw the one that filled the record.
struct CurrentGuild : Service {
  API::EventGuildIndex record;
  /// The page that shows it.
  Ref<GuildTopView> view;
};

/// Highest first; equal keys keep the reply's order.
template <class Key>
std::vector<GuildTopView::GuildMember> SortedBy(std::vector<GuildTopView::GuildMember> members, Key key) {
  // The members come in by value, so sorting them leaves the shared record in its own order.
  std::ranges::stable_sort(members, std::greater<>(), key);
  return members;
}

}  // namespace

API::EventGuildIndex& GuildTopView::guildTopIndexParamData() { return Engine::Inst().Use<CurrentGuild>().record; }

void GuildTopView::AddGuildMemberData(const GuildMember& member) {
  CurrentGuild& current = Engine::Inst().Use<CurrentGuild>();
  std::vector<GuildMember>& members = current.record.guild_members;
  // A member already listed is left alone, so a second call for the same player does not lower the
  // request count again.
  if (!current.record.is_my_guild || std::ranges::find(members, member.user_id, &GuildMember::user_id) != members.end())
    return;
  members.push_back(member);
  // The new member is taken to have come from a join request. The count stops at 0 if none was on
  // record.
  current.record.join_request_count = std::max(0, current.record.join_request_count - 1);
  // Before the first SetData there is no view; the record still takes the member.
  if (current.view) current.view->UpdateViewData();
}

bool GuildTopView::IsMyGuild() { return guildTopIndexParamData().is_my_guild; }

bool GuildTopView::IsGuildMaster() { return guildTopIndexParamData().myPostID == 1; }

void GuildTopView::SetGuildData(const API::EventGuildIndex::Guild& guild) { guildTopIndexParamData().guild = guild; }

void GuildTopView::SetGuildRecruitData(const API::guild_recruit& recruit) {
  guildTopIndexParamData().guild_recruit = recruit;
}

void GuildTopView::SetGuildMemberData(const GuildMember& member) {
  std::vector<GuildMember>& members = guildTopIndexParamData().guild_members;
  const auto found = std::ranges::find(members, member.user_id, &GuildMember::user_id);
  // A user who is not in the list is ignored, not added; AddGuildMemberData is the way to add one.
  if (found != members.end()) *found = member;
}

const StructGuildPost* GuildTopView::MyPost() {
  return DBManager::Inst().GetGuildPost_ID(guildTopIndexParamData().myPostID);
}

bool GuildTopView::HasAuthority(EGuildPostCategory category) {
  const StructGuildPost* post = MyPost();
  // A post without a record grants no authority at all.
  return post && ExStructGuildPost::IsGuildAuthority(*post, category);
}

void GuildTopView::Bind(Binder& children) {
  children(_guildRankIcon, "guildRankIcon")(_guildTypeRibbon, "guildTypeRibbon")(_guildNameText, "guildNameText");
  children(_guildNameLineLeft, "guildNameLineLeft")(_guildNameLineRight, "guildNameLineRight");
  children(_guildLvText, "guildLvText")(_guildInfoButton, "guildInfoButton")(_titleLine, "titleLine");
  children(_titleIcon, "titleIcon")(_titleText, "titleText");
  _myGuildTop.Bind(children);
  _otherGuildTop.Bind(children);
}

void GuildTopView::SetData(const GuildTopModel& model) {
  // This is a copy: later changes by popups reach the shared record but not the model, which keeps
  // the guild as it was loaded.
  guildTopIndexParamData() = model.guildTopIndex;
  Engine::Inst().Use<CurrentGuild>().view = this;
  infoDetailCategory = model.infoDetailCategory;
  UpdateViewData();
  using enum EInformationDestinationDetail;
  // A page entered with a destination opens its window at once, on top of the page just drawn.
  // GuildRecord leads to the battle log, every other value but INVALID to the settings window.
  if (infoDetailCategory == GuildRecord) {
    GuildData::CallOpenBattleLogButton(*_presenter);
  } else if (infoDetailCategory != INVALID) {
    GuildData::CallOpenSettingWindow(*_presenter, Refresh(), infoDetailCategory);
  }
  _guildInfoButton->SetOnClick(this, [this] {
    const Ref<PopupGuildTopInfoWindow> window = PopupGuildTopInfoWindow::Create();
    window->Init(Refresh());
    window->CallOpenPopup();
  });
}

void GuildTopView::UpdateViewData() {
  const API::EventGuildIndex& guild = guildTopIndexParamData();
  const Color outline = guild.is_my_guild ? ColorUtils::MyGuildColor : ColorUtils::RivalGuildColor;
  ShowHeader(outline);
  // Cleared for either kind of guild, so that a redraw leaves no old figures behind. The name
  // labels depend on this call, because MyGuildTop::Init empties only the figure field itself.
  _myGuildTop.ClearObj();
  _myGuildTop.obj->SetActive(guild.is_my_guild);
  _otherGuildTop.obj->SetActive(!guild.is_my_guild);
  // Both panels share this base, which lets the member counts be written the same way for either.
  GuildDataBase& list = guild.is_my_guild ? static_cast<GuildDataBase&>(_myGuildTop.guildData)
                                          : static_cast<GuildDataBase&>(_otherGuildTop.guildData);
  if (guild.is_my_guild) {
    _myGuildTop.Init(*this, guild.guild_members, guild.guild_board_comments);
    ShowMemberIcons(true);
    _myGuildTop.guildData.Init(*this, Refresh(), {this, &GuildTopView::ChangePreparation}, infoDetailCategory);
    if (guild.rank_up_flag) {
      OpenRankEffect();
      // Shown once a visit: the guild popups redraw the page after every change.
      guildTopIndexParamData().rank_up_flag = false;
    }
    const auto wanting = [&](int role) {
      return std::ranges::count(guild.guild_members, role, &GuildMember::role_request);
    };
    list.memberNumText->SetActive(true);
    // The upper limits are 5 and 7, lowered for small guilds: with max_member 4 they read 4 and 3,
    // and from max_member 8 upwards they stay at 5 and 7.
    list.memberNumText->SetText(fmt::format("前衛希望{}/{} 後衛希望{}/{}", wanting(1),
                                            std::min(guild.guild.max_member, 5), wanting(2),
                                            std::min(guild.guild.max_member - 1, 7)));
  } else {
    _otherGuildTop.Init(*this, false, guild.guild_battle_records);
    ShowMemberIcons(false);
    _otherGuildTop.guildData.Init(*this, guild.join_request_status);
    list.memberNumText->SetActive(false);
  }
  list.maxMemberNumText->SetText(fmt::format("{}/{}", guild.guild_members.size(), guild.guild.max_member));
}

void GuildTopView::ShowHeader(Color outline) {
  const API::EventGuildIndex& guild = guildTopIndexParamData();
  const auto rank = static_cast<EGuildRank>(guild.guild.rank);
  _guildRankIcon->LoadSprite(AssetPaths::GetGuildRankIconPath(rank));
  // A rank outside the known ones has no ribbon.
  const std::string ribbon = AssetPaths::GetTypeRibbonPath(rank);
  // A path ending in a slash names no picture, so the ribbon is hidden and nothing is loaded.
  _guildTypeRibbon->SetActive(!ribbon.ends_with('/'));
  if (_guildTypeRibbon->IsActive()) _guildTypeRibbon->LoadSprite(ribbon);
  _guildNameText->SetText(guild.guild.name);
  const std::string line = fmt::format("Textures/common/line/guild_name_line_{}", guild.is_my_guild ? 1 : 2);
  _guildNameLineLeft->LoadSprite(line);
  _guildNameLineRight->LoadSprite(line);
  _guildLvText->SetText(fmt::format("Lv{}", guild.guild.lv));
  for (const Ref<Text>& text : {_guildNameText, _guildLvText, _titleText}) text->SetOutlineColor(outline);

  // Title id 0 means no title and skips the lookup; an id without a record hides the title line in
  // the same way.
  const StructTitle* title = guild.guild.title_id == 0 ? nullptr
                                                       : DBManager::Inst().GetTitle_ID(
                                                             GUILD_TITLE_TYPE, static_cast<int>(guild.guild.title_id));
  _titleLine->SetActive(title != nullptr);
  if (title) {
    _titleText->SetText(title->name);
    _titleIcon->LoadSprite(AssetPaths::GetItemPath(title->illust_id));
  }
}

void GuildTopView::ShowMemberIcons(bool isMyGuild) {
  const API::EventGuildIndex& guild = guildTopIndexParamData();
  Node& content = isMyGuild ? *_myGuildTop.guildData.content : *_otherGuildTop.guildData.content;
  // The player's own guild is listed by strength, another guild by its members' latest guild
  // login.
  const std::vector<GuildMember> members = isMyGuild ? SortedBy(guild.guild_members, &GuildMember::total_power)
                                                     : SortedBy(guild.guild_members, &GuildMember::last_guild_login);
  const char* templateName = isMyGuild ? "PartsGuildTopMemberIcon" : "PartsGuildTopOtherMemberIcon";
  std::vector<Ref<PartsGuildTopMemberIcon>> icons;
  // Icons from an earlier draw are hidden and collected for reuse. If the list shrinks from 30
  // members to 28, the first 28 icons are shown again and the last two stay hidden.
  for (const Ref<Node>& child : content.CopyOfChildren()) {
    if (child->Name() != templateName) continue;
    child->SetActive(false);
    icons.emplace_back(child->GetComponent<PartsGuildTopMemberIcon>());
  }
  for (size_t i = 0; i < members.size(); ++i) {
    if (i == icons.size()) {
      icons.push_back(Instantiate<PartsGuildTopMemberIcon>(templateName, content));
      // The name is what the loop above looks for. Under another name the icon would be neither
      // hidden nor reused at the next redraw.
      icons.back()->GetNode().SetName(templateName);
    }
    icons[i]->SetActive(true);
    icons[i]->Init(members[i], isMyGuild);
  }
}

void GuildTopView::OpenRankEffect() {
  const API::EventGuildIndex& guild = guildTopIndexParamData();
  const Ref<PopupGuildRankEffect> effect = PopupGuildRankEffect::Create();
  effect->Init(guild.before_rank, guild.after_rank);
  effect->CallOpenPopup();
}

void GuildTopView::ChangePreparation() { MVPManager::Inst().ChangeView(EUINames::UIGuildPreparation); }

}  // namespace VL
