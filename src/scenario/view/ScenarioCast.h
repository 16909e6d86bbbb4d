#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "scenario/ScenarioTalkData.h"

namespace VL {

class ScenarioCharacter;
class ScenarioEmotion;

/// The three places of the stage: who comes and goes, who speaks, and what they do.
class ScenarioCast : public Component {
 public:
  /// Empties the places, and forgets who stood there.
  void InitCharacter();
  void HideAll();
  void ResetEmotion();

  /// Starts the row's entrances and exits, and greys out all but the speaker.
  void SetCharacter(const ScenarioTalkData& talkData);
  /// Keeps a newcomer whom `Act` will fade in from showing before that.
  void HideUntilFadeIn(const ScenarioTalkData& talkData);
  bool IsCharacterAppearanceWait() const;

  /// Starts the row's motions and emotions.
  void Act(const ScenarioTalkData& talkData);
  bool IsActing() const;
  /// The emotions play on, but are no longer waited for.
  void EndCharacterEmotion();

  void Bind(Binder& children) override;

 private:
  static constexpr size_t SLOTS = CHARACTER_SLOTS.size();

  void SetOtherCharacterGrayOut(SpeakerType speaker);

  std::array<Ref<ScenarioCharacter>, SLOTS> _characters;
  std::array<Ref<ScenarioEmotion>, SLOTS> _emotions;
  std::array<int, SLOTS> _prevImageIDs{};
};

}  // namespace VL
