/*
 * Answers the requests about a character's ability panel: showing it, opening cells and turning
 * items into points. The rules of the board lie in AbilityBoard; the handlers check the request,
 * call it and put together the reply. Open finds out what happened by comparing the cells before
 * and after the purchase.
 */
#include "sandbox/server/AbilityBoard.h"
#include "sandbox/server/Rewards.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

Json& Character(Call& call, int characterId) {
  return call.account.Get("user_character", {{"character_id", characterId}});
}

/// Two fields of the request whose n-th numbers belong together.
std::vector<std::pair<int, int>> Pairs(const Call& call, const std::string& firstField,
                                       const std::string& secondField) {
  const std::vector<int> firsts = call.request.Ints(firstField);
  const std::vector<int> seconds = call.request.Ints(secondField);
  // Lists of unequal length cannot be matched, so they are refused before anything is paired. [1,
  // 2] with [5, 6] gives (1, 5) and (2, 6).
  if (firsts.empty() || firsts.size() != seconds.size()) Refuse("選択が正しくありません。");
  std::vector<std::pair<int, int>> pairs;
  for (size_t i = 0; i < firsts.size(); ++i) pairs.emplace_back(firsts[i], seconds[i]);
  return pairs;
}

void Index(Call& call) {
  call.reply["user_character_ability_panel"] = AbilityBoard(call, call.request.Int("character_id")).Cells();
  call.reply["user_item_ability_panel"] = StocksOf(call, "user_item_ability_panel");
}

void Open(Call& call) {
  const int characterId = call.request.Int("character_id");
  AbilityBoard board(call, characterId);
  // A request made for another panel than the character's present one is refused before anything
  // is bought.
  if (call.request.Int("panel_id") != board.Id()) Refuse("アビリティパネルが正しくありません。");

  // Held by value, since Buy changes the board and the old cells are needed for the comparison.
  const Json before = board.Cells();
  call.reply["is_lucky"] = board.Buy(Pairs(call, "x_list", "y_list"));

  Json opened = Json::array(), reached = Json::array();
  for (const Json& cell : board.Cells()) {
    // Whole cells are compared, so one whose status has changed counts as new. Those now OPENED go
    // to "opened", and any other changed cell goes to "reached".
    if (std::find(before.begin(), before.end(), cell) != before.end()) continue;
    (cell.at("status").get<AbilityBoard::Status>() == AbilityBoard::Status::OPENED ? opened : reached).push_back(cell);
  }
  call.reply["user_character_ability_panel"] = std::move(opened);
  call.reply["adj_panels"] = std::move(reached);
  // Read after Buy, so that the reply shows the character and the skills as the purchase left
  // them. The skill tables carry all of this character's rows, not just new ones.
  call.reply["user_character"] = Character(call, characterId);
  for (const char* skills : {"user_character_skill", "user_character_skill_gvg", "user_character_skill_gvg_passive"}) {
    call.reply[skills] = SelectRows(call.account.Table(skills), {{"character_id", characterId}});
  }
}

void UseItems(Call& call) {
  const int characterId = call.request.Int("target_id");
  for (const auto& [itemId, amount] : Pairs(call, "item_id_list", "amount_list")) {
    // A negative amount would turn the gain in points below into a loss.
    if (amount < 1) Refuse("個数が正しくありません。");
    Spend(call, {EItemCategory::APP_ITEM, itemId, amount});
    const int points = call.master.Get("m_item_ability_panel", itemId).at("value");
    // Three items worth 50 each add 150 points.
    AddTo(Character(call, characterId), "app", points * amount);
  }
  call.reply["target"] = Character(call, characterId);
}

const Routes ROUTES = {
    {"/ability_panel/index", Index}, {"/ability_panel/open", Open}, {"/ability_panel/use", UseItems}};

}  // namespace
}  // namespace VL::Sandbox
