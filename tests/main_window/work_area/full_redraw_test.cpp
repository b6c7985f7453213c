/*
 * Checks the redraw of the work area, from the grid alone (Graph_Draw) to the whole chain that
 * Form_Resize runs. That chain tests the window's size, settles the scale and the docked bars,
 * draws the grid, the reference lines and the steps, then sets the scroll bars and puts the status
 * and pointer back. The Redraw fixture holds the job, fakes that record figures, progress and
 * messages, and a layout state that lasts from one redraw to the next within a test. Heights are
 * turned over: 0 mm lies at the picture's bottom, 26000 twips down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/reference_lines/basic_line_drawing.h"
#include "main_window/work_area/full_redraw.h"
#include "support/fake_work_area_window.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Fake_Work_Area_Window;
using testing::Recorded_Figure;
using testing::Test_Env;

// The background, the grid at 1, 5 and 10 mm and the origin cross, as a fresh Definition is
// expected to hold them; a changed default makes the grid tests fail.
constexpr Colour_Value Back = 0xFFFFFF, C1 = 0xFFFFC0, C5 = 0xFFFF80, C10 = 0xFFFF40, Origin = 0xFF0000;

struct Redraw : ::testing::Test {
    Test_Env env;
    Definition& d = env.d();
    Fake_Work_Area_Window window{env.Parent, env.Surface};
    Work_Area_Layout_State state;

    void SetUp() override {
        // Both flags stand for a program past start-up; the start-up tests clear the first one
        // again.
        d.Marvok_Initialized_Flag = true;
        d.Parent_Object_Set_Flag = true;
        d.Button_Wave_SoundOn = false;
        env.Parent.SoundOn = false;
        env.Parent.Set_Menu_Checked(Menu_Item::Display_Toolbar, true);
        env.Parent.Set_Menu_Checked(Menu_Item::Display_Statusbar, true);
    }
    void Form_Resize_Now() { Form_Resize(d, env.S, window, state); }
    // Appends at the counter plus one, so the job starts at entry 1, and moves the trace and
    // target points along to the new last step.
    Laser_Data_Type& Cut(float x1, float y1, float x2, float y2) {
        ++d.Laser_Data_Counter;
        Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(d.Laser_Data_Counter)];
        step.Operation = Op_Straight_Cut;
        step.Start_mm = {x1, y1};
        step.End_mm = {x2, y2};
        d.Laser_Data_Trace_Point = d.Laser_Data_Target_Point = d.Laser_Data_Counter;
        return step;
    }
    std::vector<Recorded_Figure> Figures(Recorded_Figure::Kind kind) const {
        std::vector<Recorded_Figure> out;
        for (const Recorded_Figure& f : env.Surface.Figures)
            if (f.Figure == kind) out.push_back(f);
        return out;
    }
    // The progress reports after the label, as "bar <rate>".
    std::vector<std::string> Progress_After(const std::string& label) const {
        const auto& p = env.Parent.Progress;
        std::vector<std::string> out;
        bool on = false;
        for (const std::string& entry : p) {
            // The first entry that is not a report ends the run, so reports under a later title
            // are not mixed in. The label itself is not collected, as the flag is set after the
            // push. A missing label gives an empty list, the same as a label without reports.
            if (on && entry.rfind("bar ", 0) != 0) break;
            if (on) out.push_back(entry);
            if (entry == label) on = true;
        }
        return out;
    }
};

// ---- Grid ----------------------------------------------------------------------------

struct Pitch_Case {
    const char* Name;
    float Twip_per_mm;
    int16_t Pitch;
};

class Grid_Pitch : public ::testing::TestWithParam<Pitch_Case> {};

TEST_P(Grid_Pitch, OneMmAbove40FiveFrom10To40TenBelow10) {
    EXPECT_EQ(Grid_Pitch_mm(GetParam().Twip_per_mm), GetParam().Pitch);
}

// The neighbouring floats of the two bounds show to which side each belongs: 40 and 10 themselves
// both get 5 mm. The names become part of the test names, where GoogleTest wants letters, digits
// and underscores, hence At6Point5.
INSTANTIATE_TEST_SUITE_P(
    Scales, Grid_Pitch,
    ::testing::Values(Pitch_Case{"Exactly40", 40.0f, 5}, Pitch_Case{"JustAbove40", std::nextafter(40.0f, 41.0f), 1},
                      Pitch_Case{"Exactly10", 10.0f, 5}, Pitch_Case{"JustBelow10", std::nextafter(10.0f, 9.0f), 10},
                      Pitch_Case{"At52", 52.0f, 1}, Pitch_Case{"At6Point5", 6.5f, 10}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Redraw, A500mmWorkAreaAtScale1Draws501LinesEachWayInThreeColours) {
    Graph_Draw(d, env.S, env.Surface);
    const auto& all = env.Surface.Figures;
    // 26000 twips over 500 mm is 52 twips per millimetre, above 40, so the pitch is 1 mm and 0 to
    // 500 gives 501 lines each way; the others are the clearing and the two strokes of the cross.
    ASSERT_EQ(all.size(), 1u + 501 + 501 + 2);
    EXPECT_EQ(all[0].Figure, Recorded_Figure::Clear);
    EXPECT_EQ(all[0].Colour, Back);
    int colour_counts[3] = {0, 0, 0};
    for (int k = 0; k <= 500; ++k) {
        const Recorded_Figure& row = all[1 + static_cast<std::size_t>(k)];
        const Recorded_Figure& column = all[1 + 501 + static_cast<std::size_t>(k)];
        // Tens are tested first, since they are multiples of five too: 20 takes C10, 25 takes C5
        // and 23 takes C1.
        const Colour_Value expected = k % 10 == 0 ? C10 : k % 5 == 0 ? C5 : C1;
        ASSERT_EQ(row.Colour, expected) << k;
        ASSERT_EQ(column.Colour, expected) << k;
        colour_counts[expected == C10 ? 0 : expected == C5 ? 1 : 2]++;
        // Rows run across the area, k mm up from its bottom edge; columns
        // from the top edge to the bottom, k mm from the left.
        ASSERT_EQ(std::tie(row.X1, row.Y1, row.X2, row.Y2), std::make_tuple(0.0, 26000.0 - 52 * k, 26000.0, 26000.0 - 52 * k));
        ASSERT_EQ(std::tie(column.X1, column.Y1, column.X2, column.Y2), std::make_tuple(52.0 * k, 0.0, 52.0 * k, 26000.0));
    }
    EXPECT_EQ(colour_counts[0], 51);
    EXPECT_EQ(colour_counts[1], 50);
    EXPECT_EQ(colour_counts[2], 400);
    EXPECT_EQ(all[1003].Colour, Origin);

    // The progress: the title, the number hidden, then one report per line.
    const auto& p = env.Parent.Progress;
    ASSERT_EQ(p.size(), 2u + 1002);
    EXPECT_EQ(p[0], "ｸﾞﾗﾌの描画処理中");
    EXPECT_EQ(p[1], "bar -1");
    EXPECT_EQ(p[2], "bar 0");
    EXPECT_EQ(p[501 + 1], "bar 50");
    EXPECT_EQ(p.back(), "bar 100");
    EXPECT_FALSE(env.Parent.Progress_Shown);
}

TEST_F(Redraw, AGridColourEqualToTheBackgroundIsSkippedButCounted) {
    d.GridColor5 = d.GraphBackColor;
    Graph_Draw(d, env.S, env.Surface);
    // Fifty lines each way have the 5 mm colour. They are left out of the picture, but the
    // progress counts them, so the bar still ends at 100.
    EXPECT_EQ(Figures(Recorded_Figure::Line).size(), 1002u - 100 + 2);
    EXPECT_EQ(env.Parent.Progress.size(), 2u + 1002);
    EXPECT_EQ(env.Parent.Progress.back(), "bar 100");
}

TEST_F(Redraw, ADotsGridColoursEachPointByBothItsPositions) {
    d.WorkSize_mm = 25.0f;
    // Set by hand to agree with the work size, 26000 / 25 = 1040, as Graph_Draw is called here
    // without the redraw that works out the scale.
    d.Twip_per_mm = 1040.0f;
    d.Details_Option_Graph_Display = 2;
    Graph_Draw(d, env.S, env.Surface);
    const auto points = Figures(Recorded_Figure::Point);
    ASSERT_EQ(points.size(), 26u * 26u);
    int c10 = 0, c5 = 0, c1 = 0;
    for (const auto& f : points) (f.Colour == C10 ? c10 : f.Colour == C5 ? c5 : c1)++;
    // Positions 0, 10 and 20 are tens, which gives 3 * 3 points; six positions are multiples of
    // five, which gives 36 less those 9; the other 640 of the 676 are plain. A point takes the
    // coarser colour only if both positions allow it: (10, 5) is C5 and (10, 3) is C1.
    EXPECT_EQ(c10, 9);
    EXPECT_EQ(c5, 27);
    EXPECT_EQ(c1, 640);
    // Row 2 mm, column 3 mm.
    EXPECT_EQ(points[2 * 26 + 3].X1, 3 * 1040);
    EXPECT_EQ(points[2 * 26 + 3].Y1, 26000 - 2 * 1040);
    EXPECT_EQ(env.Parent.Progress.size(), 2u + 676);
    EXPECT_EQ(env.Parent.Progress.back(), "bar 100");
}

TEST_F(Redraw, WithoutAGridTheOriginCrossIsStillDrawn) {
    d.Details_Option_Graph_Display = 0;
    d.Origin_mm = {10.0f, 20.0f};
    Graph_Draw(d, env.S, env.Surface);
    const auto& all = env.Surface.Figures;
    ASSERT_EQ(all.size(), 3u);
    // 10 mm is 520 across and 20 mm is 26000 - 1040 = 24960 down; each stroke reaches 50 twips to
    // both sides of that point.
    EXPECT_EQ(std::tie(all[1].X1, all[1].Y1, all[1].X2, all[1].Y2), std::make_tuple(470.0, 24960.0, 570.0, 24960.0));
    EXPECT_EQ(std::tie(all[2].X1, all[2].Y1, all[2].X2, all[2].Y2), std::make_tuple(520.0, 25010.0, 520.0, 24910.0));
    EXPECT_EQ(all[2].Colour, Origin);
    EXPECT_TRUE(env.Parent.Progress.empty());
}

TEST_F(Redraw, TheDrawingViewGetsAWhitePictureAndNothingElse) {
    // A dark background set beforehand shows that the drawing view does not use it.
    d.GraphBackColor = 0x202020;
    env.Parent.Mode_Design = false;
    Graph_Draw(d, env.S, env.Surface);
    ASSERT_EQ(env.Surface.Figures.size(), 1u);
    EXPECT_EQ(env.Surface.Figures[0].Colour, 0xFFFFFF);
}

TEST_F(Redraw, AnUnknownGridKindIsReportedAndDrawsNeitherGridNorCross) {
    d.Details_Option_Graph_Display = 3;
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    env.Messages.Expect("強制終了", Message_Answer::No);
    Graph_Draw(d, env.S, env.Surface);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_NE(env.Messages.Shown[0].Text.find("ｸﾞﾗﾌ表示方法(Details_Option_Graph_Display)の設定"), std::string::npos);
    // The one figure is the clearing: the picture is emptied before the grid kind is looked at.
    EXPECT_EQ(env.Surface.Figures.size(), 1u);
}

// ---- The window's size ----------------------------------------------------------------------

TEST_F(Redraw, ANormalWindowBelowItsSmallestSizeIsEnlargedBeforeAnythingIsDrawn) {
    window.Form_Height = 3000;
    window.Form_Width = 3000;
    Form_Resize_Now();
    // One call mends one dimension and returns. The width waits for the next call, which finds the
    // height already right.
    EXPECT_EQ(window.Calls, (std::vector<std::string>{"Set_Form_Height_twip(3645)"}));
    EXPECT_TRUE(env.Surface.Figures.empty());
    Form_Resize_Now();
    EXPECT_EQ(window.Calls.back(), "Set_Form_Width_twip(5850)");
    EXPECT_TRUE(env.Surface.Figures.empty());

    // A maximised window is not tested.
    env.Parent.Main_State = Window_State::Maximized;
    window.Form_Height = 3000;
    window.Calls.clear();
    Form_Resize_Now();
    EXPECT_FALSE(env.Surface.Figures.empty());
    EXPECT_EQ(window.Form_Height, 3000);
}

TEST_F(Redraw, AMinimisedWindowIsLeftAlone) {
    env.Parent.Main_State = Window_State::Minimized;
    // Above the largest work size, so a redraw that went on would have reduced it.
    d.WorkSize_mm = 700.0f;
    Form_Resize_Now();
    EXPECT_TRUE(window.Calls.empty());
    EXPECT_TRUE(env.Surface.Figures.empty());
    EXPECT_EQ(d.WorkSize_mm, 700.0f);
    EXPECT_EQ(env.Parent.Wait_Cursor_Changes, 0);
}

TEST_F(Redraw, NothingHappensWhileResizingIsOff) {
    d.Resize_Enabled_Flag = false;
    Form_Resize_Now();
    EXPECT_TRUE(window.Calls.empty());
    EXPECT_TRUE(env.Surface.Figures.empty());
}

// ---- The full redraw ------------------------------------------------------------------------

TEST_F(Redraw, ThreeStepsAreDrawnWithProgressThenTheStatusAndPointerComeBack) {
    Cut(0, 0, 10, 0);
    Cut(10, 0, 10, 10);
    Cut(10, 10, 0, 0);
    d.WorkSize_mm = 100.0f;
    d.Details_Option_Graph_Display = 0;
    Form_Resize_Now();
    EXPECT_EQ(d.WorkSize_mm, 100.0f);
    // 26000 / 100 = 260 twips per millimetre, so the first cut, 10 mm long, runs from 0 to 2600.
    EXPECT_EQ(d.Twip_per_mm_org, 260);
    EXPECT_EQ(d.Mouse_Search_Range, 260);
    EXPECT_EQ(window.Panels["GridRate"], "倍率 = 1/1");
    EXPECT_EQ(window.Panels["WorkSize"], "加工領域 100×100 [㎜]");
    // Percentages are cut, not rounded: two of three steps give 66.
    EXPECT_EQ(Progress_After("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの描画処理中"),
              (std::vector<std::string>{"bar 33", "bar 66", "bar 100"}));
    EXPECT_FALSE(env.Parent.Progress_Shown);
    // Clear, cross, then the three cuts (exclusive-or, in the steps' colour).
    const auto lines = Figures(Recorded_Figure::Line);
    ASSERT_EQ(lines.size(), 2u + 3);
    EXPECT_EQ(lines[2].Mode, Draw_Mode::Xor_Pen);
    EXPECT_EQ(std::tie(lines[2].X1, lines[2].X2), std::make_tuple(0.0, 2600.0));
    EXPECT_EQ(env.Parent.Comment_Text, "");
    EXPECT_EQ(env.Parent.Comment_Picture, "No_Picture");
    EXPECT_FALSE(env.Parent.Wait_Cursor);
    EXPECT_EQ(env.Parent.Wait_Cursor_Changes, 2);
    // The status bar, the docked bars and the layout.
    EXPECT_EQ(window.StatusBar_Height, 300);
    EXPECT_EQ(window.Docked.Free, (Free_Area_Type{600, 0, 8100, 11880}));
    EXPECT_EQ(state.FreeArea, window.Docked.Free);
    EXPECT_TRUE(window.H.Visible);
    EXPECT_TRUE(window.V.Visible);
}

TEST_F(Redraw, AnEmptyJobShowsAndClosesItsProgressAndScrollsToTheOriginElement) {
    d.Origin_mm = {400.0f, 10.0f};
    Form_Resize_Now();
    EXPECT_TRUE(Progress_After("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの描画処理中").empty());
    EXPECT_EQ(env.Parent.Progress.back(), "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの描画処理中");
    EXPECT_FALSE(env.Parent.Progress_Shown);
    // The origin lies right of and below the visible part: both bars go to
    // their ends, and the picture with them.
    const int32_t h_max = 26000 - (11880 - 255), v_max = 26000 - (8100 - 255);
    // The free area less 255 twips each way leaves 11625 by 7845 visible, so the ranges end at
    // 14375 and 18155. The origin lies 20800 across and 25480 down. The picture moves by the
    // negative of each bar's value.
    EXPECT_EQ(window.H.Range.Max, h_max);
    EXPECT_EQ(env.Parent.HScrollbar.Value, h_max);
    EXPECT_EQ(env.Parent.VScrollbar.Value, v_max);
    EXPECT_EQ(env.Parent.Picture_Left, -h_max);
    EXPECT_EQ(env.Parent.Picture_Top, -v_max);
}

TEST_F(Redraw, AllReferenceLinesAreDrawnXThenYAndTheirMarksRebuilt) {
    d.BasicLineX_Counter = 1;
    d.BasicLineY_Counter = 1;
    d.BasicLine_mm[1] = {100.0f, 200.0f};
    d.BasicLine_Attribute[1] = {false, true};
    env.Parent.DisplayBasicLine = 2;
    env.Trace_On();
    Form_Resize_Now();
    std::vector<std::string> calls;
    for (const std::string& line : env.Trace_Log.Lines) {
        const auto at = line.find("[Operate_Laser_Data:DrawBasicLine] x_y = ");
        // 41 is the length of the text searched for above; the two have to change together.
        if (at != std::string::npos) calls.push_back(line.substr(at + 41));
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"X, draw_basic_line_index = 0, Draw_Erase = Draw",
                                               "X, draw_basic_line_index = 1, Draw_Erase = Draw",
                                               "Y, draw_basic_line_index = 0, Draw_Erase = Draw",
                                               "Y, draw_basic_line_index = 1, Draw_Erase = Draw"}));
    EXPECT_EQ(d.BasicLine_Attribute[0], (Bool_Index_Type{true, true}));
    EXPECT_EQ(d.BasicLine_Attribute[1], (Bool_Index_Type{true, true}));
    // The centre lines themselves: X first, then Y.
    const auto lines = Figures(Recorded_Figure::Line);
    ASSERT_GE(lines.size(), 2u);
    const Recorded_Figure& x1 = lines[lines.size() - 2];
    const Recorded_Figure& y1 = lines[lines.size() - 1];
    EXPECT_EQ(x1.X1, x1.X2);
    EXPECT_EQ(y1.Y1, y1.Y2);
}

TEST_F(Redraw, OnlyTheChosenLinesAndNoneForAListWithoutAChoice) {
    d.BasicLineX_Counter = 1;
    d.BasicLineY_Counter = 1;
    env.Parent.DisplayBasicLine = 1;
    d.Details_Option_Graph_Display = 0;
    env.Parent.Set_ComboBasicLine_ListIndex(Reference_Axis::X, 1);
    // -1 means that no entry is chosen: the axis is passed over without a message and its mark
    // stays clear.
    env.Parent.Set_ComboBasicLine_ListIndex(Reference_Axis::Y, -1);
    Form_Resize_Now();
    EXPECT_TRUE(d.BasicLine_Attribute[1].X);
    EXPECT_FALSE(d.BasicLine_Attribute[1].Y);
    EXPECT_EQ(Figures(Recorded_Figure::Line).size(), 2u + 1);
    EXPECT_TRUE(env.Messages.Shown.empty());
}

TEST_F(Redraw, AnUnknownLineDisplayEndsTheRedrawWithThePointerBackAndTheStatusLeft) {
    Cut(0, 0, 10, 0);
    env.Parent.DisplayBasicLine = 5;
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    env.Messages.Expect("強制終了", Message_Answer::No);
    Form_Resize_Now();
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_NE(env.Messages.Shown[0].Text.find("ﾌﾟﾛﾊﾟﾃｨDisplayBasicLineの値"), std::string::npos);
    // The error leaves the redraw at the reference lines, before the steps are drawn and the
    // status text is cleared. The pointer is put back all the same, so the window does not go on
    // looking busy.
    EXPECT_EQ(env.Parent.Comment_Text, "描画中");
    EXPECT_FALSE(env.Parent.Wait_Cursor);
    EXPECT_TRUE(Progress_After("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの描画処理中").empty());
}

TEST_F(Redraw, TheFinishedDrawingPlaysTheCompleteSound) {
    env.Parent.SoundOn = true;
    d.Complete_Wave_FileName = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/Chimes.wav";
    Form_Resize_Now();
    EXPECT_EQ(env.Sound.Played, (std::vector<std::string>{d.Complete_Wave_FileName}));
}

TEST_F(Redraw, TheDrawingViewKeepsItsOwnScaleAndTheLastFreeArea) {
    env.Parent.Mode_Design = false;
    // The values a fit leaves for 100 mm on 5000 twips, 5000 / 42 = 119.048. The redraw has to
    // keep them, where the design view would work out its own scale.
    d.WorkSize_mm = 119.048f;
    d.Twip_per_mm_org = 42;
    d.Origin_mm = {11.905f, 11.905f};
    state.FreeArea = {600, 3000, 5000, 8000};
    // A far larger client area than the one FreeArea describes, so a recomputed free area would
    // show.
    window.Client = {0, 0, 20000, 30000};
    Form_Resize_Now();
    EXPECT_EQ(d.WorkSize_mm, 119.048f);
    EXPECT_EQ(d.Twip_per_mm, 42.0f);
    EXPECT_EQ(state.FreeArea, (Free_Area_Type{600, 3000, 5000, 8000}));
    EXPECT_TRUE(window.Panels.empty());
    EXPECT_EQ(env.Surface.Figures[0].Colour, 0xFFFFFF);
    // The bars still follow the window.
    EXPECT_EQ(window.Docked.StatusBar.Top, 20000 - 300);
}

// ---- Start-up ---------------------------------------------------------------------------------

TEST_F(Redraw, TheFirstRedrawReportsItsStagesAndFinishesStartUpOnce) {
    d.Marvok_Initialized_Flag = false;
    window.Form_Height = 3000;  // not tested during start-up
    // Stands for the end of start-up. While the flag is false, a redraw counts as part of
    // start-up.
    window.On_Form_Initialize2 = [this] { d.Marvok_Initialized_Flag = true; };
    Form_Resize_Now();
    ASSERT_EQ(window.Splash.size(), 3u);
    EXPECT_EQ(window.Splash[0].first, "初期化中(ﾂｰﾙﾊﾞｰ･ｽﾃｰﾀｽﾊﾞｰの貼り付けと縮小率･加工領域の書き込み)");
    EXPECT_EQ(window.Splash[1].first, "初期化中(描画画面のｻｲｽﾞ計算)");
    EXPECT_EQ(window.Splash[2].first, "初期化中(新規作成画面の描画 : 時間がかかる場合があります)");
    for (const auto& stage : window.Splash) EXPECT_EQ(stage.second, "step 4");
    EXPECT_EQ(std::count(window.Calls.begin(), window.Calls.end(), "Form_Initialize2"), 1);
    Form_Resize_Now();
    EXPECT_EQ(window.Splash.size(), 3u);
    EXPECT_EQ(std::count(window.Calls.begin(), window.Calls.end(), "Form_Initialize2"), 1);
}

TEST_F(Redraw, InDebugModeEachStartUpStageIsAnnouncedInOrder) {
    d.Marvok_Initialized_Flag = false;
    d.Debug_Mode_Flag = true;
    const std::vector<std::string> stages = {"開始",
                                             "加工領域の設定可能なｻｲｽﾞ[㎜]の計算 - 完了",
                                             "加工領域の大きさに応じたtwip/1㎜の計算 - 完了",
                                             "ﾏｳｽﾎﾟｲﾝﾀの位置として許される幅[twip]の計算 - 完了",
                                             "描画窓,ｽｸﾛｰﾙﾊﾞｰが表示されないようにする - 完了",
                                             "ｽﾃｰﾀｽﾊﾞｰの表示 - 完了",
                                             "ﾂｰﾙﾊﾞｰとｽﾃｰﾀｽﾊﾞｰの貼り付け - 完了",
                                             "描画画面のｻｲｽﾞ計算 - 完了",
                                             "新規作成画面を描画 - 完了",
                                             "補助線を描画 - 完了",
                                             "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの描画(ﾌﾟﾛｸﾞﾚｽﾊﾞｰ表示) - 完了",
                                             "ｽｸﾛｰﾙﾊﾞｰのValue値の設定 - 完了",
                                             "ｽﾃｰﾀｽﾊﾞｰの表示 - 完了",
                                             "End Sub"};
    // Start-up that does not finish keeps announcing to the end.
    for (std::size_t i = 0; i < stages.size(); ++i) env.Messages.Expect("{ﾃﾞﾊﾞｯｸﾞ･ﾓｰﾄﾞ}");
    Form_Resize_Now();
    ASSERT_EQ(env.Messages.Shown.size(), stages.size());
    for (std::size_t i = 0; i < stages.size(); ++i)
        EXPECT_NE(env.Messages.Shown[i].Text.find(stages[i]), std::string::npos) << i;

    // Once start-up finishes, the boxes stop.
    env.Messages.Shown.clear();
    window.On_Form_Initialize2 = [this] { d.Marvok_Initialized_Flag = true; };
    d.Marvok_Initialized_Flag = false;
    // Form_Initialize2 runs after the ninth stage, the drawing of the new work area, and sets the
    // flag, so the tenth announcement no longer comes.
    for (std::size_t i = 0; i < 9; ++i) env.Messages.Expect("{ﾃﾞﾊﾞｯｸﾞ･ﾓｰﾄﾞ}");
    Form_Resize_Now();
    EXPECT_EQ(env.Messages.Shown.size(), 9u);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
}

// ---- A job past the largest work size ---------------------------------------------------------

TEST_F(Redraw, AJobPastTheLargestSizeWarnsOnceAndIsDrawnClipped) {
    d.Origin_mm = {700.0f, 10.0f};
    Cut(0, 0, 10, 10);
    // A copy, to show at the end that clipping alters the picture and not the job.
    const auto job = d.Laser_Data;
    env.Messages.Expect("警告");
    Form_Resize_Now();
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    // The largest size is 600 mm; 26000 / 600 = 43.33 becomes 43 twips per millimetre, which gives
    // 604.65 mm, shown as 605.
    EXPECT_EQ(d.WorkSize_mm, 26000.0f / 43.0f);
    EXPECT_EQ(window.Panels["WorkSize"], "加工領域 605×605 [㎜]");
    // The cross and the step lie right of the picture, drawn as they are.
    const auto lines = Figures(Recorded_Figure::Line);
    // The last three lines are the two strokes of the cross and the cut. 43 * 700 = 30100 lies
    // past the picture's 26000, and the positions are passed on without being pulled back to the
    // edge.
    const Recorded_Figure& cross = lines[lines.size() - 3];
    EXPECT_EQ(cross.X1, 43 * 700 - 50);
    EXPECT_EQ(lines.back().X1, 43 * 700);
    EXPECT_EQ(lines.back().X2, 43 * 710);

    Form_Resize_Now();
    EXPECT_EQ(env.Messages.Shown.size(), 1u);
    EXPECT_EQ(d.Laser_Data, job);
}

}  // namespace
}  // namespace marvok
