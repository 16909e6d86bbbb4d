#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <sstream>

#include "base/Files.h"
#include "sandbox/server/Routes.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/SocketEvents.h"
#include "tools/drive/Session.h"

namespace VL {
namespace {

TEST(SweepTable, NamesEveryEndpointOfTheSandbox) {
  std::istringstream table(Files::Read(Drive::SourceFolder() / "tests/journeys/sweep.table").value());
  const std::set<std::string> words(std::istream_iterator<std::string>(table), {});
  // Tests add routes of their own under /test/, which no journey could reach.
  for (const std::string& path : Sandbox::Routes::Paths())
    if (!path.starts_with("/test/")) EXPECT_TRUE(words.contains(path)) << path;
  // The arena's answers to its events, and the two that the battle's clock sends.
  std::vector<std::string> answers = {"round_end", "battle_feed"};
  for (const std::string& event : Sandbox::SocketEvents::Names())
    if (!event.starts_with("test_")) answers.push_back(event + "_result");
  for (const std::string& answer : answers)
    EXPECT_TRUE(words.contains(std::string(Sandbox::Server::SOCKET_EVENT) + answer)) << answer;
}

}  // namespace
}  // namespace VL
