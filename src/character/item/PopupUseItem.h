#pragma once

#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "base/OrderedMap.h"
#include "character/Characters.h"
#include "player/records/ItemRecords.h"

namespace VL {

class Image;
class PartsUseItem;
class Text;

/// Feeds items to a character, for experience or for ability points, and shows beforehand what they would give.
/// It stays open after a use, and destroys itself on CANCEL.
class PopupUseItem : public PopupBaseSpread {
 public:
  using Items = API::Records<API::user_item>;

  static Ref<PopupUseItem> Create() { return Popup::Create<PopupUseItem>(); }

  // Both take what is used off the records in `itemDataList`, and call back after every use.
  void InitCharacterLvUp(CharacterPtr userCharacter, const Items& itemDataList, Action<> updateCharaAction);
  /// `onComplete` is given the character's new points.
  void InitApp(CharacterPtr userCharacter, const Items& itemDataList, Action<int> onComplete);

 private:
  enum class Mode { CharacterLvUp, App };
  struct Row {
    Ref<PartsUseItem> part;
    std::shared_ptr<API::user_item> item;
  };
  /// By item id; no count is below 1.
  using Selection = OrderedMap<int, int>;

  void Bind(Binder& children) override;
  void SetUp(Mode mode, CharacterPtr userCharacter, const Items& items);
  void ResetRow(const Row& row);
  void SelectItemAction(int itemID, int itemCnt);
  /// The experience or the points that the selection gives.
  int SelectedValue() const;
  void Preview();
  void PreviewLevel();
  void PreviewPoints();
  void Use();
  void OnUsed(const Selection& used);
  void CallLvUpAnimation();

  Ref<Image> _charaImage;
  Ref<Image> _ground;
  Ref<Node> _itemContent;
  Ref<Node> _noItems;
  Ref<EffectButton> _okButton;
  Ref<Node> _levelGroup;
  Ref<Image> _speciesIcon;
  Ref<Text> _nowLvText;
  Ref<Text> _maxLvText;
  Ref<Text> _nextExpText;
  Ref<Image> _expNow;
  Ref<Image> _expNext;
  Ref<Image> _lvUpEffectCircle;
  Ref<Image> _lvUpImage;
  Ref<Node> _appGroup;
  Ref<Text> _prevText;
  Ref<Text> _nextText;

  Mode _mode = Mode::CharacterLvUp;
  CharacterPtr _userCharacter;
  OrderedMap<int, Row> _partsUseItemDic;
  Selection _selectItemDic;
  Action<int> _onUsed;
};

}  // namespace VL
