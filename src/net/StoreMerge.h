#pragma once

#include <functional>
#include <vector>

#include "base/Json.h"

/// How replies reach the player data store. A sender names its merge, and the client runs that before the caller's
/// action, whether or not the caller still exists. A key that the reply lacks changes nothing.
namespace VL::API::StoreMerge {

using Merge = std::function<void(const Json& reply)>;

void Nothing(const Json& reply);
/// The usual merge, and the first step of all below: "user_status", and the changed rows of every table that "/load"
/// fills, given as one record or as a list. A new status also refreshes the header.
void Records(const Json& reply);

/// Also the chapter list, the clear counts, the memory stones, and the quest items as the item table.
void QuestRecords(const Json& reply);
/// Those, and the server's quest in progress.
void QuestMenu(const Json& reply);
/// Also the new quest in progress, without which it throws.
void QuestStart(const Json& reply);

/// `merge` without the characters, which the result popup takes over once it has read their old levels.
Merge ExceptCharacters(Merge merge);
/// The reply's links are all that the character now wears.
Merge Loadout(int characterId);
/// Also the board's cells, and the ability items as the item table.
void AbilityBoard(const Json& reply);
/// Also the opened cells and their neighbours.
void OpenedPanels(const Json& reply);
/// Also "target", where that is a character or the player's status.
void ItemTarget(const Json& reply);

/// Also the expeditions and their parties.
void Expeditions(const Json& reply);
/// The unit's party is now the one for the arena, and no other unit is chosen.
Merge GvgUnitSelected(int unitId, int partyId);
/// The unit's parties, members and skills are all that the reply brings for it.
Merge GvgUnitReplaced(int unitId);
/// A list of members or skills in the reply is the party's whole list, also when it is empty.
Merge GvgPartyContents(int unitId, int partyId);
/// The party's active (or passive) skills are those that the reply lists, and none when it lists none.
Merge GvgPartySkills(int unitId, int partyId, bool isActive);
/// The party has no members or skills any more, whatever the reply lists.
Merge GvgPartyReleased(int unitId, int partyId);
/// The parties, with their members and skills, are gone.
Merge GvgPartiesRemoved(int unitId, std::vector<int> partyIds);

/// Also the tickets as the item table.
void GachaPage(const Json& reply);
/// A sale: the pieces are gone, whatever the reply lists.
Merge SoldEquipment(std::vector<int> weaponIds, std::vector<int> armorIds, std::vector<int> accessoryIds);

}  // namespace VL::API::StoreMerge
