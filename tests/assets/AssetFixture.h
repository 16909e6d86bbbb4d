#pragma once

#include "assets/AssetManager.h"
#include "base/Constants.h"
#include "base/Files.h"
#include "engine/http/Http.h"
#include "platform/Device.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScriptedTransport.h"
#include "tests/support/TempFolder.h"

namespace VL {

/// An engine on an empty device, with a network that the test answers by hand.
class AssetFixture : public EngineFixture {
 protected:
  static Settings TestSettings() {
    Settings settings;
    settings.startDomain = "localhost";
    settings.dataRel = "http://files/";
    settings.stringKey = settings.bannerIv = std::string(32, 'k');
    settings.stringIv = settings.bannerKey = std::string(32, 'v');
    return settings;
  }

  /// A file of the published resources or of the sample game.
  static std::string Published(const std::string& path) { return Files::Read(Files::InstallFolder() / path).value(); }

  TempFolder folder;
  Device device{folder.Path()};
  Constants constants{TestSettings()};
  ScriptedTransport network;
  Http http{network};
  AssetManager assets;
};

}  // namespace VL
