#pragma once

// Every rule that is derived from master rows.
#include "master/formulas/AbilityPanelFormulas.h"
#include "master/formulas/BattleFormulas.h"
#include "master/formulas/CharacterFormulas.h"
#include "master/formulas/EquipmentFormulas.h"
#include "master/formulas/ExpeditionFormulas.h"
#include "master/formulas/GuildFormulas.h"
