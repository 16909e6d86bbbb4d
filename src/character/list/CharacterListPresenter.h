#pragma once

#include <memory>

#include "app/screen/BPresenter.h"
#include "character/list/CharacterListModel.h"
#include "character/list/CharacterListView.h"
#include "character/sort/PopupSortCharacterListParam.h"

namespace VL {

/// The player's characters, those with a dynamis apart from the others. A tap opens one, or makes it the favourite.
class CharacterListPresenter : public Presenter<CharacterListModel, CharacterListView> {
 public:
  void Bind(Binder& children) override;
  void OnExit() override;

 private:
  void OnSetData() override;
  void SwitchKind(bool isDynamis);
  void ShowSorted(const Characters& sorted);
  void FillCards(bool scrollToTop);
  void SetFavoriteMode(bool isOn);

  void OnCardTapped(int index);
  void OpenInfo(int index);
  void ChooseFavorite(int characterId);
  void LeaveFavoriteMode();

  std::shared_ptr<PopupSortCharacterListParam> _sortParam;
  /// Those of the shown kind who pass the filters, in order.
  Characters _searchParamList;
  bool _isDynamisCharaView = true;
  bool _isFavoritSelect = false;
};

}  // namespace VL
