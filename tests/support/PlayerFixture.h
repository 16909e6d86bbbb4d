#pragma once

#include "base/Clock.h"
#include "master/DBManager.h"
#include "platform/Device.h"
#include "player/UserDataManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace VL {

/// An engine, a device, a clock that stands still, master tables without rows and a store that has not been loaded.
class PlayerFixture : public EngineFixture {
 protected:
  PlayerFixture();

  /// Opens the sample game and loads one of its starting accounts, as the sandbox would send it.
  void LoadAccount(const std::string& name);

  ManualClock clock;
  TempFolder folder;
  Device device{folder.Path() / "device"};
  DBManager master;
  UserDataManager player;
};

/// The sample game with the veteran loaded.
class VeteranFixture : public PlayerFixture {
 protected:
  VeteranFixture() { LoadAccount("veteran"); }
};

}  // namespace VL
