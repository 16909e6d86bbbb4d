#include <gtest/gtest.h>

#include <chrono>

#include "base/Files.h"
#include "engine/http/CurlTransport.h"
#include "tools/drive/NginxPeer.h"

namespace VL {
namespace {

using Drive::NginxPeer;

constexpr char TABLE[] = "master/m_item.db";
constexpr char PACKAGE[] = "data/1.0.0/Android/bgm_7.zip";

std::string Published(const std::string& path) {
  return Files::Read(Files::InstallFolder() / "content" / path).value();
}

// The client's transport against a stock web server that serves the published content.
class NginxPeerTest : public testing::Test {
 protected:
  explicit NginxPeerTest(std::string certificateName = "127.0.0.1")
      : peer({.root = Files::InstallFolder() / "content", .certificateName = std::move(certificateName)}) {
    transport.TrustOnly(peer.Authority());
  }

  std::shared_ptr<HttpTransfer> Get(const std::string& url) {
    auto transfer = std::make_shared<HttpTransfer>(HttpRequest{.url = url});
    transport.Begin(transfer);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!transfer->IsDone() && std::chrono::steady_clock::now() < deadline) {
      transport.Update();
      transport.WaitForActivity(20);
    }
    EXPECT_TRUE(transfer->IsDone()) << url << "\n" << peer.ErrorLog();
    return transfer;
  }

  NginxPeer peer;
  CurlTransport transport;
};

class WrongNameTest : public NginxPeerTest {
 protected:
  WrongNameTest() : NginxPeerTest("files.example") {}
};

TEST_F(NginxPeerTest, FilesArriveWholeWithALengthOrInChunks) {
  const auto table = Get(peer.HttpsBase() + TABLE);
  EXPECT_FALSE(table->HasError()) << table->Error();
  EXPECT_EQ(table->Response().body, Published(TABLE));

  // A body in chunks names no length, and its last chunk still shows where it ends.
  const auto package = Get(peer.HttpBase() + PACKAGE);
  EXPECT_FALSE(package->HasError()) << package->Error();
  EXPECT_FALSE(package->AnnouncedSize());
  EXPECT_TRUE(package->HasKnownEnd());
  EXPECT_EQ(package->Response().body, Published(PACKAGE));
}

// "up/" on the plain port leads to HTTPS, "across/" stays on it and "down/" leaves it, each to the rest of the path;
// "loop/" leads to itself.
TEST_F(NginxPeerTest, ARedirectMayNotLeaveHttps) {
  struct Case {
    std::string url;
    bool isTaken;
  };
  const Case cases[] = {
      {peer.HttpsBase() + "across/" + TABLE, true},
      {peer.HttpBase() + "up/" + TABLE, true},
      {peer.HttpBase() + "up/across/" + TABLE, true},
      {peer.HttpsBase() + "down/" + TABLE, false},
      // A chain that starts on plain HTTP may not leave HTTPS either, once it has reached it.
      {peer.HttpBase() + "up/down/" + TABLE, false},
      {peer.HttpBase() + "up/across/down/" + TABLE, false},
      {peer.HttpsBase() + "loop/" + TABLE, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.url);
    const auto transfer = Get(test.url);
    if (test.isTaken) {
      EXPECT_FALSE(transfer->HasError()) << transfer->Error();
      EXPECT_EQ(transfer->Response().status, 200);
      // Compared whole without printing it: a redirect's page would stand in front of the table.
      EXPECT_TRUE(transfer->Response().body == Published(TABLE)) << transfer->Response().body.size() << " bytes";
    } else {
      EXPECT_TRUE(transfer->HasError());
      EXPECT_EQ(transfer->Response().status, 302);
      EXPECT_TRUE(transfer->Response().body.empty());
    }
  }
}

// A reply of the redirect class that is not followed is no file: it fails as a 404 would, whatever page it brings.
TEST_F(NginxPeerTest, ARedirectThatLeadsNowhereFails) {
  struct Case {
    std::string path;
    int status;
  };
  const Case cases[] = {
      {"nowhere/", 302},    // an empty address
      {"many/", 300},       // a page of choices and no address
      {"unchanged/", 304},  // though nothing was asked under a condition
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.path);
    const auto transfer = Get(peer.HttpsBase() + test.path + TABLE);
    EXPECT_TRUE(transfer->HasError());
    EXPECT_EQ(transfer->Response().status, test.status);
  }
}

TEST_F(WrongNameTest, ACertificateForAnotherNameIsRefused) {
  const auto table = Get(peer.HttpsBase() + TABLE);
  EXPECT_TRUE(table->HasError());
  EXPECT_TRUE(table->WasCertificateRefused()) << table->Error();
}

TEST(NginxPeer, ItsAuthorityIsTrustedOnlyWhereTheTestSaysSo) {
  NginxPeer peer({.root = Files::InstallFolder() / "content"});
  CurlTransport transport;
  auto transfer = std::make_shared<HttpTransfer>(HttpRequest{.url = peer.HttpsBase() + TABLE});
  transport.Begin(transfer);
  while (!transfer->IsDone()) {
    transport.Update();
    transport.WaitForActivity(20);
  }
  EXPECT_TRUE(transfer->WasCertificateRefused()) << transfer->Error();
}

}  // namespace
}  // namespace VL
