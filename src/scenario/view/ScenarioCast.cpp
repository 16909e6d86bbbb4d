/*
 * Turns a talk row into calls on the three characters and their emotions. SetCharacter compares
 * the row's image ids with those kept from the last row, and gives each place its fade type.
 * HideUntilFadeIn relies on that type, so it has to follow, and Act then starts the row's effect
 * codes. InitCharacter forgets the kept ids, so that the next row's characters count as newcomers.
 */
#include "scenario/view/ScenarioCast.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "master/Enums.h"
#include "scenario/view/ECharaEffect.h"
#include "scenario/view/ScenarioCharacter.h"
#include "scenario/view/ScenarioEmotion.h"

namespace VL {
namespace {

const RegisterComponent<ScenarioCast> REGISTRATION("ScenarioCast");

constexpr const char* SLOT_NAMES[] = {"left", "center", "right"};
/// The motion codes that take the place of an entrance's or exit's slide.
constexpr ECharaEffect FADE_EFFECTS[] = {ECharaEffect::FADE_IN, ECharaEffect::FADE_OUT, ECharaEffect::JUMP_IN,
                                         ECharaEffect::JUMP_OUT, ECharaEffect::DEAD_OUT};
// Codes below this go to the character as motions, the others to the emotion as marks.
constexpr int FIRST_EMOTION = 50;

bool IsFadeEffect(const TalkSlot& slot) {
  const std::vector<int> codes = slot.EffectCodes();
  return std::ranges::find_first_of(codes, FADE_EFFECTS, {}, {}, ToInt<ECharaEffect>) != codes.end();
}

// For slot 2 of {4, 0, 7} this gives 7 as its own and 4 and 0 as the others, whose order does not
// matter to GetFadeType.
Lineup SeenFrom(size_t slot, const std::array<int, 3>& ids) {
  return {ids[slot], {ids[(slot + 1) % ids.size()], ids[(slot + 2) % ids.size()]}};
}

}  // namespace

void ScenarioCast::Bind(Binder& children) {
  for (size_t i = 0; i < SLOTS; ++i) {
    const std::string name = SLOT_NAMES[i];
    children(_characters[i], name)(_emotions[i], name + "Signs/emotion");
    // SetVisible uses the signs, so a character needs them before it is first shown or emptied.
    _characters[i]->SetSigns(children.Get(name + "Signs"), children.Get<Text>(name + "Signs/name"));
  }
}

void ScenarioCast::InitCharacter() {
  for (const auto& character : _characters) character->Init();
  ResetEmotion();
  _prevImageIDs = {};
}

void ScenarioCast::HideAll() {
  for (const auto& character : _characters) character->SetVisible(false);
}

void ScenarioCast::ResetEmotion() {
  for (const auto& emotion : _emotions) emotion->Reset();
}

void ScenarioCast::SetCharacter(const ScenarioTalkData& talkData) {
  const std::array imageIDs{talkData.left_image_id, talkData.center_image_id, talkData.right_image_id};
  std::vector<std::string> typeNames;
  for (size_t i = 0; i < SLOTS; ++i) {
    const TalkSlot slot = SlotOf(talkData, CHARACTER_SLOTS[i]);
    const CharacterFadeType type = GetFadeType(SeenFrom(i, imageIDs), SeenFrom(i, _prevImageIDs), IsFadeEffect(slot));
    // Left and right get each other as opposite, as 2 - 0 is 2; the centre gets itself, as 2 - 1
    // is 1.
    _characters[i]->SetCharacterControl(slot, type, *_characters[SLOTS - 1 - i]);
    typeNames.emplace_back(NameOf(type));
  }
  Log(Strings::Join(typeNames, ":"));
  SetOtherCharacterGrayOut(SpeakerType{talkData.speaker});
  // Has to wait until the loop is over, as each place is compared with the whole of the old
  // line-up.
  _prevImageIDs = imageIDs;
}

void ScenarioCast::SetOtherCharacterGrayOut(SpeakerType speaker) {
  // A speaker who has no place on the stage leaves the colours as they were.
  if (std::ranges::count(CHARACTER_SLOTS, speaker) == 0) return;
  for (size_t i = 0; i < SLOTS; ++i) _characters[i]->SetSpeaking(CHARACTER_SLOTS[i] == speaker);
}

void ScenarioCast::HideUntilFadeIn(const ScenarioTalkData& talkData) {
  for (size_t i = 0; i < SLOTS; ++i) _characters[i]->HideUntilFadeIn(SlotOf(talkData, CHARACTER_SLOTS[i]));
}

bool ScenarioCast::IsCharacterAppearanceWait() const {
  return std::ranges::any_of(_characters, [](const auto& character) { return character->IsAppearanceWait(); });
}

void ScenarioCast::Act(const ScenarioTalkData& talkData) {
  // A place without an emotion code in this row would otherwise keep the mark of the last one.
  ResetEmotion();
  for (size_t i = 0; i < SLOTS; ++i) {
    for (const int code : SlotOf(talkData, CHARACTER_SLOTS[i]).EffectCodes()) {
      if (code < FIRST_EMOTION) {
        _characters[i]->Play(code);
      } else {
        // Each Play that finds its picture resets the mark, so of several emotion codes on one
        // place the last such one stays.
        _emotions[i]->Play(code);
      }
    }
  }
}

bool ScenarioCast::IsActing() const {
  return std::ranges::any_of(_characters, [](const auto& character) { return character->IsCharacterWait(); }) ||
         std::ranges::any_of(_emotions, [](const auto& emotion) { return emotion->IsEmotionWait(); });
}

void ScenarioCast::EndCharacterEmotion() {
  for (const auto& emotion : _emotions) emotion->EndWait();
}

}  // namespace VL
