/*
 * Shows one drawn character as a stone that opens into an icon. Init looks the character up,
 * chooses the stone and prepares the icon out of sight; a tap or a direct call to Open then starts
 * CoOpen, which plays the burst, swaps stone for icon and calls back. Init must come before Open,
 * since it stores the callback that CoOpen runs.
 */
#include "gacha/result/PartsGachaStone.h"

#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "base/Log.h"
#include "character/PartsCharacterIcon.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/rig/Rig.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsGachaStone> REGISTRATION("PartsGachaStone");

using SkeletonType = AssetManager::SkeletonType;

constexpr int GLOWING_RARITY = 5;

}  // namespace

Ref<PartsGachaStone> PartsGachaStone::Create(Node& parent) {
  return Instantiate<PartsGachaStone>("PartsGachaStone", parent);
}

std::string PartsGachaStone::GetStonePath(int rarity, bool isDynamis) {
  if (rarity == 3) return "Textures/ui/gacha/gacha_piece_1";
  // Rarities 4 and 5 share their pictures, so what tells them apart is the glow that Init adds at
  // 5.
  if (rarity == 4 || rarity == 5)
    return isDynamis ? "Textures/ui/gacha/gacha_piece_3" : "Textures/ui/gacha/gacha_piece_2";
  LogError("critical error.");
  return "";
}

void PartsGachaStone::Bind(Binder& children) {
  children(_stone, "stone")(_button, ".")(_bright, "bright")(_open, "burst")(_iconParent, "icon");
}

void PartsGachaStone::Init(const API::EventGachaResult::GachaResult& result, Action<> callback) {
  const StructCharacter* character = DBManager::Inst().GetCharacter_ID(result.resource_id);
  // An unknown character counts as rarity 0, for which GetStonePath gives no picture, so the stone
  // is hidden.
  const int rarity = character ? character->rarity : 0;
  const std::string stone = GetStonePath(rarity, character && character->dynamis_deck_limit_id != 0);
  _stone->SetActive(!stone.empty());
  if (!stone.empty()) _stone->LoadSprite(stone);
  _callback = std::move(callback);

  if (!_partsCharacterIcon) _partsCharacterIcon = PartsCharacterIcon::Create(*_iconParent);
  _partsCharacterIcon->SetActive(false);
  // The icon takes a user record, so one is made up at level 1 with the character's rarity as its
  // rank.
  const auto record = std::make_shared<API::user_character>(
      Json{{"character_id", result.resource_id}, {"lv", 1}, {"exp", 0}, {"rank", rarity}});
  _partsCharacterIcon->Init(record, PartsCharacterIcon::Mode::Gacha, {}, PartsCharacterIcon::SortType::NONE);
  _partsCharacterIcon->SetGachaInfo(result.is_new != 0, result.app);

  _button->SetInteractable(true);
  _open->SetActive(false);
  _button->SetOnClick({this, &PartsGachaStone::Open});
  _bright->SetData(AssetManager::LoadOtherEffect(SkeletonType::GachaResult), 1);
  _bright->SetMixTime(0);
  _bright->SetActive(rarity >= GLOWING_RARITY);
  if (rarity >= GLOWING_RARITY) _bright->Play("ANIME1", true);
}

void PartsGachaStone::Open() {
  // Turned off first, so that a second tap cannot start CoOpen again and run the callback twice.
  _button->SetInteractable(false);
  AssetManager::Inst().LoadPlaySE(AssetPaths::SE_GACHA_OPEN);
  StartTask(CoOpen());
}

Task PartsGachaStone::CoOpen() {
  _open->SetActive(true);
  _open->SetData(AssetManager::LoadOtherEffect(SkeletonType::GachaTap), 1);
  _open->SetMixTime(0);
  _open->Play("ANIME", false);
  // The burst plays for 0.2 seconds before the icon takes the stone's place.
  co_await Seconds(0.2);
  _stone->SetActive(false);
  _partsCharacterIcon->SetActive(true);
  _bright->Play("ANIME2", true);
  _callback();
}

}  // namespace VL
