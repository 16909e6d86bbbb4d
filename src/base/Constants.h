#pragma once

#include <string>
#include <string_view>

#include "base/Settings.h"
#include "base/Singleton.h"

namespace VL {

// Build constants, resource path prefixes, and every remote address, derived from the one changeable `URLDomain`.
class Constants : public Singleton<Constants> {
 public:
  static constexpr char BuildNo[] = "";
  static constexpr char ASSET_VERSION[] = "1.0.0";
  static constexpr int MEGA_BYTES = 1048576;
  static constexpr int ASSET_SIZE_BUFFER = 20 * MEGA_BYTES;

  static constexpr char MgrPath[] = "Prefabs/Manager/";
  static constexpr char UIPath[] = "Prefabs/UI/";
  static constexpr char UIPartsPath[] = "Prefabs/UI/Parts/";
  static constexpr char UIPopupPath[] = "Prefabs/UI/Popup/";
  static constexpr char UIMoviePath[] = "Prefabs/UI/Movie/";
  static constexpr char UIEffectPath[] = "Effect/Battle/{0}";
  static constexpr char UIScenarioEffectPath[] = "Effect/Scenario/{0}/PartsScenarioMotion{0}";

  explicit Constants(Settings settings);
  static const Settings& GetSettings() { return Inst()._settings; }

  static const std::string& URLDomain() { return Inst()._domain; }
  // Takes the domain check's answer. Anything but a bare host is refused and changes nothing.
  static bool SetURLDomain(std::string_view domain);

  static std::string URLHeader();
  static std::string ServerURL();
  static std::string MasterURL();
  static std::string DataURL();
  static std::string DataURLPlatform();
  static std::string ImageURL();
  static std::string NodeJSURL();

  // Banners always come from the release image base, whatever the domain check answers.
  static std::string BannerEventPath() { return BannerPath("event"); }
  static std::string BannerExtraPath() { return BannerPath("extra"); }
  static std::string BannerPickupPath() { return BannerPath("pickup"); }
  static std::string BannerInfoPath() { return BannerPath("info"); }
  static std::string BannerQuestTopPath() { return BannerPath("quest_top"); }
  static std::string BannerLoginBonusPath() { return BannerPath("login_bonus"); }
  static std::string BannerTitleTopPath() { return BannerPath("title_top"); }

 private:
  static std::string BannerPath(std::string_view kind);
  static bool IsReview();
  static bool IsSecure();

  Settings _settings;
  std::string _domain;
};

}  // namespace VL
