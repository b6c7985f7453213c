// The palette model: initialisation, the start-up preset, the edit-kind and
// operation choices.
#include <gtest/gtest.h>

#include "numeric_input/palette_test_env.h"

namespace marvok {
namespace {

using testing::Palette_Env;

// One bit for each coordinate row of the display code, row n at bit n. Masking with it drops the
// frame, list and button bits, so a test can compare the shown rows alone.
constexpr uint32_t Rows_Shown_Mask = 0x1FF;

// googletest builds a new fixture for each test, so choices, toolbar masks and recorded focus
// moves held in its members do not carry over. A test that needs an operation already chosen has
// to call Start_Up itself.
struct Palette : ::testing::Test, Palette_Env {
    // The model keeps the code signed although the edit frame sits in bit 31. Read as unsigned, it
    // can be masked and compared with values such as 0xC0000000u.
    uint32_t Frames() const { return static_cast<uint32_t>(palette.DisplayFrames()); }
    // The low half holds the pressed buttons and the high half the enabled ones, button n at bits
    // n and n + 16. So 0x001F0001 means buttons 0 to 4 enabled and button 0 pressed.
    uint32_t Mask(ToolBar_Group g) const { return static_cast<uint32_t>(env.Parent.ToolBar_Mask(g)); }
    // The palette as start-up leaves it: new job's straight cut, then the preset.
    void Start_Up() {
        palette.Set_ComboOperation_ListIndex(Op_Straight_Cut);
        Preset_Numerical_Input_At_Startup(palette);
    }
    // A long hole of one group at steps 1-4, shaped by step 1, the target.
    void Long_Hole_Job() {
        Definition& dd = d();
        dd.Laser_Data_Counter = 4;
        for (int16_t i = 1; i <= 4; ++i) {
            Laser_Data_Type& step = dd.Laser_Data[static_cast<std::size_t>(i)];
            step.Operation = i % 2 == 1 ? Op_Arc_CCW : Op_Straight_Cut;
            step.Group = 1;
            step.Sub_Operation.Sub_Operation_Code = Op_Long_Hole;
            step.Sub_Operation.Sub_Option_Code = {{0, 0, 0}};
            // Each step points back to the one that shapes the hole: steps 1 to 4 get 0, -1, -2
            // and -3, and step number plus pointer gives 1 for all four.
            step.Sub_Operation.Displacement_Pointer = static_cast<int16_t>(1 - i);
            step.Sub_Operation.Sub_Base_Index = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}};
        }
        dd.Laser_Data_Target_Point = 1;
        dd.Laser_Data_Trace_Point = 4;
    }
};

TEST_F(Palette, InitialisationLeavesZerosButInRows1And8AndNoChoice) {
    for (int16_t row = 0; row < Nif_Row_Count; ++row) {
        const char* expected = row == NifEnd_Index || row == NifCodeReferenceDirect_Index ? "" : "0";
        EXPECT_EQ(X(row), expected) << row;
        EXPECT_EQ(Y(row), expected) << row;
        EXPECT_TRUE(palette.Reference_List(Reference_Axis::X, row).empty());
    }
    // Rows 2 and 8 are named by the chosen operation, so they have no name while the choice is
    // still -1. Row 6 has its name from the start.
    EXPECT_EQ(palette.Frame_Name(NifCenter1_Index), "");
    EXPECT_EQ(palette.Frame_Name(NifCodeReferenceDirect_Index), "");
    EXPECT_EQ(palette.Frame_Name(NifDisplacement_Index), "変位");
    EXPECT_EQ(palette.ComboEdit_ListIndex(), -1);
    EXPECT_EQ(palette.ComboOperation_ListIndex(), -1);
    EXPECT_FALSE(palette.Box_Visible(Reference_Axis::Y, NifDiameter_Index));
    EXPECT_FALSE(palette.Box_Visible(Reference_Axis::Y, NifCodeReferenceDirect_Index));
    EXPECT_FALSE(palette.Label_Visible(NifRadius_Index));
    EXPECT_EQ(palette.Box_Width(Reference_Axis::X, NifCodeReferenceDirect_Index), 3435);
}

TEST_F(Palette, StartUpPresetOpensOnInsertingAStraightCut) {
    Start_Up();
    // The sum of 0x20000000 (operation frame), 0x10000000 (one of the two list-enabling bits),
    // 0x04000000 (OK button), 0x00100000 (rows 0 to 5 enabled) and 0x3 (rows 0 and 1). The edit
    // frame's bit is absent because nothing is selected.
    EXPECT_EQ(Frames(), 0x34100003u);
    EXPECT_EQ(palette.ComboEdit_ListIndex(), Edit_Insert);
    EXPECT_EQ(palette.ComboOperation_ListIndex(), Op_Straight_Cut);
    EXPECT_EQ(Mask(ToolBar_Group::Edit) & 0xFFFF, 1u << Edit_Insert);
    EXPECT_EQ(Mask(ToolBar_Group::Operation), 0xFFFF0000u + (1u << Op_Straight_Cut));
    EXPECT_TRUE(d().Operation_Changed_Flag);
    EXPECT_TRUE(env.Messages.Shown.empty());
}

TEST_F(Palette, DeleteWithALongHoleGreysItsRowsAndDisablesTheOperations) {
    Long_Hole_Job();
    Start_Up();
    // Without a selection the edit frame would stay hidden and the checks on it below would fail.
    d().Selected_Flag = true;
    // All five edit kinds are enabled and button 3 is pressed beforehand, so the check below can
    // tell a cleared old button from one that was never pressed, and kept enabled bits from
    // rewritten ones.
    env.Parent.Set_ToolBar_Mask(ToolBar_Group::Edit, static_cast<int32_t>(0x001F0008u));
    palette.Set_ComboOperation_ListIndex(Op_Long_Hole);
    palette.Set_ComboEdit_ListIndex(Edit_Delete);

    EXPECT_EQ(Mask(ToolBar_Group::Edit), 0x001F0001u);  // Delete alone pressed, enabled bits kept
    EXPECT_EQ(Mask(ToolBar_Group::Operation), 1u << Op_Long_Hole);  // all nine disabled
    for (int16_t i = 0; i < Option_Row_Count; ++i) EXPECT_FALSE(options.Enabled(i)) << i;
    const Numerical_Input_Layout layout = palette.Layout();
    EXPECT_TRUE(layout.FrameEdit.Visible);
    EXPECT_TRUE(layout.ComboEdit_Enabled);
    EXPECT_FALSE(layout.ComboOperation_Enabled);
    EXPECT_EQ(Frames() & Rows_Shown_Mask, 0x2Cu);  // rows 2, 3 and 5
    for (int16_t row : {NifCenter1_Index, NifCenter2_Index, NifRadius_Index})
        EXPECT_FALSE(layout.Row_Enabled[static_cast<std::size_t>(row)]) << row;
    EXPECT_TRUE(env.Messages.Shown.empty());
}

TEST_F(Palette, WithoutASelectionTheEditFrameIsHiddenWhateverTheKind) {
    Start_Up();
    for (int16_t kind = 0; kind < Edit_Kind_Count; ++kind) {
        // Both edit bits are switched on before each choice, so the handler has to clear them.
        // Left at zero from start-up, they would pass even if it did nothing.
        palette.Set_DisplayFrames(static_cast<int32_t>(Frames() | 0xC0000000u));
        palette.Set_ComboEdit_ListIndex(kind);
        EXPECT_EQ(Frames() & 0xC0000000u, 0u) << kind;
    }
}

TEST_F(Palette, MoveShowsRow6AndFocusesItsXBoxWithoutTheOperationChoice) {
    Start_Up();
    env.Trace_On();
    // Start-up runs the same handlers, so its trace lines and focus moves are dropped here;
    // otherwise the checks below would count them as the move's own.
    env.Trace_Log.Lines.clear();
    view.Focus.clear();
    palette.Set_ComboEdit_ListIndex(Edit_Move);

    EXPECT_EQ(Frames() & 0xC0u, 0x40u);  // row 6 shown, row 7 hidden
    EXPECT_EQ(view.Focus, std::vector<std::string>{"X(6)"});
    // The operation handler runs only from the refill that follows.
    bool before_refill = true;
    for (const std::string& line : env.Trace_Log.Lines) {
        if (line.find("[numerical_input_form:CoordinatesSupport]") != std::string::npos) before_refill = false;
        if (before_refill) {
            EXPECT_EQ(line.find("ComboOperation_Click"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(Mask(ToolBar_Group::Operation) & 0xFFFF0000u, 0u);

    palette.Set_ComboEdit_ListIndex(Edit_File_Insert);
    EXPECT_EQ(Frames() & 0xC0u, 0x80u);
    // The focus record still holds the move's X(6), so only its last entry is compared.
    EXPECT_EQ(view.Focus.back(), "X(7)");
}

TEST_F(Palette, InsertInDrawingViewKeepsTheOperationButtonsEnabledState) {
    Start_Up();
    env.Parent.Set_ToolBarModeDesign(false);
    // An uneven pattern: only buttons 0 and 6 enabled, button 1 pressed. Start-up leaves the whole
    // high half set, which would not show whether the insert kept the enabled bits or set them all
    // again, as the modify below does.
    env.Parent.Set_ToolBar_Mask(ToolBar_Group::Operation, static_cast<int32_t>(0x00410002u));
    palette.Set_ComboEdit_ListIndex(Edit_Insert);
    EXPECT_EQ(Mask(ToolBar_Group::Operation), 0x00410002u);
    palette.Set_ComboEdit_ListIndex(Edit_Modify);
    EXPECT_EQ(Mask(ToolBar_Group::Operation) & 0xFFFF0000u, 0xFFFF0000u);
}

TEST_F(Palette, TheOperationRenamesRows2And8AndSetsTheFeedFlag) {
    Start_Up();
    palette.Set_ComboOperation_ListIndex(Op_Long_Hole);
    EXPECT_EQ(palette.Frame_Caption(NifCenter1_Index), "中心1[㎜]");
    EXPECT_EQ(palette.Frame_Name(NifCenter1_Index), "中心1");
    palette.Set_ComboOperation_ListIndex(Op_Circle);
    EXPECT_EQ(palette.Frame_Caption(NifCenter1_Index), "中心[㎜]");
    EXPECT_EQ(palette.Frame_Name(NifCenter1_Index), "中心");
    // Rows 2 and 4, the circle's centre and diameter: 0x4 + 0x10.
    EXPECT_EQ(Frames() & Rows_Shown_Mask, 0x14u);

    palette.Set_ComboOperation_ListIndex(Op_Code_Direct);
    EXPECT_EQ(palette.Frame_Caption(NifCodeReferenceDirect_Index), "ｺｰﾄﾞ");
    EXPECT_EQ(palette.Frame_Name(NifCodeReferenceDirect_Index), "ｺｰﾄﾞ");
    EXPECT_FALSE(d().Operation_Changed_Flag);
    EXPECT_EQ(Frames() & Rows_Shown_Mask, 0x100u);
    EXPECT_EQ(options.OptionWithOperation(), Op_Code_Direct);
    palette.Set_ComboOperation_ListIndex(Op_Reference);
    EXPECT_EQ(palette.Frame_Caption(NifCodeReferenceDirect_Index), "ﾘﾌｧﾚﾝｽ");

    // Goes through all nine operations: the flag holds for 1 to 6 and is false for 0, 7 and 8, and
    // each choice leaves its own button as the only one pressed.
    for (int16_t op = 0; op < Operation_Count; ++op) {
        palette.Set_ComboOperation_ListIndex(op);
        EXPECT_EQ(d().Operation_Changed_Flag, op >= 1 && op <= 6) << op;
        EXPECT_EQ(Mask(ToolBar_Group::Operation) & 0xFFFF, 1u << op);
    }
    // The rows of the edit kind stay as they were.
    EXPECT_EQ(Frames() & 0xC0u, 0u);
    EXPECT_TRUE(env.Messages.Shown.empty());
}

TEST_F(Palette, AChoiceSetFromCodeRunsItsHandlerEvenWhenUnchanged) {
    Start_Up();
    const int before = arrangements.Count;
    palette.Set_ComboOperation_ListIndex(Op_Straight_Cut);
    palette.Set_ComboOperation_ListIndex(Op_Straight_Cut);
    // Two calls must add at least two arrangements. The lower bound leaves a single handler run
    // free to arrange more than once.
    EXPECT_GE(arrangements.Count, before + 2);
    // Hides rows 0 and 1 behind the handler's back. Choosing the same operation again brings them
    // back, which shows that the handler did its work and was not skipped for an unchanged index.
    palette.Set_DisplayFrames(static_cast<int32_t>(Frames() & ~0x3u));
    palette.Set_ComboOperation_ListIndex(Op_Straight_Cut);
    EXPECT_EQ(Frames() & Rows_Shown_Mask, 0x3u);
}

// One index outside its list. Edit_List picks the edit kinds (valid 0 to 4) or the operations
// (valid 0 to 8), Place is the checkpoint the error text must name, and Name becomes the test's
// suffix, so it must be unique and use only letters, digits or underscores.
struct Bad_Choice {
    const char* Name;
    bool Edit_List;
    int16_t Index;
    const char* Place;
};

// Palette already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Bad_Choices : public Palette, public ::testing::WithParamInterface<Bad_Choice> {};

TEST_P(Bad_Choices, AreProgrammingErrorsThatLeaveTheLayout) {
    const Bad_Choice& c = GetParam();
    Start_Up();
    const uint32_t frames = Frames();
    // The expected error has to be registered before the choice is made, since the message comes
    // up during that call.
    Expect_Programming_Error();
    if (c.Edit_List)
        palette.Set_ComboEdit_ListIndex(c.Index);
    else
        palette.Set_ComboOperation_ListIndex(c.Index);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_NE(Last_Error_Text().find(c.Place), std::string::npos) << Last_Error_Text();
    EXPECT_EQ(Frames(), frames);
    // The toolbar group was written first, with no button pressed.
    EXPECT_EQ(Mask(c.Edit_List ? ToolBar_Group::Edit : ToolBar_Group::Operation) & 0xFFFF, 0u);
    // The option window still stands at start-up's operation, so the handler stopped before
    // passing the bad choice on.
    EXPECT_EQ(options.OptionWithOperation(), Op_Straight_Cut);
}

INSTANTIATE_TEST_SUITE_P(
    Indexes, Bad_Choices,
    ::testing::Values(Bad_Choice{"EditFive", true, 5, "numerical_input_form:ComboEdit_Click (01)"},
                      Bad_Choice{"EditNone", true, -1, "numerical_input_form:ComboEdit_Click (01)"},
                      Bad_Choice{"OperationNone", false, -1, "numerical_input_form:ComboOperation_Click (01)"},
                      Bad_Choice{"OperationNine", false, 9, "numerical_input_form:ComboOperation_Click (01)"}),
    [](const ::testing::TestParamInfo<Bad_Choice>& info) { return std::string(info.param.Name); });

// The switch follows the on-top state only while the Base flag is set: Base true gives true then
// false, and Base false gives false even when on top. The view is told of all three changes
// regardless.
TEST_F(Palette, OnTopSetsTheAlwaysFocusSwitchOnlyWhileTheOperatorChoseIt) {
    env.Parent.NumericalInputForm_AlwaysSetFocus_Support_Base = true;
    palette.Set_OnTop(true);
    EXPECT_TRUE(env.Parent.NumericalInputForm_AlwaysSetFocus_Support);
    palette.Set_OnTop(false);
    EXPECT_FALSE(env.Parent.NumericalInputForm_AlwaysSetFocus_Support);
    env.Parent.NumericalInputForm_AlwaysSetFocus_Support_Base = false;
    palette.Set_OnTop(true);
    EXPECT_FALSE(env.Parent.NumericalInputForm_AlwaysSetFocus_Support);
    EXPECT_EQ(view.On_Top, (std::vector<bool>{true, false, true}));
}

// After one call with all three conditions met, each is withheld in turn while the other two hold.
// The focus count stays at 1, so no single condition can be dropped from the check.
TEST_F(Palette, AlwaysFocusNeedsTheSwitchTheMenuItemAndAShownPalette) {
    env.Parent.NumericalInputForm_AlwaysSetFocus_Support = true;
    env.Parent.Set_Menu_Checked(Menu_Item::Display_Numerical_input, true);
    palette.NumericalInputForm_SetAlwaysFocus();
    EXPECT_EQ(view.Focus.size(), 1u);
    view.Window_Shown = false;
    palette.NumericalInputForm_SetAlwaysFocus();
    view.Window_Shown = true;
    env.Parent.Set_Menu_Checked(Menu_Item::Display_Numerical_input, false);
    palette.NumericalInputForm_SetAlwaysFocus();
    env.Parent.Set_Menu_Checked(Menu_Item::Display_Numerical_input, true);
    env.Parent.NumericalInputForm_AlwaysSetFocus_Support = false;
    palette.NumericalInputForm_SetAlwaysFocus();
    EXPECT_EQ(view.Focus.size(), 1u);
}

TEST_F(Palette, ReferenceListsTakeAddRemoveAndRename) {
    palette.Reference_List_AddItem(Reference_Axis::X, 0, "加工原点", 0);
    palette.Reference_List_AddItem(Reference_Axis::X, 0, "中心線", 1);
    palette.Reference_List_AddItem(Reference_Axis::X, 0, "補助線1", 2);
    // The rename uses position 2 and so must come before the removal of position 1, which moves
    // that entry down to position 1.
    palette.Reference_List_Set_Item(Reference_Axis::X, 0, 2, "補助線9");
    palette.Reference_List_RemoveItem(Reference_Axis::X, 0, 1);
    palette.Reference_List_RemoveItem(Reference_Axis::X, 0, 7);  // none such: nothing
    EXPECT_EQ(palette.Reference_List(Reference_Axis::X, 0), (std::vector<std::string>{"加工原点", "補助線9"}));
    EXPECT_TRUE(palette.Reference_List(Reference_Axis::Y, 0).empty());
    palette.Reference_List_Clear(Reference_Axis::X, 0);
    EXPECT_TRUE(palette.Reference_List(Reference_Axis::X, 0).empty());
}

TEST_F(Palette, TheSettingsReachTheOptionBoxesAndThePalettePositions) {
    EXPECT_EQ(palette.ComboOption_ListCount(7), 4);
    EXPECT_EQ(palette.ComboOption_ListCount(2), 0);
    EXPECT_EQ(palette.ComboOption_ListCount(26), 0);
    palette.Set_ComboOption_ListIndex(7, 3);
    EXPECT_EQ(palette.ComboOption_ListIndex(7), 3);
    // Box 7 has four entries, so 3 is its last index. Setting 4 clears the choice to -1 instead of
    // keeping the earlier 3.
    palette.Set_ComboOption_ListIndex(7, 4);
    EXPECT_EQ(palette.ComboOption_ListIndex(7), -1);

    // Without a window the palette keeps what it was given.
    palette.Set_Form_Measure_twip(Palette_Form::Coordinates, Form_Measure::Left, 11895.0f);
    EXPECT_EQ(palette.Form_Measure_twip(Palette_Form::Coordinates, Form_Measure::Left), 11895.0f);
    EXPECT_EQ(palette.Form_Measure_twip(Palette_Form::Coordinates, Form_Measure::Top), 0.0f);
}

}  // namespace
}  // namespace marvok
