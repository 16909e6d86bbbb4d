/*
 * Follows banner pictures from a request through the network and the disk cache to the callback
 * that shows them. Load queues a picture and starts the queue, Answer plays the server, and each
 * texture handed to the callback is appended to shown. The tests read that list by index, so the
 * number of callbacks per load matters as much as the pictures.
 */
#include "assets/FullSizeImagePoolLoader.h"
#include "engine/draw/PictureFile.h"
#include "engine/draw/Texture.h"
#include "tests/assets/AssetFixture.h"

namespace VL {
namespace {

// The width serves as the mark by which a test tells one picture from another.
std::string Picture(int width) { return PictureFile::EncodePng(Bitmap(width, 1)); }

class BannerTest : public AssetFixture {
 protected:
  void Load(const std::string& url) {
    loader.LoadImageBanner(BannerType::EVENT, url, Unowned([this](TexturePtr texture) { shown.push_back(texture); }));
    loader.CallLoadImage();
    Step(2);
  }
  void Answer(std::string body, int status = 200) {
    network.Answer(std::move(body), status);
    Step(2);
  }
  // Looks at the first open transfer, so it has to be called before that request is answered.
  bool IsConditional() { return FindHeader(network.Open().at(0)->Request().headers, "If-Modified-Since").has_value(); }

  FullSizeImagePoolLoader& loader = scene.CreateChild().AddComponent<FullSizeImagePoolLoader>();
  std::vector<TexturePtr> shown;
};

TEST_F(BannerTest, ACachedPictureShowsAtOnceAndIsReplacedInPlace) {
  Load("http://images/a.png");
  EXPECT_FALSE(IsConditional());
  Answer(Picture(3));

  Load("http://images/a.png");
  // The second load has already called back with the cached picture, before its request is
  // answered.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(IsConditional());
  Answer("", 304);
  // A 304 calls back once more with the same texture object, not with a fresh copy.
  EXPECT_EQ(shown.at(2), shown.at(1));

  Load("http://images/a.png");
  EXPECT_EQ(shown.at(3)->Width(), 3);
  // No further callback is needed for a changed picture: the texture already handed out as the
  // fourth entry grows from width 3 to 5.
  Answer(Picture(5));
  EXPECT_EQ(shown.at(3)->Width(), 5);
  EXPECT_EQ(BannerCache::Read(BannerType::EVENT, "http://images/a.png")->bytes, Picture(5));
  // The cache goes by the whole address, so an equal file name in another folder is no match.
  EXPECT_FALSE(BannerCache::Read(BannerType::EVENT, "http://images/old/a.png"));
}

TEST_F(BannerTest, LoadsGoInTurnPauseWhileHiddenAndOutliveAFailure) {
  Load("http://images/a.png");
  Load("http://images/b.png");
  EXPECT_EQ(network.urls.size(), 1u);
  loader.SetActive(false);
  // The answer arrives while the loader is inactive, so the failure is held back until it is
  // active again. It is then reported as an empty texture, and the queue moves on to b.png.
  Answer("<html>", 404);
  EXPECT_TRUE(shown.empty());

  loader.SetActive(true);
  Step(3);
  Answer(Picture(2));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(!shown[0] && shown[1]);
}

TEST_F(BannerTest, TheOldestFilesMakeRoomButNotForARewrite) {
  const auto has = [](const char* url) { return BannerCache::Read(BannerType::INFO, url).has_value(); };
  const std::filesystem::path old = device.CacheFolder() / "imageCache/event/old.che";
  // Leaves 100 bytes below the limit. One entry of 64 fits and two do not, whereas three rewrites
  // counted separately would already push the old file out. It lies in the event folder while the
  // entries are of type INFO, so the limit spans both.
  Files::Write(old, std::string(BannerCache::MAX_FILE_SIZE - 100, 'x'));
  // Sets the age explicitly, because files written in quick succession may carry the same time.
  std::filesystem::last_write_time(old, std::filesystem::last_write_time(old) - std::chrono::hours(1));

  for (int i = 0; i < 3; ++i) BannerCache::Write(BannerType::INFO, "a", std::string(64, 'a'));
  EXPECT_TRUE(Files::Exists(old));
  BannerCache::Write(BannerType::INFO, "b", std::string(64, 'b'));
  EXPECT_TRUE(!Files::Exists(old) && has("a") && has("b"));

  FullSizeImagePoolLoader::CacheClear();
  EXPECT_FALSE(has("a"));
}

}  // namespace
}  // namespace VL
