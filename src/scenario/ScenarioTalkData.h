#pragma once

#include <array>
#include <string>
#include <vector>

#include "master/Enums.h"
#include "master/records/ScenarioRecords.h"

namespace VL {

/// One row of a scene's script. All the talk tables share this layout.
using ScenarioTalkData = SceneLine;

/// The places on which characters stand.
inline constexpr std::array CHARACTER_SLOTS{SpeakerType::LEFT, SpeakerType::CENTER, SpeakerType::RIGHT};

/// What a row says about one of those places.
struct TalkSlot {
  /// The motion and emotion codes, without the parts that are no numbers.
  std::vector<int> EffectCodes() const;

  int imageID = 0;
  int imageVer = 0;
  int imageFace = 0;
  std::string name;
  std::string effect;
};

/// A scene effect that a row asks for.
struct TalkEffect {
  EEffect id;
  std::string val;
};

/// Anything but LEFT and CENTER means the right.
TalkSlot SlotOf(const ScenarioTalkData& row, SpeakerType slot);
/// In the row's order, without the empty fields.
std::vector<TalkEffect> EffectsOf(const ScenarioTalkData& row);
/// The name under which the line goes to the backlog.
std::string SpeakerNameOf(const ScenarioTalkData& row);
/// A cut-in or a movie, which leaves the characters as they were.
bool IsFullScreenEffect(const ScenarioTalkData& row);

}  // namespace VL
