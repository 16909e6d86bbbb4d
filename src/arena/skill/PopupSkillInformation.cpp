/*
 * Fills a popup that sums up one arena party: its leader's portrait and name, its counts against
 * the leader's limits, its species badges and its skill cards. One `Init` takes a whole unit as
 * JSON and sorts the cards under tabs; the other looks a party up in the player's own data by ids
 * and needs no tabs. Both go through `ShowLeader` and `ShowSpecies`, and both draw on the same
 * stores of cards under one scroll content. Cards are kept for reuse, so `HideCards` has to clear
 * away those of an earlier use before new ones are filled.
 */
#include "arena/skill/PopupSkillInformation.h"

#include <fmt/format.h>

#include "arena/skill/PartsGvgActiveSkill.h"
#include "arena/skill/PartsGvgPassiveSkill.h"
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"
#include "ui/tabs/PartsTab.h"

namespace VL {
namespace {

const RegisterComponent<PopupSkillInformation> REGISTRATION("PopupSkillInformation");

// Sets both which species are counted and the order of the badges; a character of a species not
// listed here adds to no badge.
constexpr ESpecies SPECIES[] = {ESpecies::HUME, ESpecies::DVER, ESpecies::DRAAK, ESpecies::KEMOMY};
// Must differ from 0, the value `Init` gives `_selectedTab`, because `SetTab` returns early when
// asked for the tab it already holds.
constexpr int FIRST_TAB = 1;
constexpr float TAB_CUT_SIZE = 30;
constexpr float TAB_HEIGHT = 120;

// Passes on whatever the lookup finds, so a caller tests the result for null or relies on
// `ShowLeader` having returned true.
const StructDynamisDeckLimit* LimitOf(const StructCharacter& character) {
  return DBManager::Inst().GetDynamisDeckLimit_ID(character.dynamis_deck_limit_id);
}

}  // namespace

Ref<PopupSkillInformation> PopupSkillInformation::Create() { return Popup::Create<PopupSkillInformation>(); }

void PopupSkillInformation::Bind(Binder& children) {
  children(_characterBreast, "characterBreast")(_nameText, "nameText")(_side, "side")(_sideText, "sideText")(
      _regularValueText, "regularValueText")(_activeSkillValueText, "activeSkillValueText")(
      _passiveSkillValueText, "passiveSkillValueText")(_species.obj, "species")(_species.icon, "species/icon")(
      _species.text, "species/text")(_base, "base")(_baseScrollRect, "cards")(_baseScrollContent, "cards/content")(
      _closeButton, "closeButton");
}

// Battle mode.

void PopupSkillInformation::Init(const Events::UnitJson& json) {
  PopupBaseSpread::Init("SKILL INFORMATION", WINDOW_TYPE::NORMAL);
  _json = json;
  // Forgets the tab of an earlier use; otherwise `SetTab` would take the same number for a
  // repeated tap and never fill in the new unit.
  _selectedTab = 0;
  HideCards();

  const int dynamisID = json._dynamis_character.character_id;
  // `ShowLeader` returns true only if the character and its limit row both exist, which is why the
  // lookups inside this block are dereferenced without a test of their own.
  if (dynamisID != 0 && ShowLeader(dynamisID)) {
    const StructDynamisDeckLimit* limit = LimitOf(*DBManager::Inst().GetCharacter_ID(dynamisID));
    _regularValueText->SetText(fmt::format("{}/{}", json.character_ids.size(), limit->regular_limit));
    _activeSkillValueText->SetText(fmt::format("{}/{}", json.regular_skills.size(), limit->active_skill_limit));
    _passiveSkillValueText->SetText(fmt::format("{}/{}", json.passive_skills.size(), limit->passive_skill_limit));
  }

  const bool isFront = json.role == static_cast<int>(EGvgRole::FRONT);
  _side->GetNode().SetActive(true);
  _base->SetActive(true);
  _side->LoadSprite(AssetPaths::GetButtonMainOrSub(isFront));
  _sideText->SetText(isFront ? "前衛" : "後衛");
  _sideText->SetColor(isFront ? ColorUtils::TextDarkBrownColor : Color::WHITE);
  ShowSpecies(dynamisID, json.character_ids);
  _closeButton->SetOnClick(this, [this] { CallClosePopup(); });

  // Made on the first call and kept, so later calls empty and refill the one tab bar instead of
  // stacking another on `_base`.
  if (!_partsTab) _partsTab = Instantiate<PartsTab>("PartsTab", *_base);
  _partsTab->GetNode().SetActive(true);
  _partsTab->ClearTab();
  _arTabType.clear();
  // The key is the number `AddTab` returns, which `SetTab` later turns back into a type; a number
  // not in the map counts as `None` and touches no cards.
  _arTabType[_partsTab->AddTab("攻撃")] = TabType::Regular;
  _arTabType[_partsTab->AddTab("補助")] = TabType::Support;
  _arTabType[_partsTab->AddTab("付加")] = TabType::Passive;
  _arTabType[_partsTab->AddTab("デュナミス")] = TabType::Dynamis;
  // Comes after the map and `_json` are filled, since the `SetTab` callback handed over here reads
  // both.
  _partsTab->Init(*_base, {this, &PopupSkillInformation::SetTab}, FIRST_TAB, TAB_CUT_SIZE, TAB_HEIGHT);
}

// Hides the cards of the tab being left, then fills those of tab `n` from `_json`. The hiding is
// needed because the cards of all tabs sit in the same scroll content. A tap on the current tab
// changes nothing, not even the scroll position.
void PopupSkillInformation::SetTab(int n) {
  if (n == _selectedTab) return;
  const auto type = [this](int tab) {
    const auto found = _arTabType.find(tab);
    return found != _arTabType.end() ? found->second : TabType::None;
  };
  switch (type(_selectedTab)) {
    case TabType::Passive:
      for (const auto& card : _passiveSkill) card->GetNode().SetActive(false);
      break;
    case TabType::Support:
      for (const auto& [id, card] : _supportSkill) card->GetNode().SetActive(false);
      break;
    case TabType::Regular:
      for (const auto& [id, card] : _regularSkill) card->GetNode().SetActive(false);
      break;
    default: break;
  }
  _selectedTab = n;
  switch (type(n)) {
    case TabType::Regular: ShowActiveCards(_json.regular_skills, _regularSkill); break;
    case TabType::Support: ShowActiveCards(_json.support_skills, _supportSkill); break;
    case TabType::Passive:
      for (size_t i = 0; i < _json.passive_skills.size(); ++i) PassiveCard(i)->Init(_json.passive_skills[i], false);
      break;
    default: break;
  }
  _baseScrollRect->ScrollToTop();
}

// Cards are keyed by skill id, so entries with ids 7, 7 and 9 give two cards, and `Init` runs
// twice on the card for 7. Cards of skills not in `skills` are left as they are, so they must have
// been hidden beforehand.
void PopupSkillInformation::ShowActiveCards(const std::vector<Events::ActiveSkillJson>& skills,
                                            std::map<int, Ref<PartsGvgActiveSkill>>& cards) {
  // One card for a skill, however many members bring it.
  for (const Events::ActiveSkillJson& skill : skills) {
    // For a new id the lookup inserts an empty reference, and since `card` refers to that map
    // element, the card created next is stored in the map at once.
    Ref<PartsGvgActiveSkill>& card = cards[skill.skillID];
    if (!card) card = PartsGvgActiveSkill::Create(*_baseScrollContent);
    card->Init(skill, false);
    card->GetNode().SetActive(true);
  }
}

// Finds a card by its position in the list, not by skill id, so two entries with the same passive
// skill get a card each. Missing cards are added up to `index`: with two cards present, index 4
// creates three more.
Ref<PartsGvgPassiveSkill> PopupSkillInformation::PassiveCard(size_t index) {
  while (_passiveSkill.size() <= index) _passiveSkill.push_back(PartsGvgPassiveSkill::Create(*_baseScrollContent));
  return _passiveSkill[index];
}

// Editor mode.

void PopupSkillInformation::Init(int dynamisID, int unitID, int partyID) {
  PopupBaseSpread::Init("SKILL INFORMATION", WINDOW_TYPE::NORMAL);
  _selectedTab = 0;
  if (dynamisID == 0) {
    Log("Not Found DynamisID0");
    return;
  }
  HideCards();
  // The editor shows the party's side and needs no tabs: their places would stand empty.
  _side->GetNode().SetActive(false);
  _base->SetActive(false);
  _closeButton->SetOnClick(this, [this] { CallClosePopup(); });
  // The test after these lookups depends on its order: `character` is checked before `LimitOf`
  // dereferences it, and `ShowLeader` runs last because it is the only step that changes the
  // popup.
  const DBManager& db = DBManager::Inst();
  const StructCharacter* character = db.GetCharacter_ID(dynamisID);
  const StructDynamis* dynamis = db.GetDynamis_CharacterID(dynamisID);
  // The leader's rows are what the whole popup is about; without them there is nothing true to show.
  if (!character || !dynamis || !LimitOf(*character) || !ShowLeader(dynamisID)) {
    LogError(fmt::format("no leader rows for {}", dynamisID));
    return;
  }

  const UserDataManager& player = UserDataManager::Inst();
  const auto members = player.GetGVGPartyMember(unitID, partyID);
  const StructDynamisDeckLimit* limit = LimitOf(*character);
  _regularValueText->SetText(fmt::format("{}/{}", members.size(), limit->regular_limit));
  _activeSkillValueText->SetText(
      fmt::format("{}/{}", player.GetGVGPartyActiveSkill(unitID, partyID).size(), limit->active_skill_limit));
  _passiveSkillValueText->SetText(
      fmt::format("{}/{}", player.GetGVGPartyPassiveSkill(unitID, partyID).size(), limit->passive_skill_limit));

  Events::ActiveSkillJson leaderSkill;
  leaderSkill.skillID = character->skill_gvg_id;
  // A leader who has not learnt the passive skill still gets its card, at level 0, whereas the
  // active skill below gets one only when learnt.
  const auto learnt = player.GetCharacterSkillGvgPassive(dynamisID, character->skill_gvg_id);
  leaderSkill.skillLv = learnt ? learnt->lv : 0;
  leaderSkill.characterID = dynamisID;
  PassiveCard(0)->Init(leaderSkill, false);

  // An id of 0 means that this leader has no such active skill; its card then stays hidden, as
  // `HideCards` left it.
  if (dynamis->gvg_skill_id != 0) {
    if (const auto active = player.GetCharacterSkillGvg(dynamisID, dynamis->gvg_skill_id)) {
      Events::ActiveSkillJson dynamisSkill;
      dynamisSkill.skillID = active->skill_id;
      dynamisSkill.skillLv = active->lv;
      dynamisSkill.characterID = dynamisID;
      // The editor has at most one active card and keeps it under key 0 whatever the skill, while
      // the tabs key theirs by skill id.
      Ref<PartsGvgActiveSkill>& card = _regularSkill[0];
      if (!card) {
        card = PartsGvgActiveSkill::Create(*_baseScrollContent);
      } else {
        card->Reset();
      }
      card->Init(dynamisSkill, false);
      card->GetNode().SetActive(true);
    }
  }

  std::vector<int> memberIds;
  for (const auto& member : members) memberIds.push_back(member->character_id);
  ShowSpecies(dynamisID, memberIds);
  _baseScrollRect->ScrollToTop();
}

// Both modes.

bool PopupSkillInformation::ShowLeader(int dynamisID) {
  // Looks up every row before touching a widget, so a failure leaves the old name and portrait
  // whole. The limit row is not used here, but it is part of the check so that callers can read it
  // after a true result.
  const StructCharacter* character = DBManager::Inst().GetCharacter_ID(dynamisID);
  const StructIllust* illust = character ? DBManager::Inst().GetIllust_ID(character->illust_id) : nullptr;
  if (!character || !illust || !LimitOf(*character)) return false;
  _nameText->SetText(illust->name);
  _characterBreast->SetSprite(AssetManager::LoadCharacterIconBreast(character->illust_id, 1));
  return true;
}

// Counts the leader on top of `members`, so a list that also held the leader would count that
// character twice; a `dynamisID` of 0 adds no leader. A HUME leader with one HUME and one DVER
// member gives the badges 2, 1, 0 and 0.
void PopupSkillInformation::ShowSpecies(int dynamisID, const std::vector<int>& members) {
  std::map<ESpecies, int> counts;
  // Starting each species at 0 makes the keys serve as the filter in `count`, and gives a species
  // without members a badge that reads 0.
  for (const ESpecies species : SPECIES) counts[species] = 0;
  const auto count = [&](int characterID) {
    const StructCharacter* character = DBManager::Inst().GetCharacter_ID(characterID);
    if (character && counts.contains(static_cast<ESpecies>(character->species))) {
      ++counts[static_cast<ESpecies>(character->species)];
    }
  };
  if (dynamisID != 0) count(dynamisID);
  for (const int member : members) count(member);

  // The badges of an earlier call are clones that nothing else here removes, so they go before new
  // ones are made; otherwise both sets would show.
  for (const Ref<Node>& badge : speciesList) {
    if (badge) badge->Destroy();
  }
  speciesList.clear();
  for (const ESpecies species : SPECIES) {
    // `_species.obj` is the template: it is switched on and filled for each clone, then switched
    // off so that it does not stand among the badges itself.
    _species.obj->SetActive(true);
    _species.icon->LoadSprite(AssetPaths::GetSpeciesClearly(static_cast<int>(species)));
    _species.text->SetText(std::to_string(counts[species]));
    speciesList.emplace_back(&_species.obj->Clone(*_species.obj->Parent()));
    _species.obj->SetActive(false);
  }
}

// Covers the cards of both modes, whichever ran before, and also resets the active ones so that
// they are ready for another skill or unit.
void PopupSkillInformation::HideCards() {
  for (const auto& card : _passiveSkill) card->GetNode().SetActive(false);
  for (auto* cards : {&_regularSkill, &_supportSkill}) {
    for (const auto& [id, card] : *cards) {
      card->GetNode().SetActive(false);
      card->Reset();
    }
  }
}

}  // namespace VL
