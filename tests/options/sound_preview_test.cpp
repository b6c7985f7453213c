/*
 * Drives Sound_Preview on a fake sound device and checks it from three sides: the media commands
 * it sends, read back from the trace log, the state of the fake, and the buttons, slider and
 * labels it offers. A wave is loaded with Reload, then toolbar clicks, slider clicks and timer
 * ticks move the preview between Ready, Playing and Paused, and a failed load leaves it Empty. No
 * time passes by itself: a test sets the fake's Position_ms and calls the timer method by hand.
 * The last tests check the text and number helpers without a device.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <string>
#include <vector>

#include "options/sound_preview.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Test_Env;
using State = Sound_Preview::State;

const std::string Share = MARVOK_TEST_SHARE_DIR;
const std::string Wave_A = Share + "/Media/Chimes.wav";
const std::string Wave_B = Share + "/Media/Notify.wav";

class Preview : public ::testing::Test {
protected:
    // Commands reads the trace log, so tracing must be on before the first Reload.
    Preview() { env.Trace_On(); }
    // Loads a wave the fake device says is `length_ms` long.
    void Load(int32_t length_ms, const std::string& path = Wave_A) {
        // The length must be set first, because Reload asks the device for it with "status
        // wavefile length".
        env.Sound.Length_ms = length_ms;
        preview.Reload(path);
    }
    // The media commands sent since the last call, as written.
    std::vector<std::string> Commands() {
        std::vector<std::string> out;
        const std::string head = "cmd = ";
        for (std::size_t i = seen_; i < env.Trace_Log.Lines.size(); ++i) {
            const std::string& line = env.Trace_Log.Lines[i];
            if (line.find("SendMCICommand") == std::string::npos) continue;
            const std::size_t at = line.find(head);
            if (at == std::string::npos) continue;
            const std::size_t end = line.find(", result = ", at);
            // Keeps what stands between the two markers: "cmd = play wavefile, result = ..."
            // yields "play wavefile". If the second marker is absent, end is npos and substr stops
            // at the end of the line.
            out.push_back(line.substr(at + head.size(), end - at - head.size()));
        }
        // Skipped lines count as seen too, so the next call starts behind everything logged so
        // far.
        seen_ = env.Trace_Log.Lines.size();
        return out;
    }
    // Enabled and pressed, in the toolbar's order: "EP." etc.
    std::string Buttons() const {
        std::string out;
        for (int b = 0; b < Sound_Preview::Button_Count; ++b) {
            const auto& button = preview.Button(b);
            // Pressed wins over Enabled, so a playing wave shows P for its play button even though
            // that button is not enabled.
            out += button.Pressed ? 'P' : button.Enabled ? 'E' : '.';
        }
        return out;
    }

    Test_Env env;
    Sound_Preview preview{env.d(), env.S};
    std::size_t seen_ = 0;
};

struct Length_Case {
    const char* Name;
    int32_t Length_ms;
    float Scale;
    int Max, Small, Large;
};

class Preview_Lengths : public Preview, public ::testing::WithParamInterface<Length_Case> {};

TEST_P(Preview_Lengths, GiveTheSliderItsRangeAndSteps) {
    const Length_Case& c = GetParam();
    Load(c.Length_ms);
    EXPECT_EQ(preview.Current_State(), State::Ready);
    // An exact comparison of floats: the expected values are divided in double and narrowed once,
    // and another way of rounding could differ in the last bit.
    EXPECT_EQ(preview.Wave_Scale(), c.Scale);
    EXPECT_EQ(preview.SliderSoundFile().Min, 0);
    EXPECT_EQ(preview.SliderSoundFile().Max, c.Max);
    // The small step is Max / 100 cut to a whole number and the large one is five times that:
    // 32767 gives 327 and 1635, 99 gives 0 and 0.
    EXPECT_EQ(preview.SliderSoundFile().SmallChange, c.Small);
    EXPECT_EQ(preview.SliderSoundFile().LargeChange, c.Large);
}

// 32767 ms is the last length shown one to one; from 32768 on the scale shrinks so that Max stays
// 32767. A wave of 0 ms is still Ready, with scale 1 instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Waves, Preview_Lengths,
    ::testing::Values(Length_Case{"Long_40000ms", 40000, static_cast<float>(32767.0 / 40000.0), 32767, 327, 1635},
                      Length_Case{"Short_2500ms", 2500, 1.0f, 2500, 25, 125},
                      Length_Case{"AtTheLimit_32767ms", 32767, 1.0f, 32767, 327, 1635},
                      Length_Case{"JustPastIt_32768ms", 32768, static_cast<float>(32767.0 / 32768.0), 32767, 327, 1635},
                      Length_Case{"Longest", INT32_MAX, static_cast<float>(32767.0 / INT32_MAX), 32767, 327, 1635},
                      Length_Case{"Under100ms", 99, 1.0f, 99, 0, 0}, Length_Case{"Empty", 0, 1.0f, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Preview, ReloadClosesThenOpensTheFileWithTheCommandsAsWritten) {
    Load(3400);
    // The close comes first even when nothing is open. The parentheses around the vector keep the
    // macro from splitting its arguments at the commas in the braces.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"close wavefile",
                                                    "open \"" + Wave_A + "\" type waveaudio alias wavefile",
                                                    "set wavefile time format milliseconds",
                                                    "status wavefile length"}));
    EXPECT_EQ(env.Sound.Open_Path, Wave_A);
    EXPECT_EQ(preview.Wave_Length(), 3400);
    EXPECT_TRUE(preview.SliderSoundFile().Visible);
    EXPECT_FALSE(preview.labFileNotExist_Visible());
    EXPECT_TRUE(preview.labWavePosition_Visible());
    EXPECT_EQ(preview.labWavePosition(), "0.00 / 3.40 s");
    EXPECT_EQ(Buttons(), "E..");
    EXPECT_FALSE(preview.Timer_Enabled());
}

TEST_F(Preview, WhatCannotBeOpenedLeavesThePreviewEmpty) {
    QTemporaryDir dir;
    const std::string quoted = (dir.path() + "/a\"b.wav").toStdString();
    // The copy gives the quoted name an existing file, so this case turns on the quote itself: the
    // open command puts the path between quotes, and a quote inside would end it early.
    QFile::copy(QString::fromStdString(Wave_A), QString::fromStdString(quoted));
    struct Case {
        const char* Name;
        std::string Path;
        bool Output;
    };
    for (const Case& c : {Case{"missing", Share + "/Media/none.wav", true}, Case{"folder", Share + "/Media", true},
                          Case{"empty", "", true}, Case{"quote", quoted, true},
                          Case{"no audio output", Wave_A, false}}) {
        SCOPED_TRACE(c.Name);
        // Each case starts from a loaded wave, so Empty has to come from the failed reload, which
        // must also leave no old wave open.
        env.Sound.Has_Output = true;
        Load(2500, Wave_B);
        ASSERT_EQ(preview.Current_State(), State::Ready);
        env.Sound.Has_Output = c.Output;
        preview.Reload(c.Path);
        EXPECT_EQ(preview.Current_State(), State::Empty);
        EXPECT_EQ(Buttons(), "...");
        EXPECT_TRUE(preview.labFileNotExist_Visible());
        EXPECT_FALSE(preview.SliderSoundFile().Visible);
        EXPECT_FALSE(preview.labWavePosition_Visible());
        EXPECT_FALSE(env.Sound.Media_Is_Open());
    }
    // A failed load speaks through the label and not through a message box.
    EXPECT_TRUE(env.Messages.Shown.empty());
}

TEST_F(Preview, TheEmptyStateAtOpeningHidesBothLabels) {
    preview.Empty_State();
    EXPECT_EQ(Buttons(), "...");
    EXPECT_FALSE(preview.SliderSoundFile().Visible);
    EXPECT_FALSE(preview.labFileNotExist_Visible());
    EXPECT_FALSE(preview.labWavePosition_Visible());
    EXPECT_EQ(preview.SliderSoundFile().Value, 0);
}

TEST_F(Preview, PlaysToTheEndRecognisedOnlyAtTheLengthThenIsReadyAtTheStart) {
    Load(3400);
    // Drops the commands of the load, so that the next check sees only those of the play button.
    Commands();
    preview.ToolbarSoundFile_ButtonClick("Wave_Play");
    EXPECT_EQ(Commands(), (std::vector<std::string>{"set wavefile time format milliseconds", "seek wavefile to 0",
                                                    "play wavefile"}));
    EXPECT_EQ(preview.Current_State(), State::Playing);
    EXPECT_EQ(Buttons(), "PEE");
    EXPECT_TRUE(preview.Timer_Enabled());
    EXPECT_TRUE(env.Sound.Media_Playing);

    env.Sound.Position_ms = 1250;
    preview.TimerSoundFile_Timer();
    EXPECT_EQ(Commands(), (std::vector<std::string>{"set wavefile time format milliseconds",
                                                    "status wavefile position"}));
    EXPECT_EQ(preview.labWavePosition(), "1.25 / 3.40 s");
    EXPECT_EQ(preview.SliderSoundFile().Value, 1250);
    // One millisecond short of the length is still Playing; only 3400 ends it, and the timer tick
    // itself then rewinds the device and stops the timer.
    env.Sound.Position_ms = 3399;
    preview.TimerSoundFile_Timer();
    EXPECT_EQ(preview.Current_State(), State::Playing);
    EXPECT_EQ(preview.SliderSoundFile().Value, 3399);
    Commands();

    env.Sound.Position_ms = 3400;
    preview.TimerSoundFile_Timer();
    EXPECT_EQ(Commands(), (std::vector<std::string>{"set wavefile time format milliseconds",
                                                    "status wavefile position", "seek wavefile to start"}));
    EXPECT_EQ(preview.Current_State(), State::Ready);
    EXPECT_EQ(Buttons(), "E..");
    EXPECT_FALSE(preview.Timer_Enabled());
    EXPECT_EQ(preview.SliderSoundFile().Value, 0);
    EXPECT_EQ(preview.labWavePosition(), "0.00 / 3.40 s");
    EXPECT_EQ(env.Sound.Position_ms, 0);
}

TEST_F(Preview, TheButtonTableInEveryState) {
    Load(2500);
    EXPECT_EQ(Buttons(), "E..");
    preview.ToolbarSoundFile_ButtonClick("Wave_Play");
    // Play is pressed (and not available), pause and stop available.
    EXPECT_FALSE(preview.Button(Sound_Preview::Wave_Play).Enabled);
    EXPECT_TRUE(preview.Button(Sound_Preview::Wave_Play).Pressed);
    EXPECT_TRUE(preview.Button(Sound_Preview::Wave_Pause).Enabled);
    EXPECT_TRUE(preview.Button(Sound_Preview::Wave_Stop).Enabled);
    preview.ToolbarSoundFile_ButtonClick("Wave_Pause");
    EXPECT_EQ(preview.Current_State(), State::Paused);
    EXPECT_EQ(Buttons(), "E.E");
    EXPECT_FALSE(preview.Timer_Enabled());
    EXPECT_FALSE(env.Sound.Media_Playing);
}

TEST_F(Preview, PauseThenStopRewindsAndPlayAfterPauseResumesAtTheSlider) {
    Load(2500);
    preview.ToolbarSoundFile_ButtonClick("Wave_Play");
    env.Sound.Position_ms = 1200;
    // The tick carries 1200 to the slider, and the later play seeks to the slider's place before
    // it starts.
    preview.TimerSoundFile_Timer();
    preview.ToolbarSoundFile_ButtonClick("Wave_Pause");
    Commands();
    preview.ToolbarSoundFile_ButtonClick("Wave_Play");
    EXPECT_EQ(Commands(), (std::vector<std::string>{"set wavefile time format milliseconds",
                                                    "seek wavefile to 1200", "play wavefile"}));
    preview.ToolbarSoundFile_ButtonClick("Wave_Pause");
    Commands();
    preview.ToolbarSoundFile_ButtonClick("Wave_Stop");
    EXPECT_EQ(Commands(), (std::vector<std::string>{"stop wavefile", "seek wavefile to start"}));
    EXPECT_EQ(preview.Current_State(), State::Ready);
    EXPECT_EQ(Buttons(), "E..");
    EXPECT_EQ(preview.SliderSoundFile().Value, 0);
    EXPECT_EQ(preview.labWavePosition(), "0.00 / 2.50 s");
    EXPECT_EQ(env.Sound.Position_ms, 0);
}

TEST_F(Preview, ASliderClickOnALongWaveSeeksThroughTheScale) {
    Load(40000);
    Commands();
    // The scale is 32767 / 40000, so slider 16384 stands for 16384 × 40000 / 32767 = 20000.61 ms,
    // rounded to 20001; cutting it off would give 20000.
    preview.SliderSoundFile_Click(16384);
    EXPECT_EQ(Commands(), (std::vector<std::string>{"set wavefile time format milliseconds",
                                                    "seek wavefile to 20001"}));
    EXPECT_EQ(preview.Wave_Position(), 20001);
    EXPECT_EQ(env.Sound.Position_ms, 20001);
    EXPECT_EQ(preview.labWavePosition(), "20.00 / 40.00 s");
    // The slider's end is the wave's end.
    preview.SliderSoundFile_Click(32767);
    EXPECT_EQ(preview.Wave_Position(), 40000);
}

TEST_F(Preview, ASliderClickWhilePlayingOnlySeeks) {
    Load(2500);
    preview.ToolbarSoundFile_ButtonClick("Wave_Play");
    preview.SliderSoundFile_Click(700);
    // Seeking must not pause: state, timer and device go on as they were.
    EXPECT_EQ(preview.Current_State(), State::Playing);
    EXPECT_TRUE(preview.Timer_Enabled());
    EXPECT_TRUE(env.Sound.Media_Playing);
    EXPECT_EQ(env.Sound.Position_ms, 700);
    EXPECT_EQ(preview.labWavePosition(), "0.70 / 2.50 s");
}

TEST_F(Preview, AReloadWhilePlayingClosesTheDeviceAndLoadsTheNewFile) {
    Load(2500);
    preview.ToolbarSoundFile_ButtonClick("Wave_Play");
    Commands();
    Load(1000, Wave_B);
    // The old wave has to be closed before the new one is opened, since both use the alias
    // wavefile.
    EXPECT_EQ(Commands().front(), "close wavefile");
    EXPECT_FALSE(env.Sound.Media_Playing);
    EXPECT_EQ(env.Sound.Open_Path, Wave_B);
    EXPECT_EQ(preview.Current_State(), State::Ready);
    EXPECT_FALSE(preview.Timer_Enabled());
    EXPECT_EQ(preview.SliderSoundFile().Max, 1000);
}

TEST_F(Preview, CloseStopsTheTimerAndClosesInAnyState) {
    Load(2500);
    preview.ToolbarSoundFile_ButtonClick("Wave_Play");
    Commands();
    preview.Close();
    EXPECT_EQ(Commands(), std::vector<std::string>{"close wavefile"});
    EXPECT_FALSE(preview.Timer_Enabled());
    EXPECT_FALSE(env.Sound.Media_Is_Open());
    preview.Close();  // harmless with nothing open
    EXPECT_TRUE(env.Messages.Shown.empty());
}

TEST_F(Preview, AnUnknownKeyIsAProgrammingErrorAndChangesNothing) {
    Load(2500);
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    // The answers are queued before the click, because the boxes are answered while the handler
    // runs. No to the second one lets the test continue.
    env.Messages.Expect("強制終了", Message_Answer::No);
    preview.ToolbarSoundFile_ButtonClick("Wave_Rewind");
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    ASSERT_FALSE(env.Messages.Shown.empty());
    EXPECT_NE(env.Messages.Shown[0].Text.find("SoundFile_Select:ToolbarSoundFile_ButtonClick (01)"),
              std::string::npos);
    EXPECT_NE(env.Messages.Shown[0].Text.find("Button.Key の値"), std::string::npos);
    EXPECT_EQ(preview.Current_State(), State::Ready);
}

TEST(Preview_Texts, SecondsAreRoundedHalfAwayFromZeroOnWholeMilliseconds) {
    struct Case {
        int32_t Ms;
        const char* Text;
    };
    // Rounding to hundredths works on integers: 1254 gives 1.25, 1255 gives 1.26 and -1255 gives
    // -1.26. -4 must not show as -0.00, and for INT32_MAX adding 5 in 32 bits before the division
    // would overflow.
    for (const Case& c : {Case{0, "0.00"}, Case{4, "0.00"}, Case{5, "0.01"}, Case{1250, "1.25"}, Case{1255, "1.26"},
                          Case{1254, "1.25"}, Case{3400, "3.40"}, Case{99995, "100.00"},
                          Case{INT32_MAX, "2147483.65"}, Case{-1255, "-1.26"}, Case{-4, "0.00"}})
        EXPECT_EQ(Seconds_Text(c.Ms), c.Text) << c.Ms;
    EXPECT_EQ(Wave_Position_Text(1250, 3400), "1.25 / 3.40 s");
}

TEST(Preview_Texts, RepliesAreReadAsTheNumberAtTheirStart) {
    // Only digits at the very start count: a leading space, an error text or nothing at all gives
    // 0, so 0 does not prove that the device answered with a number. Too large a number stops at
    // INT32_MAX.
    EXPECT_EQ(Reply_Number("3400"), 3400);
    EXPECT_EQ(Reply_Number("12abc"), 12);
    EXPECT_EQ(Reply_Number("指定されたデバイスは開かれていないか"), 0);
    EXPECT_EQ(Reply_Number(""), 0);
    EXPECT_EQ(Reply_Number(" 12"), 0);
    EXPECT_EQ(Reply_Number("99999999999"), INT32_MAX);
}

}  // namespace
}  // namespace marvok
