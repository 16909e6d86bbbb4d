#include "engine/audio/Audio.h"

namespace VL {

Audio::Audio(Engine& engine) {
  // Music keeps its own pace when a battle is sped up.
  engine.On(Phase::Audio).Add(this, [this] { _music.Update(Engine::STEP); });
}

void Audio::SetOutput(AudioOutput& output) {
  _output = &output;
  _music.MoveTo(output);
}

}  // namespace VL
