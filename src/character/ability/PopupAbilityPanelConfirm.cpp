/*
 * Fills a confirmation dialog from a character and the ability cells picked for it: the points
 * before and after, the statuses with their gains, the skills that go up and the level cap at the
 * new rank. The dialog previews without changing the character it is given. Bind has to wire the
 * node references before Init writes to them. OK sends the cells' coordinates to the server and
 * hands the reply's flag to the caller's callback, while the cancel button closes the popup.
 */
#include "character/ability/PopupAbilityPanelConfirm.h"

#include "assets/AssetManager.h"
#include "base/DictionaryExtension.h"
#include "base/IEnumerableExtention.h"
#include "character/ability/AbilityRow.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/records/AbilityPanelRecords.h"
#include "master/records/CharacterRecords.h"
#include "net/APIManager.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"
#include "ui/StringUtils.h"

namespace VL {
namespace {

const RegisterComponent<PopupAbilityPanelConfirm> REGISTRATION("PopupAbilityPanelConfirm");

using Cell = AbilityChoice::Cell;

// Adds up the values of the cells that act on this status: cells of +10 strength, +5 strength and
// +3 luck give 15 for strength.
int GainOf(const AbilityChoice& choice, ECharacterStatus status) {
  return Sum(choice.Cells(),
             [&](const Cell& cell) { return cell.effect->character_status == status ? cell.effect->value : 0; });
}

// A skill only needs one matching cell. The cell's value is not read, unlike in GainOf.
bool Raises(const AbilityChoice& choice, ECharacterStatus skill) {
  return std::ranges::any_of(choice.Cells(), [&](const Cell& cell) { return cell.effect->character_status == skill; });
}

}  // namespace

void PopupAbilityPanelConfirm::Bind(Binder& children) {
  children(_characterImage, "stand")(_nowPointText, "points/now")(_restPointText, "points/next");
  children(_statusRows, "status")(_skillRows, "skill");
  children(_limitBase, "limit")(_oldLimitText, "limit/now")(_newLimitText, "limit/next")(_okButton, "okButton");
  children.Get<EffectButton>("cancelButton").OnClick(this, [this] { CallClosePopup(); });
}

void PopupAbilityPanelConfirm::Init(const API::user_character& character, int abilityPanelID, int totalLvUpRank,
                                    const AbilityChoice& choice, Action<bool> endCallback) {
  PopupBaseSpread::Init("アビリティパネル", WINDOW_TYPE::NORMAL);
  const StructCharacter& master = *character.GetStruct();
  _characterImage->SetSprite(AssetManager::LoadCharacterStand(master.illust_id, 1));
  _nowPointText->SetText(std::to_string(character.app));
  // With 500 points and a choice that costs 120, this reads 380.
  _restPointText->SetText(std::to_string(character.app - choice.UsePoint()));
  ShowStatuses(character, choice);
  ShowSkills(master, choice);
  ShowLevelCap(character, totalLvUpRank);

  // Two parallel lists: entry i of both belongs to the same cell. They are built now because
  // `choice` is a reference that may be gone when the button is tapped.
  std::vector<int> xList, yList;
  for (const Cell& cell : choice.Cells()) {
    xList.push_back(cell.x);
    yList.push_back(cell.y);
  }
  // Captures copies of the ids, the lists and the callback, so the handler does not depend on
  // Init's reference parameters.
  _okButton->SetOnClick(this, [=, this, characterId = character.character_id] {
    APIManager::Inst()
        .SendAbilityPanelOpenApi(characterId, abilityPanelID, xList, yList)
        .Then(this, [endCallback](const Json& reply) { endCallback(SafeLoad<bool>(reply, "is_lucky")); });
  });
}

void PopupAbilityPanelConfirm::ShowStatuses(const API::user_character& character, const AbilityChoice& choice) {
  // The loop below pairs entry i with AbilityNames::STATUSES[i], so the two must keep the same
  // order.
  const std::array values{character.GetHP(),    character.GetST(),   character.GetStrength(), character.GetToughness(),
                          character.GetMagic(), character.GetMind(), character.GetAgility(),  character.GetLuck()};
  for (size_t i = 0; i < _statusRows.size(); ++i) {
    const ECharacterStatus status = AbilityNames::STATUSES[i];
    const int up = GainOf(choice, status);
    // A strength of 120 with a gain of 15 reads "120(+15)", the current value and not the sum.
    // Without a gain it is just "120".
    _statusRows[i]->Show(StringUtils::GetStatusName(status),
                         up != 0 ? fmt::format("{}(+{})", values[i], up) : std::to_string(values[i]),
                         ColorUtils::GetNumberColor(up));
  }
}

void PopupAbilityPanelConfirm::ShowSkills(const StructCharacter& master, const AbilityChoice& choice) {
  const auto names = AbilityNames::GetAbilityName(master);
  for (size_t i = 0; i < _skillRows.size(); ++i) {
    // `isUp` implies that names[i] is set, which the dereference in Show below relies on. A skill
    // without a name gets "---" and an empty icon path.
    const bool isUp = names[i] && Raises(choice, AbilityNames::SKILLS[i]);
    _skillRows[i]->SetIcon(names[i] ? names[i]->iconPath : "");
    _skillRows[i]->Show(isUp ? names[i]->skillType : "---", "",
                        isUp ? ColorUtils::AbilityPanelBlue : ColorUtils::AbilityPanelBrown);
  }
}

void PopupAbilityPanelConfirm::ShowLevelCap(const API::user_character& character, int newRank) {
  // GetMaxLv works from the character it is called on, so a copy with the new rank gives the new
  // cap and the caller's character keeps its rank.
  API::user_character promoted = character;
  promoted.rank = newRank;
  _limitBase->SetActive(newRank != character.rank);
  _oldLimitText->SetText(fmt::format("Lv{}", character.GetMaxLv()));
  _newLimitText->SetText(fmt::format("Lv{}", promoted.GetMaxLv()));
}

}  // namespace VL
