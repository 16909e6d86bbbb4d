#pragma once

#include "master/records/MasterRecord.h"

namespace VL {

// clang-format off

// An achievement. Those of one category form a chain.
VL_MASTER_RECORD(StructAchievement,
  (int, id)
  (int, tab)  // EAchievementTab
  (int, category)
  (int, category_order)
  (int, sort)
  (MasterText, description)
  (int, need_count)
  (int, target_value)
  (int, release_type)
  (int, release_id)
  (MasterText, begin_at)
  (MasterText, end_at)
);

// A reward of an achievement.
VL_MASTER_RECORD(StructAchievementReward,
  (int, achievement_id)
  (int, no)
  (int, resource_type)
  (int, resource_id)
  (int, amount)
);

// A login campaign.
VL_MASTER_RECORD(StructLoginBonus,
  (int, id)
  (int, type)
  (MasterText, image_path)
  (MasterText, begin_at)
  (MasterText, end_at)
);

// The rewards of one day of a campaign.
VL_MASTER_RECORD(StructLoginBonusDetail,
  (int, login_bonus_id)
  (int, days_index)
  (MasterText, message)
  (int, scenario_id)  // an id of m_scenario_login_talk
  (int, resource_type_1)
  (int, resource_id_1)
  (int, amount_1)
  (int, resource_type_2)
  (int, resource_id_2)
  (int, amount_2)
  (int, resource_type_3)
  (int, resource_id_3)
  (int, amount_3)
);

// The experience pot of the home screen.
VL_MASTER_RECORD(StructExpPot,
  (int, id)
  (int, max)
  (int, threshold)  // the points from which it can be emptied
  (int, exp_medium_limit)
  (int, exp_small_limit)
);

// A category of the help.
VL_MASTER_RECORD(StructHelpMain,
  (int, id)
  (MasterText, name)
);

// An article of the help.
VL_MASTER_RECORD(StructHelpSub,
  (int, id)
  (MasterText, title)
  (int, help_main_id)
  (int, sort)
  (MasterText, detail)
);

// Where a tap on an entry of the news feed leads.
VL_MASTER_RECORD(StructInformationFeed,
  (int, id)
  (int, category)
  (MasterText, message)
  (MasterText, destination)  // a screen's name, or 1 or 2 for the offer to lead a guild
  (int, detail)  // EInformationDestinationDetail
);

// The server sends the news, so only the key is published.
VL_MASTER_RECORD(StructInformation, (int, id));

// A banner of the news.
VL_MASTER_RECORD(StructInformationBanner,
  (int, id)
  (MasterText, begin_at)
  (MasterText, end_at)
  (int, sort)
  (MasterText, image_path)
  (int, destination_category)
  (MasterText, destination)
  (int, device_type)
  (int, invalid_flag)
);

// A banner of the home screen.
VL_MASTER_RECORD(HomeBannerRow,
  (int, id)
  (int, priority)
  (MasterText, image)
  (int, active_condition)
  (MasterText, destination)
  (int, destination_detail)
  (MasterText, begin_at)
  (MasterText, end_at)
);
using StructBannerExtra = HomeBannerRow;
using StructBannerPickup = HomeBannerRow;

// A chat stamp.
VL_MASTER_RECORD(StructStamp,
  (int, id)
  (int, timing)  // 1: every player owns it
  (MasterText, name)
);

// A title of a player or a guild.
VL_MASTER_RECORD(StructTitle,
  (int, id)
  (int, illust_id)
  (int, title_type)  // 1 personal, 2 guild
  (MasterText, name)
  (MasterText, description)
  (MasterText, image)
);

// A dated picture of the title screen.
VL_MASTER_RECORD(StructTitlePic,
  (int, id)
  (MasterText, image_path)
  (MasterText, begin_at)
  (MasterText, end_at)
);

// clang-format on

}  // namespace VL
