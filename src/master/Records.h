#pragma once

// Every master record and code. Headers that need only one family should include that one.
#include "master/Enums.h"
#include "master/records/AbilityPanelRecords.h"
#include "master/records/ArenaRecords.h"
#include "master/records/CharacterRecords.h"
#include "master/records/EnemyRecords.h"
#include "master/records/ExpeditionRecords.h"
#include "master/records/GuildRecords.h"
#include "master/records/HomeRecords.h"
#include "master/records/ItemRecords.h"
#include "master/records/QuestRecords.h"
#include "master/records/ScenarioRecords.h"
#include "master/records/ShopRecords.h"
#include "master/records/SkillRecords.h"
