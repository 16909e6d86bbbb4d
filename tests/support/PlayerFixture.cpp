/*
 * Fills the player store from a sandbox account without any requests, by having the server's
 * tables written straight into a reply.
 */
#include "tests/support/PlayerFixture.h"

#include "base/Files.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/StoreTables.h"
#include "tests/support/MasterRows.h"

namespace VL {

PlayerFixture::PlayerFixture() { LoadEmptyTables(master); }

void PlayerFixture::LoadAccount(const std::string& name) {
  LoadSampleGame(master);
  // Needed just for this call: what the player store receives is the reply, not the server.
  Sandbox::Server server(
      {.content = Files::InstallFolder() / "content", .state = folder.Path() / name, .account = name}, clock);
  Json reply;
  Sandbox::StoreTables::AddAll(reply, server.Player());
  player.SetSystemTime(server.Now());
  // Lowered before each load, so that a second account starts from the same flag as the first.
  player.IsInitialize = false;
  player.Initialize(reply);
}

}  // namespace VL
