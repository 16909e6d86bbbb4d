/*
 * Plays music, effects and voices, and keeps the sound and graphic options. Each play call gets
 * its clip from LoadClip, which holds loaded clips in a map until ReleaseUnused drops them. Music
 * has its volume set apart, by UpdateBGM, while effects and voices get theirs with each play.
 */
#include <fmt/format.h>

#include "assets/AssetManager.h"
#include "assets/AssetUpdate.h"
#include "base/Faults.h"
#include "base/Log.h"
#include "engine/audio/Audio.h"
#include "platform/Device.h"
#include "platform/OptionFile.h"

namespace VL {

void AssetManager::LoadPlayAudio(std::string_view path, bool isPlay, bool isLoop, float fadeTime) {
  MusicPlayer& music = Audio::Inst().Music();
  // The remembered track stays as it was, so LoadPrevAudio can bring it back after a stop.
  if (!isPlay) return music.Stop(fadeTime);

  // Copied at once, since LoadPrevAudio passes a view of `_prevBGMPath`, the very string that is
  // assigned at the end.
  std::string track(path);
  const AudioClipPtr clip = LoadClip(track);
  // On failure the remembered track is not changed.
  if (!clip || !music.Play(clip, isLoop, fadeTime)) return;
  UpdateBGM();
  // Lets the clip of the earlier track go once nothing holds it.
  Unload();
  _prevBGMPath = std::move(track);
}

void AssetManager::LoadPrevAudio() {
  if (!_prevBGMPath.empty()) LoadPlayAudio(_prevBGMPath);
}

void AssetManager::UpdateBGM() { Audio::Inst().Music().SetVolume(is_bgm ? volume_bgm : 0); }

AudioClipPtr AssetManager::LoadPlaySE(int id) {
  return LoadPlayOnShot(fmt::format("SE/{}", id), is_se ? volume_se : 0);
}

AudioClipPtr AssetManager::LoadPlayVoice(int illustID, int id) {
  // Character 1001 with voice 3 gives "VOICE/1001/1001_03".
  return LoadPlayOnShot(fmt::format("VOICE/{0}/{0}_{1:02}", illustID, id), is_voice ? volume_voice : 0);
}

AudioClipPtr AssetManager::LoadPlayOnShot(const std::string& path, float volume) {
  const AudioClipPtr clip = LoadClip(path);
  if (clip) Audio::Inst().PlayOnce(clip, volume);
  return clip;
}

AudioClipPtr AssetManager::LoadClip(const std::string& path) {
  // A failed load leaves a null entry, so the next request reads the file again.
  AudioClipPtr& clip = _clips[path];
  if (!clip) clip = AudioClip::FromBytes(path, Engine::Inst().ReadAsset(path + ".ogg").value_or(""));
  if (!clip) {
    LogMissing(path, ".ogg");
    LogError("AssetManager", "load error : " + path);
    // The tutorial is played before the first download, and does without the sounds that come with it.
    if (AssetPaths::IsBuiltIn(path) || AssetUpdate::HasDownloaded()) Faults::Report("missing sound " + path);
  }
  return clip;
}

OptionFile AssetManager::Options() {
  // Pairs each name with the address of its member, so one table serves both loading and saving. A
  // new option needs a row here and a default in OptionLoad.
  return {Device::Inst().DataFolder() / "Kt5f8jJia3b",
          {{"is_bgm", &is_bgm},
           {"is_se", &is_se},
           {"is_voice", &is_voice},
           {"volume_bgm", &volume_bgm},
           {"volume_se", &volume_se},
           {"volume_voice", &volume_voice},
           {"graphic_setting", &graphic_setting}}};
}

void AssetManager::OptionLoad() {
  // If loading does not succeed, all seven options get defaults, whatever they held before.
  if (Options().Load()) return;
  is_bgm = is_se = is_voice = true;
  volume_bgm = volume_se = volume_voice = 1;
  graphic_setting = 0;
}

void AssetManager::OptionSave() { Options().Save(); }

void AssetManager::UpdateGraphicSetting() { Device::Inst().SetQualityLevel(graphic_setting); }

}  // namespace VL
