/*
 * Loads pictures and rigs by path and reports those that are missing. The static loaders build a
 * path and pass it to LoadSprite or LoadRig; rigs stay in a map here, so a second request shares
 * the first one's data. Unload starts a task that closes the packages and, a frame later, drops
 * the map entries that nobody else holds. LogMissing tells the kinds of failure apart for all
 * loaders.
 */
#include "assets/AssetManager.h"

#include <fmt/format.h>

#include "assets/AssetUpdate.h"
#include "assets/PackageFolder.h"
#include "base/Constants.h"
#include "base/Faults.h"
#include "base/Log.h"
#include "engine/draw/Sprites.h"
#include "engine/markup/Templates.h"
#include "engine/rig/RigData.h"
#include "platform/Device.h"

namespace VL {

// The update keeps working on the same package folder, so `_packages` has to be built first; the
// order of the members in the class decides that. The options are read before the graphic setting
// is applied, because the latter passes on the value just read.
AssetManager::AssetManager()
    : _packages(std::make_shared<PackageFolder>(Device::Inst().DataFolder() / "uFrjs17kcF0")),
      _update(std::make_unique<AssetUpdate>(*_packages)) {
  Engine::Inst().Mount(_packages);
  OptionLoad();
  UpdateGraphicSetting();
}

// Defined here because the header only declares AssetUpdate, and the unique_ptr needs the full
// type to delete it.
AssetManager::~AssetManager() = default;

SpritePtr AssetManager::LoadSprite(std::string_view path) {
  // A thing without a picture has the empty path; that is no fault.
  if (path.empty()) return nullptr;
  SpritePtr sprite = Sprites::Inst().Load(path);
  // Reporting needs the instance, so it is skipped while there is none.
  if (!sprite && Exists()) Inst().LogMissing(path, ".png");
  return sprite;
}

TexturePtr AssetManager::LoadTexture2D(std::string_view path) {
  const SpritePtr sprite = LoadSprite(path);
  return sprite ? sprite->GetTexture() : nullptr;
}

SpritePtr AssetManager::LoadCharacterStand(int illustID, int imageVer) {
  return LoadSprite(AssetPaths::GetCharacterStand(illustID, imageVer));
}

SpritePtr AssetManager::LoadCharacterIconFace(int illustID, int imageVer) {
  return LoadSprite(AssetPaths::GetCharacterIconFace(illustID, imageVer));
}

SpritePtr AssetManager::LoadCharacterIconBreast(int illustID, int imageVer) {
  return LoadSprite(AssetPaths::GetCharacterIconBreast(illustID, imageVer));
}

SpritePtr AssetManager::LoadCharacterFace(int illustID, int imageVer, int faceID) {
  return LoadSprite(AssetPaths::GetCharacterFace(illustID, imageVer, faceID));
}

RigDataPtr AssetManager::LoadSkeletons(SkeletonType type, std::string_view id) {
  // An enemy with id "7" gives "Enemy/7/7". Types other than Enemy go to the Character folder.
  return Inst().LoadRig(fmt::format("{0}/{1}/{1}", type == SkeletonType::Enemy ? "Enemy" : "Character", id));
}

RigDataPtr AssetManager::LoadEffect(int effect_id) {
  return Inst().LoadRig(fmt::format("Effect/Battle/{0}/{0}", effect_id));
}

RigDataPtr AssetManager::LoadOtherEffect(SkeletonType type) {
  static const std::map<SkeletonType, std::string_view> NAMES = {{SkeletonType::Gacha, "gacha"},
                                                                 {SkeletonType::GachaCloseUp, "gacha_closeup"},
                                                                 {SkeletonType::GachaResult, "gacha_result"},
                                                                 {SkeletonType::GachaTap, "gacha_tap"},
                                                                 {SkeletonType::AutoBtnEffect, "auto_btn_effect"}};
  // A type outside the table gives null without a log entry.
  return NAMES.contains(type) ? Inst().LoadRig(fmt::format("Effect/{0}/{0}", NAMES.at(type))) : nullptr;
}

Ref<Node> AssetManager::LoadScenaioEffect(std::string_view effectID, Node& parent) {
  const std::string path = fmt::format(Constants::UIScenarioEffectPath, effectID);
  if (Templates::Inst().Has(path)) return Templates::Inst().Instantiate(path, parent);
  Inst().LogMissing(path, ".xml");
  Faults::Report("missing template " + path);
  return nullptr;
}

bool AssetManager::HasFile(std::string_view file) { return Engine::Inst().ReadAsset(file).has_value(); }

void AssetManager::Unload() {
  AssetManager& self = Inst();
  // A release still waiting for its frame is dropped and begun anew, so there is at most one at a
  // time.
  self._coUnload.Stop();
  self._coUnload = self.StartTask(self.ReleaseUnused());
}

void AssetManager::CacheClear() {
  _packages->DeleteAll();
  Unload();
}

RigDataPtr AssetManager::LoadRig(const std::string& path) {
  // A reference into the map, so the load below fills the entry itself. After a failure the entry
  // stays null, and the next request tries and reports again.
  RigDataPtr& rig = _rigs[path];
  if (!rig) rig = RigData::Load(path);
  if (!rig) LogMissing(path, ".rig");
  return rig;
}

void AssetManager::LogMissing(std::string_view path, std::string_view extension) const {
  const std::string package = AssetPaths::GetAssetPath(path);
  // Three cases: the asset ships in the client, its package is there but the asset did not load,
  // or the package itself is absent.
  if (AssetPaths::IsBuiltIn(path)) {
    LogError(fmt::format("[res]load failed : {} : False", path));
  } else if (_packages->Has(package)) {
    LogError(fmt::format("[ab-res]load failed : {}, {}{}", package, path, extension));
    LogError(fmt::format("[res]load failed : {} : True", path));
  } else {
    LogError("[ab]data broken : " + package);
    LogError(fmt::format("[+res]data broken : {}", path));
  }
}

Task AssetManager::ReleaseUnused() {
  _packages->CloseAll();
  // By then the nodes that were destroyed in this frame have let go of what they showed.
  co_await NextFrame();
  // A count of 1 is the map's own reference; 0 is the null entry left by a failed load. Both kinds
  // go.
  const auto isUnused = [](const auto& entry) { return entry.second.use_count() <= 1; };
  std::erase_if(_rigs, isUnused);
  std::erase_if(_clips, isUnused);
}

}  // namespace VL
