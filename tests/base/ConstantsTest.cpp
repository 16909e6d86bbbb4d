/*
 * Checks which addresses result from the server domain chosen at run time. The functions are
 * static but answer from the Constants object built at the start, so the steps build on each other
 * and their order matters.
 */
#include "base/Constants.h"

#include <gtest/gtest.h>

namespace VL {
namespace {

TEST(Constants, AddressesFollowTheDomain) {
  const Constants constants({.serverRel = "game.test",
                             .serverReq = "review.test",
                             .dataRel = "https://data/",
                             .imageRel = "https://image/",
                             .dataStg = "https://staging/",
                             .imageStg = "https://staging/"});
  EXPECT_EQ(Constants::ServerURL(), "https://game.test");

  // The domain given as serverReq moves the package data to staging, while the banner path stays
  // on imageRel.
  Constants::SetURLDomain("review.test");
  EXPECT_EQ(Constants::ServerURL(), "https://review.test");
  EXPECT_EQ(Constants::DataURLPlatform(), "https://staging/1.0.0/Android/");
  EXPECT_EQ(Constants::BannerEventPath(), "https://image/Banner/event/");

  // A domain that is neither of the two configured ones gets plain http and port 8080, with the
  // release data. The refused texts that follow must leave it in force.
  Constants::SetURLDomain("dev.test");
  for (const char* text : {"", "evil.test/x", "user@evil.test", "evil.test:1", "a..b"}) {
    EXPECT_FALSE(Constants::SetURLDomain(text)) << text;
  }
  EXPECT_EQ(Constants::ServerURL(), "http://dev.test:8080");
  EXPECT_EQ(Constants::DataURL(), "https://data/");
}

}  // namespace
}  // namespace VL
