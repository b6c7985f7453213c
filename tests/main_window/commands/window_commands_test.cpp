/*
 * Drives the main window's commands in a fake environment and checks what they leave behind, from
 * toolbar clicks and file or mode commands to palettes, scale and work size. Most tests share one
 * fixture: they call a handler on env.Window, then read the recorded Calls lists, the toolbar
 * masks or the Definition that the commands change. Those lists keep growing within a test, so an
 * expected list covers the calls since its start or the last clear. Message boxes are announced
 * before the command that shows them, and TearDown confirms that they came.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/edits/undo_ring.h"
#include "main_window/toolbars/toolbar_catalogue.h"
#include "main_window/window_commands_env.h"

namespace marvok {
namespace {

using testing::Window_Commands_Env;

class Window_Commands_Test : public ::testing::Test {
protected:
    Window_Commands_Env env;
    Definition& d = *env.D;

    // Announces the two boxes of a programming error, the report and then the forced-close
    // question. The answer No lets the command return, so the test can go on to check what was
    // left unchanged. The description is kept for TearDown, which looks for it in the report.
    void Expect_Programming_Error(const std::string& description) {
        env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
        env.Messages.Expect("強制終了", Message_Answer::No);
        expected_error_ = description;
    }
    // Runs after each test body. The description is searched in Shown[0], so an expected error
    // must be the first box of its test. The ASSERT stops before that index is used on an empty
    // list.
    void TearDown() override {
        EXPECT_TRUE(env.Messages.All_Expected_Shown());
        if (!expected_error_.empty()) {
            ASSERT_FALSE(env.Messages.Shown.empty());
            EXPECT_NE(env.Messages.Shown[0].Text.find(expected_error_), std::string::npos);
        }
    }
    // A straight cut of the job.
    void Cut(int16_t i, float x1, float y1, float x2, float y2) {
        // Assigning a blank step first clears whatever the slot held, such as Hide_DraftMode. The
        // counter takes the larger value, so setting step 1 after step 2 still leaves 2 steps, and
        // the trace point moves to the last one.
        Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        step = Laser_Data_Type{};
        step.Operation = Op_Straight_Cut;
        step.Start_mm = {x1, y1};
        step.End_mm = {x2, y2};
        d.Laser_Data_Counter = std::max(d.Laser_Data_Counter, i);
        d.Laser_Data_Trace_Point = d.Laser_Data_Counter;
    }
    bool Focus_Called() const {
        const auto& calls = env.Numerical_Input.Calls;
        return std::find(calls.begin(), calls.end(), "NumericalInputForm_SetAlwaysFocus") != calls.end();
    }

private:
    std::string expected_error_;
};

// ---- Toolbar dispatch ----------------------------------------------------------------------

// What each main-toolbar button is expected to run, by its group and index.
std::string Expected_Command(const Toolbar_Button& b) {
    static const char* const file_calls[] = {"File_New", "File_Open", "File_OverWrite", "File_Save"};
    switch (b.Group) {
    case Button_Group::File: return file_calls[b.Index];
    case Button_Group::Mode: return "mode";
    case Button_Group::Display_Resize: return "Form_Resize";
    case Button_Group::GridRate: return b.Index == 0 ? "GridRate x2" : "GridRate /2";
    case Button_Group::WorkSize: return b.Index == 0 ? "WorkSize down" : "WorkSize up";
    // The remaining groups run menu items: the mask group names the menu array and the index picks
    // its item. A button group without a mask group is recorded by EXPECT_TRUE; ASSERT cannot be
    // used in a function that returns a value.
    default: {
        ToolBar_Group g = ToolBar_Group::File;
        EXPECT_TRUE(Mask_Group_Of(b.Group, g));
        return "Run_Menu_Command(" + Menu_Array_Key(Mask_Group_Menu_Array(g), b.Index) + ")";
    }
    }
}

TEST(Toolbar_Dispatch, EveryCatalogueKeyReachesItsHandlerWithItsIndexThenTheFocusRule) {
    int buttons = 0;
    for (const Toolbar_Button& b : MarvokToolbar_Catalogue()) {
        if (b.Style == Button_Style::Separator) continue;
        ++buttons;
        SCOPED_TRACE(b.Key);
        Window_Commands_Env env;
        // Middle values leave room in both directions: 0.5 can double to 1 or halve to 0.25, and
        // 500 can grow or shrink.
        env.d().GridRate = 0.5f;
        env.d().WorkSize_mm = 500.0f;
        env.d().Laser_Data_Counter = 0;
        env.Window.MarvokToolbar_ButtonClick(b.Key);
        const std::string expected = Expected_Command(b);
        const auto& parent_calls = env.P().Calls;
        const bool resized = std::count(parent_calls.begin(), parent_calls.end(), "Form_Resize") > 0;
        if (expected.rfind("File_", 0) == 0) {
            EXPECT_EQ(env.Files.Calls, std::vector<std::string>{expected});
        } else if (expected == "mode") {
            // The button was not released by the click here: the design
            // command runs in the design mode and changes nothing.
            EXPECT_TRUE(env.Commands.ToolBarModeDesign());
            EXPECT_FALSE(resized);
        } else if (expected == "GridRate x2" || expected == "GridRate /2") {
            EXPECT_FLOAT_EQ(env.d().GridRate, expected == "GridRate x2" ? 1.0f : 0.25f);
            EXPECT_TRUE(resized);
        } else if (expected.rfind("WorkSize", 0) == 0) {
            EXPECT_EQ(env.d().WorkSize_mm < 500.0f, expected == "WorkSize down");
            EXPECT_TRUE(resized);
        } else if (expected == "Form_Resize") {
            EXPECT_EQ(parent_calls, std::vector<std::string>{"Form_Resize"});
        } else {
            EXPECT_EQ(env.Window_Host.Calls, std::vector<std::string>{expected});
        }
        // The last call is the one compared, since the focus rule has to run after the handler.
        EXPECT_EQ(env.Numerical_Input.Calls.back(), "NumericalInputForm_SetAlwaysFocus");
    }
    // Separators are left out of the count. Without this check an empty or shortened catalogue
    // would pass, as the loop would simply test less.
    EXPECT_EQ(buttons, 37);
}

TEST_F(Window_Commands_Test, TheLastTraceButtonRunsTheLastTraceItem) {
    env.Window.MarvokToolbar_ButtonClick("Trace_End");
    EXPECT_EQ(env.Window_Host.Calls, std::vector<std::string>{"Run_Menu_Command(mnu_Trace_C_Item(5))"});
}

TEST_F(Window_Commands_Test, AnUnknownKeyIsAProgrammingErrorWithoutTheFocusCall) {
    Expect_Programming_Error("MarvokToolbar_Button.Keyの設定");
    env.Window.MarvokToolbar_ButtonClick("No_Such_Button");
    EXPECT_FALSE(Focus_Called());
    EXPECT_TRUE(env.Files.Calls.empty());
    EXPECT_TRUE(env.Window_Host.Calls.empty());
}

TEST_F(Window_Commands_Test, TheButtonSoundPlaysOnlyWhenBothSwitchesAreOn) {
    d.Button_Wave_FileName = ::testing::TempDir() + "window_commands_button.wav";
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the first click asks for the sound.
    std::ofstream(d.Button_Wave_FileName) << "RIFF";
    for (bool sound_on : {false, true}) {
        for (bool button_on : {false, true}) {
            env.Sound.Played.clear();
            env.P().SoundOn = sound_on;
            d.Button_Wave_SoundOn = button_on;
            env.Window.MarvokToolbar_ButtonClick("Display_Resize");
            EXPECT_EQ(!env.Sound.Played.empty(), sound_on && button_on) << sound_on << button_on;
        }
    }
}

// ---- File ------------------------------------------------------------------------------

TEST_F(Window_Commands_Test, AFileCommandShowsItsShortcutHintUnlessItHasNone) {
    env.P().ShowHint_Support = true;
    env.Window.mnu_File_C_Item_Click(1);
    EXPECT_EQ(env.P().Comment_Text, "(開く) Ctrl+Oでも操作できます");
    env.P().Comment_Text = "before";
    d.ShortCutKeyFile[0] = ShortCutKey_None;
    env.Window.mnu_File_C_Item_Click(0);
    EXPECT_EQ(env.P().Comment_Text, "before");
    EXPECT_EQ(env.Files.Calls, (std::vector<std::string>{"File_Open", "File_New"}));
}

TEST_F(Window_Commands_Test, AfterAFileCommandNoFileButtonStaysPressed) {
    for (int16_t i = 0; i < 4; ++i) {
        // Bit i in the low half marks button i as pressed before the command: for i = 2 the mask
        // is 0x000F0004, and afterwards 0x000F0000 must remain, with the upper half untouched.
        env.Commands.Set_ToolBar_Mask(ToolBar_Group::File, static_cast<int32_t>(0x000F0000 | (1 << i)));
        env.Window.mnu_File_C_Item_Click(i);
        EXPECT_EQ(env.Commands.ToolBar_Mask(ToolBar_Group::File), 0x000F0000) << i;
        for (const char* key : {"File_New", "File_Open", "File_OverWrite", "File_Save"})
            EXPECT_FALSE(env.Pressed(Control_Kind::Button, key)) << key;
    }
}

TEST_F(Window_Commands_Test, SavingWritesTheBackupFirstAndABadIndexWritesItThenReports) {
    // Both save commands note how many backup calls had been recorded when they were reached.
    // Counts of 1 and then 2 show that each backup came before its save, which the final lists
    // alone could not show.
    struct Ordered_Files : testing::Fake_File_Commands {
        std::vector<std::string>* Backups = nullptr;
        std::vector<std::size_t> Backups_Before;
        void File_OverWrite() override {
            Backups_Before.push_back(Backups->size());
            Fake_File_Commands::File_OverWrite();
        }
        std::string File_Save() override {
            Backups_Before.push_back(Backups->size());
            return Fake_File_Commands::File_Save();
        }
    } files;
    // A second Window_Commands works on the same Definition and state as env.Window, but sends its
    // file commands to the counting fake.
    files.Backups = &env.Data_Files.Calls;
    Window_Commands window(d, env.S, env.Commands, files, env.Window_Host);
    window.File_Operation(2);
    window.File_Operation(3);
    EXPECT_EQ(files.Backups_Before, (std::vector<std::size_t>{1, 2}));
    window.File_Operation(0);
    window.File_Operation(1);
    EXPECT_EQ(env.Data_Files.Calls.size(), 2u);

    env.Commands.Set_ToolBar_Mask(ToolBar_Group::File, 0x000F0002);
    Expect_Programming_Error("Indexの設定");
    // Index 4 names no file command. The backup call is still made, the third one, then the error
    // is reported and the pressed bit 0x0002 stays in the mask.
    window.File_Operation(4);
    EXPECT_EQ(env.Data_Files.Calls.size(), 3u);
    EXPECT_EQ(env.Commands.ToolBar_Mask(ToolBar_Group::File), 0x000F0002);
}

// ---- Mode ------------------------------------------------------------------------------

TEST_F(Window_Commands_Test, TheDesignCommandInTheDesignModeChangesNothing) {
    env.Window.mnu_Mode_Design_Click();
    EXPECT_TRUE(env.Window_Host.Calls.empty());
    EXPECT_TRUE(env.P().Calls.empty());
    EXPECT_TRUE(env.Commands.ToolBarModeDesign());
}

TEST_F(Window_Commands_Test, EnteringTheViewKeepsTheDesignStateOnceAndRedrawsWithDimensions) {
    Cut(1, 0, 0, 100, 50);
    // A bit to recognise: it must vanish in the view, where the masks read 0, and come back with
    // the design mode.
    env.Commands.Set_ToolBar_Mask(ToolBar_Group::Undo, 0x10000);
    env.Window.mnu_Mode_Draft_Click();
    EXPECT_FALSE(env.Commands.ToolBarModeDesign());
    EXPECT_EQ(env.Window_Host.Calls, std::vector<std::string>{"Save_DesignMode_Variable"});
    EXPECT_EQ(env.P().Calls, std::vector<std::string>{"Form_Resize"});
    for (ToolBar_Group g : All_Mask_Groups) EXPECT_EQ(env.Commands.ToolBar_Mask(g), 0);
    // The cut is 100 wide and 100 / 0.84 = 119.048. The left edge at -5.952 is 5% of that size, so
    // the drawing keeps a margin beside the cut.
    EXPECT_NEAR(d.WorkSize_mm, 119.048f, 0.001f);
    EXPECT_NEAR(env.Window.Chain().LineX_mm, -5.952f, 0.001f);

    // The command in the view draws it again without keeping the state again.
    d.WorkSize_mm = 300.0f;
    // Keeping the state a second time would replace the design state with the view's own values,
    // and the return to design would restore those. The size of 300 shows that the fit is done
    // anew.
    env.Window.mnu_Mode_Draft_Click();
    EXPECT_EQ(env.Window_Host.Calls, std::vector<std::string>{"Save_DesignMode_Variable"});
    EXPECT_EQ(env.P().Calls, (std::vector<std::string>{"Form_Resize", "Form_Resize"}));
    EXPECT_NEAR(d.WorkSize_mm, 119.048f, 0.001f);

    // Back in the design mode the masks return and the state is put back.
    env.Window.mnu_Mode_Design_Click();
    EXPECT_TRUE(env.Commands.ToolBarModeDesign());
    EXPECT_EQ(env.Window_Host.Calls.back(), "Load_DesignMode_Variable");
    EXPECT_EQ(env.Commands.ToolBar_Mask(ToolBar_Group::Undo), 0x10000);
}

TEST_F(Window_Commands_Test, AnEmptyJobEntersTheViewUnfittedAndStillDrawsTheDimensions) {
    d.WorkSize_mm = 500.0f;
    d.GridRate = 0.5f;
    d.BasicLineX_Counter = 2;
    // The two X base lines end up at 0 and 5, both inside the draft area from -10 to 10, which
    // gives one dimension text although the job has no steps.
    d.BasicLine_mm[1].X = 0.0f;
    d.BasicLine_mm[2].X = 0.0f;
    d.BasicLine_mm[2].Y = 0.0f;
    d.Draft_Area_Start_mm = {-10, -10};
    d.Draft_Area_End_mm = {10, 10};
    d.BasicLine_mm[2].X = 5.0f;
    env.Window.mnu_Mode_Draft_Click();
    EXPECT_EQ(d.WorkSize_mm, 500.0f);
    EXPECT_EQ(d.GridRate, 0.5f);
    EXPECT_EQ(env.P().Calls, std::vector<std::string>{"Form_Resize"});
    const auto texts = std::count_if(env.Surface.Figures.begin(), env.Surface.Figures.end(),
                                     [](const testing::Recorded_Figure& f) { return f.Figure == f.Print; });
    EXPECT_EQ(texts, 1);
}

TEST_F(Window_Commands_Test, TheModeButtonIsReadAfterTheToolbarToggledIt) {
    Cut(1, 0, 0, 10, 10);
    // Button_Clicked plays the toolbar's part and toggles the button first; the handler then reads
    // the result, released for the view and pressed for the design mode. With the two calls
    // swapped, the handler would see the old state.
    env.State().Button_Clicked("Mode_Design_Draft");  // released
    env.Window.MarvokToolbar_ButtonClick("Mode_Design_Draft");
    EXPECT_FALSE(env.Commands.ToolBarModeDesign());
    env.State().Button_Clicked("Mode_Design_Draft");  // pressed again
    env.Window.MarvokToolbar_ButtonClick("Mode_Design_Draft");
    EXPECT_TRUE(env.Commands.ToolBarModeDesign());
}

TEST_F(Window_Commands_Test, TheVisibilityToggleMarksUnsavedCanBeUndoneAndDoesNotRedrawInDesign) {
    Cut(1, 0, 0, 10, 10);
    d.Undo_Enabled_Flag = true;
    // Recorded after the cut, so the first undo state holds step 1 still visible; that is what
    // Undo returns to at the end.
    Initialize_Undo_Data(d, env.S);
    d.Saved_Flag = true;
    env.P().AutoBackUp = true;
    env.Window.popupmnu_Graph_Hide_DraftMode_Item_Click(1);
    EXPECT_TRUE(d.Laser_Data[1].Hide_DraftMode);
    EXPECT_FALSE(d.Saved_Flag);
    EXPECT_TRUE(env.P().Calls.empty());
    EXPECT_TRUE(env.P().Timer_Enabled);
    EXPECT_EQ(env.Data_Files.Calls, std::vector<std::string>{"Wait_AutoBackUp"});
    EXPECT_NE(env.Commands.ToolBar_Mask(ToolBar_Group::Undo) & ToolBarUndo_Undo_Enabled, 0);
    Undo(d, env.S, 0);
    EXPECT_FALSE(d.Laser_Data[1].Hide_DraftMode);
}

TEST_F(Window_Commands_Test, InTheViewTheToggleRedrawsAndLeavesUndoToTheDesignMode) {
    Cut(1, 0, 0, 10, 10);
    Cut(2, 0, 0, 100, 50);
    d.Undo_Enabled_Flag = true;
    Initialize_Undo_Data(d, env.S);
    env.Window.mnu_Mode_Draft_Click();
    // Drops the redraw made by entering the view, so that the one expected below belongs to the
    // toggle.
    env.P().Calls.clear();
    // Hiding step 2 takes the 100 by 50 cut out of the fit. Had it still counted, the size would
    // be 119.048, as on entering the view.
    env.Window.popupmnu_Graph_Hide_DraftMode_Item_Click(2);
    EXPECT_TRUE(d.Laser_Data[2].Hide_DraftMode);
    EXPECT_EQ(env.P().Calls, std::vector<std::string>{"Form_Resize"});
    EXPECT_FLOAT_EQ(d.WorkSize_mm, 25.0f);  // fitted to the cut still shown
    EXPECT_EQ(env.Commands.ToolBar_Mask(ToolBar_Group::Undo), 0);
    env.Window.mnu_Mode_Design_Click();
    EXPECT_NE(env.Commands.ToolBar_Mask(ToolBar_Group::Undo) & ToolBarUndo_Undo_Enabled, 0);
}

TEST_F(Window_Commands_Test, TheToggleActsOnlyOnAStepOfTheJob) {
    Cut(1, 0, 0, 10, 10);
    d.Laser_Data[2].Hide_DraftMode = false;
    // The job holds step 1 alone: 0 and 2 are the values just outside it, -1 is negative and 3001
    // lies far beyond. Saved_Flag is not set here, so the check rests on env starting with it
    // true.
    for (int16_t step : {int16_t{0}, int16_t{2}, int16_t{-1}, int16_t{3001}}) {
        env.Window.popupmnu_Graph_Hide_DraftMode_Item_Click(step);
        EXPECT_TRUE(d.Saved_Flag) << step;
    }
    EXPECT_FALSE(d.Laser_Data[2].Hide_DraftMode);
}

// ---- Display, scale and work size ------------------------------------------------------------

TEST_F(Window_Commands_Test, HiddenFromThePopupShownFromTheMenuGivesTheSameLayout) {
    // The popup and the menu item flip the same check mark, so two clicks bring each bar back. The
    // status bar's mark is not set here and has to start checked. Four flips make four redraws.
    env.P().Checked[Menu_Item::Display_Toolbar] = true;
    env.Window.popupmnu_Toolbar_Display_Item_Click();
    EXPECT_FALSE(env.P().Menu_Checked(Menu_Item::Display_Toolbar));
    env.Window.mnu_Display_Toolbar_Item_Click();
    EXPECT_TRUE(env.P().Menu_Checked(Menu_Item::Display_Toolbar));
    env.Window.popupmnu_Statusbar_Display_Item_Click();
    EXPECT_FALSE(env.P().Menu_Checked(Menu_Item::Display_Statusbar));
    env.Window.mnu_Display_Statusbar_Item_Click();
    EXPECT_TRUE(env.P().Menu_Checked(Menu_Item::Display_Statusbar));
    EXPECT_EQ(env.P().Calls, std::vector<std::string>(4, "Form_Resize"));
}

TEST_F(Window_Commands_Test, NoBarPopupOpensDuringPlaybackAndCustomisingFollowsTheToolbar) {
    env.Window.MarvokCoolbar_MouseDown(1);
    env.Window.MarvokCoolbar_MouseDown(Mouse_Button_Right);
    env.Window.MarvokStatusBar_MouseDown(Mouse_Button_Right);
    EXPECT_EQ(env.Window_Host.Calls, (std::vector<std::string>{"Open_Popup_Menu(popupmnu_Toolbar)",
                                                               "Open_Popup_Menu(popupmnu_Statusbar)"}));
    EXPECT_TRUE(env.Enabled(Control_Kind::Popup_Item, "popupmnu_Toolbar_Customize_Item"));
    env.Window_Host.Calls.clear();
    env.Host.Playing = true;
    // Playing is set first because this call brings the toolbar display into line with playback,
    // including the Customize item checked at the end.
    env.Commands.Display_ToolBar_with_Trace_Play();
    env.Window.MarvokCoolbar_MouseDown(Mouse_Button_Right);
    env.Window.MarvokStatusBar_MouseDown(Mouse_Button_Right);
    env.Window.popupmnu_Toolbar_Customize_Item_Click();
    EXPECT_TRUE(env.Window_Host.Calls.empty());
    EXPECT_FALSE(env.Enabled(Control_Kind::Popup_Item, "popupmnu_Toolbar_Customize_Item"));
}

TEST_F(Window_Commands_Test, BothDetailsItemsRunTheOptionMenusDrawingColourItem) {
    env.Window.popupmnu_Toolbar_Details_Item_Click();
    env.Window.popupmnu_Statusbar_Details_Item_Click();
    EXPECT_EQ(env.Window_Host.Calls,
              std::vector<std::string>(2, "Run_Menu_Command(mnu_Option_DetailsSet_C_Item(1))"));
}

TEST_F(Window_Commands_Test, AToolbarDoubleClickOnlyWritesItsTraceLines) {
    env.Trace_On();
    env.Trace_Log.Lines.clear();
    env.Window.MarvokToolbar_DblClick();
    std::vector<std::string> lines;
    for (const std::string& line : env.Trace_Log.Lines) lines.push_back(line.substr(line.find_first_not_of(' ')));
    EXPECT_EQ(lines, (std::vector<std::string>{"[Marvok:MarvokToolbar_DblClick] ",
                                               "[Marvok:MarvokToolbar_DblClick] End Sub"}));
    EXPECT_TRUE(env.Window_Host.Calls.empty());
    EXPECT_TRUE(env.P().Calls.empty());
}

TEST_F(Window_Commands_Test, TheFirstCoolBarHeightChangeDoesNotRedrawLaterOnesDo) {
    env.Window.MarvokCoolBar_HeightChanged();
    EXPECT_TRUE(env.P().Calls.empty());
    env.Window.MarvokCoolBar_HeightChanged();
    env.Window.MarvokCoolBar_HeightChanged();
    EXPECT_EQ(env.P().Calls, std::vector<std::string>(2, "Form_Resize"));
}

// One row of the palette test: the state before the click, then the calls it should cause on the
// palette and on the main window.
struct Focus_Case {
    const char* Name;
    bool Checked_Before;
    bool Always_Focus;
    std::vector<std::string> Palette_Calls;
    std::vector<std::string> Parent_Calls;
};

class Palette_Focus : public ::testing::TestWithParam<Focus_Case> {};

// The palette's visibility follows the flipped check mark. Shown with the always-focus option, the
// palette takes the focus; shown without it, no focus call is made; hidden, the main window gets
// the focus back.
TEST_P(Palette_Focus, TheNumericalInputPaletteTakesOrGivesTheFocus) {
    const Focus_Case& c = GetParam();
    Window_Commands_Env env;
    env.P().Checked[Menu_Item::Display_Numerical_input] = c.Checked_Before;
    env.P().NumericalInputForm_AlwaysSetFocus_Support = c.Always_Focus;
    env.Window.mnu_Display_Numerical_input_Item_Click();
    EXPECT_EQ(env.P().Menu_Checked(Menu_Item::Display_Numerical_input), !c.Checked_Before);
    EXPECT_EQ(env.Window_Host.Palettes[Owned_Window::Numerical_Input].Visible, !c.Checked_Before);
    EXPECT_EQ(env.Numerical_Input.Calls, c.Palette_Calls);
    EXPECT_EQ(env.P().Calls, c.Parent_Calls);
}

INSTANTIATE_TEST_SUITE_P(
    Window_Commands, Palette_Focus,
    ::testing::Values(Focus_Case{"ShownWithAlwaysFocus", false, true, {"NumericalInputForm_SetFocus"}, {}},
                      Focus_Case{"ShownWithoutAlwaysFocus", false, false, {}, {}},
                      Focus_Case{"Hidden", true, true, {}, {"Set_Focus"}}),
    [](const ::testing::TestParamInfo<Focus_Case>& info) { return std::string(info.param.Name); });

TEST_F(Window_Commands_Test, TheOtherPalettesFollowTheirItemsWithoutMovingTheFocus) {
    env.P().Checked[Menu_Item::Display_Coordinates] = false;
    env.Window.mnu_Display_Coordinates_Item_Click();
    EXPECT_TRUE(env.Window_Host.Palettes[Owned_Window::Coordinates].Visible);
    env.P().Checked[Menu_Item::Display_Operation_option] = true;
    env.Window_Host.Palettes[Owned_Window::Operation_Option].Visible = true;
    env.Window.mnu_Display_Operation_option_Item_Click();
    EXPECT_FALSE(env.Window_Host.Palettes[Owned_Window::Operation_Option].Visible);
    env.Window.mnu_Display_Operation_arrangements_Item_Click();
    EXPECT_TRUE(env.Window_Host.Palettes[Owned_Window::Operation_Arrangements].Visible);
    EXPECT_TRUE(env.P().Calls.empty());
    EXPECT_TRUE(env.Numerical_Input.Calls.empty());
}

TEST_F(Window_Commands_Test, TheScaleItemsSetAPowerOfAHalfAndRedraw) {
    // Item i sets 0.5 to the power i. These values are exact in binary, so EXPECT_EQ can be used
    // on floats.
    const float expected[] = {1.0f, 0.5f, 0.25f, 0.125f};
    for (int16_t i = 0; i < 4; ++i) {
        env.Window.mnu_GridRate_C_Item_Click(i);
        EXPECT_EQ(d.GridRate, expected[i]);
    }
    EXPECT_EQ(env.P().Calls, std::vector<std::string>(4, "Form_Resize"));
}

TEST_F(Window_Commands_Test, EnlargedThenShrunkIsFourPercentSmallerBeforeTheSnapping) {
    // One step up multiplies by 1.2 and one step down by 0.8: 500 becomes 600 and then 480, not
    // 500.
    EXPECT_FLOAT_EQ(WorkSize_After_Step(WorkSize_After_Step(500.0f, 1), 0), 480.0f);
    d.WorkSize_mm = 500.0f;
    env.Window.mnu_WorkSize_UpDown_C_Item_Click(1);
    // 26000 / 600 = 43.33 is rounded to the whole number 43, and 26000 / 43 = 604.65 becomes the
    // size.
    EXPECT_EQ(d.WorkSize_mm, 26000.0f / 43.0f);  // 600 snapped
    env.Window.mnu_WorkSize_UpDown_C_Item_Click(0);
    // 604.65 * 0.8 = 483.72, and 26000 / 483.72 = 53.75 rounds up to 54.
    EXPECT_EQ(d.Twip_per_mm_org, 54);  // 483.7 snapped
    EXPECT_EQ(env.P().Calls, std::vector<std::string>(2, "Form_Resize"));
}

TEST_F(Window_Commands_Test, AWorkSizeIndexOutsideTheTwoIsReportedAndChangesNothing) {
    Expect_Programming_Error("Indexの設定");
    d.WorkSize_mm = 500.0f;
    env.Window.mnu_WorkSize_UpDown_C_Item_Click(2);
    EXPECT_EQ(d.WorkSize_mm, 500.0f);
    EXPECT_TRUE(env.P().Calls.empty());
}

TEST_F(Window_Commands_Test, TheWorkSizeDialogRedrawsOnlyWhenItChangedTheSize) {
    env.Window.mnu_WorkSize_Setting_Item_Click();
    EXPECT_TRUE(env.P().Calls.empty());
    // Stands for the operator changing the size in the dialog. The first showing had no such hook,
    // so nothing was changed and no redraw followed.
    env.Option_Dialogs.On_Show = [this](const std::string&) {
        d.WorkSize_mm = 300.0f;
        d.Setting_Changed_Flag = true;
    };
    env.Window.mnu_WorkSize_Setting_Item_Click();
    EXPECT_EQ(env.Option_Dialogs.Calls, std::vector<std::string>(2, "Show_WorkSize_Setting"));
    EXPECT_EQ(env.P().Calls, std::vector<std::string>{"Form_Resize"});
    // 300 is snapped as well: 26000 / 300 = 86.67 rounds to 87.
    EXPECT_EQ(d.Twip_per_mm_org, 87);
}

}  // namespace
}  // namespace marvok
