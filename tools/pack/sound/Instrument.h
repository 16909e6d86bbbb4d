#pragma once

#include <array>
#include <string_view>

namespace VL::Pack {

/// How a note sounds. Times are in seconds.
struct Instrument {
  /// Throws std::runtime_error for an unknown name.
  static const Instrument& Named(std::string_view name);

  std::string_view name;
  /// The strength of the fundamental and of each overtone.
  std::array<float, 10> harmonics = {};
  /// The two resonances of a sung vowel, in Hz. They take the place of the harmonics.
  std::array<float, 2> formants = {};

  float attack = 0.004f;
  /// How long a held note takes to fall to about a third; 0 for one that holds.
  float decay = 0;
  float release = 0.1f;
  /// How long the overtones and the ring take to fall to about a third; 0 to keep them.
  float mellow = 0;

  /// A bell's clang: the tone is shaken by another at this multiple of its frequency.
  float ringRatio = 0, ringDepth = 0;
  /// In semitones: the depth of the vibrato, the gap to a second player, and how far above its pitch a drum starts.
  float vibrato = 0, detune = 0, drop = 0;
  /// Hiss around the note's pitch, and how wide its band is (2 is very wide).
  float noise = 0, noiseWidth = 1;

  /// What "x" plays.
  float drumPitch = 60;
  float gain = 1;
};

}  // namespace VL::Pack
