#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <sstream>

#include "base/Files.h"
#include "sandbox/server/Routes.h"
#include "tools/drive/Session.h"

namespace VL {
namespace {

TEST(SweepTable, NamesEveryEndpointOfTheSandbox) {
  std::istringstream table(Files::Read(Drive::SourceFolder() / "tests/journeys/sweep.table").value());
  const std::set<std::string> words(std::istream_iterator<std::string>(table), {});
  // Tests add routes of their own under /test/, which no journey could reach.
  for (const std::string& path : Sandbox::Routes::Paths())
    if (!path.starts_with("/test/")) EXPECT_TRUE(words.contains(path)) << path;
}

}  // namespace
}  // namespace VL
