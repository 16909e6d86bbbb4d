#pragma once

#include <map>

#include "app/popup/PopupBaseSpread.h"
#include "master/Enums.h"
#include "town/TonwItemData.h"

namespace VL {

class EffectButton;
class Image;
class Node;
class Text;

/// What carving the chosen runes does to a piece's values and to the player's gold. It sends the carving.
class PopupTownConfirmSign : public PopupBaseSpread {
 public:
  struct Param {
    ECharacterStatus status;
    const char* title;
  };
  struct ParamData {
    Ref<Node> obj;
    Ref<Image> icon;
    Ref<Text> titleText;
    Ref<Text> valueText;

    void Init(ECharacterStatus status, std::string_view title, int value, int nextValue);
  };
  struct ElementParamData {
    Ref<Node> obj;
    Ref<Image> icon;
    Ref<Image> baseImage;
    Ref<Text> valueText;

    void Init(ECharacterStatus status, int value, int nextValue);
  };

  static const Param IconTitle[10];

  static Ref<PopupTownConfirmSign> Create() { return Popup::Create<PopupTownConfirmSign>(); }

  /// `signIDDic` maps slot indices, from 0, to the runes chosen for them.
  void Init(const TownItemPtr& selectItemData, const std::map<int, int>& signIDDic, Action<> UpdateView);

 private:
  void Bind(Binder& children) override;
  void Send();
  void OnCarved(const Json& reply);

  ParamData _paramData;
  ElementParamData _elementParamData;
  Ref<Text> _oldDelText;
  Ref<Text> _newDelText;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _closeButton;

  TownItemPtr _selectItemData;
  std::map<int, int> _signIDDic;
  Action<> _updateView;
};

}  // namespace VL
