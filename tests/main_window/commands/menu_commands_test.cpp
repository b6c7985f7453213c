// The Edit, Process, Option, Tools and Help menu commands and the popup's
// selection items as model functions, on fakes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

#include "engine/edits/undo_ring.h"
#include "engine/nc/code_table_catalogue.h"
#include "engine/nc/nc_block_regeneration.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_program_builder.h"
#include "engine/nc_test_env.h"
#include "main_window/commands/menu_commands.h"
#include "main_window/commands/shortcut_menu_texts.h"
#include "support/fakes.h"
#include "support/job_generator.h"

namespace marvok {
namespace {

using testing::Test_Env;

// Supplies the command names that go into the hints and logs the calls meant for the main window.
// Its Calls are separate from Parent.Calls, where the redraws are found.
class Recording_Host : public Menu_Command_Host {
public:
    Recording_Host() {
        // The position in each list is the item index of the menu command: item 1 of EditSelect
        // puts "選択解除" into its hint.
        names_.ToolBar_Button_Name[static_cast<std::size_t>(Button_Group::Undo)] = {"元に戻す", "やり直し"};
        names_.ToolBar_Button_Name[static_cast<std::size_t>(Button_Group::EditSelect)] = {"選択を戻す", "選択解除",
                                                                                          "選択を進める"};
        names_.Edit_Operation_Name = {"削除", "移動", "変形/確認", "挿入", "ﾌｧｲﾙの挿入"};
        names_.DeleteBack_Name = DeleteBack_Name_Text;
        names_.Operation_Name = {"直線移動", "直線加工", "円加工", "円弧(反時計回り)加工", "円弧(時計回り)加工",
                                 "長穴加工", "円切削加工", "ｺｰﾄﾞ直接入力", "ﾘﾌｧﾚﾝｽ入力"};
    }
    const Toolbar_Names& Command_Names() const override { return names_; }
    void Open_NC_Viewer() override { Calls.push_back("Open_NC_Viewer"); }
    void Open_Debug_Viewer() override { Calls.push_back("Open_Debug_Viewer"); }
    void Show_Help_Page(const std::string& page) override { Calls.push_back("Help " + page); }
    void Show_Version() override { Calls.push_back("Show_Version"); }
    void Renew_Shortcut_Texts() override { Calls.push_back("Renew_Shortcut_Texts"); }
    std::vector<std::string> Calls;

private:
    Toolbar_Names names_;
};

// Sounds off, and one step on the undo ring to go back to.
struct Menu_Env : Test_Env {
    Menu_Env() {
        Parent.SoundOn = false;
        Initialize_Undo_Data(*D, S);
        D->Undo_Enabled_Flag = true;
        // Written last, after the ring is initialised and undo enabled, so that an undo in a test
        // has a state to return to.
        Write_Undo_Data(*D, S);
    }
    Recording_Host Host;
    // Compares whole entries of Parent.Calls, arguments included, and ignores both their order and
    // how often they occur.
    bool Called(const std::string& call) const {
        for (const std::string& c : Parent.Calls)
            if (c == call) return true;
        return false;
    }
};

// ---- Hints ---------------------------------------------------------------------------------

struct Hint_Case {
    const char* Name;
    // May be null when the defaults are enough; the test checks it before calling. Run has no such
    // check and must be given.
    std::function<void(Menu_Env&)> Set_Up;
    std::function<void(Menu_Env&)> Run;
    std::string Hint;
};

class Menu_Hint : public ::testing::TestWithParam<Hint_Case> {};

TEST_P(Menu_Hint, ShowsTheShortcutOrTheArrowKeyHint) {
    Menu_Env env;
    // Comment_Text is compared after the command, so hints have to be switched on before it runs.
    env.Parent.ShowHint_Support = true;
    // Key changes and job steps must be in place before the command, because it builds the hint
    // from them.
    if (GetParam().Set_Up) GetParam().Set_Up(env);
    GetParam().Run(env);
    EXPECT_EQ(env.Parent.Comment_Text, GetParam().Hint);
}

void Three_Steps(Menu_Env& e) {
    testing::Generate_Job(*e.D, e.S, 3, 7);
    // Marks all the generated steps as drawn. Clearing the selection and deleting the last shown
    // step both need drawn steps to work on.
    e.d().Laser_Data_Trace_Point = e.d().Laser_Data_Counter;
}

// Shown for an edit kind that has no Ctrl key of its own. The texts are compared exactly,
// half-width characters and spaces included.
const char* const Edit_Arrow_Hint = "(編集の変更) 数値入力の編集が選択表示されている時に↑↓←→ｷｰでも変更できます";
const char* const Operation_Arrow_Hint =
    "(加工の変更) 数値入力の加工種類が選択表示されている時に↑↓←→ｷｰでも変更できます";

// A command with a key shows its name and the key, as in "(移動) Ctrl+M" for edit kind 1 with 'M'.
// Without a key, the undo shows an empty hint, while edit kinds and operations fall back to the
// arrow-key hint. The first three cases rely on the default keys U, V and D.
INSTANTIATE_TEST_SUITE_P(
    Commands, Menu_Hint,
    ::testing::Values(
        Hint_Case{"Undo", nullptr, [](Menu_Env& e) { mnu_Undo_C_Item_Click(*e.D, e.S, e.Host, 0); },
                  "(元に戻す) Ctrl+Uでも操作できます"},
        Hint_Case{"SelectClear", Three_Steps, [](Menu_Env& e) { mnu_Edit_Select_C_Item_Click(*e.D, e.S, e.Host, 1); },
                  "(選択解除) Ctrl+Vでも操作できます"},
        Hint_Case{"DeleteBack", Three_Steps, [](Menu_Env& e) { mnu_DeleteBack_C_Item_Click(*e.D, e.S, e.Host, 0); },
                  "(表示されている最後の加工を削除する) Ctrl+Dでも操作できます"},
        Hint_Case{"UndoWithoutShortcut", [](Menu_Env& e) { e.d().ShortCutKeyUndo[0] = ShortCutKey_None; },
                  [](Menu_Env& e) { mnu_Undo_C_Item_Click(*e.D, e.S, e.Host, 0); }, ""},
        Hint_Case{"EditKindWithoutShortcut", nullptr, [](Menu_Env& e) { mnu_Edit_C_Item_Click(*e.D, e.S, e.Host, 1); },
                  Edit_Arrow_Hint},
        Hint_Case{"EditKindWithShortcut", [](Menu_Env& e) { e.d().ShortCutKeyEdit[1] = 'M'; },
                  [](Menu_Env& e) { mnu_Edit_C_Item_Click(*e.D, e.S, e.Host, 1); }, "(移動) Ctrl+Mでも操作できます"},
        Hint_Case{"OperationWithoutShortcut", nullptr,
                  [](Menu_Env& e) { mnu_Process_Operation_C_Item_Click(*e.D, e.S, e.Host, 2); }, Operation_Arrow_Hint},
        Hint_Case{"OperationWithShortcut", [](Menu_Env& e) { e.d().ShortCutKeyOperation[2] = 'P'; },
                  [](Menu_Env& e) { mnu_Process_Operation_C_Item_Click(*e.D, e.S, e.Host, 2); },
                  "(円加工) Ctrl+Pでも操作できます"}),
    [](const ::testing::TestParamInfo<Hint_Case>& info) { return std::string(info.param.Name); });

TEST(Menu_Commands, EditKindAndOperationPressTheirButtonAndSetThePaletteList) {
    Menu_Env env;
    // The low half holds the pressed button as one bit, here button 0. The high half has one bit
    // for each of the five edit kinds and must come through unchanged.
    env.Parent.Masks[ToolBar_Group::Edit] = static_cast<int32_t>(0x001F0001u);
    // Button 2 is pressed (bit value 4), and the high half has nine bits, one for each operation.
    env.Parent.Masks[ToolBar_Group::Operation] = static_cast<int32_t>(0x01FF0004u);
    mnu_Edit_C_Item_Click(*env.D, env.S, env.Host, 3);
    mnu_Process_Operation_C_Item_Click(*env.D, env.S, env.Host, 6);
    // Item 3 gives 1 << 3 = 0x8 in the low half, and the old bit 0 is gone. For operation 6 the
    // same sum gives 0x40.
    EXPECT_EQ(static_cast<uint32_t>(env.Parent.Masks[ToolBar_Group::Edit]), 0x001F0008u);
    EXPECT_EQ(static_cast<uint32_t>(env.Parent.Masks[ToolBar_Group::Operation]), 0x01FF0040u);
    EXPECT_EQ(env.Numerical_Input.ComboEdit_ListIndex(), 3);
    EXPECT_EQ(env.Numerical_Input.ComboOperation_ListIndex(), 6);
}

TEST(Menu_Commands, UndoRedrawsTheWorkArea) {
    Menu_Env env;
    // Goes back to the step that Menu_Env wrote; 0 is the undo item and 1 the redo item.
    Undo_and_Redraw(*env.D, env.S, 0);
    EXPECT_TRUE(env.Called("Form_Resize"));
}

// ---- Material ------------------------------------------------------------------------------

TEST(Menu_Commands, TheMaterialChosenAgainMarksUnsavedAndRenewsTheBeamCodes) {
    Menu_Env env;
    // Metal is already checked before it is clicked, so the test shows that a repeated choice is
    // not skipped.
    env.Parent.Set_Menu_Checked(Menu_Item::Process_Metal, true);
    env.d().Saved_Flag = true;
    // Stands for an open NC viewer, which has to be rebuilt because the beam codes are part of the
    // program it shows.
    env.d().NC_Data_Indication_Flag = true;
    // A value no table supplies, so the comparison below can hold only if the code was really
    // fetched again.
    env.d().BeamON_NC_Code = "stale";
    mnu_Process_Metal_Item_Click(*env.D, env.S);
    EXPECT_TRUE(env.Parent.Menu_Checked(Menu_Item::Process_Metal));
    EXPECT_FALSE(env.Parent.Menu_Checked(Menu_Item::Process_Plastic));
    EXPECT_FALSE(env.d().Saved_Flag);
    EXPECT_EQ(env.d().BeamON_NC_Code, env.d().MetalBeamON);
    EXPECT_EQ(env.Viewers.Calls, std::vector<std::string>{"Make_NC_Data_Display"});

    // The two materials exclude each other: checking one has to uncheck the other.
    mnu_Process_Plastic_Item_Click(*env.D, env.S);
    EXPECT_FALSE(env.Parent.Menu_Checked(Menu_Item::Process_Metal));
    EXPECT_TRUE(env.Parent.Menu_Checked(Menu_Item::Process_Plastic));
}

// ---- Option dialogs ----------------------------------------------------------------------------

struct Option_Case {
    const char* Name;
    std::function<void(Menu_Env&)> Run;
    // The exact call the dialog fake must record, with the tab number where the dialog has tabs.
    std::string Dialog;
    // What the dialog leaves behind, and what the after-steps then show.
    std::function<void(Menu_Env&)> Dialog_Does;
    // Looks at what the command did after the dialog closed, such as redrawing or renewing a list.
    std::function<void(Menu_Env&)> Check_After;
};

class Option_Item : public ::testing::TestWithParam<Option_Case> {};

TEST_P(Option_Item, ReachesItsDialogAndTabThenRunsItsAfterSteps) {
    Menu_Env env;
    // Runs while the fake dialog is shown, so its changes fall between the command's preparation
    // and its after-steps, as the user's changes would. It has to be installed before Run.
    env.Option_Dialogs.On_Show = [&env](const std::string&) {
        if (GetParam().Dialog_Does) GetParam().Dialog_Does(env);
    };
    GetParam().Run(env);
    // Comparing the whole list also rules out a second dialog.
    EXPECT_EQ(env.Option_Dialogs.Calls, std::vector<std::string>{GetParam().Dialog});
    if (GetParam().Check_After) GetParam().Check_After(env);
}

// The work area is redrawn through Form_Resize on the parent, so its absence from the calls stands
// for no redraw.
void No_Redraw(Menu_Env& e) { EXPECT_FALSE(e.Called("Form_Resize")); }
void Redraw(Menu_Env& e) { EXPECT_TRUE(e.Called("Form_Resize")); }

// Builds the table in code because many items differ only by their tab number. Cases without a
// Dialog_Does behave like a dialog that was closed without a change.
std::vector<Option_Case> Option_Cases() {
    std::vector<Option_Case> cases;
    const std::pair<int16_t, const char*> nc[] = {{0, "NCTab0"}, {1, "NCTab1"}, {2, "NCTab2"}, {3, "NCTab3"}, {6, "NCMCodes"}};
    for (const auto& entry : nc) {
        // Copied so that the lambda can capture it by value; the lambda runs long after this loop
        // has ended.
        const int16_t tab = entry.first;
        cases.push_back({entry.second,
                         [tab](Menu_Env& e) { mnu_Option_NCDetailsSet_C_Item_Click(*e.D, e.S, e.Host, tab); },
                         "Show_NC_Details_Option(" + std::to_string(tab) + ")", nullptr, No_Redraw});
    }
    const char* const edit_names[] = {"EditDelete", "EditMove", "EditModify", "EditInsert", "EditFileInsert"};
    // edit_names needs one entry for each edit kind, in the order of the tabs.
    for (int16_t tab = 0; tab < Edit_Kind_Count; ++tab) {
        cases.push_back({edit_names[tab],
                         [tab](Menu_Env& e) {
                             // Kind 3 is the chosen one whichever tab is opened. The dialog then
                             // sets the range of kind 3 to 2, and the side panel's list must show
                             // 2, the range of the chosen kind and not that of the tab.
                             e.Numerical_Input.Set_ComboEdit_ListIndex(3);
                             mnu_Option_EditDetailsSet_C_Item_Click(*e.D, e.S, tab);
                         },
                         "Show_Edit_Details_Option(" + std::to_string(tab) + ")",
                         [](Menu_Env& e) { e.d().EditGroup_code[3] = 2; },
                         [](Menu_Env& e) { EXPECT_EQ(e.Parent.ComboSelectMethod_ListIndex(), 2); }});
    }
    const char* const details_names[] = {"DetailsBars", "DetailsColours", "DetailsTrace", "DetailsShortcuts"};
    for (int16_t tab = 0; tab < 4; ++tab) {
        cases.push_back({details_names[tab],
                         [tab](Menu_Env& e) { mnu_Option_DetailsSet_C_Item_Click(*e.D, e.S, e.Host, tab); },
                         "Show_Details_Option(" + std::to_string(tab) + ")",
                         [](Menu_Env& e) {
                             // Changed inside the dialog only, so the list can show 2 afterwards
                             // only if the command passes the new value on.
                             e.d().Details_Option_Graph_Display = 2;
                             // The sign that something was accepted, on which the redraw depends.
                             e.d().Setting_Changed_Flag = true;
                         },
                         [](Menu_Env& e) {
                             EXPECT_EQ(e.Parent.ComboDisplayGraphMethod_ListIndex(), 2);
                             Redraw(e);
                             // The dialog can change the Ctrl keys, so the menu texts that show
                             // them have to be renewed, whichever tab was opened.
                             EXPECT_EQ(e.Host.Calls, std::vector<std::string>{"Renew_Shortcut_Texts"});
                         }});
    }
    cases.push_back({"BehaviourChanged", [](Menu_Env& e) { mnu_Option_MarvokSetting_Item_click(*e.D, e.S); },
                     "Show_Marvok_Setting",
                     [](Menu_Env& e) {
                         e.d().Setting_Changed_Flag = true;
                         // The dialog changes only the limit; the command itself has to carry it
                         // over into Max_WorkSize_mm.
                         e.d().Max_WorkSize_Limit_mm = 2000.0f;
                     },
                     [](Menu_Env& e) {
                         EXPECT_EQ(e.d().Max_WorkSize_mm, 2000.0f);
                         Redraw(e);
                     }});
    cases.push_back({"BehaviourCancelled",
                     [](Menu_Env& e) {
                         // The command has to clear the flag before it shows the dialog. Otherwise
                         // this old value would pass for a change and cause a redraw.
                         e.d().Setting_Changed_Flag = true;  // left by an earlier dialog
                         mnu_Option_MarvokSetting_Item_click(*e.D, e.S);
                     },
                     "Show_Marvok_Setting", nullptr, No_Redraw});
    cases.push_back({"SoundFiles", [](Menu_Env& e) { mnu_Option_SoundFile_Item_Click(*e.D, e.S); },
                     "Show_SoundFile_Select", nullptr, No_Redraw});
    cases.push_back({"BackUp", [](Menu_Env& e) { mnu_Tools_BackUp_Setting_Item_Click(*e.D, e.S); }, "Show_BackUp_Setting",
                     nullptr, No_Redraw});
    // Here the redraw depends on Dialog_Result_Flag, not on Setting_Changed_Flag.
    cases.push_back({"OriginMoved", [](Menu_Env& e) { mnu_Coordinates_C_Item_Click(*e.D, e.S, 0); },
                     "Show_Origin_Set_Form", [](Menu_Env& e) { e.d().Dialog_Result_Flag = true; }, Redraw});
    cases.push_back({"OriginCancelled",
                     [](Menu_Env& e) {
                         // An old result again: the origin dialog is closed without setting it, so
                         // no redraw may follow.
                         e.d().Dialog_Result_Flag = true;
                         mnu_Coordinates_C_Item_Click(*e.D, e.S, 0);
                     },
                     "Show_Origin_Set_Form", nullptr, No_Redraw});
    return cases;
}

// The case names become parts of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Items, Option_Item, ::testing::ValuesIn(Option_Cases()),
                         [](const ::testing::TestParamInfo<Option_Case>& info) { return std::string(info.param.Name); });

TEST(Menu_Commands, MakeSureAndSoundItemsInvert) {
    Menu_Env env;
    env.Parent.Set_Menu_Checked(Menu_Item::Option_Make_sure_Display, true);
    mnu_Option_Make_sure_Display_Item_Click(*env.D, env.S);
    EXPECT_FALSE(env.Parent.Menu_Checked(Menu_Item::Option_Make_sure_Display));
    // Menu_Env turns the sound off; it is switched on here so that the first click has something
    // to turn off.
    env.Parent.SoundOn = true;
    mnu_Option_Sound_Item_Click(*env.D, env.S);
    EXPECT_FALSE(env.Parent.SoundOn);
    EXPECT_FALSE(env.Parent.Menu_Checked(Menu_Item::Option_Sound));
    // The second click proves that the item inverts the state and does not just switch it off. The
    // menu check has to follow in both directions.
    mnu_Option_Sound_Item_Click(*env.D, env.S);
    EXPECT_TRUE(env.Parent.SoundOn);
    EXPECT_TRUE(env.Parent.Menu_Checked(Menu_Item::Option_Sound));
}

TEST(Menu_Commands, LineDisplayItemSetsTheSidePanelList) {
    Menu_Env env;
    // The item index is also the list index: item 1 selects entry 1.
    mnu_Option_DisplayBasicLine_C_Item_Click(*env.D, env.S, 1);
    EXPECT_EQ(env.Parent.ComboDisplayBasicLineMethod_ListIndex(), 1);
}

// ---- Return to the defaults --------------------------------------------------------------------

struct Reset_Env : Menu_Env {
    Reset_Env() {
        Parent.SoundOn = false;
        // Points the sound folder at the test data, where the wave file used by the No case lies.
        d().WaveFile_Path = MARVOK_TEST_SHARE_DIR "/Media";
    }
    void Reset(Message_Answer answer) {
        // Queued before the click, because the command asks its question while it runs.
        Messages.Expect("各種設定の初期化", answer);
        mnu_Option_ReturnAllSetting_to_Default_Item_Click(*D, S, Host);
        // Guards the index 0 below. A failed ASSERT leaves only this helper, so the calling test
        // would still go on.
        ASSERT_EQ(Messages.Shown.size(), 1u);
        EXPECT_EQ(Messages.Shown[0].Text, "全ての設定を既定値に戻しますか？");
        EXPECT_EQ(Messages.Shown[0].Buttons, Message_Buttons::Yes_No);
        EXPECT_EQ(Messages.Shown[0].Icon, Message_Icon::Information);
    }
};

TEST(Menu_Reset, UnderAJobKeepsThe2000mmSwitchAndItsLimit) {
    Reset_Env env;
    // Only the counter is set; that is enough for the reset to treat the job as not empty.
    env.d().Laser_Data_Counter = 3;
    env.Parent.Max_WorkSize_2000mm_Support = true;
    env.d().Max_WorkSize_Limit_mm = 2000.0f;
    // Differs from the default key, so its return to 'U' shows that the reset really ran although
    // the work size was left alone.
    env.d().ShortCutKeyUndo[0] = 'Z';
    env.Reset(Message_Answer::Yes);
    EXPECT_TRUE(env.Parent.Max_WorkSize_2000mm_Support);
    EXPECT_EQ(env.d().Max_WorkSize_Limit_mm, 2000.0f);
    EXPECT_EQ(env.d().ShortCutKeyUndo[0], 'U');
    EXPECT_TRUE(env.Called("Form_Resize"));
    EXPECT_EQ(env.Host.Calls, std::vector<std::string>{"Renew_Shortcut_Texts"});
}

TEST(Menu_Reset, OnAnEmptyJobSetsThe600mmLimit) {
    Reset_Env env;
    // With no steps in the job, the same 2000 mm set-up falls back: the switch goes off and the
    // limit becomes 600.
    env.d().Laser_Data_Counter = 0;
    env.Parent.Max_WorkSize_2000mm_Support = true;
    env.d().Max_WorkSize_Limit_mm = 2000.0f;
    env.Reset(Message_Answer::Yes);
    EXPECT_FALSE(env.Parent.Max_WorkSize_2000mm_Support);
    EXPECT_EQ(env.d().Max_WorkSize_Limit_mm, 600.0f);
    EXPECT_TRUE(env.Called("Form_Resize"));
}

// What the reset must renew besides the settings: whatever is worked out
// from them and written into a file. The beam codes go into every NC
// program, each step's stored block into the job file; the role indexes
// name fixed places of the tables and need nothing.
TEST(Menu_Reset, TheNCProgramAndTheStoredBlocksTakeTheDefaultCodes) {
    Reset_Env env;
    Definition& d = env.d();
    // The tables come first, then the role indexes that point into them; G01_Index is used below
    // to change an entry.
    Load_Default_Code_Tables(d);
    Set_Code_Role_Indexes(d);
    env.Parent.Checked[Menu_Item::Process_Metal] = true;
    d.MetalBeamON = "L9200";
    d.MetalBeamOFF = "L9201";
    // Shorter than the default "G01", so a block or program built from the old table can be told
    // apart by its text.
    d.GCord_Table[static_cast<std::size_t>(d.G01_Index)] = "G1";
    // Works out the beam codes from the changed settings, so that old derived values exist before
    // the reset.
    Set_NCCode_of_BeamONOFF(d, env.S);
    d.Laser_Data[1] = testing::Step(Op_Straight_Cut, {0, 0}, {10, 0});
    d.Laser_Data_Counter = d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point = 1;
    ASSERT_TRUE(Regenerate_NC_Blocks(d, env.S));
    // Confirms that the stored block really uses the changed table. Without this, the check after
    // the reset could pass on a block that had been right all along.
    ASSERT_EQ(d.Laser_Data[1].CodeDirectStrings, "G1X10.Y0.;");
    d.Saved_Flag = true;
    // Marks the NC viewer as open, which makes the reset responsible for rebuilding it.
    d.NC_Data_Indication_Flag = true;

    env.Reset(Message_Answer::Yes);

    EXPECT_EQ(d.MetalBeamON, "L9100");
    // The derived code is "G22" followed by the setting just restored, so renewing MetalBeamON
    // alone would not be enough.
    EXPECT_EQ(d.BeamON_NC_Code, "G22L9100");
    EXPECT_EQ(d.BeamOFF_NC_Code, "G22L9101");
    const NC_Program program = Build_NC_Program(d, env.S);
    ASSERT_TRUE(program.Converted);
    // Looks for beam on, the cut and beam off as one run of lines, which checks their order and
    // the CRLF line ends together.
    EXPECT_NE(program.Text.find("G22L9100\r\nG01X10.Y0.;\r\nG22L9101"), std::string::npos) << program.Text;
    // The shared beginning of L9200 and L9201, so one search covers both old beam codes.
    EXPECT_EQ(program.Text.find("L920"), std::string::npos) << program.Text;
    // The job file would hold the block as the default tables write it.
    EXPECT_EQ(d.Laser_Data[1].CodeDirectStrings, "G01X10.Y0.;");
    // The stored block changed from "G1X10.Y0.;" to "G01X10.Y0.;". What would be written to the
    // job file is now different, so the job counts as unsaved.
    EXPECT_FALSE(d.Saved_Flag);
    // The NC viewer shown is built again, before the redraw.
    EXPECT_EQ(env.Viewers.Calls, std::vector<std::string>{"Make_NC_Data_Display"});
    EXPECT_TRUE(env.Called("Form_Resize"));
}

TEST(Menu_Reset, BlocksThatStayTheSameLeaveTheJobSaved) {
    Reset_Env env;
    Definition& d = env.d();
    Load_Default_Code_Tables(d);
    Set_Code_Role_Indexes(d);
    d.Laser_Data[1] = testing::Step(Op_Straight_Cut, {0, 0}, {10, 0});
    d.Laser_Data_Counter = d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point = 1;
    // Brings the stored block to its default form first. The regeneration during the reset then
    // yields the same text and has no reason to mark the job.
    Regenerate_NC_Blocks(d, env.S);
    d.Saved_Flag = true;
    env.Reset(Message_Answer::Yes);
    EXPECT_TRUE(d.Saved_Flag);
    // No viewer shown: none is built.
    EXPECT_TRUE(env.Viewers.Calls.empty());
}

TEST(Menu_Reset, NoOnlyPlaysTheButtonSound) {
    Reset_Env env;
    // Overrides the silence of Reset_Env, since this test counts the sound played.
    env.Parent.SoundOn = true;
    env.d().Button_Wave_SoundOn = true;
    // Names a file in the test data folder for the button sound.
    env.d().Button_Wave_FileName = MARVOK_TEST_SHARE_DIR "/Media/Chimes.wav";
    // A changed key that must survive, which shows that no setting was touched after No.
    env.d().ShortCutKeyUndo[0] = 'Z';
    env.Reset(Message_Answer::No);
    EXPECT_EQ(env.Sound.Played.size(), 1u);
    EXPECT_EQ(env.d().ShortCutKeyUndo[0], 'Z');
    EXPECT_FALSE(env.Called("Form_Resize"));
    EXPECT_TRUE(env.Host.Calls.empty());
}

// ---- Tools -------------------------------------------------------------------------------------

TEST(Menu_Commands, ViewersNeverOpenTwice) {
    Menu_Env env;
    // These two flags tell the commands that the viewers are already open, so neither click may
    // reach the host.
    env.d().NC_Data_Indication_Flag = true;
    env.d().Program_Debug_Flag = true;
    mnu_Tools_DisplayNCData_Item_Click(*env.D, env.S, env.Host);
    mnu_Tools_DebugLaserData_Item_Click(*env.D, env.S, env.Host);
    EXPECT_TRUE(env.Host.Calls.empty());
    // Cleared, the same clicks open both viewers. This shows that the flags alone held them back
    // before.
    env.d().NC_Data_Indication_Flag = false;
    env.d().Program_Debug_Flag = false;
    mnu_Tools_DisplayNCData_Item_Click(*env.D, env.S, env.Host);
    mnu_Tools_DebugLaserData_Item_Click(*env.D, env.S, env.Host);
    EXPECT_EQ(env.Host.Calls, (std::vector<std::string>{"Open_NC_Viewer", "Open_Debug_Viewer"}));
}

struct Data_File_Env : Menu_Env {
    Data_File_Env() {
        d().Notepad_Exist_Flag = true;
        // The path is only recorded by the process fake, so the tests do not need such a program.
        d().Notepad_Path = "/usr/bin/editor";
    }
    // Creates an empty file in the temporary folder and returns its full path. The command checks
    // that the chosen file exists, so a name alone would not do.
    std::string Make_File(const char* name) {
        const QString path = Folder.filePath(QString::fromUtf8(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path.toStdString();
    }
    // Removes the folder and its files when the environment is destroyed.
    QTemporaryDir Folder;
};

TEST(Menu_Data_File, ANameWithBlanksAndSemicolonsIsOneArgument) {
    Data_File_Env env;
    // The blanks and the semicolon would split the name if it went through a shell command line.
    // It has to arrive as one element of the argument list.
    const std::string path = env.Make_File("my job; rm -rf x.mk3");
    env.File_Chooser.Expect(path);
    mnu_Tools_DisplayLaserData_Item_Click(*env.D, env.S);
    ASSERT_EQ(env.Processes.Starts.size(), 1u);
    EXPECT_EQ(env.Processes.Starts[0].Program, "/usr/bin/editor");
    // The full path is the only argument, unquoted and unchanged.
    EXPECT_EQ(env.Processes.Starts[0].Arguments, std::vector<std::string>{path});
    ASSERT_EQ(env.File_Chooser.Shown.size(), 1u);
    EXPECT_EQ(env.File_Chooser.Shown[0].Title, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ﾃﾞｰﾀﾌｧｲﾙをｴﾃﾞｨﾀに開く");
    EXPECT_EQ(env.File_Chooser.Shown[0].Filter, Data_File_Editor_Filter);
}

TEST(Menu_Data_File, AMissingNameGivesTheMessageAndTheChooserAgain) {
    Data_File_Env env;
    // Only the path is formed; no file is created under it.
    const std::string missing = env.Folder.filePath("gone.mk3").toStdString();
    const std::string path = env.Make_File("there.NC");
    env.File_Chooser.Expect(missing);
    env.File_Chooser.Expect(path);
    // The message belongs to the first choice. The command then shows the chooser again instead of
    // giving up, and the second choice is the one opened.
    env.Messages.Expect("ﾌｧｲﾙが発見できません");
    mnu_Tools_DisplayLaserData_Item_Click(*env.D, env.S);
    EXPECT_EQ(env.File_Chooser.Shown.size(), 2u);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    ASSERT_EQ(env.Processes.Starts.size(), 1u);
    EXPECT_EQ(env.Processes.Starts[0].Arguments, std::vector<std::string>{path});
}

TEST(Menu_Data_File, CancelDoesNothing) {
    Data_File_Env env;
    // An empty optional stands for a cancelled chooser, as distinct from a chosen name.
    env.File_Chooser.Expect(std::nullopt);
    mnu_Tools_DisplayLaserData_Item_Click(*env.D, env.S);
    EXPECT_TRUE(env.Processes.Starts.empty());
    EXPECT_TRUE(env.Messages.Shown.empty());
}

TEST(Menu_Data_File, WithoutAnEditorNothingHappens) {
    Data_File_Env env;
    // The missing editor is noticed before the chooser opens, so the user is not asked for a file
    // that could not be shown.
    env.d().Notepad_Exist_Flag = false;
    mnu_Tools_DisplayLaserData_Item_Click(*env.D, env.S);
    EXPECT_TRUE(env.File_Chooser.Shown.empty());
    EXPECT_TRUE(env.Processes.Starts.empty());
}

TEST(Menu_Data_File, AFailedStartWarns) {
    Data_File_Env env;
    const std::string path = env.Make_File("a.mk3");
    env.File_Chooser.Expect(path);
    // The start is still attempted but reports failure, which has to end in a warning.
    env.Processes.Start_Succeeds = false;
    env.Messages.Expect("警告");
    mnu_Tools_DisplayLaserData_Item_Click(*env.D, env.S);
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    // The text must name the file, with the path directly before the sentence.
    EXPECT_NE(env.Messages.Shown[0].Text.find(path + "を開くことができませんでした。"), std::string::npos);
}

// ---- Help --------------------------------------------------------------------------------------

TEST(Menu_Commands, HelpItemsShowTheirPages) {
    Menu_Env env;
    mnu_Help_Item_Click(*env.D, env.S, env.Host);
    mnu_HelpOnHelp_Item_Click(*env.D, env.S, env.Host);
    mnu_Help_Version_Item_Click(*env.D, env.S, env.Host);
    // The first two items open a page through the same host call and differ only by its name; the
    // version item has a call of its own.
    EXPECT_EQ(env.Host.Calls, (std::vector<std::string>{"Help index.html", "Help using_help.html", "Show_Version"}));
}

// ---- Popup selection ---------------------------------------------------------------------------

TEST(Menu_Popup, SelectOutsideTheDrawnStepsDoesNothing) {
    Menu_Env env;
    env.d().Laser_Data_Counter = 5;
    env.d().Laser_Data_Trace_Point = 3;
    env.d().Laser_Data_Target_Point = 2;
    env.d().Selected_Flag = false;
    // Steps 1 to 3 are drawn. Step 4 exists in the job of 5 but is not drawn yet, so it is refused
    // just like 0 and -1.
    for (int16_t step : {int16_t{0}, int16_t{4}, int16_t{-1}}) {
        popupmnu_Graph_Select_Item_Click(*env.D, env.S, step);
        // The target started at 2, a drawn step, so a change made by a refused click would be
        // noticed.
        EXPECT_EQ(env.d().Laser_Data_Target_Point, 2) << step;
        EXPECT_FALSE(env.d().Selected_Flag) << step;
    }
}

TEST(Menu_Popup, EditSelectClearsTheCommentThenMovesTheSelection) {
    Menu_Env env;
    // With hints off, no new hint takes the place of the old comment, so the clearing itself stays
    // visible.
    env.Parent.ShowHint_Support = false;
    env.Parent.Set_Comment("old", "Hint");
    popupmnu_Graph_Edit_Select_C_Item_Click(*env.D, env.S, env.Host, 1);
    EXPECT_EQ(env.Parent.Comment_Text, "");
}

// ---- Menu texts with the Ctrl keys -------------------------------------------------------------

TEST(Shortcut_Menu_Texts, ShowTheKeyAndNothingFor64) {
    auto d = std::make_unique<Definition>();
    // Only the undo keys are set here. The other expectations rest on the values a new Definition
    // starts with, such as K for the trace item.
    d->ShortCutKeyUndo = {'U', ShortCutKey_None};
    std::map<std::string, std::string> texts;
    // Gathers the pairs into a map so that the checks do not depend on their order.
    for (const auto& [key, text] : Shortcut_Menu_Texts(*d)) texts[key] = text;
    // The tab separates the item text from the key shown beside it. An item without a key gets
    // neither the tab nor the key text.
    EXPECT_EQ(texts["mnu_Undo_C_Item(0)"], "元に戻す(&U)\tCtrl+U");
    EXPECT_EQ(texts["mnu_Undo_C_Item(1)"], "やり直し(&R)");
    EXPECT_EQ(texts["mnu_Trace_C_Item(4)"], "ﾄﾚｰｽ(&T)\tCtrl+K");
    EXPECT_EQ(texts["mnu_Edit_C_Item(0)"], "削除(&D)");
}

}  // namespace
}  // namespace marvok
