/*
 * Fixes the output of the ciphers and digests, so that a change which still round-trips but no
 * longer matches stored or exchanged data is caught. The string cipher is compared with known
 * pairs in both directions, the body cipher by length, known output and round trip. Wrong input
 * has to end in an exception, not in garbage.
 */
#include <gtest/gtest.h>

#include "base/Base64.h"
#include "base/BugFix.h"
#include "base/Digest.h"
#include "base/Encryptor.h"

namespace VL {
namespace {

constexpr char KEY[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";
// The string cipher takes 32 characters here and the body cipher below takes 16; the two are not
// interchangeable.
constexpr char WIDE_IV[] = "0123456789abcdefghijklmnopqrstuv";
constexpr char IV[] = "0123456789abcdef";

TEST(StringCipher, AgreesWithAnIndependentImplementation) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"m_character", "u4aCRKD5eMaLXJgjUaBw3VwA8nsFF/gqjc5p+yZ7rDA="},
      {"0f8fad5b-d9cb-469f-a165-70867728950e",
       "wPQfmriNkAggzmOA8PzqLpIb71fU9qqWsaBfhiJzmqcOYDfNspKwqGKY+SdmMdKh7g9xgNEefwPCNh4vganHjA=="},
  };
  for (const auto& [plain, cipher] : cases) {
    EXPECT_EQ(Encryptor::Encrypt(KEY, WIDE_IV, plain), cipher);
    EXPECT_EQ(Encryptor::Decrypt(KEY, WIDE_IV, cipher), plain);
  }
}

TEST(BodyCipher, PadsWithZerosAndAddsNoBlock) {
  // Sixteen bytes fill a block exactly and stay one block, which is 24 characters of Base64. One
  // byte more takes a second block, 32 bytes in all.
  const BugFix cipher(KEY, IV);
  EXPECT_EQ(cipher.setErr("exactly 16 bytes"), "BmBznWpU9gcKihpfODztlQ==");
  EXPECT_EQ(Base64::Decode(cipher.setErr("exactly 17 bytes!")).size(), 32u);
  for (const char* text : {"", "{\"name\":\"冒険者\"}"}) EXPECT_EQ(cipher.getErr(cipher.setErr(text)), text);
}

TEST(BodyCipher, RefusesWhatIsNotBase64OfWholeBlocks) {
  // QUJD is valid Base64, but its three bytes make no whole block. The others have missing,
  // misplaced or foreign characters.
  for (const char* text : {"QUJD", "not base64!!", "QUJ", "Q=JD", "====", "QU=D"}) {
    EXPECT_THROW(BugFix(KEY, IV).getErr(text), std::invalid_argument) << text;
  }
  EXPECT_THROW(BugFix("short", IV), std::invalid_argument);
}

TEST(Digest, GivesLowerCaseHexadecimal) {
  EXPECT_EQ(Digest::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Encryptor::Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace VL
