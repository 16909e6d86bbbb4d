#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VL::Pack {

struct Instrument;

struct Note {
  const Instrument* instrument = nullptr;
  /// In seconds.
  float start = 0, length = 0;
  /// In semitones, with 69 for the A of 440 Hz. The note slides from the one to the other.
  float pitch = 0, endPitch = 0;
  float volume = 1;
  /// From -1 (left) to 1 (right).
  float pan = 0;
};

/// One piece of music or one sound effect, read from its note table (docs/sound.md).
struct Score {
  /// Throws std::runtime_error, quoting the line, for a table that does not read.
  static Score Parse(std::string_view table);

  bool IsMusic() const { return loopLength > 0; }

  std::vector<Note> notes;
  /// In seconds; 0 for a sound that plays once.
  float loopLength = 0;
  float reverb = 0.12f;
  /// The height of the loudest sample.
  float level = 0.6f;
};

}  // namespace VL::Pack
