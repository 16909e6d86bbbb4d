/*
 * Fills the page of a character's dynamis with its name, picture, gauge, bonuses and growth steps.
 * Init fetches the computed status and the master row once and hands them to ShowBonuses and
 * ShowGrowth. The bonus cells are fixed nodes, found by name and switched on or off, while the
 * growth rows are cloned from a template on each call.
 */
#include "character/info/PartsCharacterInfoDynamisPage.h"

#include "assets/AssetManager.h"
#include "base/IEnumerableExtention.h"
#include "character/info/SignedText.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "ui/ColorUtils.h"

namespace VL {
namespace {

const RegisterComponent<PartsCharacterInfoDynamisPage> REGISTRATION("PartsCharacterInfoDynamisPage");

using Status = StatusCalclator::DynamisStatus;

constexpr int DYNAMIS_BUST_VERSION = 2;

// Ties a cell of the template to a member of the status, so another bonus takes a line in the
// table and no new code.
struct Bonus {
  const char* cell;
  int Status::* value;
  /// Such a cell shows only for a dynamis with that kind of weapon.
  EEffectElement weapon = EEffectElement::NONE;
};

constexpr Bonus BONUSES[] = {
    {"strength", &Status::strength},
    {"toughness", &Status::toughness},
    {"magic", &Status::magic},
    {"mind", &Status::mind},
    {"slash", &Status::slash, EEffectElement::SLASH},
    {"strike", &Status::strike, EEffectElement::STRIKE},
    {"shoot", &Status::shoot, EEffectElement::SHOOT},
    {"fire", &Status::fire},
    {"thunder", &Status::thunder},
    {"water", &Status::water},
    {"earth", &Status::earth},
};

}  // namespace

void PartsCharacterInfoDynamisPage::Bind(Binder& children) {
  children(_nameText, "dynamisName")(_dynamisImage, "bust")(_dynamisGaugeValueText, "dynamisGauge/value");
  children(_growDataView, "step")(_growList, "steps")(_scroll, "list");
}

void PartsCharacterInfoDynamisPage::Init(int characterID, int characterLv, int illustID) {
  // The status holds the dynamis's base values already, and is what a battle applies.
  const Status status = StatusCalclator::GetDynamisStatus(characterID, characterLv);
  const StructDynamis& dynamis = *DBManager::Inst().GetDynamis_CharacterID(characterID);
  _nameText->SetText(dynamis.name);
  _dynamisImage->SetSprite(AssetManager::LoadCharacterIconBreast(illustID, DYNAMIS_BUST_VERSION));
  _dynamisGaugeValueText->SetText(std::to_string(status.dynamis_gauge));
  ShowBonuses(dynamis, status);
  ShowGrowth(dynamis, characterLv);
  _scroll->ScrollToTop();
}

void PartsCharacterInfoDynamisPage::ShowBonuses(const StructDynamis& dynamis, const Status& status) {
  const Binder children(*this);
  for (const Bonus& bonus : BONUSES) {
    // Reads through the member pointer: for the "magic" entry this is status.magic.
    const int value = status.*bonus.value;
    // For a weapon_element of SLASH, the slash cell shows, strike and shoot hide, and the cells
    // without a weapon show regardless.
    children.Get(bonus.cell).SetActive(bonus.weapon == EEffectElement::NONE || dynamis.weapon_element == bonus.weapon);
    ShowSigned(children.Get<Text>(fmt::format("{}/value", bonus.cell)), value, ColorUtils::GetNumberColor(value));
  }
}

void PartsCharacterInfoDynamisPage::ShowGrowth(const StructDynamis& dynamis, int characterLv) {
  // Drops the rows of an earlier Init, which would otherwise stay above the new ones.
  _growList->DestroyChildren();
  const auto steps = DBManager::Inst().GetDynamisGrowth_ID(dynamis.dynamis_growth_id);
  for (const StructDynamisGrowth* step : OrderByNum(steps, &StructDynamisGrowth::release_lv)) {
    Node& row = _growDataView->Clone(*_growList);
    row.Find("level")->GetComponent<Text>()->SetText(fmt::format("Lv{}", step->release_lv));
    row.Find("gain")->GetComponent<Text>()->SetText(step->description);
    // A step at level 30 is locked at level 29 and free from level 30 on. Its gain can be read in
    // both cases.
    row.Find("lock")->SetActive(characterLv < step->release_lv);
    row.SetActive(true);
  }
}

}  // namespace VL
