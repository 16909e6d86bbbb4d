/*
 * Keeps the fixed table of instruments and finds an entry by its name. The score reader looks up
 * the first word of a part here and stores the entry's address in the notes it makes; the
 * synthesizer then reads tone, envelope and pitch effects through that address. A field that an
 * entry leaves out takes its default from the struct, so the entries with neither harmonics nor
 * formants have no tone and sound by their noise alone. Designated initializers must follow the
 * order in which the fields are declared, so moving a field in the struct means reordering the
 * entries too.
 */
#include "tools/pack/sound/Instrument.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace VL::Pack {
namespace {

// clang-format off
constexpr Instrument INSTRUMENTS[] = {
    {.name = "flute", .harmonics = {1, .3f, .12f, .04f}, .attack = .04f, .release = .08f, .vibrato = .13f,
     .noise = .05f, .noiseWidth = .3f, .gain = .8f},
    {.name = "oboe", .harmonics = {.7f, .6f, .7f, .3f, .18f, .08f}, .attack = .03f, .release = .07f, .vibrato = .1f,
     .gain = .6f},
    {.name = "horn", .harmonics = {1, .6f, .35f, .2f, .1f, .05f}, .attack = .05f, .decay = 6, .vibrato = .05f,
     .detune = .04f, .gain = .8f},
    {.name = "brass", .harmonics = {1, .8f, .65f, .5f, .35f, .25f, .15f, .1f, .05f}, .attack = .02f, .decay = 3,
     .release = .05f, .mellow = 2, .vibrato = .07f, .detune = .06f, .gain = .7f},
    {.name = "violin", .harmonics = {1, .5f, .4f, .28f, .22f, .14f, .1f, .06f}, .attack = .05f, .vibrato = .18f,
     .detune = .05f, .gain = .8f},
    {.name = "strings", .harmonics = {1, .45f, .28f, .18f, .12f, .08f, .05f}, .attack = .3f, .release = .3f,
     .vibrato = .05f, .detune = .11f, .gain = .3f},
    {.name = "spiccato", .harmonics = {1, .55f, .4f, .3f, .2f, .14f, .1f}, .attack = .008f, .decay = .16f,
     .release = .04f, .detune = .1f, .gain = .6f},
    {.name = "choir", .formants = {620, 1050}, .attack = .35f, .release = .35f, .vibrato = .1f, .detune = .12f,
     .gain = .3f},
    {.name = "harp", .harmonics = {1, .5f, .25f, .14f, .07f}, .decay = .7f, .release = .35f, .mellow = .25f,
     .gain = .6f},
    {.name = "guitar", .harmonics = {1, .7f, .5f, .3f, .25f, .15f, .1f, .05f}, .decay = .45f, .release = .12f,
     .mellow = .18f, .gain = .5f},
    {.name = "piano", .harmonics = {1, .55f, .3f, .2f, .12f, .08f, .04f}, .decay = 1.1f, .release = .25f,
     .mellow = .6f, .detune = .02f, .gain = .8f},
    {.name = "bass", .harmonics = {1, .55f, .25f, .12f, .05f}, .attack = .008f, .decay = 1, .release = .05f,
     .mellow = .5f, .gain = .75f},
    {.name = "marimba", .harmonics = {1, 0, 0, .45f}, .attack = .002f, .decay = .18f, .release = .2f, .mellow = .04f},
    {.name = "bell", .harmonics = {1}, .attack = .002f, .decay = .6f, .release = .5f, .mellow = .3f, .ringRatio = 4,
     .ringDepth = .12f, .gain = .55f},
    {.name = "metal", .harmonics = {1, .3f}, .attack = .001f, .decay = .14f, .release = .2f, .mellow = .2f,
     .ringRatio = 2.76f, .ringDepth = .35f, .gain = .6f},
    {.name = "sine", .harmonics = {1, .1f}, .attack = .008f, .release = .04f, .gain = .7f},
    {.name = "buzz", .harmonics = {1, .2f, .5f, .1f, .35f, .1f, .25f, 0, .15f}, .release = .03f, .ringRatio = .51f,
     .ringDepth = .25f, .gain = .5f},
    {.name = "ah", .formants = {800, 1250}, .attack = .015f, .release = .03f, .vibrato = .2f},
    {.name = "eh", .formants = {520, 1900}, .attack = .015f, .release = .03f, .vibrato = .2f},
    {.name = "oh", .formants = {470, 830}, .attack = .015f, .release = .03f, .vibrato = .2f},
    {.name = "kick", .harmonics = {1, .2f}, .attack = .001f, .decay = .11f, .drop = 20, .drumPitch = 35, .gain = 1.2f},
    {.name = "timpani", .harmonics = {1, .4f, .2f}, .attack = .002f, .decay = .35f, .release = .35f, .mellow = .15f,
     .ringRatio = 1.5f, .ringDepth = .08f, .drop = 3, .noise = .4f, .drumPitch = 43},
    {.name = "snare", .attack = .001f, .decay = .07f, .noise = 1, .noiseWidth = 1.5f, .drumPitch = 96, .gain = .6f},
    {.name = "hat", .attack = .001f, .decay = .025f, .noise = 1, .noiseWidth = .8f, .drumPitch = 118, .gain = .25f},
    {.name = "cymbal", .attack = .002f, .decay = .6f, .release = .6f, .noise = 1, .drumPitch = 114, .gain = .25f},
    {.name = "burst", .attack = .002f, .decay = .22f, .release = .22f, .noise = 1.4f, .noiseWidth = 1.4f},
    {.name = "wind", .attack = .07f, .release = .06f, .noise = 1, .noiseWidth = .5f},
};
// clang-format on

}  // namespace

// The result refers to the table itself, which lives as long as the program. Notes may therefore
// keep the address, and the synthesizer can use it as part of a key, since the same name always
// gives the same address.
const Instrument& Instrument::Named(std::string_view name) {
  // Compares whole names, with case, from the top of the table. If two entries shared a name, the
  // later one could never be reached.
  const auto* instrument = std::ranges::find(INSTRUMENTS, name, &Instrument::name);
  // The end of the table means no match and must not be dereferenced. The score reader takes a
  // first word that is neither a setting nor "chords" for an instrument, so a misspelt "tmepo"
  // also ends here.
  if (instrument == std::end(INSTRUMENTS)) throw std::runtime_error("no instrument is called " + std::string(name));
  return *instrument;
}

}  // namespace VL::Pack
