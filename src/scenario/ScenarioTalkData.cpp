/*
 * Turns the flat columns of one script row into what a scene needs: the content of each slot, the
 * effects to run and the speaker's name. The functions keep no state and return copies, so a
 * result outlives its row. IsFullScreenEffect goes through EffectsOf and so sees the same filtered
 * list.
 */
#include "scenario/ScenarioTalkData.h"

#include <algorithm>

#include "base/Strings.h"

namespace VL {

std::vector<int> TalkSlot::EffectCodes() const {
  std::vector<int> codes;
  // Parts that are no numbers drop out and the rest close up: "3/x/12" gives 3 and 12, so an index
  // here is not the part's place in the text.
  for (const std::string& part : Strings::Split(effect, "/")) {
    if (const auto code = Strings::TryParseInt(part)) codes.push_back(*code);
  }
  return codes;
}

TalkSlot SlotOf(const ScenarioTalkData& row, SpeakerType slot) {
  switch (slot) {
    case SpeakerType::LEFT:
      return {row.left_image_id, row.left_image_ver, row.left_image_face, row.left_character_name, row.left_effect};
    case SpeakerType::CENTER:
      return {row.center_image_id, row.center_image_ver, row.center_image_face, row.center_character_name,
              row.center_effect};
    default:
      return {row.right_image_id, row.right_image_ver, row.right_image_face, row.right_character_name,
              row.right_effect};
  }
}

std::vector<TalkEffect> EffectsOf(const ScenarioTalkData& row) {
  std::vector<TalkEffect> effects{{EEffect{row.general_effect_id_1}, row.general_effect_value_1},
                                  {EEffect{row.general_effect_id_2}, row.general_effect_value_2},
                                  {EEffect{row.general_effect_id_3}, row.general_effect_value_3},
                                  {EEffect{row.general_effect_id_4}, row.general_effect_value_4},
                                  {EEffect{row.general_effect_id_5}, row.general_effect_value_5}};
  // Only INVALID is dropped. An id given twice stays twice, each with its own value.
  std::erase_if(effects, [](const TalkEffect& effect) { return effect.id == EEffect::INVALID; });
  return effects;
}

std::string SpeakerNameOf(const ScenarioTalkData& row) {
  switch (SpeakerType{row.speaker}) {
    case SpeakerType::LEFT: return row.left_character_name;
    case SpeakerType::CENTER: return row.center_character_name;
    case SpeakerType::RIGHT: return row.right_character_name;
    // The comma stays even when one of the names is empty.
    case SpeakerType::LR: return row.left_character_name + "," + row.right_character_name;
    // AddLog writes no heading for an empty name.
    default: return "";
  }
}

bool IsFullScreenEffect(const ScenarioTalkData& row) {
  return std::ranges::any_of(EffectsOf(row), [](const TalkEffect& effect) {
    return effect.id == EEffect::CHARA_CUTIN || effect.id == EEffect::MOVIE;
  });
}

}  // namespace VL
