/*
 * Fills one row of the hand-over history and supplies the sentence for it. Init chooses the
 * background by owner and writes the date; HandOverText is static, so the box popup can use the
 * same sentence for its notices.
 */
#include "guild/stone/PartsGuildTopMemoryStoneHistory.h"

#include <fmt/format.h>

#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

const RegisterComponent<PartsGuildTopMemoryStoneHistory> REGISTRATION("PartsGuildTopMemoryStoneHistory");

/// How the device writes a date and a time, in Japanese.
constexpr char GENERAL_DATE_TIME[] = "yyyy/MM/dd H:mm:ss";

}  // namespace

void PartsGuildTopMemoryStoneHistory::Bind(Binder& children) {
  children(_objImage, "objImage")(dateText, "objImage/dateText")(commentText, "objImage/commentText");
}

std::string PartsGuildTopMemoryStoneHistory::HandOverText(
    const API::EventGuildMemoryStoneBoxTop::ReceivedListData& listData) {
  const StructQuestPart* part = DBManager::Inst().GetQuestPart_ChapterID(listData.quest_chapter_id);
  // The arguments go in the order taker, owner, chapter name, and must fit the placeholders of the
  // text: `fmt::runtime` moves that check from compile time to run time. A chapter without a
  // record leaves the last one blank.
  return fmt::format(fmt::runtime(JP::GuildTop_MemoryStoneMessage), listData.name_take, listData.name,
                     part ? std::string(part->chapter_name) : std::string());
}

void PartsGuildTopMemoryStoneHistory::Init(const API::EventGuildMemoryStoneBoxTop::ReceivedListData& listData) {
  const bool isMine = listData.user_id == UserDataManager::Inst().GetUserID();
  _objImage->LoadSprite(fmt::format("Textures/ui/guild/memory_box/trade_history_base_{}", isMine ? 1 : 2));
  dateText->SetText(listData.updated_at.ToString(GENERAL_DATE_TIME));
  commentText->SetText(HandOverText(listData));
}

}  // namespace VL
