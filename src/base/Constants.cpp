/*
 * Derives the remote addresses from the settings and the current domain. They are put together on
 * each call, so a successful SetURLDomain affects the next address asked for, but not texts
 * already handed out.
 */
#include "base/Constants.h"

#include "base/Strings.h"

namespace VL {

// _domain reads the member and not the parameter, which has been moved from by then; this needs
// _settings to be declared first.
Constants::Constants(Settings settings)
    : _settings(std::move(settings)),
      _domain(_settings.startDomain.empty() ? _settings.serverRel : _settings.startDomain) {}

bool Constants::SetURLDomain(std::string_view domain) {
  if (!Strings::IsBareHost(domain)) return false;
  Inst()._domain = domain;
  return true;
}

// An empty domain does not count as review, even if serverReq is empty too.
bool Constants::IsReview() { return !URLDomain().empty() && URLDomain() == GetSettings().serverReq; }
bool Constants::IsSecure() { return IsReview() || URLDomain() == GetSettings().serverRel; }

std::string Constants::URLHeader() { return IsSecure() ? "https://" : "http://"; }

std::string Constants::ServerURL() {
  return URLHeader() + URLDomain() + (IsSecure() ? "" : ":" + GetSettings().urlPort);
}

std::string Constants::MasterURL() { return IsReview() ? GetSettings().masterStg : GetSettings().masterRel; }
std::string Constants::DataURL() { return IsReview() ? GetSettings().dataStg : GetSettings().dataRel; }
// Nothing is put between base and version, so the base must end in its own slash.
std::string Constants::DataURLPlatform() { return DataURL() + ASSET_VERSION + "/Android/"; }
std::string Constants::ImageURL() { return IsReview() ? GetSettings().imageStg : GetSettings().imageRel; }
std::string Constants::NodeJSURL() { return URLHeader() + URLDomain() + ":" + GetSettings().urlPort; }

std::string Constants::BannerPath(std::string_view kind) {
  return fmt::format("{}Banner/{}/", GetSettings().imageRel, kind);
}

}  // namespace VL
