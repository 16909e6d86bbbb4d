#pragma once

#include <memory>

#include "engine/audio/AudioOutput.h"

namespace VL {

/// The machine's loudspeakers, or a silent output when it has none.
std::unique_ptr<AudioOutput> OpenSdlAudioOutput();

}  // namespace VL
