/*
 * Turns a score into samples. Each distinct note is rendered once from wave tables, filtered noise
 * and an envelope, then mixed into one channel for an effect or two for music. Each channel then
 * gets room for a tail and a reverb; music is folded back to its loop length, while an effect
 * loses its silent end. Levels are set after the reverb and the folding, since both change the
 * peak.
 */
#include "tools/pack/sound/Synthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <tuple>

#include "tools/pack/sound/Instrument.h"

namespace VL::Pack {
namespace {

using Samples = std::vector<float>;

constexpr float RATE = Recording::SAMPLE_RATE;
constexpr float PI = std::numbers::pi_v<float>;
// About 50 dB below full scale; quieter than this, a note counts as over.
constexpr float SILENCE = 0.003f;
constexpr float TAIL_SECONDS = 3;
/// Pitch is worked out once in this many samples.
constexpr int CONTROL_PERIOD = 16;

std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(seconds * RATE); }
// Twelve semitones double the frequency: 69 gives 440 Hz and 81 gives 880.
float Frequency(float pitch) { return 440 * std::exp2((pitch - 69) / 12); }
/// The factor per sample that leaves about a third after `seconds`.
float Falloff(float seconds) { return seconds > 0 ? std::exp(-1 / (seconds * RATE)) : 1; }

/// One cycle of a tone. A phase is a fraction of the cycle in 32 bits, so it wraps by itself.
class Wave {
 public:
  static const Wave& Sine() {
    static const Wave sine = [] {
      Wave wave;
      for (std::size_t i = 0; i < SIZE; ++i) wave._samples[i] = std::sin(2 * PI * i / SIZE);
      return wave;
    }();
    return sine;
  }

  /// Without the overtones that are too high for the sample rate.
  static Wave Of(const Instrument& instrument, float frequency) {
    constexpr std::size_t MAX_HARMONICS = 24;
    Wave wave;
    // Stops below 14400 Hz, so a 1000 Hz tone gets at most 14 harmonics. Higher ones would fold
    // back as false tones.
    for (std::size_t harmonic = 1; harmonic <= MAX_HARMONICS && harmonic * frequency < RATE * 0.45f; ++harmonic) {
      const float strength = Strength(instrument, harmonic, frequency);
      if (strength == 0) continue;
      const auto& sine = Sine()._samples;
      // Stepping through the sine `harmonic` times as fast and wrapping around gives that overtone
      // without further calls to sin.
      for (std::size_t i = 0; i < SIZE; ++i) wave._samples[i] += strength * sine[i * harmonic % SIZE];
    }
    return wave;
  }

  // The signed step in between allows negative phases: -0.25 wraps to three quarters of a cycle.
  // Converting a negative float straight to unsigned is undefined.
  static std::uint32_t Phase(float cycles) {
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(cycles * 0x1p32f));
  }
  // The top 12 bits pick one of the 4096 samples, so half a cycle reads sample 2048.
  float At(std::uint32_t phase) const { return _samples[phase >> (32 - BITS)]; }

 private:
  static constexpr int BITS = 12;
  static constexpr std::size_t SIZE = 1 << BITS;

  static float Strength(const Instrument& instrument, std::size_t harmonic, float frequency) {
    if (instrument.formants[0] == 0)
      return harmonic <= instrument.harmonics.size() ? instrument.harmonics[harmonic - 1] : 0;
    float resonance = 0.25f / harmonic;
    for (const float formant : instrument.formants) {
      // The distance is in units of a fifth of the formant. For 800 Hz, a harmonic 160 Hz away
      // gets half of that resonance's peak.
      const float distance = (harmonic * frequency - formant) / (formant * 0.2f);
      resonance += 1 / (1 + distance * distance);
    }
    return resonance / std::sqrt(static_cast<float>(harmonic));
  }

  std::array<float, SIZE> _samples{};
};

/// White noise through a band-pass filter.
class Hiss {
 public:
  void Tune(float frequency, float width) {
    // The tangent grows without bound near half the sample rate, so the ratio is capped before
    // that.
    _slope = std::tan(PI * std::min(frequency / RATE, 0.45f));
    _width = width;
    // A low or narrow band lets less through.
    _gain = std::min(12.0f, std::sqrt(width * 0.5f / _slope));
  }

  float Next() {
    // A xorshift generator, which would stay at zero if the seed were ever zero. The fixed seed
    // gives each note the same noise on each run.
    _seed ^= _seed << 13;
    _seed ^= _seed >> 17;
    _seed ^= _seed << 5;
    const float white = static_cast<std::int32_t>(_seed) * 0x1p-31f;
    // Solves the filter's feedback for the current sample, so it must use the old `_low` and
    // `_band` before the lines below advance them.
    const float band = (_band + _slope * (white - _low)) / (1 + _slope * (_slope + _width));
    _low += 2 * _slope * band;
    _band = 2 * band - _band;
    return band * _gain * 2;
  }

 private:
  std::uint32_t _seed = 0x9e3779b9;
  float _slope = 0, _width = 1, _gain = 1, _band = 0, _low = 0;
};

float PitchAt(const Note& note, float time) {
  constexpr float VIBRATO_HZ = 5.4f, VIBRATO_ONSET = 0.35f, DROP_TIME = 0.03f;
  const Instrument& instrument = *note.instrument;
  // The vibrato fades in over the first 0.35 seconds.
  const float vibrato = Wave::Sine().At(Wave::Phase(time * VIBRATO_HZ)) * std::min(1.0f, time / VIBRATO_ONSET);
  // The slide takes the length of the note and then rests on the end pitch. The drop dies away
  // quickly: a kick at 35 with a drop of 20 starts at 55 and is near 42 after 0.03 seconds.
  return std::lerp(note.pitch, note.endPitch, std::min(1.0f, time / note.length)) + instrument.vibrato * vibrato +
         instrument.drop * std::exp(-time / DROP_TIME);
}

Samples Render(const Note& note) {
  const Instrument& instrument = *note.instrument;
  // Built for the higher end of a slide, so that the overtones stay under the limit all the way.
  const Wave wave = Wave::Of(instrument, Frequency(std::max(note.pitch, note.endPitch)));
  const Wave& sine = Wave::Sine();
  const float decay = Falloff(instrument.decay), release = Falloff(instrument.release);
  const float mellow = Falloff(instrument.mellow), detune = std::exp2(instrument.detune / 12);
  const std::size_t held = SampleCount(note.length);

  Samples samples;
  Hiss hiss;
  std::uint32_t phase = 0, secondPhase = 0, ringPhase = 0;
  float cyclesPerSample = 0, onset = 0, envelope = 1, brightness = 1;
  // Ends when the envelope has faded, not when the note's time is up: a release of 0.1 rings for
  // about 0.58 seconds more, and a short decay can end sooner than the note. Either the decay or
  // the release has to be above 0, or this never ends.
  for (std::size_t i = 0; envelope > SILENCE; ++i) {
    if (i % CONTROL_PERIOD == 0) {
      const float frequency = Frequency(PitchAt(note, i / RATE));
      cyclesPerSample = frequency / RATE;
      if (instrument.noise > 0) hiss.Tune(frequency, instrument.noiseWidth);
    }
    // Phases are added up rather than computed from the time, so a change of pitch does not make
    // the wave jump.
    phase += Wave::Phase(cyclesPerSample);
    secondPhase += Wave::Phase(cyclesPerSample * detune);
    ringPhase += Wave::Phase(cyclesPerSample * instrument.ringRatio);
    // The ring shifts the phase of the tone, and it fades along with the brightness.
    const std::uint32_t ring = Wave::Phase(sine.At(ringPhase) * instrument.ringDepth * brightness);
    const float bright = 0.6f * wave.At(phase + ring) + 0.4f * wave.At(secondPhase + ring);
    // The fundamental alone. As the brightness falls, the mix below moves from the full wave to
    // this.
    const float plain = instrument.harmonics[0] * sine.At(phase + ring);
    const float noise = instrument.noise > 0 ? instrument.noise * hiss.Next() : 0;

    // Rises in a straight line: an attack of 0.04 takes 1280 samples. The attack must not be 0.
    onset = std::min(1.0f, onset + 1 / (instrument.attack * RATE));
    samples.push_back((plain + (bright - plain) * brightness + noise) * onset * envelope * instrument.gain);
    // After the note's time the faster of the two falls wins, so a release never makes a sound
    // last longer than its decay.
    envelope *= i < held ? decay : std::min(decay, release);
    brightness = std::max(SILENCE, brightness * mellow);
  }
  return samples;
}

// Grows the track as needed, so notes may come in any order.
void MixInto(Samples& track, std::size_t start, const Samples& sound, float gain) {
  if (track.size() < start + sound.size()) track.resize(start + sound.size());
  for (std::size_t i = 0; i < sound.size(); ++i) track[start + i] += sound[i] * gain;
}

/// A hall: damped echoes side by side, then smeared. `spread` makes the two ears differ.
void AddReverb(Samples& track, float amount, std::size_t spread) {
  constexpr std::size_t ECHOES[] = {1021, 1187, 1361, 1543};
  constexpr std::size_t SMEARS[] = {401, 163};
  constexpr float FEEDBACK = 0.83f, DAMPING = 0.35f, SMEAR = 0.6f;

  // The echoes are gathered apart from the track, so the dry sound stays at full strength.
  Samples wet(track.size());
  for (const std::size_t delay : ECHOES) {
    Samples line(delay + spread);
    float damped = 0;
    for (std::size_t i = 0, at = 0; i < track.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
      wet[i] += line[at];
      // Smoothing what is fed back makes high tones die out sooner than low ones. FEEDBACK has to
      // stay below 1 for the echoes to fade.
      damped = line[at] + (damped - line[at]) * DAMPING;
      line[at] = track[i] + damped * FEEDBACK;
    }
  }
  for (const std::size_t delay : SMEARS) {
    Samples line(delay);
    for (std::size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
      const float delayed = line[at];
      line[at] = wet[i] + delayed * SMEAR;
      // An all-pass filter: it spreads the echoes in time but leaves the strength of each
      // frequency as it was.
      wet[i] = delayed - line[at] * SMEAR;
    }
  }
  MixInto(track, 0, wet, amount / std::size(ECHOES));
}

void FoldIntoLoop(Samples& track, std::size_t length) {
  // With a length of 1000, sample 2300 is added to sample 300, so a tail longer than the loop
  // wraps several times. The length must not be 0.
  for (std::size_t i = length; i < track.size(); ++i) track[i % length] += track[i];
  // Also pads a track that is shorter than the loop.
  track.resize(length);
}

void TrimSilence(Samples& track) {
  while (track.size() > 1 && std::abs(track.back()) < SILENCE) track.pop_back();
}

void Normalize(Recording& recording, float level) {
  // Starting above zero avoids a division by zero for a silent recording. One peak serves both
  // channels, which keeps their balance.
  float peak = SILENCE;
  for (const auto& track : recording.channels) {
    for (const float sample : track) peak = std::max(peak, std::abs(sample));
  }
  for (auto& track : recording.channels) {
    for (float& sample : track) sample *= level / peak;
  }
}

void PlayNotes(const Score& score, std::vector<Samples>& channels) {
  // Music repeats its notes, so each is rendered once.
  std::map<std::tuple<const Instrument*, float, float, float>, Samples> rendered;
  for (const Note& note : score.notes) {
    // Start, volume and pan are not in the key, because they are applied only when mixing.
    Samples& sound = rendered[{note.instrument, note.pitch, note.endPitch, note.length}];
    if (sound.empty()) sound = Render(note);
    for (std::size_t channel = 0; channel < channels.size(); ++channel) {
      // A pan of -1 gives the left 2 and the right 0; a pan of 0 gives both 1.
      const float side = channel == 0 ? 1 - note.pan : 1 + note.pan;
      MixInto(channels[channel], SampleCount(note.start), sound, note.volume * side);
    }
  }
}

}  // namespace

Recording Synthesize(const Score& score) {
  constexpr std::size_t STEREO_SPREAD = 37;
  Recording recording{std::vector<Samples>(score.IsMusic() ? 2 : 1)};
  PlayNotes(score, recording.channels);
  std::size_t spread = 0;
  for (Samples& track : recording.channels) {
    // The reverb does not lengthen the track, so the room for its echoes has to be added first.
    track.resize(track.size() + SampleCount(TAIL_SECONDS));
    AddReverb(track, score.reverb, spread);
    // The second channel's echo lines are 37 samples longer, a little over a millisecond.
    spread += STEREO_SPREAD;
    if (score.IsMusic()) FoldIntoLoop(track, SampleCount(score.loopLength));
  }
  Normalize(recording, score.level);
  // Comes after Normalize, so the threshold applies to the final loudness.
  if (!score.IsMusic()) TrimSilence(recording.channels.front());
  return recording;
}

}  // namespace VL::Pack
