#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "character/sort/PopupSortCharacterListParam.h"

namespace VL {

class ScrollView;

/// Edits the filters and the sort key of a character list. The list behind it changes on OK.
class PopupSortCharacterList : public PopupBaseSpread {
 public:
  static Ref<PopupSortCharacterList> Create() { return Popup::Create<PopupSortCharacterList>(); }

  /// Builds the buttons for the record, and sorts its list at once.
  void Init(std::shared_ptr<PopupSortCharacterListParam> param, bool isGvGTypeFilter);
  void CallOpenPopup(Action<> openCompleteAction = {}, float duration = DURATION) override;

 private:
  struct Choice {
    int key;
    std::string text;
    std::string iconPath = {};
  };
  struct FilterButton {
    Ref<EffectButton> button;
    const FilterGroup* group;
    int key;
  };

  void Bind(Binder& children) override;
  void CreateFilterButtons();
  void CreateFilterGroup(Node& grid, FilterGroup& group, std::vector<Choice> choices);
  void CreateSortButtons();
  void Restyle();
  void SetSortChangeButton(bool isFilterActive);
  void ScrollOnlyIfOverfull();
  void Confirm();
  void Cancel();

  Ref<Node> _gvgReguler;
  Ref<Node> _gvgRegulerButtons;
  Ref<Node> _speciesButtons;
  Ref<Node> _rareButtons;
  Ref<Node> _jobButtons;
  Ref<ScrollView> _scrollView;
  Ref<Node> _filterContent;
  Ref<Node> _sortContent;
  Ref<EffectButton> _filterButton;
  Ref<EffectButton> _sortButton;

  std::shared_ptr<PopupSortCharacterListParam> _param;
  bool _isGvGTypeFilter = false;
  std::vector<FilterButton> _filterButtons;
  /// By sort type.
  std::vector<Ref<EffectButton>> _sortButtons;
};

}  // namespace VL
