#pragma once

#include "app/PartsBase.h"
#include "engine/draw/Sprite.h"
#include "net/replies/EventComments.h"

namespace VL {

class EffectButton;
class Image;
class LayoutGroup;
class Text;

/// One comment of a board: a day line when a new day starts, the writer's face and name, the text in a balloon or a
/// stamp, and the time. Others' comments lean left, the player's own right, and the guild's notices sit in the middle.
/// A long press on a comment that may be deleted asks the board to delete it; a tap on the face opens the writer.
class PartsChatBalloon : public PartsBase {
 public:
  enum class Mode { Invalid, Left, Right, Center };

  static Ref<PartsChatBalloon> Create(Node& parent);

  /// Marks the balloon free, for the board to hand out again.
  void Reset();
  /// `selectCB(id, writer)` asks to delete, `selectIB(writer)` to show the writer.
  void SetEventComments(const API::EventComments& eventComments, Action<int, int> selectCB, Action<int> selectIB,
                        bool is_day);
  void SetDay(const API::EventComments& eventComments, bool is_day);

  int ID() const { return _id; }
  int MessageUserID() const { return _messageUserID; }
  Mode GetMode() const { return _mode; }

 private:
  void Bind(Binder& children) override;
  void SetDeleteGesture(EffectButton& press, bool canDelete, Action<int, int> selectCB);
  void Arrange();

  int _id = 0;
  int _messageUserID = 0;
  Mode _mode = Mode::Invalid;

  Ref<Node> _dayObj;
  Ref<Text> _dayText;
  Ref<LayoutGroup> _userInfoRow;
  Ref<EffectButton> _iconClick;
  Ref<Image> _iconCharacter;
  /// What the face shows for a writer who has chosen no favourite.
  SpritePtr _faceless;
  Ref<LayoutGroup> _contentColumn;
  Ref<Text> _nameText;
  Ref<Node> _balloonObj;
  Ref<EffectButton> _balloonClick;
  Ref<Image> _balloonImage;
  Ref<Text> _comment;
  Ref<Node> _stampObj;
  Ref<EffectButton> _stampClick;
  Ref<Image> _stampImage;
  Ref<Node> _timeRect;
  Ref<Text> _timeText;
};

}  // namespace VL
