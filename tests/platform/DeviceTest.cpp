/*
 * Checks what Device and OSInfo keep in a folder between launches, and which links are opened. A
 * launch is played by constructing a Device on a temporary folder, and a second Device on the same
 * folder is the relaunch.
 */
#include "platform/Device.h"

#include <gtest/gtest.h>

#include "assets/OSInfo.h"
#include "tests/support/TempFolder.h"

namespace VL {
namespace {

TEST(Device, TheInstallIdIsPrivateAndOutlivesThePreferences) {
  const TempFolder folder;
  OSInfo info;
  std::string id;
  {
    Device device(folder.Path());
    id = info.GetUuid();
    // Wiping the preferences must not change the id, so it cannot be stored among them.
    device.Prefs().DeleteAll();
    device.Prefs().SetInt("saved", -4);
    device.Prefs().Save();
    // Set after the last Save. The key must be gone after the relaunch, so destroying the Device
    // does not save either.
    device.Prefs().SetInt("unsaved", 1);
  }
  Device relaunched(folder.Path());
  // A UUID as text has 32 hex digits and 4 hyphens.
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(info.GetUuid(), id);
  EXPECT_EQ(relaunched.Prefs().GetInt("saved"), -4);
  EXPECT_FALSE(relaunched.Prefs().HasKey("unsaved"));

  using enum std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(folder.Path() / "identity.json").permissions(), owner_read | owner_write);
  info.ResetUuid();
  EXPECT_NE(info.GetUuid(), id);
}

TEST(Device, TheCacheIdIsKeptInItsOwnFile) {
  const TempFolder folder;
  const Device device(folder.Path());
  OSInfo info;
  const std::string id = info.GetCacheUuid();
  EXPECT_EQ(id.size(), 36u);
  // A new OSInfo finds the same id, so it is not merely held in the first object.
  EXPECT_EQ(OSInfo().GetCacheUuid(), id);
  EXPECT_NE(id, info.GetUuid()) << "it is no install id";
  EXPECT_EQ(info.GetGraphicsDeviceName(), "") << "nothing draws without a window";
}

TEST(Device, OpensOnlyWebAndMailLinks) {
  const TempFolder folder;
  Device device(folder.Path());
  for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", "https://example.com", "mailto:?subject=x"}) {
    device.OpenURL(url);
  }
  // The file link, the bare path and the option are dropped, and the other two stay in the order
  // they were asked for.
  EXPECT_EQ(device.OpenedURLs(), (std::vector<std::string>{"https://example.com", "mailto:?subject=x"}));
}

}  // namespace
}  // namespace VL
