/*
 * Runs a full-screen popup that shows one character at a time out of a list, with its picture,
 * tabbed pages and buttons that lead to further popups. Init stores the list and hands over to
 * ShowCharacter, which builds the tabs, fills the view and then sets the arrows; the tabs come
 * first because SetView looks up the dynamis tab. The equipment, ability and level-up popups get
 * Refresh as their callback, which swaps the shown entry for the player's current record and fills
 * the view again without rebuilding the tabs.
 */
#include "character/info/PopupCharacterInfo.h"

#include "assets/AssetManager.h"
#include "assets/ResourceContents.h"
#include "base/DictionaryExtension.h"
#include "base/Log.h"
#include "character/ability/PopupAbilityPanel.h"
#include "character/info/PartsCharacterInfoDynamisPage.h"
#include "character/info/PartsCharacterInfoFlavorPage.h"
#include "character/info/PartsCharacterInfoSkillPage.h"
#include "character/info/PartsCharacterInfoStatusPage.h"
#include "character/info/PopupCharacterViewer.h"
#include "character/item/PopupUseItem.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "inventory/loadout/PopupCharacterEquipment.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"
#include "ui/tabs/PartsTab.h"

namespace VL {
namespace {

const RegisterComponent<PopupCharacterInfo> REGISTRATION("PopupCharacterInfo");

constexpr int TAB_MARGIN = 16;
constexpr int LOWEST_RARITY = 3;
constexpr int HIGHEST_RARITY = 5;

}  // namespace

void PopupCharacterInfo::Bind(Binder& children) {
  children(_characterNameText, "characterName")(_characterImage, "stand")(_aura, "aura");
  children(_tabParent, "tabParent")(_partsTab, "tabs");
  children(_statusPage, "statusPage")(_skillPage, "skillPage")(_flavorPage, "flavorPage")(_dynamisPage, "dynamisPage");
  children(_leftArrowButton, "previousButton")(_rightArrowButton, "nextButton");
  children(_characterLvUpButton, "levelUpButton")(_abilityPanelButton, "abilityPanelButton");
  children(_equipmentButton, "equipmentButton");

  _leftArrowButton->OnClick(this, [this] { Step(-1); });
  _rightArrowButton->OnClick(this, [this] { Step(+1); });
  _characterLvUpButton->OnClick(this, &PopupCharacterInfo::OpenLevelUp);
  _abilityPanelButton->OnClick(this, &PopupCharacterInfo::OpenAbilityPanel);
  _equipmentButton->OnClick(this, &PopupCharacterInfo::OpenEquipment);
  for (const char* id : {"viewerButton", "portrait"}) {
    children.Get<EffectButton>(id).OnClick(this, &PopupCharacterInfo::OpenViewer);
  }
  // The action is looked up at the moment of the click, so Init can set it after the button is
  // wired.
  children.Get<EffectButton>("returnButton").OnClick(this, [this] { _returnButtonAction(); });
}

// A list of one hides both arrows: 0 > 0 and 0 + 1 < 1 are both false.
void PopupCharacterInfo::Init(CharacterPtr characterParam, bool isBasic, Action<> returnButtonAction) {
  Init({std::move(characterParam)}, 0, isBasic, std::move(returnButtonAction));
}

void PopupCharacterInfo::Init(Characters characterListParam, int paramIndex, bool isBasic,
                              Action<> returnButtonAction) {
  PopupBaseFullScreen::Init(WINDOW_TYPE::Normal);
  _characters = std::move(characterListParam);
  _isBasic = isBasic;
  _returnButtonAction = std::move(returnButtonAction);
  // CreateTabs and SetView read the list and `_isBasic`, so both must be stored by now.
  ShowCharacter(paramIndex);

  // Prepared ahead of use; until it reports IsInit, OpenAbilityPanel only logs.
  _popupAbilityPanel = PopupAbilityPanel::Create();
  _popupAbilityPanel->Prepare();
}

// SetView switches the three buttons on again, so hiding them lasts until the next step or
// refresh.
void PopupCharacterInfo::SomeButtonActiveChange(bool isActive) {
  for (const auto& button : {_characterLvUpButton, _abilityPanelButton, _equipmentButton}) button->SetActive(isActive);
}

void PopupCharacterInfo::CallClosePopup(Action<> closeCompleteAction) {
  PopupBaseFullScreen::CallClosePopup({this, [this, closeCompleteAction] {
                                         // The picture is let go before Unload, so that this popup
                                         // no longer holds it by then. Unload comes after the
                                         // caller's action and touches no member.
                                         _characterImage->SetSprite(nullptr);
                                         closeCompleteAction();
                                         AssetManager::Unload();
                                       }});
}

void PopupCharacterInfo::ShowCharacter(int index) {
  _index = index;
  CreateTabs();
  SetView();
  // Hiding the arrows at the ends is what keeps Step in range, as the index is not checked here.
  // With three characters, index 2 hides the right arrow because 2 + 1 < 3 is false.
  _leftArrowButton->SetActive(index > 0);
  _rightArrowButton->SetActive(index + 1 < std::ssize(_characters));
}

void PopupCharacterInfo::Step(int by) {
  ShowCharacter(_index + by);
  AssetManager::Unload();
}

// Rebuilt for each character shown. AddTab hands out the numbers, and `_pageOfTab` ties each one
// to its page for SetTab.
void PopupCharacterInfo::CreateTabs() {
  _partsTab->ClearTab();
  _pageOfTab.clear();
  const auto addTab = [this](std::string_view name, const Component& page) {
    const int tab = _partsTab->AddTab(name);
    _pageOfTab[tab] = page.GetNode();
    return tab;
  };
  const int detailTab = addTab("詳細", *_statusPage);
  addTab("スキル", *_skillPage);
  // A preview gets no flavor tab, so SetTab would not reach this page to hide it.
  _flavorPage->SetActive(false);
  if (!_isBasic) addTab("フレーバー", *_flavorPage);
  // The number is kept because it depends on whether the flavor tab was added before it.
  _dynamisTab = addTab("デュナミス", *_dynamisPage);

  _partsTab->Init(*_tabParent, {this, &PopupCharacterInfo::SetTab}, detailTab);
  _partsTab->SetStartGrid(TAB_MARGIN);
}

void PopupCharacterInfo::SetTab(int index) {
  for (const auto& [tab, page] : _pageOfTab) page->SetActive(tab == index);
}

void PopupCharacterInfo::SetView() {
  SomeButtonActiveChange(true);
  const API::user_character& character = Shown();
  const StructCharacter& master = *character.GetStruct();
  const StructIllust* illust = DBManager::Inst().GetIllust_ID(master.illust_id);
  // Without an illustration record the picture and pages keep what they showed before.
  if (!illust) return LogError(fmt::format("not illustData : {}", master.illust_id));

  ShowPortrait(master, *illust);
  // A deck limit id of 0 marks a character without a dynamis. Its tab exists already, so it is
  // hidden rather than left out, and its page is not filled.
  const bool hasDynamis = master.dynamis_deck_limit_id != 0;
  _partsTab->GetTab(_dynamisTab)->SetActive(hasDynamis);
  if (hasDynamis) _dynamisPage->Init(character.character_id, character.lv, master.illust_id);
  _flavorPage->Init(character);
  _skillPage->Init(character, _isBasic);
  // The slots on the page are not disabled below as the equipment button is, so their action does
  // its own expedition check.
  _statusPage->Init(character, _isBasic, {this, &PopupCharacterInfo::OpenEquipmentUnlessAway});

  const bool isAtHome = character.is_in_expedition != 1;
  _characterLvUpButton->SetInteractable(isAtHome);
  _equipmentButton->SetInteractable(isAtHome);
  _abilityPanelButton->SetInteractable(isAtHome && master.ability_panel_control_id != 0);
}

void PopupCharacterInfo::ShowPortrait(const StructCharacter& master, const StructIllust& illust) {
  _characterNameText->SetText(illust.full_name);
  // Auras are requested for rarities 3 to 5 only: rarity 1 takes aura_3 and rarity 6 would take
  // aura_5.
  _aura->LoadSprite(fmt::format("Roster/aura_{}", std::clamp(master.rarity, LOWEST_RARITY, HIGHEST_RARITY)));
  _characterImage->SetSprite(AssetManager::LoadCharacterStand(master.illust_id, 1));
  if (!_characterImage->GetSprite()) return LogError(fmt::format("loding failed : {}", master.illust_id));

  _characterImage->SetNativeSize();
  // The offset is negated: an `illust.x` of 40 puts the picture at -40.
  _characterImage->GetNode().SetPosition({static_cast<float>(-illust.x), 0});
}

void PopupCharacterInfo::Refresh() {
  // A previewed character may be missing from the store; its entry then stays as it is. Only the
  // shown entry is renewed, not its neighbours in the list.
  if (auto current = UserDataManager::Inst().GetCharacter(Shown().character_id)) _characters[_index] = current;
  SetView();
}

void PopupCharacterInfo::OpenViewer() {
  const StructCharacter& master = *Shown().GetStruct();
  const StructIllust* illust = DBManager::Inst().GetIllust_ID(master.illust_id);
  if (!illust) return;

  const Ref<PopupCharacterViewer> viewer = PopupCharacterViewer::Create();
  viewer->Init(master, *illust);
  viewer->CallOpenPopup();
}

void PopupCharacterInfo::OpenEquipment() {
  const Ref<PopupCharacterEquipment> popup = PopupCharacterEquipment::Create();
  popup->Init(Shown().character_id, {this, &PopupCharacterInfo::Refresh});
  popup->CallOpenPopup();
}

// Asks the store at the time of the press instead of trusting the list entry. A character the
// player does not own gives null, and nothing opens.
void PopupCharacterInfo::OpenEquipmentUnlessAway() {
  const CharacterPtr current = UserDataManager::Inst().GetCharacter(Shown().character_id);
  if (current && current->is_in_expedition == 0) OpenEquipment();
}

void PopupCharacterInfo::OpenAbilityPanel() {
  if (!_popupAbilityPanel->IsInit()) return Log("now loading...");

  // Taken before the request, so the panel opens for the character that was shown at the press,
  // even if the player has stepped on before the reply.
  const int characterId = Shown().character_id;
  APIManager::Inst().SendAbilityPanelIndexApi(characterId).Then(this, [this, characterId] {
    _popupAbilityPanel->SetCharacterID(characterId, {this, &PopupCharacterInfo::Refresh});
    _popupAbilityPanel->CallOpenPopup();
  });
}

// Fetches the items anew before opening, because the popup counts down the amounts in the very
// records it is given.
void PopupCharacterInfo::OpenLevelUp() {
  const std::string types = ResourceContents::GetTypes({EItemCategory::NORMAL_ITEM});
  APIManager::Inst().SendItemGetApi(types).Then(this, [this](const Json& reply) {
    const auto items = API::ReadRecords<API::user_item>(*SafeLoad<JsonList>(reply, "user_item"));
    const Ref<PopupUseItem> popup = PopupUseItem::Create();
    popup->InitCharacterLvUp(_characters.at(_index), items, {this, &PopupCharacterInfo::Refresh});
    popup->CallOpenPopup();
  });
}

}  // namespace VL
