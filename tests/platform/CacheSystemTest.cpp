/*
 * Checks that a saved record replaces the one before it and that a record which cannot be read
 * counts as none.
 */
#include "platform/CacheSystem.h"

#include <gtest/gtest.h>

#include "base/Files.h"
#include "platform/Device.h"
#include "tests/support/TempFolder.h"

namespace VL {
namespace {

TEST(CacheSystem, KeepsTheLastRecordAndReadsADamagedOneAsNothing) {
  const TempFolder folder;
  const Device device(folder.Path());
  EXPECT_FALSE(CacheSystem::Load<int>("key"));
  CacheSystem::Save("key", 1);
  CacheSystem::Save("key", 2);
  EXPECT_EQ(CacheSystem::Load<int>("key"), 2);
  // The record is a number, so asking for a text finds nothing.
  EXPECT_FALSE(CacheSystem::Load<std::string>("key"));

  Files::Write(CacheSystem::ToPath("key"), "{\"cut\": ");
  EXPECT_FALSE(CacheSystem::Load("key"));
  // Failing to read the damaged file does not delete it; Clear does.
  EXPECT_TRUE(Files::Exists(CacheSystem::ToPath("key")));
  CacheSystem::Clear("key");
  EXPECT_FALSE(Files::Exists(CacheSystem::ToPath("key")));
}

}  // namespace
}  // namespace VL
