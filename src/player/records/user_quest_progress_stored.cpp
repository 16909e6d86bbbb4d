/*
 * Lists, type by type, the fields that make up the client's saved form of the quest in progress. A
 * field added to one of these structs needs an entry in its list as well, or it is not carried
 * over a relaunch. The last list holds the client's own state beside the server's.
 */
#include "player/StoredForm.h"
#include "player/records/user_quest_progress.h"

namespace VL::API {

VL_STORED_FORM(user_quest_progress::Enemies, enemy_id, resource_rarity)
VL_STORED_FORM(user_quest_progress::StepInfo, step_id, next_step_id, id, value, is_first, enemies, turn_count)
VL_STORED_FORM(user_quest_progress::BattleBonus, type, value)
VL_STORED_FORM(user_quest_progress::Reward, resource_type, resource_id, amount)
VL_STORED_FORM(user_quest_progress::PartyStatus, character_id, hp, category, slot_no, ailment_id, ailment_turn,
               is_guest, is_lock)
VL_STORED_FORM(user_quest_progress, quest_id, step_id, step_info, now_battle_bonus, prev_battle_bonus, phase, party_id,
               party_status, drop_list, quest_items, total_money, is_first_act, is_result, reward, add_exp,
               memory_stone_type, add_money, battle_lose, route, already_read_scenario, scenario_select_step_ids,
               scenario_background, select_step_id, item_action_params)

}  // namespace VL::API
