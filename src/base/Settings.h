#pragma once

#include <filesystem>
#include <string>

#include "base/Json.h"

namespace VL {

// What the operator decides: hosts, addresses and keys. The file is one JSON object of texts under these names.
struct Settings {
  // Both throw std::runtime_error with one line that says what is wrong.
  static Settings Load(const std::filesystem::path& file);
  static Settings FromJson(const Json& json);
  Json ToJson() const;

  // API hosts. The release and review hosts are reached by https, any other by http on `urlPort`.
  std::string serverRel, serverReq;
  // The host to start with, when that is not the release host.
  std::string startDomain;
  std::string urlPort = "8080";
  std::string nodeJSPort = "18080";

  // File bases, each ending in "/". The staging ones serve the review host.
  std::string masterRel, dataRel, imageRel;
  std::string masterStg, dataStg, imageStg;

  // The body cipher's key (32 characters) and vector (16), and the string cipher's (32 each).
  std::string bodyKey, bodyIv, stringKey, stringIv;
  // The banner cache's two cipher texts (32 characters each).
  std::string bannerKey, bannerIv;
  // What the ad-measurement service has issued for the game.
  std::string adAppKey, adAppSalt;
  // The game's id in the app store, and the store's public key.
  std::string packageId, storePublicKey;

  std::string socialUrl;
  // Where players send their requests and bug reports.
  std::string supportMail;
};

}  // namespace VL
