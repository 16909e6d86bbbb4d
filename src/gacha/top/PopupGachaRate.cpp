/*
 * Shows the rates of one server reply: the three rarity rates as text, and below them one row per
 * character in the grid of its rarity. Rows are cloned from a template when first needed and then
 * kept, so Init can run again with another reply and reuse them.
 */
#include "gacha/top/PopupGachaRate.h"

#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "gacha/top/GachaRateRow.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupGachaRate> REGISTRATION("PopupGachaRate");

}  // namespace

void PopupGachaRate::Bind(Binder& children) {
  children(_gachaTitleText, "gachaTitle")(_fiveRateText, "fiveRate")(_fourRateText, "fourRate");
  children(_threeRateText, "threeRate")(_gachaRateRow, "rowTemplate")(_fiveGrid, "fiveGrid");
  children(_fourGrid, "fourGrid")(_threeGrid, "threeGrid")(_closeButton, "closeButton");
}

void PopupGachaRate::Init(const API::EventGachaRate& rate, const std::string& gachaName) {
  PopupBaseSpread::Init("GACHA RATE", WINDOW_TYPE::NORMAL);
  _gachaTitleText->SetText(gachaName);
  // Only the first table is shown; at() throws if the reply has none.
  const API::EventGachaRate::Table& table = rate.table.at(0);
  // A table without rarity rates falls back to a default-made record.
  const API::EventGachaRate::RarityRate rarity = table.rarity_rate.value_or(API::EventGachaRate::RarityRate());
  _fiveRateText->SetText(GachaRateRow::FormatRate(rarity.rare5));
  _fourRateText->SetText(GachaRateRow::FormatRate(rarity.rare4));
  _threeRateText->SetText(GachaRateRow::FormatRate(rarity.rare3));
  // Hides the rows of an earlier reply first, because a shorter list would otherwise leave old
  // characters standing below the new ones.
  for (auto* rows : {&_fiveRow, &_fourRow, &_threeRow}) {
    for (const Ref<GachaRateRow>& row : *rows) row->SetActive(false);
  }
  UpdateCharacterRate(*_fiveGrid, _fiveRow, table.character_rate5);
  UpdateCharacterRate(*_fourGrid, _fourRow, table.character_rate4);
  UpdateCharacterRate(*_threeGrid, _threeRow, table.character_rate3);
  _closeButton->SetOnClick({this, [this] { CallClosePopup(); }});
}

void PopupGachaRate::UpdateCharacterRate(Node& parent, std::vector<Ref<GachaRateRow>>& rows,
                                         const std::vector<API::EventGachaRate::CharacterRate>& rates) {
  for (size_t i = 0; i < rates.size(); ++i) {
    // With 3 rows kept and 5 rates, indexes 0 to 2 reuse rows and 3 and 4 clone new ones.
    if (i == rows.size()) rows.push_back(Clone(*_gachaRateRow->GetComponent<GachaRateRow>(), parent));
    rows[i]->SetActive(true);
    rows[i]->Init(rates[i]);
  }
}

}  // namespace VL
