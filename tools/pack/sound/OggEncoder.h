#pragma once

#include <string>

#include "tools/pack/sound/Synthesizer.h"

namespace VL::Pack {

/// The bytes of an Ogg Vorbis file; the same bytes for the same recording.
std::string EncodeOgg(const Recording& recording);

}  // namespace VL::Pack
