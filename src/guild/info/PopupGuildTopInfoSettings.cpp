/*
 * Lets the player pick the guild's mood, experience, role and auto-join setting and saves the four
 * together. Init copies the stored values into the select fields, and each button group writes its
 * choice back into its own field. OK sends the fields to the server; the shared guild data, the
 * caller's redraw and the closing wait for its success, while a failure is logged and leaves the
 * popup open.
 */
#include "guild/info/PopupGuildTopInfoSettings.h"

#include "base/Log.h"
#include "engine/Ui.h"
#include "guild/top/GuildTopView.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildTopInfoSettings> REGISTRATION("PopupGuildTopInfoSettings");

using Type = GuildTopUtils::GuildInfoType;

// Collects the option ids of one type in the order GuildInfoName yields them; the labels are
// dropped.
std::vector<int> Keys(Type type) {
  std::vector<int> keys;
  for (const auto& [key, label] : GuildTopUtils::GuildInfoName(type)) keys.push_back(key);
  return keys;
}

}  // namespace

void PopupGuildTopInfoSettings::Bind(Binder& children) {
  _style.Bind(children.Get("styleGroup"), *this);
  _experience.Bind(children.Get("experienceGroup"), *this);
  _role.Bind(children.Get("roleGroup"), *this);
  _autoJoin.Bind(children.Get("autoJoinGroup"), *this);
  children(_okButton, "okButton")(_cancelButton, "cancelButton");
}

void PopupGuildTopInfoSettings::Init(Action<> updateAction) {
  PopupBaseSpread::Init("GUILD INFO SETTINGS", WINDOW_TYPE::NORMAL);
  const API::guild_recruit& recruit = GuildTopView::guildTopIndexParamData().guild_recruit;
  selectMood = recruit.mood;
  selectExperience = recruit.experience;
  selectRole = recruit.role;
  selectAutoJoin = recruit.auto_join;
  // Ties one group to one field. The callback keeps a reference to the member passed in, so it
  // stays valid after Init returns. A deselect notice is ignored, so it can't overwrite the id
  // just picked.
  const auto build = [this](GuildTopUtils::SelectButtonGroup& group, Type type, int& field) {
    group.Init(GuildTopUtils::TYPE_NAME.at(type), type, Keys(type), {field},
               {this,
                [&field](bool isSelect, int, int id) {
                  if (isSelect) field = id;
                }},
               false);
  };
  build(_style, Type::MOOD, selectMood);
  build(_experience, Type::EXPERIENCE, selectExperience);
  build(_role, Type::ROLE, selectRole);
  build(_autoJoin, Type::AUTO_JOIN, selectAutoJoin);
  _okButton->SetOnClick(this, [this, updateAction] {
    APIManager::Inst()
        .SendGuildEditApi(
            {.mood = selectMood, .experience = selectExperience, .role = selectRole, .auto_join = selectAutoJoin})
        .Then(this,
              [this, updateAction] {
                // Starts from the whole current record so that fields not edited here, such as the
                // comment and entry times, survive the replacement.
                API::guild_recruit copy = GuildTopView::guildTopIndexParamData().guild_recruit;
                copy.mood = selectMood;
                copy.experience = selectExperience;
                copy.role = selectRole;
                copy.auto_join = selectAutoJoin;
                GuildTopView::SetGuildRecruitData(copy);
                updateAction();
                CloseAndDestroy();
              })
        .OnFailure(this, [](const std::string& failure) { LogError("PopupGuildTopInfoSettings", failure); });
  });
  _cancelButton->SetOnClick(this, [this] { CloseAndDestroy(); });
}

}  // namespace VL
