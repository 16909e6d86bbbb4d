/*
 * Loads a character's face picture and links a tap to a profile by user id. Bind must have
 * resolved both children before Init fills them.
 */
#include "home/profile/PartsPlayerFaceIcon.h"

#include "assets/AssetManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "home/profile/PopupProfile.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PartsPlayerFaceIcon> REGISTRATION("PartsPlayerFaceIcon");
}  // namespace

void PartsPlayerFaceIcon::Bind(Binder& children) { children(_objButton, ".")(_userImage, "userImage"); }

void PartsPlayerFaceIcon::Init(int userID, int leader_character_id) {
  const StructCharacter* character = DBManager::Inst().GetCharacter_ID(leader_character_id);
  // An id with no character hides the picture, yet the button below still opens the profile.
  _userImage->SetActive(character != nullptr);
  if (character) _userImage->SetSprite(AssetManager::LoadCharacterIconFace(character->illust_id, 1));
  _objButton->SetOnClick(this, [userID] { PopupProfile::Open(userID); });
}

}  // namespace VL
