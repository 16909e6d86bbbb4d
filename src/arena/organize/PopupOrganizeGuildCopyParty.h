#pragma once

#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "player/records/PartyRecords.h"

namespace VL {

class EffectButton;
class Image;
class PageScrollRect;
class Text;

/// Another of the player's units to copy over the unit shown on the organiser, whose parties it replaces. The
/// organiser sends the copy and closes the popup once it is done.
class PopupOrganizeGuildCopyParty : public PopupBaseSpread {
 public:
  /// One unit's card: its name, its arena mark and a row for each party slot.
  struct UnitBase {
    Ref<Node> obj;
    Ref<Node> content;
    Ref<Text> unitTitleText;
    Ref<Node> selectParty;
    Ref<Node> partyInfo;
    int unitID = 0;

    void Bind(Node& card);
    void CreateItem(int unitID, std::string_view unitName, bool isSelectUnit,
                    const API::Records<API::user_gvg_party>& partyDataList);
  };

  struct PartyInfo {
    Ref<Node> obj;
    Ref<Image> characterImage;
    Ref<Node> emptyIcon;
    Ref<Text> partyName;
    Ref<Text> totalPower;

    void Bind(Node& row);
    void Init(int illustID, std::string_view partyNameStr, std::string_view totalAtkStr);
  };

  static Ref<PopupOrganizeGuildCopyParty> Create() { return Popup::Create<PopupOrganizeGuildCopyParty>(); }

  /// `baseUnitID` is the unit that is overwritten; OK hands it to `copyAction` with the unit chosen to copy from.
  void Init(int baseUnitID, Action<int, int> copyAction);
  /// 0 when there is no other unit.
  int GetCurrentUnitID() const;
  const std::vector<int>& PageUnits() const { return _pageUnitID; }

 private:
  void Bind(Binder& children) override;
  void InitPages(int baseUnitID);
  void Step(int step);

  Ref<Node> _baseCard;
  Ref<PageScrollRect> _scrollView;
  Ref<EffectButton> _rightArrow;
  Ref<EffectButton> _leftArrow;
  Ref<Node> _noUnitText;
  Ref<Text> _spanText;
  Ref<Text> _warningText;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _canselButton;
  std::vector<Ref<Node>> _unitBaseList;
  std::vector<int> _pageUnitID;
};

}  // namespace VL
