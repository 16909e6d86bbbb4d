/*
 * Turns a note table written as text into a flat list of timed notes. Score::Parse joins continued
 * lines into statements and hands the words of each to one ScoreReader, which stores a setting,
 * appends bars of chords, or plays a part into notes. It works in a single pass: a part becomes
 * seconds and pitches as soon as it is read, with the tempo, meter, transpose and chords known by
 * then. Those lines must therefore stand before the parts that rely on them. Result comes last and
 * derives the loop length from the bars counted.
 */
#include "tools/pack/sound/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>

#include "base/Strings.h"
#include "tools/pack/sound/Instrument.h"

namespace VL::Pack {
namespace {

constexpr int OCTAVE = 12;
// Slack for beats and bars, which pick up rounding errors when steps such as a third of a beat are
// added up.
constexpr float EPSILON = 1e-3f;

using Words = std::vector<std::string>;

/// Without the empty items.
Words Split(std::string_view text, std::string_view separator) {
  Words words = Strings::Split(text, separator);
  std::erase(words, "");
  return words;
}

/// Takes a name such as "F#" off the front of the text, and gives its semitones above C.
int TakePitchClass(std::string& text) {
  // The position in the string is the number of semitones above C: D is at 2, F at 5, B at 11. An
  // empty text gives a null character, which is not found and so throws.
  const auto natural = std::string_view("C D EF G A B").find(text[0]);
  if (natural == std::string_view::npos) throw std::runtime_error("no note is called " + text);
  // "Bb" gives 11 - 1 = 10. For a text of one letter, text[1] is the terminating null, so no
  // accidental is seen.
  const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
  text.erase(0, accidental == 0 ? 1 : 2);
  return static_cast<int>(natural) + accidental;
}

struct Chord {
  float startBeat = 0;
  int root = 0;
  std::vector<int> intervals;

  static Chord Parse(std::string name, float startBeat) {
    static const std::map<std::string, std::vector<int>> KINDS = {
        {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"sus", {0, 5, 7}}, {"dim", {0, 3, 6}}};
    // This shortens the name to what follows the root, so "F#m" leaves "m" to look up as the kind.
    const int root = TakePitchClass(name);
    if (!KINDS.contains(name)) throw std::runtime_error("no kind of chord is called " + name);
    // Roots stay between G below and F sharp above, so that an accompaniment does not leap about.
    return {startBeat, root > 6 ? root - OCTAVE : root, KINDS.at(name)};
  }

  /// 1 is the root, 2 the third, 3 the fifth, 4 the root an octave up, and so on.
  int Tone(int number) const {
    const int count = static_cast<int>(intervals.size());
    // For C major, tone 5 is 0 + 4 + 12 = 16, the third an octave up. The number must be at least
    // 1, which Pitch ensures.
    return root + intervals.at((number - 1) % count) + (number - 1) / count * OCTAVE;
  }
};

class ScoreReader {
 public:
  void ReadLine(const Words& words) {
    const std::string& keyword = words.front();
    const std::map<std::string, float*> settings = {{"tempo", &_tempo},
                                                    {"meter", &_meter},
                                                    {"transpose", &_transpose},
                                                    {"reverb", &_score.reverb},
                                                    {"level", &_score.level}};
    if (settings.contains(keyword)) {
      *settings.at(keyword) = std::stof(words.at(1));
    } else if (keyword == "chords") {
      for (const auto& bar : Words(words.begin() + 1, words.end())) AddBar(bar);
    } else {
      ReadPart(words);
    }
  }

  Score Result() {
    // Uses the tempo and meter in force at the end of the table. Without chords there are no bars,
    // so the length is 0 and the score counts as a sound effect.
    _score.loopLength = Seconds(_bars * _meter);
    return _score;
  }

 private:
  struct Part {
    const Instrument* instrument;
    std::map<std::string, float> options;
    Words steps;

    float Option(const char* name) const { return options.at(name); }
  };

  float Seconds(float beats) const { return beats * 60 / _tempo; }

  void AddBar(const std::string& bar) {
    const Words names = Split(bar, ",");
    for (std::size_t i = 0; i < names.size(); ++i) {
      // The chords share the bar evenly. With a meter of 4, "C,G" as the second bar starts C at
      // beat 4 and G at beat 6.
      _chords.push_back(Chord::Parse(names[i], (_bars + static_cast<float>(i) / names.size()) * _meter));
    }
    ++_bars;
  }

  void ReadPart(const Words& words) {
    // "from" and "to" count bars from 1 and include both ends. "to" defaults to the bars read so
    // far, so chords written after a part do not lengthen it.
    Part part{&Instrument::Named(words.front()),
              {{"step", 0.5f}, {"volume", 1}, {"pan", 0}, {"octave", 4}, {"from", 1}, {"to", _bars}},
              {}};
    for (const auto& word : Words(words.begin() + 1, words.end())) {
      if (const Words option = Split(word, "="); option.size() == 2) {
        if (!part.options.contains(option[0])) throw std::runtime_error("no option is called " + option[0]);
        part.options[option[0]] = std::stof(option[1]);
      } else if (word == "|") {
        // Checked against the steps and options read up to here, so a "step" option has to precede
        // the first bar line to count for it.
        CheckBarLine(part);
      } else {
        part.steps.push_back(word);
      }
    }
    // Play divides by the step and takes a remainder by the number of steps, so neither may be
    // zero.
    if (part.steps.empty() || part.Option("step") <= 0) throw std::runtime_error("the part has no length");
    Play(part);
  }

  void CheckBarLine(const Part& part) const {
    // With a step of 0.5 and a meter of 4, eight steps make 1 bar and pass; six make 0.75 and
    // throw.
    const float bars = part.steps.size() * part.Option("step") / _meter;
    if (std::abs(bars - std::round(bars)) > EPSILON) {
      throw std::runtime_error(fmt::format("a bar line falls after {:.2f} bars", bars));
    }
  }

  /// In music a part repeats to its last bar; in a sound effect it plays once.
  void Play(const Part& part) {
    const float step = part.Option("step");
    const float first = (part.Option("from") - 1) * _meter;
    // With a meter of 4 and a step of 0.5, bars 3 to 4 start at beat 8 and take (16 - 8) / 0.5 =
    // 16 steps. The pattern is repeated or cut off to fit.
    const std::size_t count = _bars > 0 ? std::lround((part.Option("to") * _meter - first) / step) : part.steps.size();
    // How many notes at the end of the list belong to the latest step that was not "-". It starts
    // at 0, so a leading "-" cannot stretch another part's notes.
    std::size_t sounding = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const std::string& word = part.steps[i % part.steps.size()];
      if (word == "-") {
        // Holding after "1+3+5" lengthens all three notes. After a rest the count is 0, and the
        // hold just stays silent.
        for (auto note = _score.notes.end() - sounding; note != _score.notes.end(); ++note)
          note->length += Seconds(step);
        continue;
      }
      const Words tones = word == "." ? Words() : Split(word, "+");
      for (const auto& tone : tones) AddNote(part, tone, first + i * step);
      sounding = tones.size();
    }
  }

  void AddNote(const Part& part, const std::string& tone, float beat) {
    // "C4>G4" gives two names. Without a ">" the first and the last are the same one, and the
    // pitch stays put.
    const Words slide = Split(tone, ">");
    _score.notes.push_back({.instrument = part.instrument,
                            .start = Seconds(beat),
                            .length = Seconds(part.Option("step")),
                            .pitch = Pitch(part, slide.at(0), beat),
                            .endPitch = Pitch(part, slide.back(), beat),
                            .volume = part.Option("volume"),
                            .pan = part.Option("pan")});
  }

  float Pitch(const Part& part, std::string name, float beat) const {
    if (name == "x") return part.instrument->drumPitch;
    if (std::isdigit(static_cast<unsigned char>(name[0]))) {
      // A leading digit is a tone of the chord at this beat: over C in octave 4, "1" gives 5 * 12
      // + 0 = 60. A zero is raised to 1.
      return (part.Option("octave") + 1) * OCTAVE + ChordAt(beat).Tone(std::max(1, std::stoi(name))) + _transpose;
    }
    const int pitchClass = TakePitchClass(name);
    // Only the octave is left of the name by now: "A4" gives 5 * 12 + 9 = 69, the A of 440 Hz.
    return (std::stoi(name) + 1) * OCTAVE + pitchClass + _transpose;
  }

  const Chord& ChordAt(float beat) const {
    // Finds the first chord that starts later and steps back one, which needs the chords in order
    // of time. The slack lets a note at beat 3.9995 take the chord of beat 4. The last chord holds
    // on past its bar.
    const auto next = std::ranges::upper_bound(_chords, beat + EPSILON, {}, &Chord::startBeat);
    if (next == _chords.begin()) throw std::runtime_error("a chord tone needs the chords before it");
    return *(next - 1);
  }

  Score _score;
  std::vector<Chord> _chords;
  float _bars = 0;
  float _tempo = 60;
  float _meter = 4;
  float _transpose = 0;
};

/// The table's lines without comments, each joined with the indented lines that continue it.
Words Statements(std::string_view table) {
  Words statements;
  for (const auto& line : Split(table, "\n")) {
    if (line.starts_with(' ') && !statements.empty()) {
      // The leading space is kept and separates the joined words. Only a "#" in the first column
      // makes a comment; an indented one is joined like other text.
      statements.back() += line;
    } else if (!line.starts_with('#')) {
      statements.push_back(line);
    }
  }
  return statements;
}

}  // namespace

Score Score::Parse(std::string_view table) {
  ScoreReader reader;
  for (const auto& statement : Statements(table)) {
    try {
      if (const Words words = Split(statement, " "); !words.empty()) reader.ReadLine(words);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}, in \"{:.60}\"", error.what(), statement));
    }
  }
  return reader.Result();
}

}  // namespace VL::Pack
