// The ways into the boards: the guild top's board button, and the personal board of the home screen and the profile.

#include "app/screen/MVPManager.h"
#include "guild/GuildOpeners.h"
#include "guild/board/PopupGuildTopBoard.h"
#include "home/Openers.h"
#include "master/DBManager.h"

namespace VL {
namespace {

using ChatType = PopupGuildTopBoard::ChatType;

/// The picker's phrases and stamps and the writers' faces, which not every screen that leads here has opened.
void WithTables(Action<> then) {
  using enum DBNames;
  DBManager::Inst().Load({m_guild_phrase, m_stamp, m_character}, std::move(then));
}

void OpenBoard(int userID, ChatType chatType, Action<> onOpened) {
  WithTables({&MVPManager::Inst(), [userID, chatType, onOpened] {
                const Ref<PopupGuildTopBoard> board = PopupGuildTopBoard::Create();
                board->Init();
                board->SetChatType(userID, chatType);
                board->SendTop({board, [board, onOpened] {
                                  board->CallOpenPopup();
                                  if (onOpened) onOpened();
                                }});
              }});
}

const GuildOpeners::Register GUILD_BOARD(GuildOpener::Board, [](const GuildOpeners::Request& request) {
  OpenBoard(request.userID, ChatType::Guild, {});
});

const Openers::Register PERSONAL_BOARD(Opener::PersonalBoard, [](const Openers::Request& request) {
  OpenBoard(request.userID, ChatType::Personal, request.onOpened);
});

}  // namespace
}  // namespace VL
