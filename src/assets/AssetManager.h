#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "assets/AssetPaths.h"
#include "base/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Callback.h"

namespace VL {

class AssetUpdate;
class Node;
class OptionFile;
class PackageFolder;
class Sprite;
class Texture;
struct RigData;

/// The game's pictures, rigs and sounds by path (see AssetPaths), the sound options, and the downloaded packages.
/// A loader gives null for a missing asset and reports it; the caller goes on without it. Templates need no loader:
/// `Instantiate` finds them by name.
class AssetManager : public Singleton<AssetManager>, public Object {
 public:
  enum class SkeletonType { Character, Enemy, Gacha, GachaCloseUp, GachaResult, GachaTap, AutoBtnEffect };

  /// Mounts the packages in the engine and reads the options.
  AssetManager();
  ~AssetManager() override;

  // Pictures and rigs.

  static std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
  static std::shared_ptr<Texture> LoadTexture2D(std::string_view path);
  static std::shared_ptr<const Sprite> LoadCharacterStand(int illustID, int imageVer);
  static std::shared_ptr<const Sprite> LoadCharacterIconFace(int illustID, int imageVer);
  static std::shared_ptr<const Sprite> LoadCharacterIconBreast(int illustID, int imageVer);
  static std::shared_ptr<const Sprite> LoadCharacterFace(int illustID, int imageVer, int faceID);

  /// A `Character` or an `Enemy`.
  static std::shared_ptr<const RigData> LoadSkeletons(SkeletonType type, std::string_view id);
  static std::shared_ptr<const RigData> LoadEffect(int effect_id);
  /// The gacha effects and that of the automatic button.
  static std::shared_ptr<const RigData> LoadOtherEffect(SkeletonType type);
  /// Makes a scene's downloaded effect template under `parent`.
  static Ref<Node> LoadScenaioEffect(std::string_view effectID, Node& parent);

  /// Whether there is such a file (a path with its extension), for a caller that has a stand-in. Reports nothing.
  static bool HasFile(std::string_view file);

  /// Closes the packages, and a frame later frees what nothing shows any more.
  static void Unload();
  bool IsUnloading() const { return _coUnload.IsRunning(); }

  // Sound. What is switched off is still loaded, and played at volume 0.

  /// Fades the music out and the track at `path` in, each over `fadeTime` seconds; `isPlay` false only fades out.
  void LoadPlayAudio(std::string_view path, bool isPlay = true, bool isLoop = true, float fadeTime = 1);
  /// Brings back the track that was last switched to.
  void LoadPrevAudio();
  /// Applies `is_bgm` and `volume_bgm` at once.
  void UpdateBGM();
  AudioClipPtr LoadPlaySE(int id);
  AudioClipPtr LoadPlayVoice(int illustID, int id);

  // Options. Setting one changes nothing else.

  bool is_bgm = false, is_se = false, is_voice = false;
  float volume_bgm = 0, volume_se = 0, volume_voice = 0;
  int graphic_setting = 0;

  void OptionLoad();
  void OptionSave();
  void UpdateGraphicSetting();

  // Packages.

  /// The version check and the download.
  AssetUpdate& Update() { return *_update; }
  /// Deletes every downloaded package.
  void CacheClear();

 private:
  std::shared_ptr<const RigData> LoadRig(const std::string& path);
  AudioClipPtr LoadClip(const std::string& path);
  AudioClipPtr LoadPlayOnShot(const std::string& path, float volume);
  void LogMissing(std::string_view path, std::string_view extension) const;
  Task ReleaseUnused();
  OptionFile Options();

  std::shared_ptr<PackageFolder> _packages;
  std::unique_ptr<AssetUpdate> _update;
  std::map<std::string, std::shared_ptr<const RigData>> _rigs;
  std::map<std::string, AudioClipPtr> _clips;
  std::string _prevBGMPath;
  TaskHandle _coUnload;
};

}  // namespace VL
