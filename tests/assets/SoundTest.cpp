/*
 * Plays music and effects through AssetManager and checks what the audio engine sounds like at
 * chosen moments, then how the sound options are stored. Music changes take time, so each request
 * is followed by StepSeconds before Playing and AudibleVolume are read. The options travel through
 * a plain text file that the tests also write by hand.
 */
#include "engine/audio/Audio.h"
#include "tests/assets/AssetFixture.h"

namespace VL {
namespace {

class SoundTest : public AssetFixture {
 protected:
  SoundTest() { UseResources(); }
  static MusicPlayer& Music() { return Audio::Inst().Music(); }
  static std::string Playing() { return Music().Playing() ? Music().Playing()->Name() : ""; }
  std::filesystem::path OptionsFile() const { return device.DataFolder() / "Kt5f8jJia3b"; }
};

TEST_F(SoundTest, MusicFadesOutAndThenIn) {
  assets.volume_bgm = 0.8f;
  assets.LoadPlayAudio("BGM/1");
  StepSeconds(2.1);
  // Asking for the track that is already playing must not start a fade.
  assets.LoadPlayAudio("BGM/1");
  EXPECT_FALSE(assets.IsUnloading());

  assets.LoadPlayAudio("BGM/2");
  StepSeconds(0.5);
  EXPECT_EQ(Playing(), "BGM/1");
  // Half a second into a fade of one second, 0.8 has dropped to 0.4. A second later BGM/2 is half
  // a second into its own fade and stands at 0.4 again.
  EXPECT_NEAR(Music().AudibleVolume(), 0.4f, 0.02f);
  StepSeconds(1);
  EXPECT_EQ(Playing(), "BGM/2");
  EXPECT_NEAR(Music().AudibleVolume(), 0.4f, 0.02f);

  assets.LoadPlayAudio("BGM/0", false);
  StepSeconds(1.1);
  EXPECT_EQ(Playing(), "");
  // The stop request named BGM/0, but what comes back is the track that last played.
  assets.LoadPrevAudio();
  StepSeconds(1.1);
  EXPECT_EQ(Playing(), "BGM/2");
}

TEST_F(SoundTest, TheLatestRequestForMusicWins) {
  for (const bool isStopped : {true, false}) {
    assets.LoadPlayAudio("BGM/1");
    StepSeconds(3);
    assets.LoadPlayAudio("BGM/2", !isStopped);
    // Stops in the middle of the fade-out, so the return to BGM/1 must undo a stop in the first
    // pass and a change of track in the second, and restore full volume.
    StepSeconds(0.5);
    assets.LoadPlayAudio("BGM/1");
    StepSeconds(3);
    EXPECT_EQ(Playing(), "BGM/1");
    EXPECT_EQ(Music().AudibleVolume(), 1);
  }
}

TEST_F(SoundTest, AClipKnowsItsLengthAndOnlyALostOneIsAFault) {
  assets.LoadPlayAudio("BGM/4", true, true, 0);
  Step();
  // Eight bars of four beats at 92 beats a minute last 1920 / 92, about 20.87 seconds.
  EXPECT_NEAR(Music().Playing()->Length(), 8 * 4 * 60 / 92.0, 0.01) << "eight bars at 92";
  EXPECT_FALSE(AudioClip::FromBytes("noise", std::string(100, 'O')));

  EXPECT_FALSE(assets.LoadPlaySE(999));
  EXPECT_TRUE(TakeFaults().empty()) << "it may be in a package that is still to come";
  // A recorded data version means that the packages have arrived, so from here on a missing effect
  // is a fault.
  device.Prefs().SetString("data_version", "1");
  EXPECT_FALSE(assets.LoadPlaySE(999));
  EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(SoundTest, OptionsAreKeptAsLinesAndABadLineChangesNothing) {
  assets.is_se = false;
  assets.volume_voice = 0.35f;
  assets.OptionSave();
  EXPECT_EQ(
      Files::Read(OptionsFile()),
      "is_bgm:True\nis_se:False\nis_voice:True\nvolume_bgm:1\nvolume_se:1\nvolume_voice:0.35\ngraphic_setting:0\n");

  // Letter case, spaces and a lone carriage return are accepted. An unreadable value, a line
  // without a value and an unknown name are skipped, which leaves is_se and is_voice as they were.
  Files::Write(OptionsFile(), "is_bgm: FALSE \r\nis_se:maybe\ris_voice\nvolume_se:0.5\nother:1\ngraphic_setting:2");
  assets.OptionLoad();
  EXPECT_TRUE(!assets.is_bgm && !assets.is_se && assets.is_voice);
  EXPECT_EQ(assets.volume_se, 0.5f);
  EXPECT_EQ(assets.graphic_setting, 2);

  // These values overflow a float or are no number. Each volume keeps what it had, including the
  // 0.35 set at the start of the test.
  Files::Write(OptionsFile(), "volume_se:1e300\nvolume_voice:-1e39\nvolume_bgm:nan");
  assets.OptionLoad();
  EXPECT_EQ(std::tuple(assets.volume_se, assets.volume_voice, assets.volume_bgm), std::tuple(0.5f, 0.35f, 1.0f));
}

}  // namespace
}  // namespace VL
