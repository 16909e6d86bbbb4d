#pragma once

#include "master/records/MasterRecord.h"

namespace VL {

// clang-format off

// When a scene plays during a quest. Each content class has a table of its own.
VL_MASTER_RECORD(QuestSceneHeader,
  (int, id)
  (int, seat_no)  // the seat of the talk table that holds the lines
  (MasterText, title)
  (MasterText, sub_title)
  (int, headline_type)
  (int, headline_bg)
  (int, quest_id)
  (int, timing)  // ETiming
  (int, value_1)  // the step
  (int, value_2)  // the enemy, ally, item or skill of a battle timing
  (int, value_3)  // for BATTLE_DEFEAT, the enemy's HP in percent
  (int, guest_id)  // an id of m_scenario_guest
  (int, next_background)
);
using StructScenarioMain = QuestSceneHeader;
using StructScenarioLimited = QuestSceneHeader;
using StructScenarioRequestQuest = QuestSceneHeader;
using StructScenarioCharacterQuest = QuestSceneHeader;
using StructScenarioEvent = QuestSceneHeader;
using StructScenarioColabo = QuestSceneHeader;

// When a scene plays during an expedition.
VL_MASTER_RECORD(ExpeditionSceneHeader,
  (int, id)
  (int, seat_no)
  (MasterText, title)
  (MasterText, sub_title)
  (int, headline_type)
  (int, headline_bg)
  (int, expedition_id)
  (int, timing)  // EExpeditionTiming
  (int, value_1)  // the square whose completion plays it
);
using StructScenarioCharacterExpedition = ExpeditionSceneHeader;
using StructScenarioRequestExpedition = ExpeditionSceneHeader;

// The scene that introduces a request of the bar.
VL_MASTER_RECORD(StructScenarioRequest,
  (int, id)
  (int, seat_no)
  (MasterText, title)
  (MasterText, sub_title)
  (int, headline_type)
  (int, headline_bg)
  (int, town_bar_id)
);
// The opening scene of a character's story. No table publishes it, but its rows read like those of the bar's requests.
using StructScenarioCharacterQuestStart = StructScenarioRequest;

// One line of a scene, in any of the talk tables.
VL_MASTER_RECORD(SceneLine,
  (int, scenario_id)
  (int, no)
  (MasterText, message)
  (int, left_image_id)  // 0 leaves the place empty
  (MasterText, left_character_name)  // "0" for no name
  (int, left_image_ver)
  (int, left_image_face)  // 11 is the plain face
  (MasterText, left_effect)  // motion and emotion codes joined by "/"
  (int, center_image_id)
  (MasterText, center_character_name)
  (int, center_image_ver)
  (int, center_image_face)
  (MasterText, center_effect)
  (int, right_image_id)
  (MasterText, right_character_name)
  (int, right_image_ver)
  (int, right_image_face)
  (MasterText, right_effect)
  (int, speaker)  // SpeakerType
  (int, balloon_type)  // BalloonType
  (int, background)  // 0 keeps the picture, 1 is plain white
  (int, bgm)  // 0 fades the music out
  (int, general_effect_id_1)  // EEffect
  (MasterText, general_effect_value_1)
  (int, general_effect_id_2)
  (MasterText, general_effect_value_2)
  (int, general_effect_id_3)
  (MasterText, general_effect_value_3)
  (int, general_effect_id_4)
  (MasterText, general_effect_value_4)
  (int, general_effect_id_5)
  (MasterText, general_effect_value_5)
);
using StructScenarioMainTalk = SceneLine;
using StructScenarioLimitedTalk = SceneLine;
using StructScenarioRequestQuestTalk = SceneLine;
using StructScenarioCharacterQuestTalk = SceneLine;
using StructScenarioEventTalk = SceneLine;
using StructScenarioColaboTalk = SceneLine;
using StructScenarioCharacterExpeditionTalk = SceneLine;
using StructScenarioRequestExpeditionTalk = SceneLine;
using StructScenarioRequestTalk = SceneLine;
// The lines of a character's opening scene, which no table publishes either.
using StructScenarioCharacterQuestStartTalk = SceneLine;

// Guests who join or leave the party when a scene ends.
VL_MASTER_RECORD(StructScenarioGuest,
  (int, id)
  (int, action)  // 1 joins, anything else leaves
  (int, character_guest_id_1)
  (int, character_guest_id_2)
  (int, character_guest_id_3)
);

// An entry of the glossary.
VL_MASTER_RECORD(StructScenarioKeyword,
  (int, id)
  (MasterText, name)
  (MasterText, kana)
  (int, image_flag)
  (MasterText, description)
);

// A paragraph of a character's profile.
VL_MASTER_RECORD(StructScenarioCharacterFlavor,
  (int, character_id)
  (int, no)
  (MasterText, message)
  (int, release_level)
);

// What a character says on the home screen or on joining.
VL_MASTER_RECORD(CharacterLine,
  (int, character_id)
  (int, group_id)  // the conversation
  (int, no)
  (int, image_id)
  (int, image_ver)  // 3 is the dynamis
  (int, image_face)
  (MasterText, message)
  (int, voice_id)
);
using StructScenarioCharacterChatTalk = CharacterLine;
using StructScenarioCharacterJoinTalk = CharacterLine;

// A line said with a login bonus.
VL_MASTER_RECORD(StructScenarioLoginTalk,
  (int, id)
  (int, group_id)
  (int, no)
  (MasterText, message)
  (int, image_id)
  (int, image_face)
  (int, scenario_bg_id)
);

// What the keeper of a town facility says.
VL_MASTER_RECORD(KeeperLine,
  (int, id)
  (int, group_id)
  (int, no)
  (MasterText, message)
  (int, illust_id)
  (int, illust_face)
  (int, town_talk_type)  // ETownTalkType
  (int, town_talk_value)
  (int, is_new)  // 1: said only when there is new stock
  (MasterText, begin_at)
  (MasterText, end_at)
  (int, can_not_move)
  (int, voice_id)
);
using StructScenarioTownEquipmentShopTalk = KeeperLine;
using StructScenarioTownItemShopTalk = KeeperLine;
using StructScenarioTownBlacksmithShopTalk = KeeperLine;
using StructScenarioTownBarTalk = KeeperLine;
using StructScenarioTownTradeShopTalk = KeeperLine;

// clang-format on

}  // namespace VL
