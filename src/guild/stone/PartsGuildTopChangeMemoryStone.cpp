/*
 * Draws one entry of the guild's stone box and carries out its take or withdrawal. Init fills the
 * part from the entry and picks one of two buttons by comparing the owner with the player; Update
 * then keeps the remaining time current. AskTake and AskCancel confirm in a dialog, send the
 * request and report back through `_updateAction`, which lets the box drop the entry. The popup
 * reuses these parts for other entries, so Init has to replace what the previous entry left.
 */
#include "guild/stone/PartsGuildTopChangeMemoryStone.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/popup/PopupCommonSlide.h"
#include "app/popup/PopupDialogSmall.h"
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "assets/ResourceContents.h"
#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsGuildTopChangeMemoryStone> REGISTRATION("PartsGuildTopChangeMemoryStone");

/// Whose face stands for a member who has left.
constexpr int ABSENT_OWNER_ILLUST = 102;
constexpr Color SHORT_TIME_COLOR = Color::Bytes(214, 40, 40);

}  // namespace

void PartsGuildTopChangeMemoryStone::Bind(Binder& children) {
  children(_objBaseImage, "objBaseImage")(_itemName, "itemName")(_rarity, "rarity")(_iconImage, "iconImage");
  children(_playerText, "playerText")(_userImage, "userImage")(_userName, "userName")(_messageText, "messageText");
  children(_timeLimtText, "timeLimtText")(_buyButton, "buyButton")(_cancelButton, "cancelButton");
}

// Works from whole hours and minutes, dropping seconds: 1 h 0 min 59 s gives "01:00" and true, 1 h
// 1 min gives "01:01" and false. Days are counted into the hours, so 26 h 5 min gives "26:05".
std::pair<std::string, bool> PartsGuildTopChangeMemoryStone::TimeLimit(TimeSpan left) {
  // A piece whose time has run out while the box is open has none left, not a negative time.
  if (left < TimeSpan()) left = TimeSpan();
  const int hours = static_cast<int>(left.TotalHours());
  const int minutes = left.Minutes();
  const bool isShort = left < TimeSpan::FromHours(1) || (hours == 1 && minutes <= 0);
  return {fmt::format("{:02}:{:02}", hours, minutes), isShort};
}

void PartsGuildTopChangeMemoryStone::Init(const std::vector<API::EventGuildIndex::GuildMember>& guildMembers,
                                          bool isTake, const API::EventGuildMemoryStoneBoxTop::ListData& listData,
                                          Action<int> updateAction) {
  _entryID = listData.id;
  _ownerName = listData.name;
  _updateAction = std::move(updateAction);
  const auto piece = ResourceContents::GetContentData(EItemCategory::MEMORY_STONE_PIECE, listData.quest_chapter_id);
  _itemName->SetText(piece.name);
  _rarity->LoadSprite(AssetPaths::GetRarityRibbon2(piece.rarity));
  _iconImage->LoadSprite(piece.spritePath);

  // An owner missing from the member list, or whose leader has no character record, gets the
  // ABSENT_OWNER_ILLUST face. The name comes from the entry itself, so it still shows.
  const auto owner = std::ranges::find(guildMembers, listData.user_id, &API::EventGuildIndex::GuildMember::user_id);
  const StructCharacter* leader =
      owner == guildMembers.end() ? nullptr : DBManager::Inst().GetCharacter_ID(owner->leader_character_id);
  _userImage->SetSprite(AssetManager::LoadCharacterIconFace(leader ? leader->illust_id : ABSENT_OWNER_ILLUST, 1));
  _userName->SetText(listData.name);
  _messageText->SetText(listData.comment);

  // The expiry must be set before ShowTimeLimit, which counts from it; a reused part would
  // otherwise show the last entry's time until the next Update.
  _expireAt = listData.expire_at;
  ShowTimeLimit();

  const bool isMine = listData.user_id == UserDataManager::Inst().GetUserID();
  _objBaseImage->LoadSprite(isMine ? "Textures/ui/guild/memory_box/trade_base2"
                                   : "Textures/ui/guild/memory_box/trade_base");
  _playerText->SetActive(isMine);
  _buyButton->SetActive(!isMine);
  _cancelButton->SetActive(isMine);
  // `isTake` only concerns the take button; withdrawing one's own piece stays possible when no
  // more can be taken.
  _buyButton->SetInteractable(isTake);
  _buyButton->SetOnClick(this, [this, name = piece.name] { AskTake(name); });
  _cancelButton->SetOnClick(this, [this, name = piece.name] { AskCancel(name); });
}

void PartsGuildTopChangeMemoryStone::Update() { ShowTimeLimit(); }

void PartsGuildTopChangeMemoryStone::ShowTimeLimit() {
  const auto [timeText, isShort] = TimeLimit(_expireAt - UserDataManager::Inst().GetSystemTime());
  // This runs on each update, so the label is touched only when the minute changes. The colour can
  // be skipped too, because it depends on the same hours and minutes as the text.
  if (timeText == _shownTimeLimit) return;
  _shownTimeLimit = timeText;
  _timeLimtText->SetText(timeText);
  _timeLimtText->SetColor(isShort ? SHORT_TIME_COLOR : ColorUtils::TextDarkBrownColor);
}

void PartsGuildTopChangeMemoryStone::AskTake(const std::string& pieceName) {
  const Ref<PopupDialogSmall> dialog = PopupDialogSmall::Create();
  // The id is copied now because the part may be showing another entry by the time the dialog is
  // answered.
  const int id = _entryID;
  dialog->Init("TAKE MEMORYSTONE", fmt::format(fmt::runtime(JP::GuildTop_MemoryStoneGetText), _ownerName, pieceName),
               {this, [this, dialog, id, pieceName] {
                  APIManager::Inst()
                      .SendGuildMemoryStoneBoxTakeApi(id)
                      .Then(this,
                            [this, dialog, pieceName](const Json&) {
                              dialog->CallClosePopup();
                              // The piece goes to the player's stones, out of sight: say which one came.
                              PopupCommonSlide::Show(fmt::format("{}を受け取りました", pieceName));
                              _updateAction(1);
                            })
                      // With only an OK, a piece that someone else has taken meanwhile would hold the dialog open.
                      .Otherwise(dialog, [dialog] { dialog->CallClosePopup(); });
                }});
  dialog->CallOpenPopup();
}

void PartsGuildTopChangeMemoryStone::AskCancel(const std::string& pieceName) {
  const Ref<PopupDialogSmall> dialog = PopupDialogSmall::Create();
  const int id = _entryID;
  // The second action closes the dialog without a request, which is also the way out after a
  // failed one.
  dialog->Init("CANCEL", fmt::format(fmt::runtime(JP::GuildTop_MemoryStoneCancelText), pieceName),
               {this,
                [this, dialog, id] {
                  APIManager::Inst().SendGuildMemoryStoneBoxCancelApi(id).Then(this, [this, dialog](const Json&) {
                    dialog->CallClosePopup();
                    // 0 leaves the count of taken pieces alone; the box removes the entry all the
                    // same.
                    _updateAction(0);
                  });
                }},
               {dialog, [dialog] { dialog->CallClosePopup(); }});
  dialog->CallOpenPopup();
}

}  // namespace VL
