/*
 * Builds the popup that edits a sort record, with one page of filter buttons and one of sort
 * buttons. Init makes the buttons and sorts once. After that a tap on a choice only changes the
 * record and restyles the buttons; OK sorts the list and stores the record, and cancel reads the
 * stored one back. The buttons point into the record's filter groups, so the popup shares
 * ownership of the record, and the buttons must be rebuilt whenever it is replaced.
 */
#include "character/sort/PopupSortCharacterList.h"

#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "base/Log.h"
#include "character/ChoiceButton.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/ScrollView.h"
#include "engine/layout/Layout.h"
#include "master/DBManager.h"
#include "master/formulas/CharacterFormulas.h"
#include "ui/EffectButton.h"
#include "ui/StringUtils.h"

namespace VL {
namespace {

const RegisterComponent<PopupSortCharacterList> REGISTRATION("PopupSortCharacterList");

using SortType = PopupSortCharacterListParam::SortType;

/// The buttons' texts, by sort type.
std::vector<std::string> SortCategory() {
  using enum ECharacterStatus;
  // The place of each text is the number of its SortType, from 0 for RARE to 9 for LUCK, so both
  // orders must change together.
  std::vector<std::string> texts{"レアリティ", "Lv"};
  for (const ECharacterStatus status : {HP, ST, ATTACK, DEFENCE, MAGIC_ATTACK, MAGIC_DEFENCE, AGILITY, LUCK}) {
    texts.push_back(StringUtils::GetStatusName(status));
  }
  return texts;
}

Ref<EffectButton> AddChoice(Node& grid, std::string_view text, const std::string& iconPath = {}) {
  const Ref<EffectButton> button = Instantiate<EffectButton>("PartsChoiceButton", grid);
  button->SetLabel(text);
  if (iconPath.empty()) return button;

  Image& icon = Binder(*button).Get<Image>("Icon");
  icon.SetActive(true);
  icon.SetSprite(AssetManager::LoadSprite(iconPath));
  if (!icon.GetSprite()) LogError("not found : " + iconPath);
  return button;
}

}  // namespace

void PopupSortCharacterList::Bind(Binder& children) {
  children(_gvgReguler, "gvgReguler")(_gvgRegulerButtons, "roles")(_speciesButtons, "species");
  children(_rareButtons, "rarities")(_jobButtons, "jobs");
  children(_scrollView, "scroll")(_filterContent, "filterContent")(_sortContent, "sortContent");
  children(_filterButton, "filterTab")(_sortButton, "sortTab");
  _filterButton->OnClick(this, [this] { SetSortChangeButton(true); });
  _sortButton->OnClick(this, [this] { SetSortChangeButton(false); });
  children.Get<EffectButton>("okButton").OnClick(this, &PopupSortCharacterList::Confirm);
  children.Get<EffectButton>("cancelButton").OnClick(this, &PopupSortCharacterList::Cancel);
}

void PopupSortCharacterList::Init(std::shared_ptr<PopupSortCharacterListParam> param, bool isGvGTypeFilter) {
  PopupBaseSpread::Init("FILTER&SORT", WINDOW_TYPE::NORMAL);
  _param = std::move(param);
  _isGvGTypeFilter = isGvGTypeFilter;
  CreateFilterButtons();
  CreateSortButtons();
  SetSortChangeButton(true);
  _param->Sort(_isGvGTypeFilter);
}

void PopupSortCharacterList::CallOpenPopup(Action<> openCompleteAction, float duration) {
  // Needed at each opening, since neither Init nor Cancel restyles the buttons to match the
  // record.
  Restyle();
  PopupBaseSpread::CallOpenPopup({this,
                                  [this, openCompleteAction] {
                                    // SetSortChangeButton skips this until the popup is open, so
                                    // it is made up for here.
                                    ScrollOnlyIfOverfull();
                                    openCompleteAction();
                                  }},
                                 duration);
}

void PopupSortCharacterList::CreateFilterButtons() {
  _filterButtons.clear();

  // On lists without roles the row is hidden, yet its stored ticks stay in the record and are
  // saved with the rest.
  _gvgReguler->SetActive(_isGvGTypeFilter);
  if (_isGvGTypeFilter) {
    CreateFilterGroup(*_gvgRegulerButtons, _param->_gvgRegulerButtonSelectDic,
                      {{1, "前衛スキル"}, {2, "後衛スキル"}, {3, "付加スキル"}});
  }

  std::vector<Choice> species, rarities, jobs;
  for (const ESpecies each : {ESpecies::HUME, ESpecies::DVER, ESpecies::DRAAK, ESpecies::KEMOMY}) {
    const int key = ToInt(each);
    species.push_back({key, ExStructCharacter::GetSpeciesName(key), AssetPaths::GetSpeciesClearly(key)});
  }
  for (const int rarity : PopupSortCharacterListParam::rarityList) {
    rarities.push_back({rarity, fmt::format("★{}", rarity)});
  }
  for (const StructCharacterJob* job : DBManager::Inst().GetCharacterJob_All()) {
    if (job->filter_enable != 0) jobs.push_back({job->id, job->name});
  }
  CreateFilterGroup(*_speciesButtons, _param->_speciesButtonSelectDic, std::move(species));
  CreateFilterGroup(*_rareButtons, _param->_rarityButtonSelectDic, std::move(rarities));
  CreateFilterGroup(*_jobButtons, _param->_jobButtonSelectDic, std::move(jobs));
}

void PopupSortCharacterList::CreateFilterGroup(Node& grid, FilterGroup& group, std::vector<Choice> choices) {
  grid.DestroyChildren();
  // ALL holds key 0, so no other choice may use 0.
  choices.insert(choices.begin(), {FilterGroup::ALL, "ALL"});
  for (const Choice& choice : choices) {
    group.Offer(choice.key);
    const Ref<EffectButton> button = AddChoice(grid, choice.text, choice.iconPath);
    // The group is held by reference and lives in the record; the key is copied, as the choices
    // are gone after this call.
    button->OnClick(this, [this, &group, key = choice.key] {
      group.Tap(key);
      // Restyles everything, because a tap can also change ALL or, on ALL itself, clear the rest
      // of the row.
      Restyle();
    });
    _filterButtons.push_back({button, &group, choice.key});
  }
}

void PopupSortCharacterList::CreateSortButtons() {
  _sortContent->DestroyChildren();
  _sortButtons.clear();
  for (const std::string& text : SortCategory()) {
    // Taken before the button is added: the third, HP, sees a size of 2, which is SortType::HP.
    const auto type = static_cast<SortType>(_sortButtons.size());
    _sortButtons.emplace_back(AddChoice(*_sortContent, text))->OnClick(this, [this, type] {
      _param->_sortType = type;
      Restyle();
    });
  }
}

void PopupSortCharacterList::Restyle() {
  for (const auto& [button, group, key] : _filterButtons) ShowAsChosen(*button, group->IsSelected(key));
  for (size_t type = 0; type < _sortButtons.size(); ++type) {
    // A type without a button, such as NONE, leaves all of them unchosen.
    ShowAsChosen(*_sortButtons[type], static_cast<SortType>(type) == _param->_sortType);
  }
}

void PopupSortCharacterList::SetSortChangeButton(bool isFilterActive) {
  const auto showPage = [](Node& page, EffectButton& tab, bool isShown) {
    page.SetActive(isShown);
    tab.MainTex()->LoadSprite(isShown ? "Textures/common/button/square_btn_3" : "Textures/common/button/square_btn_4");
  };
  showPage(*_filterContent, *_filterButton, isFilterActive);
  showPage(*_sortContent, *_sortButton, !isFilterActive);
  if (IsOpen()) ScrollOnlyIfOverfull();
}

void PopupSortCharacterList::ScrollOnlyIfOverfull() {
  // The content must be laid out again first, or its height could still be that of the page shown
  // before.
  Layout::Rebuild(_scrollView->Content());
  _scrollView->ScrollToTop();
  // A page 900 high in a viewport of 700 can scroll; one of 600 cannot.
  _scrollView->SetCanScroll(Axis::Y, _scrollView->Content().Height() > _scrollView->Viewport().Height());
}

void PopupSortCharacterList::Confirm() {
  _param->Sort(_isGvGTypeFilter);
  _param->Save();
  CallClosePopup();
}

void PopupSortCharacterList::Cancel() {
  // Replaces the edited filters and sort key with the stored ones. The list was not sorted by
  // those edits, so it is left alone.
  _param->Load();
  CallClosePopup();
}

}  // namespace VL
