/*
 * Turns one member record into the pictures and texts of an icon, looking up the leader character
 * and the guild post in the master data. The role and post parts are optional in the layout and
 * are touched just when the icon belongs to the player's own guild and has them. Init writes to
 * the parts that Bind has found, so it has to run after it.
 */
#include "guild/top/PartsGuildTopMemberIcon.h"

#include <fmt/format.h>

#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "base/JP.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "guild/GuildTopUtils.h"
#include "home/profile/PopupProfile.h"
#include "master/DBManager.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsGuildTopMemberIcon> REGISTRATION("PartsGuildTopMemberIcon");

// Stands in when the master data has no row for the member's leader character.
constexpr int FALLBACK_CHARACTER = 5011001;

}  // namespace

void PartsGuildTopMemberIcon::Bind(Binder& children) {
  children(_charaMask, "charaMask")(_characterImage, "charaMask/characterImage")(_totalPowerValue, "totalPowerValue");
  children(_userName, "userName")(_lastLoginText, "lastLoginText");
  // A layout with roleBg needs its roleText child as well, because Init tests the background
  // alone.
  children.Optional(_postIcon, "postIcon").Optional(_roleBg, "roleBg").Optional(_roleText, "roleBg/roleText");
}

void PartsGuildTopMemberIcon::Init(const API::EventGuildIndex::GuildMember& memberData, bool isMyGuild) {
  const StructCharacter* character = DBManager::Inst().GetCharacter_ID(memberData.leader_character_id);
  if (!character) {
    LogError(fmt::format("leaderCharacter is noData : characterID = {}", memberData.leader_character_id));
    character = DBManager::Inst().GetCharacter_ID(FALLBACK_CHARACTER);
  }
  if (isMyGuild && _roleBg) {
    // Role 1 is the front line and 2 the back; for other values the badge is hidden.
    const bool known = memberData.role == 1 || memberData.role == 2;
    _roleBg->SetActive(known);
    if (known) {
      const bool front = memberData.role == 1;
      _roleBg->LoadSprite(front ? "Textures/ui/guild/attacker_bg" : "Textures/ui/guild/supporter_bg");
      _roleText->SetText(front ? JP::Role_Front : JP::Role_Back);
      _roleText->SetColor(front ? ColorUtils::TextDarkBrownColor : Color::WHITE);
    }
  }
  if (isMyGuild && _postIcon) {
    // Ids below 1 mean no post and are not looked up; an id without a row hides the icon in the
    // same way.
    const StructGuildPost* post =
        memberData.post_id >= 1 ? DBManager::Inst().GetGuildPost_ID(memberData.post_id) : nullptr;
    _postIcon->SetActive(post != nullptr);
    if (post) _postIcon->LoadSprite(AssetPaths::GetItemPath(post->illust_id));
  }
  // The fallback character can be missing too, and then no face is shown.
  _characterImage->SetActive(character != nullptr);
  if (character) _characterImage->SetSprite(AssetManager::LoadCharacterIconFace(character->illust_id, 1));
  _totalPowerValue->SetText(std::to_string(memberData.total_power));
  GuildTopUtils::SetUserName(*_userName, memberData.name);
  _lastLoginText->SetText(memberData.last_login);
  // Copied out, so that the click does not depend on memberData still existing.
  const int userID = memberData.user_id;
  _charaMask->SetOnClick(this, [userID] { PopupProfile::Open(userID); });
}

}  // namespace VL
