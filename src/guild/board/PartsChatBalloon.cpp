/*
 * Draws one board comment in a balloon that is reused for many comments. SetEventComments does the
 * work: it stores the ids, picks a mode from the writer, applies that mode's row of the LOOKS
 * table, arranges the row and then shows either text or a stamp. Because the same balloon may have
 * shown a different writer or kind before, each call sets state again that an earlier comment may
 * have left behind. The press and tap handlers read the stored ids when they fire.
 */
#include "guild/board/PartsChatBalloon.h"

#include <fmt/format.h>

#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsChatBalloon> REGISTRATION("PartsChatBalloon");

// The values of comment_type that SetEventComments tells apart.
constexpr int TEXT = 1;
constexpr int STAMP = 2;

/// How each kind of comment is laid out.
struct Look {
  PartsChatBalloon::Mode mode;
  const char* balloon;
  Vec2 alignment;
  // Also decides whether the name line exists: 0 switches it off. The right-hand look keeps 10
  // with an empty name, which leaves a small gap above the balloon.
  float nameHeight;
  Color color;
  float fontSize;
  TextAlign timeAlign;
  bool showsIcon;
  /// Room round the text, wider on the side of the tail.
  Insets padding;
};

// Searched by mode, so the order does not matter except for the first row, which LookOf falls back
// to.
constexpr Look LOOKS[] = {
    {PartsChatBalloon::Mode::Left,
     "Textures/common/balloon/board_balloon_2",
     {0, 1},
     24,
     Color::BLACK,
     28,
     TextAlign::Left,
     true,
     {30, 14, 22, 14}},
    {PartsChatBalloon::Mode::Right,
     "Textures/common/balloon/board_balloon_1",
     {1, 1},
     10,
     Color::WHITE,
     28,
     TextAlign::Right,
     true,
     {22, 14, 30, 14}},
    {PartsChatBalloon::Mode::Center,
     "Textures/common/balloon/board_balloon_3",
     {0.5f, 1},
     0,
     Color::WHITE,
     24,
     TextAlign::Left,
     false,
     {24, 12, 24, 12}},
};

// A mode without a row, such as Invalid, gets the left-hand look, so the returned reference is
// valid for any mode.
const Look& LookOf(PartsChatBalloon::Mode mode) {
  for (const Look& look : LOOKS) {
    if (look.mode == mode) return look;
  }
  return LOOKS[0];
}

}  // namespace

Ref<PartsChatBalloon> PartsChatBalloon::Create(Node& parent) {
  return Instantiate<PartsChatBalloon>("PartsChatBalloon", parent);
}

void PartsChatBalloon::Bind(Binder& children) {
  children(_dayObj, "day")(_dayText, "day/dayText")(_userInfoRow, "userInfo")(_iconClick, "userInfo/iconClick");
  children(_iconCharacter, "userInfo/iconClick/iconCharacter")(_contentColumn, "userInfo/content");
  // The balloon and stamp nodes are bound more than once, as a node to show or hide and as the
  // components they carry, so one path fills several fields.
  children(_nameText, "userInfo/content/nameText")(_balloonObj, "userInfo/content/balloon");
  children(_balloonClick, "userInfo/content/balloon")(_balloonImage, "userInfo/content/balloon");
  children(_comment, "userInfo/content/balloon/comment")(_stampObj, "userInfo/content/stamp");
  children(_stampClick, "userInfo/content/stamp")(_stampImage, "userInfo/content/stamp/stampImage");
  children(_timeRect, "userInfo/timeRect")(_timeText, "userInfo/timeRect/timeText");
  _faceless = _iconCharacter->GetSprite();
}

// Clears just the ids. The board hides the balloon itself before it calls this.
void PartsChatBalloon::Reset() {
  _id = 0;
  _messageUserID = 0;
}

// The old handler is removed first, so a balloon that showed a deletable comment cannot still
// delete once it shows one that may not be. The lambda reads the ids at the time of the press, so
// it reports the comment shown then.
void PartsChatBalloon::SetDeleteGesture(EffectButton& press, bool canDelete, Action<int, int> selectCB) {
  press.onLongPress = {};
  press.SetInteractable(canDelete);
  if (canDelete) press.onLongPress = {this, [this, selectCB] { selectCB(_id, _messageUserID); }};
}

void PartsChatBalloon::SetEventComments(const API::EventComments& eventComments, Action<int, int> selectCB,
                                        Action<int> selectIB, bool is_day) {
  _id = eventComments.id;
  _messageUserID = eventComments.user_id;
  const int me = UserDataManager::Inst().GetUserID();
  // Writer 0 marks a notice and is tested first; then the player's own id gives the right side and
  // any other id the left.
  _mode = _messageUserID == 0 ? Mode::Center : _messageUserID == me ? Mode::Right : Mode::Left;

  const bool canDelete = eventComments.can_delete != 0;
  SetDeleteGesture(*_balloonClick, canDelete, selectCB);
  SetDeleteGesture(*_stampClick, canDelete, selectCB);
  _iconClick->SetOnClick(this, [this, selectIB] { selectIB(_messageUserID); });
  SetDay(eventComments, is_day);

  // Cleared for all modes, since just the left-hand mode writes a name below and a reused balloon
  // would keep the previous writer's.
  _nameText->SetText("");
  // A reused balloon would otherwise lend a writer without a favourite the face of the comment it showed before.
  const StructCharacter* favourite = eventComments.favorite_character_id > 0
                                         ? DBManager::Inst().GetCharacter_ID(eventComments.favorite_character_id)
                                         : nullptr;
  _iconCharacter->SetActive(true);
  // The fallback covers both a writer with no favourite and an id for which the lookup returns
  // null.
  _iconCharacter->SetSprite(favourite ? AssetManager::LoadCharacterIconFace(favourite->illust_id, 1) : _faceless);

  // From here on _mode decides the layout, so it must be set before this line and before Arrange,
  // which looks the row up again.
  const Look& look = LookOf(_mode);
  _iconClick->SetActive(look.showsIcon);
  _nameText->GetNode().SetHeight(look.nameHeight);
  _nameText->SetActive(look.nameHeight > 0);
  if (_mode == Mode::Left) _nameText->SetText(eventComments.name);
  _balloonImage->LoadSprite(look.balloon);
  _balloonObj->GetComponent<LayoutGroup>()->SetPadding(look.padding);
  _comment->SetColor(look.color);
  _comment->SetFontSize(look.fontSize);
  _timeText->SetAlign(look.timeAlign);
  Arrange();

  // Both objects are switched in each branch, because the balloon may have shown the other kind
  // before. For a stamp the comment field does not hold text to display but the value from which
  // the sprite path is built.
  if (eventComments.comment_type == STAMP) {
    _balloonObj->SetActive(false);
    _stampObj->SetActive(true);
    _stampImage->LoadSprite(AssetPaths::GetStamp(eventComments.comment));
  } else if (eventComments.comment_type == TEXT) {
    _balloonObj->SetActive(true);
    _stampObj->SetActive(false);
    _comment->SetText(eventComments.comment);
  }
  _timeText->SetText(eventComments.created_at.ToString("HH:mm"));
}

// The face stands on the writer's side and the time on the other; a notice has no face.
void PartsChatBalloon::Arrange() {
  const Look& look = LookOf(_mode);
  _userInfoRow->SetAlignment(look.alignment);
  // Takes over the horizontal side of the row, so name and balloon hug the writer's edge, and
  // keeps a vertical value of 1.
  _contentColumn->SetAlignment({look.alignment.x, 1});
  Node& icon = _iconClick->GetNode();
  Node& content = _contentColumn->GetNode();
  Node& time = *_timeRect;
  // Indexes are assigned from 0 upwards, so each call leaves the nodes already placed where they
  // are and the result does not depend on the order left by the previous comment.
  if (_mode == Mode::Right) {
    time.SetSiblingIndex(0);
    content.SetSiblingIndex(1);
    icon.SetSiblingIndex(2);
  } else {
    icon.SetSiblingIndex(0);
    content.SetSiblingIndex(1);
    time.SetSiblingIndex(2);
  }
}

// The date is formatted only when the line is shown. Which comments start a day is decided by the
// board, since a balloon does not know its neighbour.
void PartsChatBalloon::SetDay(const API::EventComments& eventComments, bool is_day) {
  _dayObj->SetActive(is_day);
  if (is_day) _dayText->SetText(eventComments.created_at.ToString("yyyy/MM/dd"));
}

}  // namespace VL
