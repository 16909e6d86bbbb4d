/*
 * Holds the label tables of the guild recruiting profile and runs the two dialogs through which a
 * player enters a guild. The tables are keyed by separate enums; GuildInfoName turns the one asked
 * for into a map keyed by plain numbers, and LabelOf looks up a single value in it. Both dialogs
 * ask first and send the request only on OK. Accepting an invitation goes straight on to the
 * joined guild's top, while a join request reports its result to the caller through one of two
 * callbacks.
 */
#include "guild/GuildTopUtils.h"

#include <array>
#include <string_view>

#include "app/popup/PopupDialogSmall.h"
#include "app/screen/CanvasHelper.h"
#include "app/screen/MVPManager.h"
#include "base/DictionaryExtension.h"
#include "base/JP.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "guild/top/GuildTopPresenter.h"
#include "net/APIManager.h"

namespace VL {
namespace {

using GuildInfoType = GuildTopUtils::GuildInfoType;

// Copies a table under the numeric values of its enum, so that tables of different enums share one
// type: MOOD_2 becomes key 1.
template <class Enum>
std::map<int, std::string> ByValue(const std::map<Enum, std::string>& table) {
  std::map<int, std::string> labels;
  for (const auto& [value, label] : table) labels.emplace(static_cast<int>(value), label);
  return labels;
}

/// The membership popups that show the player's old guild, and so end when another one is joined.
constexpr std::array<std::string_view, 3> ENDED_BY_JOINING = {"PopupGuildTopSettingWindow", "PopupGuildTopSearchGuild",
                                                              "PopupGuildTopGuildInviteList"};

// Looks up the popups by node name, so a renamed popup must be changed in the list above too. The
// inner loop repeats until the name is no longer found, which also removes several popups of the
// same name; it relies on DestroyNow taking the node off the canvas at once.
void DestroyMembershipPopups() {
  const Node& canvas = MVPManager::Inst().SubCanvas();
  for (std::string_view name : ENDED_BY_JOINING) {
    while (Node* popup = CanvasHelper::FindOn(canvas, name)) popup->DestroyNow();
  }
}

}  // namespace

const std::map<GuildInfoType, std::string> GuildTopUtils::TYPE_NAME = {
    {GuildInfoType::NONE, "指定なし"},      {GuildInfoType::MOOD, "雰囲気"},
    {GuildInfoType::EXPERIENCE, "経験"},    {GuildInfoType::ROLE, "募集中の役割"},
    {GuildInfoType::AUTO_JOIN, "自動承認"}, {GuildInfoType::LOGIN_TYPE, "ログイン頻度"}};

const std::map<GuildTopUtils::GuildInfoMood, std::string> GuildTopUtils::STYLE_NAME = {
    {GuildInfoMood::MOOD_1, "指定なし"},
    {GuildInfoMood::MOOD_2, "まったり"},
    {GuildInfoMood::MOOD_3, "にぎやか"},
    {GuildInfoMood::MOOD_4, "がっつり"},
    {GuildInfoMood::MOOD_5, "無言OK"}};

// Values start at 1 here, unlike the other profile tables, so value 0 has no label and LabelOf
// returns an empty string for it.
const std::map<GuildTopUtils::GuildInfoExperience, std::string> GuildTopUtils::EXPERIENCE_NAME = {
    {GuildInfoExperience::EXPERIENCE_1, "初心者歓迎"},
    {GuildInfoExperience::EXPERIENCE_2, "中級者以上"},
    {GuildInfoExperience::EXPERIENCE_3, "上級者以上"}};

const std::map<GuildTopUtils::GuildInfoRole, std::string> GuildTopUtils::ROLE_NAME = {
    {GuildInfoRole::ROLE_1, "特になし"}, {GuildInfoRole::ROLE_2, "前衛"}, {GuildInfoRole::ROLE_3, "後衛"}};

const std::map<GuildTopUtils::GuildInfoAutoJoin, std::string> GuildTopUtils::AUTO_JOIN_NAME = {
    {GuildInfoAutoJoin::AUTO_JOIN_1, "なし"}, {GuildInfoAutoJoin::AUTO_JOIN_2, "あり"}};

const std::map<GuildTopUtils::GuildInfoLoginType, std::string> GuildTopUtils::LOGIN_TYPE_NAME = {
    {GuildInfoLoginType::LOGIN_TYPE_1, "指定なし"}, {GuildInfoLoginType::LOGIN_TYPE_2, "少なめ"},
    {GuildInfoLoginType::LOGIN_TYPE_3, "そこそこ"}, {GuildInfoLoginType::LOGIN_TYPE_4, "多め"},
    {GuildInfoLoginType::LOGIN_TYPE_5, "昼メイン"}, {GuildInfoLoginType::LOGIN_TYPE_6, "夜メイン"}};

std::map<int, std::string> GuildTopUtils::GuildInfoName(GuildInfoType infoType) {
  switch (infoType) {
    case GuildInfoType::MOOD: return ByValue(STYLE_NAME);
    case GuildInfoType::EXPERIENCE: return ByValue(EXPERIENCE_NAME);
    case GuildInfoType::ROLE: return ByValue(ROLE_NAME);
    case GuildInfoType::AUTO_JOIN: return ByValue(AUTO_JOIN_NAME);
    case GuildInfoType::LOGIN_TYPE: return ByValue(LOGIN_TYPE_NAME);
    default: return {};
  }
}

std::string GuildTopUtils::LabelOf(GuildInfoType infoType, int value) {
  // Builds the whole map for each lookup; a caller that needs many labels of one kind does better
  // to keep the result of GuildInfoName.
  const std::map<int, std::string> labels = GuildInfoName(infoType);
  const auto found = labels.find(value);
  return found == labels.end() ? std::string() : found->second;
}

void GuildTopUtils::CallUserRecruitDoJoinRequest(int autoJoin, std::string_view guildName, int guildID,
                                                 Action<bool> AutoJoinCallBack, Action<bool> RequestCallBack) {
  // Only the value 1 counts as automatic approval; any other number takes the request path.
  const bool joinsAtOnce = autoJoin == 1;
  const Ref<PopupDialogSmall> dialog = PopupDialogSmall::Create();
  // Runs once the server has replied. It picks the callback by the guild's approval mode, not by
  // the result, so a reply with is_joined false still reaches AutoJoinCallBack when autoJoin is 1.
  const auto joined = [dialog, joinsAtOnce, AutoJoinCallBack, RequestCallBack](const Json& reply) {
    const bool isJoined = SafeLoad<bool>(reply, "is_joined");
    if (joinsAtOnce) {
      // Removes the dialog immediately, before the callback runs; the request path below uses the
      // ordinary close instead.
      dialog->GetNode().DestroyNow();
      AutoJoinCallBack(isJoined);
    } else {
      dialog->CloseAndDestroy();
      RequestCallBack(isJoined);
    }
  };
  // Runs only when the player presses OK. A failure is logged, and neither of the caller's
  // callbacks is called.
  const auto send = [dialog, guildID, joined] {
    APIManager::Inst()
        .SendUserRecruitDoJoinRequestApi(guildID)
        .Then(dialog, joined)
        .OnFailure(dialog, [](const std::string& failure) { LogError("GuildTopUtils", failure); });
  };
  // The approval mode also picks the title and the question, so the player sees beforehand whether
  // OK joins or only applies.
  dialog->Init(joinsAtOnce ? "ENTRY" : "REQUEST",
               Strings::Format(joinsAtOnce ? JP::GuildTop_JoinEntryText : JP::GuildTop_JoinRequestText, guildName),
               {dialog, send}, {dialog, [dialog] { dialog->CloseAndDestroy(); }});
  dialog->CallOpenPopup();
}

void GuildTopUtils::ShowJoinedGuild() {
  // The old popups go first, so that none of them is left over the guild top that is opened next.
  DestroyMembershipPopups();
  GuildTopPresenter::CallGuildTop();
}

void GuildTopUtils::CallUserAgreeInviteRequestButton(std::string_view guildName, int guildID) {
  const Ref<PopupDialogSmall> dialog = PopupDialogSmall::Create();
  const auto send = [dialog, guildID] {
    APIManager::Inst()
        .SendUserRecruitAgreeInviteRequestApi(guildID)
        .Then(dialog,
              [dialog] {
                // The dialog is not in the list of membership popups, so it has to be removed here
                // before the guild top is shown.
                dialog->GetNode().DestroyNow();
                ShowJoinedGuild();
              })
        .OnFailure(dialog, [](const std::string& failure) { LogError("GuildTopUtils", failure); });
  };
  dialog->Init("ENTRY", Strings::Format(JP::GuildTop_JoinEntryText, guildName), {dialog, send},
               {dialog, [dialog] { dialog->CloseAndDestroy(); }});
  dialog->CallOpenPopup();
}

}  // namespace VL
