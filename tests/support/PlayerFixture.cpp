#include "tests/support/PlayerFixture.h"

#include "base/Files.h"
#include "sandbox/server/Recovery.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/StoreTables.h"
#include "tests/support/MasterRows.h"

namespace VL {

PlayerFixture::PlayerFixture() { LoadEmptyTables(master); }

void PlayerFixture::LoadAccount(const std::string& name) {
  LoadSampleGame(master);
  Sandbox::Server server(
      {.content = Files::InstallFolder() / "content", .state = folder.Path() / name, .account = name}, clock);
  Sandbox::Account account = server.Player();
  Sandbox::RecoverPoints(account.Status(), server.Now());

  Json reply;
  Sandbox::StoreTables::AddAll(reply, account);
  player.SetSystemTime(server.Now());
  player.IsInitialize = false;
  player.Initialize(reply);
}

}  // namespace VL
