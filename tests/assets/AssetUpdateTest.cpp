/*
 * Drives a package update from the version check to the stored file, with the test playing the
 * server. The order is fixed: the version is asked for first, then the list, and only then can
 * LoadAll open transfers for what the list calls for. Each answer needs a Step afterwards, since
 * the update takes it up while the engine runs. The results are read from the update's state, the
 * package file on disk and the data_version preference.
 */
#include "assets/AssetUpdate.h"

#include "assets/PackageFolder.h"
#include "tests/assets/AssetFixture.h"

namespace VL {
namespace {

class AssetUpdateTest : public AssetFixture {
 protected:
  void Check(const std::string& version, const std::string& list) {
    update.CheckVersion({});
    network.Answer(version);
    Step();
    update.CheckNewData({});
    network.Answer(list);
    Step();
  }

  // Brings bgm_7.zip to the device by a complete update, as the starting point for tests that then
  // disturb it.
  void Download(const std::string& version) {
    Check(version, version + ",bgm_7.zip,1,h,0");
    update.LoadAll();
    network.Answer(package);
    Step(5);
    ASSERT_FALSE(update.IsLoading() || update.IsError());
  }

  std::filesystem::path PackageFile() { return PackageFolder(device.DataFolder() / "uFrjs17kcF0").FileOf("bgm_7.zip"); }

  AssetUpdate& update = assets.Update();
  const std::string package = Published("content/data/1.0.0/Android/bgm_7.zip");
};

// Five entries are listed, yet no more than three transfers are open at a time.
TEST_F(AssetUpdateTest, ThreeTransfersRunAtOnceAndAStallEndsTheRun) {
  Check("5", "5,a,1048576,h,0\n5,b,1048576,h,0\n5,gone,-1,,0\n5,c,1048576,h,0\n5,d,0,h,0");
  EXPECT_EQ(update.FullSize(), 2);
  update.LoadAll();
  StepSeconds(9);
  ASSERT_EQ(network.Open().size(), 3u);
  EXPECT_EQ(update.ProgressCount(), 4);

  // Any received data restarts the clock. The next nine seconds make eighteen since the start
  // without an error, and two more make eleven of silence, which ends the run.
  for (const auto& transfer : network.Open()) transfer->ReceiveBody("a sign of life");
  StepSeconds(9);
  EXPECT_TRUE(update.IsLoading());
  StepSeconds(2);
  EXPECT_TRUE(update.IsError() && !update.IsLoading());
  EXPECT_TRUE(network.Open().empty());
  EXPECT_FALSE(AssetUpdate::HasDownloaded());
  EXPECT_TRUE(std::filesystem::is_empty(PackageFile().parent_path()));
}

TEST_F(AssetUpdateTest, ACutTransferLeavesTheOldPackageInUse) {
  Download("1");
  Check("2", "2,bgm_7.zip,1,h,0");
  update.LoadAll();
  const auto transfer = network.Open().at(0);
  // The head promises 100 bytes and only four arrive, so the end of the transfer must not pass for
  // the end of the package.
  transfer->ReceiveHead(200, {{"content-length", "100"}});
  transfer->ReceiveBody("half");
  transfer->Finish();
  Step(5);
  EXPECT_TRUE(update.IsError());
  EXPECT_EQ(Files::Read(PackageFile()), package);
  EXPECT_EQ(device.Prefs().GetString("data_version"), "1");
}

TEST_F(AssetUpdateTest, APackageWithoutALengthIsTakenOnlyWhenItsFramingShowsItsEnd) {
  // The refused case has to come first. Once the package has been stored, the same list asks for
  // nothing, and the second pass would have no transfer to answer.
  for (const bool wasEndFramed : {false, true}) {
    Check("1", "1,bgm_7.zip,1,h,0");
    update.LoadAll();
    const auto transfer = network.Open().at(0);
    transfer->ReceiveHead(200, {{"Transfer-Encoding", wasEndFramed ? "chunked" : "identity"}});
    transfer->ReceiveBody(package);
    transfer->Finish(wasEndFramed);
    Step(5);
    EXPECT_EQ(update.IsError(), !wasEndFramed);
    EXPECT_EQ(AssetUpdate::HasDownloaded(), wasEndFramed);
  }
}

TEST_F(AssetUpdateTest, ADamagedPackageIsFetchedAgain) {
  std::string flipped = package;
  flipped[flipped.size() / 2] ^= 1;
  // The first damage shortens the file; the second flips one bit and keeps the length, so a
  // comparison of sizes alone would not notice it.
  for (const std::string& damaged : {package.substr(0, 1000), flipped}) {
    Download("1");
    EXPECT_TRUE(AssetManager::HasFile("BGM/7.ogg"));
    Check("1", "1,bgm_7.zip,1,h,0");
    EXPECT_FALSE(update.IsNeeded());

    // The file changes behind the update's back while the recorded version stays 1. The need for a
    // new download must therefore come from the file itself, not from the version.
    Files::Write(PackageFile(), damaged);
    EXPECT_FALSE(AssetManager::HasFile("BGM/7.ogg"));
    Check("1", "1,bgm_7.zip,1,h,0");
    EXPECT_TRUE(update.IsNeeded());
  }
}

}  // namespace
}  // namespace VL
