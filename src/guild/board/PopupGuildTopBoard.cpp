/*
 * Runs the guild board and the personal board in one popup. Each board has a log, a map from
 * comment id to comment, and server replies are merged into the log of the board they were
 * requested for; SetChatMessage then redraws the balloons from the log of the tab shown. Callers
 * run Init, then SetChatType, then SendTop, and open the popup from its callback once the comments
 * are there. Text from the input field and choices from the picker both end in SendPost.
 */
#include "guild/board/PopupGuildTopBoard.h"

#include <algorithm>
#include <optional>

#include "app/popup/PopupDialogSmall.h"
#include "assets/AssetManager.h"
#include "base/DictionaryExtension.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "guild/board/PartsChatBalloon.h"
#include "home/profile/PopupProfile.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"
#include "ui/input/PartsInput.h"
#include "ui/input/PartsInputSet.h"
#include "ui/scroll/ScrollRectLimit.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildTopBoard> REGISTRATION("PopupGuildTopBoard");

constexpr int MAX_COMMENT_LENGTH = 36;
// The direction sent with a paging request; SendPaging also uses it to choose which end of the log
// to start from.
constexpr int OLDER = 1;
constexpr int NEWER = 2;
constexpr Color TAB_TEXT_NORMAL = Color::BLACK;

}  // namespace

Ref<PopupGuildTopBoard> PopupGuildTopBoard::Create() { return Popup::Create<PopupGuildTopBoard>(); }

void PopupGuildTopBoard::Bind(Binder& children) {
  children(_chatScroll, "chatScroll")(_chatScrollContent, "chatScroll/content")(_header, "header");
  children(_noComment, "noComment");
  children(_footer, "footer")(_decoL, "decoL")(_decoR, "decoR")(_closeButton, "closeButton");
  children(_updateButton, "updateButton")(_inputButton, "inputButton")(_stampButton, "stampButton");
  children(_phraseButton, "phraseButton")(_guildButton, "guildButton")(_personalButton, "personalButton");
  // The tab nodes are bound a second time as images, so SetChatType can swap their sprites.
  children(_guildButtonImage, "guildButton")(_guildButtonText, "guildButton/label");
  children(_personalButtonImage, "personalButton")(_personalButtonText, "personalButton/label");

  _headerGuild = AssetManager::LoadSprite("Textures/ui/board/guild_board_header");
  _headerPersonal = AssetManager::LoadSprite("Textures/ui/board/personal_board_header");
  _buttonSelect = AssetManager::LoadSprite("Textures/ui/board/board_btn_1");
  _buttonNormal = AssetManager::LoadSprite("Textures/ui/board/board_btn_2");
  // The first callback asks for comments older than the log holds, the second for newer ones.
  _chatScroll->SetCallback({this, [this] { SendPaging(OLDER); }}, {this, [this] { SendPaging(NEWER); }});
  _closeButton->SetOnClick(this, &PopupGuildTopBoard::CloseBoard);
  _updateButton->SetOnClick(this, [this] {
    SetActive(true);
    SendTop({this, [this] { CallOpenPopup(); }});
  });

  // An input already present under the footer is used; otherwise one is created there. The picker
  // set below follows the same pattern.
  children.Optional(_partsInput, "footer/partsInput");
  if (!_partsInput) _partsInput = PartsInput::Create(*_footer);
  _partsInput->SetActive(true);
  _partsInput->Init(PartsInput::ContentType::Autocorrected, MAX_COMMENT_LENGTH, true,
                    {this, &PopupGuildTopBoard::OnTyped});
  children.Optional(_partsInputSet, "footer/partsInputSet");
  if (!_partsInputSet) _partsInputSet = PartsInputSet::Create(*_footer);

  _phraseButton->SetOnClick(this, [this] { _partsInputSet->Open(PartsInputSet::InputType::Phrase); });
  _stampButton->SetOnClick(this, [this] { _partsInputSet->Open(PartsInputSet::InputType::Stamp); });
  _inputButton->SetOnClick(this, [this] { _partsInput->Open(""); });
  _guildButton->SetOnClick(this, [this] { SelectTab(ChatType::Guild); });
  _personalButton->SetOnClick(this, [this] { SelectTab(ChatType::Personal); });
  _decoL->SetActive(false);
  _decoR->SetActive(false);
}

// The picker builds its lists from the phrase and stamp tables, which are open only once the board has been loaded.
void PopupGuildTopBoard::SetUpPicker() {
  if (_isPickerReady) return;
  _isPickerReady = true;
  UserDataManager::Inst().InitStamp();
  _partsInputSet->Init(true, _partsInput, {this, &PopupGuildTopBoard::SendPost},
                       {this, [this] { SetPickerOpen(true); }}, {this, [this] { SetPickerOpen(false); }});
}

// Hides the board's own buttons while the picker is open and brings them back when it closes; the
// two picker callbacks in SetUpPicker drive it.
void PopupGuildTopBoard::SetPickerOpen(bool isOpen) {
  for (const Ref<EffectButton>& button : {_phraseButton, _stampButton, _inputButton, _updateButton, _closeButton}) {
    button->SetActive(!isOpen);
  }
}

// Closing goes one step at a time: while a phrase is being edited, the button returns to the
// phrase list and the board stays open. In other cases an open picker is closed first and then the
// board.
void PopupGuildTopBoard::CloseBoard() {
  if (_isPickerReady && _partsInputSet->GetInputType() == PartsInputSet::InputType::PhraseEdit &&
      _partsInputSet->IsActive()) {
    _partsInputSet->Open(PartsInputSet::InputType::Phrase);
    return;
  }
  if (_isPickerReady && _partsInputSet->IsActive()) _partsInputSet->Close();
  CallClosePopup();
}

// The one text field serves two purposes. While the picker is editing a phrase, the text becomes
// the new phrase and nothing is posted; otherwise it is sent to the board as a comment.
void PopupGuildTopBoard::OnTyped(const std::string& text) {
  if (_isPickerReady && _partsInputSet->IsActive() &&
      _partsInputSet->GetInputType() == PartsInputSet::InputType::PhraseEdit) {
    _partsInputSet->SetNewPhrase(text);
    return;
  }
  SendPost(PartsInputSet::KIND_PHRASE, text);
}

void PopupGuildTopBoard::Init() {
  PopupBaseFullScreen::Init(WINDOW_TYPE::Normal);
  // A UserID set earlier is kept, so a reload stays on the same player's board; 0 means none was
  // set and falls back to the player.
  if (UserID == 0) UserID = UserDataManager::Inst().GetUserID();
  // Only the logs are emptied. The balloons in _chats stay and are filled again by the next
  // SetChatMessage.
  _guildLog.clear();
  _personalLog.clear();
}

// The user id and the decorations are updated even when the tab is the same and the result is
// false. _chatType starts as Invalid, so the first call with a real tab gets past the early return
// and sets header and buttons.
bool PopupGuildTopBoard::SetChatType(int userID, ChatType chatType) {
  UserID = userID;
  const bool isOwn = userID == UserDataManager::Inst().GetUserID();
  _decoL->SetActive(isOwn);
  _decoR->SetActive(isOwn);
  if (chatType == _chatType) return false;
  _chatType = chatType;
  const bool isGuild = chatType == ChatType::Guild;
  _header->SetSprite(isGuild ? _headerGuild : _headerPersonal);
  _guildButtonImage->SetSprite(isGuild ? _buttonSelect : _buttonNormal);
  _guildButton->InitTextColor(isGuild ? Color::WHITE : TAB_TEXT_NORMAL);
  _personalButtonImage->SetSprite(isGuild ? _buttonNormal : _buttonSelect);
  _personalButton->InitTextColor(isGuild ? TAB_TEXT_NORMAL : Color::WHITE);
  return true;
}

void PopupGuildTopBoard::SelectTab(ChatType chatType) {
  // Choosing the tab already shown sends no request. On a real change the new board's newest
  // comments are fetched, even if its log already holds some.
  if (SetChatType(UserID, chatType)) SendTop();
}

// The log is chosen when the request is sent, not when the reply arrives. If the player changes
// tabs in between, the comments still land in the right log, and SetChatMessage draws whichever
// board is shown by then.
void PopupGuildTopBoard::SendTop(Action<> endCB) {
  const auto merge = [this, endCB](Log& log) {
    return [this, &log, endCB](const Json& reply) {
      // Comes before endCB, so the picker is ready by the time the callback opens the popup.
      SetUpPicker();
      AddComment(log, reply);
      SetChatMessage();
      // The newest comments are at the bottom, where a board opens.
      _chatScroll->SetNormalizedPosition(Axis::Y, 0);
      if (endCB) endCB();
    };
  };
  if (_chatType == ChatType::Guild) {
    APIManager::Inst().SendGuildBoardTopApi().Then(this, merge(_guildLog));
  } else {
    APIManager::Inst().SendUserBoardTopApi(UserID).Then(this, merge(_personalLog));
  }
}

void PopupGuildTopBoard::AddComment(Log& log, const Json& reply) {
  for (const Json& map : SafeLoad<JsonList>(reply, "comments")) {
    API::EventComments comment(map);
    // A comment whose id is already held is left alone: with 5, 6 and 7 in the log, a reply of 7
    // and 8 adds just 8. Overlapping pages therefore cause no duplicates.
    log.try_emplace(comment.id, std::move(comment));
  }
}

// The result has one flag per comment in the log's id order, so SetChatMessage can index it
// alongside the balloons. Dates of 1 March, 1 March and 2 March give true, false, true.
std::vector<bool> PopupGuildTopBoard::DayStarts(const Log& log) {
  std::vector<bool> starts;
  // Whole dates, so that comments a month apart on the same day of the month are still told apart.
  std::optional<DateTime> day;
  for (const auto& [id, comment] : log) {
    const DateTime date = comment.created_at.Date();
    // An empty optional differs from any date, so the first comment gets a day line without a
    // special case.
    starts.push_back(date != day);
    day = date;
  }
  return starts;
}

// Balloons are matched to comments by position, not by id. When older comments arrive at the front
// of the log, the existing balloons are refilled from the top and new ones are made at the end, so
// none has to be moved.
void PopupGuildTopBoard::SetChatMessage() {
  const Log& log = ShownLog();
  // Taken before the loop, since push_back changes the size; it separates balloons to reuse from
  // those to create.
  const size_t before = _chats.size();
  for (const Ref<PartsChatBalloon>& chat : _chats) chat->SetActive(false);
  const std::vector<bool> dayStarts = DayStarts(log);
  size_t i = 0;
  for (const auto& [id, comment] : log) {
    if (i < before) {
      _chats[i]->SetActive(true);
    } else {
      _chats.push_back(PartsChatBalloon::Create(*_chatScrollContent));
      _chats.back()->GetNode().SetName("chat" + std::to_string(i + 1));
    }
    _chats[i]->SetEventComments(comment, {this, &PopupGuildTopBoard::DeleteConfirm},
                                {this, &PopupGuildTopBoard::ShowProfile}, dayStarts[i]);
    ++i;
  }
  // Balloons left over are already hidden and now lose their ids. With 5 balloons and 3 comments
  // this covers indexes 3 and 4; when balloons were added it does not run.
  for (size_t free = i; free < before; ++free) _chats[free]->Reset();
  _noComment->SetActive(log.empty());
}

void PopupGuildTopBoard::SendPaging(int swipe) {
  const Log& log = ShownLog();
  // Paging starts from a known comment id, and an empty log has none to give.
  if (log.empty()) return;
  // The map is sorted by id, so its ends are the smallest and largest ids held. With 40 to 59
  // loaded, OLDER sends 40 and NEWER sends 59.
  const int id = swipe == OLDER ? log.begin()->first : log.rbegin()->first;
  // Unlike the merges in SendTop and SendPost, this one leaves the scroll position alone, as the
  // player is reading in the middle of the list.
  const auto merge = [this](Log& target) {
    return [this, &target](const Json& reply) {
      AddComment(target, reply);
      SetChatMessage();
    };
  };
  if (_chatType == ChatType::Guild) {
    APIManager::Inst().SendGuildBoardPagingApi(id, swipe).Then(this, merge(_guildLog));
  } else {
    APIManager::Inst().SendUserBoardPagingApi(UserID, id, swipe).Then(this, merge(_personalLog));
  }
}

// The comment is not drawn until the server replies; it then comes in through AddComment like any
// other, with the id the server gave it.
void PopupGuildTopBoard::SendPost(int type, const std::string& message) {
  const auto merge = [this](Log& target) {
    return [this, &target](const Json& reply) {
      AddComment(target, reply);
      SetChatMessage();
      // The new comment is the newest, at the bottom.
      _chatScroll->SetNormalizedPosition(Axis::Y, 0);
    };
  };
  if (_chatType == ChatType::Guild) {
    APIManager::Inst().SendGuildBoardPostApi(type, message).Then(this, merge(_guildLog));
  } else {
    APIManager::Inst().SendUserBoardPostApi(UserID, type, message).Then(this, merge(_personalLog));
  }
}

// The writer only changes the wording, which says "own" for the player's comments. The id is
// captured by value and is what gets deleted if the player agrees.
void PopupGuildTopBoard::DeleteConfirm(int id, int writer) {
  const bool isOwn = writer == UserDataManager::Inst().GetUserID();
  const std::string message = std::string(isOwn ? "自分の" : "") + "書き込みを削除しますか？";
  PopupDialogSmall::Ask("DELETE CONFIRM", message, {this, [this, id] { SendDelete(id); }});
}

// The comment leaves the log only after the server has replied. The redraw works out the day
// starts again, so if the first comment of a day goes, the next one of that day takes over its
// date line.
void PopupGuildTopBoard::SendDelete(int id) {
  const auto removal = [this, id](Log& target) {
    return [this, &target, id](const Json&) {
      target.erase(id);
      SetChatMessage();
    };
  };
  if (_chatType == ChatType::Guild) {
    APIManager::Inst().SendGuildBoardDeleteApi(id).Then(this, removal(_guildLog));
  } else {
    APIManager::Inst().SendUserBoardDeleteApi(UserID, id).Then(this, removal(_personalLog));
  }
}

void PopupGuildTopBoard::ShowProfile(int userID) {
  // Notices carry writer 0 and have no profile to open.
  if (userID != 0) PopupProfile::Open(userID);
}

// Init empties both logs but leaves the tab and UserID as they were, so SendTop fetches the same
// board afresh and the popup opens again once the reply is drawn.
void PopupGuildTopBoard::OnScreenReloaded() {
  Init();
  SetActive(true);
  SendTop({this, [this] { CallOpenPopup(); }});
}

}  // namespace VL
