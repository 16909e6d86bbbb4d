#pragma once

#include <vector>

#include "tools/pack/sound/Score.h"

namespace VL::Pack {

struct Recording {
  static constexpr int SAMPLE_RATE = 32000;

  /// Two of equal length for music, one for a sound effect.
  std::vector<std::vector<float>> channels;
};

/// The same score always gives the same samples. What rings on past the end of music is folded onto its start, so
/// that it loops without a seam.
Recording Synthesize(const Score& score);

}  // namespace VL::Pack
