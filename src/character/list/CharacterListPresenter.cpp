/*
 * Drives the character list screen, turning taps on tabs, cards and buttons into changes of the
 * list. Data goes in a ring: setting up the view selects a tab, which hands the sort record to the
 * sort button, which sorts at once and calls back with the filtered characters. Those are cut down
 * to the shown kind and drawn as cards. A card's tap passes on only an index, so the kept list and
 * the cards must change together.
 */
#include "character/list/CharacterListPresenter.h"

#include "app/popup/PopupCommonSlide.h"
#include "app/screen/MVPManager.h"
#include "base/JP.h"
#include "character/PartsCharacterIcon.h"
#include "character/info/PopupCharacterInfo.h"
#include "character/sort/PartsSortButton.h"
#include "engine/Ui.h"
#include "home/mypage/MypagePresenter.h"
#include "master/records/CharacterRecords.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {
const RegisterComponent<CharacterListPresenter> REGISTRATION("CharacterListPresenter");
}  // namespace

void CharacterListPresenter::Bind(Binder& children) {
  Presenter::Bind(children);
  _view.onSwitchChara = {this, &CharacterListPresenter::SwitchKind};
  _view.onFavoritButton = {this, [this] { SetFavoriteMode(!_isFavoritSelect); }};
}

// Tints the pictures back to white, so that leaving in favourite mode does not keep them grey.
void CharacterListPresenter::OnExit() { _view.ChangeColor(false); }

void CharacterListPresenter::OnSetData() {
  using Param = PopupSortCharacterListParam;
  // Must exist before the view is set up, because selecting the first tab passes it on through
  // SwitchKind.
  _sortParam =
      std::make_shared<Param>([] { return UserDataManager::Inst().GetCharacters(UserDataManager::ALL_CHARACTERS); },
                              Param::Sorted{this, [this](int, int, const Characters& sorted) { ShowSorted(sorted); }});
  _isFavoritSelect = _model._isFavoritSelect;
  _view.SetData(_isFavoritSelect);
}

void CharacterListPresenter::SwitchKind(bool isDynamis) {
  // Set before InitCharacter, which sorts at once and so runs ShowSorted, where the kind is read.
  _isDynamisCharaView = isDynamis;
  _view.SwitchCharaView(isDynamis);
  // Only regular characters have an arena role to filter by.
  _view.SortButton().InitCharacter(_sortParam, !isDynamis);
}

void CharacterListPresenter::ShowSorted(const Characters& sorted) {
  _searchParamList = sorted;
  // Drops the other kind. On the dynamis tab a limit id of 0 gives false != true and is erased,
  // while an id of 7 stays. Sort has already removed characters without a master row, so GetStruct
  // is not null here.
  std::erase_if(_searchParamList, [this](const CharacterPtr& character) {
    return (character->GetStruct()->dynamis_deck_limit_id != 0) != _isDynamisCharaView;
  });
  FillCards(true);

  const Characters owned = UserDataManager::Inst().GetCharacters(
      _isDynamisCharaView ? UserDataManager::DYNAMIS_CHARACTERS : UserDataManager::REGULAR_CHARACTERS);
  _view.SetCountText(_sortParam->IS_FILTER(!_isDynamisCharaView), owned.size(), _searchParamList.size());
}

void CharacterListPresenter::FillCards(bool scrollToTop) {
  // Reads the list and the mode at the moment a card is filled, so a card filled later shows the
  // current state.
  const auto fill = [this](PartsCharacterIcon& card, int index) {
    using Mode = PartsCharacterIcon::Mode;
    card.Init(_searchParamList.at(index), _isFavoritSelect ? Mode::Favorite : Mode::Normal,
              {this, [this, index] { OnCardTapped(index); }}, _sortParam->_sortType);
  };
  _view.ListScrollUpdate(static_cast<int>(_searchParamList.size()), {this, fill}, scrollToTop);
}

void CharacterListPresenter::SetFavoriteMode(bool isOn) {
  _isFavoritSelect = isOn;
  _view.ShowFavoriteMode(isOn);
}

void CharacterListPresenter::OnCardTapped(int index) {
  if (_isFavoritSelect) {
    ChooseFavorite(_searchParamList.at(index)->character_id);
  } else {
    OpenInfo(index);
  }
}

void CharacterListPresenter::OpenInfo(int index) {
  const Ref<PopupCharacterInfo> popup = PopupCharacterInfo::Create();
  const auto comeBack = [this, popup] {
    // The arrows may have led to others, who have grown too. The order stays until the next sort.
    for (CharacterPtr& character : _searchParamList) {
      // A character that is no longer found keeps its old entry, so the indexes stay the same.
      if (auto current = UserDataManager::Inst().GetCharacter(character->character_id)) character = std::move(current);
    }
    FillCards(false);
    popup->CloseAndDestroy();
  };
  popup->Init(_searchParamList, index, false, {this, comeBack});
  popup->CallOpenPopup();
}

void CharacterListPresenter::ChooseFavorite(int characterId) {
  APIManager::Inst().SendUserEditApi({.character_id = characterId}).Then(this, [this] {
    _view.ShowFavoriteMode(_isFavoritSelect);
    PopupCommonSlide::Show(JP::CharacterSetFavoritMessage, {this, &CharacterListPresenter::LeaveFavoriteMode});
  });
}

void CharacterListPresenter::LeaveFavoriteMode() {
  // Opened to pick a favourite, the screen goes back to the home page; switched on by its button,
  // the mode just ends.
  if (!_model._isFavoritSelect) return SetFavoriteMode(false);

  if (const Ref<MypagePresenter> home = MypagePresenter::Find()) home->ActivePopup();
  MVPManager::Inst().ChangeView(EUINames::UIMypage);
}

}  // namespace VL
