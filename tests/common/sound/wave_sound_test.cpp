/*
 * Checks the reading of wave headers, the playing of sound files and the text commands for the
 * preview device. The fixture writes a real 250 ms tone to a temporary directory, while playback
 * goes to a fake player that records what it was given. Two kinds of failure are kept apart: a
 * sound that cannot be played is logged and WavePlay still gives true, whereas a missing file is
 * reported in messages and gives false. A last test reads the sound files shipped with the
 * program.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "common/sound/wave_file.h"
#include "common/sound/wave_sound.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Test_Env;

struct Sounds : ::testing::Test {
    Test_Env env;
    std::filesystem::path dir;
    std::string wave;
    void SetUp() override {
        env.d().Parent_Object_Set_Flag = true;
        env.d().Marvok_Initialized_Flag = true;
        env.Parent.SoundOn = true;
        // The process id and the test's name make the directory unique, so tests running side by
        // side do not remove each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("marvok_sound_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        wave = (dir / "tone.wav").string();
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a test reads it.
        std::ofstream(wave, std::ios::binary) << Make_Tone_Wave(8000, 440, 250);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(Sounds, AWaveFileHeaderGivesItsLength) {
    const auto info = Read_Wave_File(wave);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Channels, 1);
    EXPECT_EQ(info->Sample_Rate, 8000u);
    EXPECT_EQ(info->Length_ms, 250);
}

TEST(Wave_Header, RefusesWhatIsNotPcmWave) {
    const std::string good = Make_Tone_Wave(8000, 440, 10);
    EXPECT_TRUE(Parse_Wave_Header(good));
    EXPECT_FALSE(Parse_Wave_Header(""));
    EXPECT_FALSE(Parse_Wave_Header("RIFF\0\0\0\0WAVE"));
    EXPECT_FALSE(Parse_Wave_Header(good.substr(0, 30)));  // cut inside the format chunk
    std::string compressed = good;
    // The format tag starts at byte 20, low byte first, and is 1 for PCM.
    compressed[20] = 2;  // ADPCM
    EXPECT_FALSE(Parse_Wave_Header(compressed));
    std::string huge_chunk = good;
    // These four bytes are the format chunk's length. All ones make it 4294967295, far past the
    // end of the data, and adding an offset to it would wrap in 32 bits.
    huge_chunk[16] = huge_chunk[17] = huge_chunk[18] = huge_chunk[19] = '\xff';
    EXPECT_FALSE(Parse_Wave_Header(huge_chunk));
    // The results are ignored on purpose: the parser only has to return from a header cut at any
    // seventh byte.
    for (std::size_t cut = 0; cut < good.size(); cut += 7) Parse_Wave_Header(good.substr(0, cut));
}

// The fake still counts the first sound as playing. The second call gives true all the same, so
// callers cannot tell from the result that nothing was heard.
TEST_F(Sounds, ASecondSoundWhileOnePlaysIsOnlyLogged) {
    EXPECT_TRUE(WavePlay(env.d(), env.S, wave, false));
    EXPECT_TRUE(WavePlay(env.d(), env.S, wave, false));
    EXPECT_EQ(env.Sound.Played.size(), 1u);
    ASSERT_EQ(env.Parent.Log_Entries.size(), 1u);
    EXPECT_EQ(env.Parent.Log_Entries[0].first, "Waveﾌｧｲﾙ再生失敗");
    EXPECT_EQ(env.Parent.Log_Entries[0].second, wave + "の再生に失敗");
}

TEST_F(Sounds, WithoutAudioOutputPlaybackFailsQuietlyIntoTheLog) {
    env.Sound.Has_Output = false;
    EXPECT_TRUE(WavePlay(env.d(), env.S, wave, true));
    EXPECT_EQ(env.Parent.Log_Entries.size(), 1u);
    EXPECT_TRUE(env.Messages.Shown.empty());
}

TEST_F(Sounds, AMissingFileIsAFatalReportAndGivesFalse) {
    // An empty name, an absent file and a directory all count as missing.
    for (const std::string& name : {std::string(""), (dir / "none.wav").string(), dir.string()}) {
        env.Messages.Expect("ﾌｧｲﾙが発見できません");
        env.Messages.Expect("強制終了", Message_Answer::No);
        EXPECT_FALSE(WavePlay(env.d(), env.S, name, false)) << name;
    }
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
}

TEST_F(Sounds, AMissingButtonSoundIsReportedOnceNotWithoutEnd) {
    // The button sound is on and is itself the missing file, so the messages of the report would
    // try to play it.
    env.d().Button_Wave_SoundOn = true;
    env.d().Button_Wave_FileName = (dir / "missing_button.wav").string();
    // The report's own button sound would report the same file again.
    env.Messages.Expect("ﾌｧｲﾙが発見できません");
    env.Messages.Expect("強制終了", Message_Answer::No);
    EXPECT_FALSE(WavePlay(env.d(), env.S, env.d().Button_Wave_FileName, false));
    // Two messages are one full report; a nested one would add more. The flag that holds the
    // nested one back must be down again afterwards.
    EXPECT_EQ(env.Messages.Shown.size(), 2u);
    EXPECT_FALSE(env.d().Missing_Sound_Report_Active);
}

// The commands build on each other: the open gives the alias wavefile that the later ones name.
// Answers come back as text, so a length of 250 is "250".
TEST_F(Sounds, MediaCommandsDriveThePreviewDevice) {
    std::string result;
    EXPECT_EQ(SendMCICommand(env.d(), env.S, "open \"" + wave + "\" type waveaudio alias wavefile", result), 0);
    env.Sound.Length_ms = 250;
    EXPECT_EQ(SendMCICommand(env.d(), env.S, "set wavefile time format milliseconds", result), 0);
    EXPECT_EQ(SendMCICommand(env.d(), env.S, "status wavefile length", result), 0);
    EXPECT_EQ(result, "250");
    EXPECT_EQ(SendMCICommand(env.d(), env.S, "seek wavefile to 120", result), 0);
    EXPECT_EQ(SendMCICommand(env.d(), env.S, "status wavefile position", result), 0);
    EXPECT_EQ(result, "120");
    EXPECT_EQ(SendMCICommand(env.d(), env.S, "play wavefile", result), 0);
    EXPECT_TRUE(env.Sound.Media_Playing);
    EXPECT_EQ(SendMCICommand(env.d(), env.S, "pause wavefile", result), 0);
    EXPECT_FALSE(env.Sound.Media_Playing);
    EXPECT_EQ(SendMCICommand(env.d(), env.S, "seek wavefile to start", result), 0);
    EXPECT_EQ(env.Sound.Position_ms, 0);
    EXPECT_EQ(SendMCICommand(env.d(), env.S, "close wavefile", result), 0);
    EXPECT_EQ(SendMCICommand(env.d(), env.S, "close wavefile", result), 0);  // harmless twice
    EXPECT_EQ(result, "");
}

TEST_F(Sounds, MediaCommandFailuresGiveCodeAndText) {
    std::string result;
    EXPECT_NE(SendMCICommand(env.d(), env.S, "frobnicate wavefile", result), 0);
    EXPECT_FALSE(result.empty());
    // The text must end where its words end, with no NUL from a fixed buffer left in it.
    EXPECT_EQ(result.find('\0'), std::string::npos);
    // No open has succeeded in this test, so the alias is unknown to the device.
    EXPECT_EQ(SendMCICommand(env.d(), env.S, "status wavefile length", result), Media_Device_Not_Open);
    EXPECT_EQ(SendMCICommand(env.d(), env.S, "open \"" + (dir / "none.wav").string() +
                                                 "\" type waveaudio alias wavefile", result),
              Media_File_Not_Found);
    // A quote inside the path is refused, never passed on.
    EXPECT_EQ(SendMCICommand(env.d(), env.S, "open \"" + wave + "\" x\" type waveaudio alias wavefile", result),
              Media_File_Not_Found);
    // Neither failed open may leave a path behind in the device.
    EXPECT_FALSE(env.Sound.Open_Path);
}

}  // namespace
}  // namespace marvok

namespace marvok {
namespace {

// A sound passes if its header can be read and gives more than 20 ms, which catches absent and
// nearly empty files.
TEST(Shipped_Sounds, EveryEventSoundIsAPlayableWave) {
    const std::string media = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/";
    for (const char* name : {"Notify.wav", "Chimes.wav", "Office97/Tbarctrl.wav", "Office97/Plysel.wav",
                             "Office97/Clear.wav", "Office97/Delete.wav", "Office97/Drop.wav", "Office97/Group.wav",
                             "Office97/Insert.wav", "Office97/Complete.wav"}) {
        const auto info = Read_Wave_File(media + name);
        ASSERT_TRUE(info) << name;
        EXPECT_GT(info->Length_ms, 20) << name;
    }
}

}  // namespace
}  // namespace marvok
