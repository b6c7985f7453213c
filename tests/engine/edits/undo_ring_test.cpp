/*
 * Drives the undo ring through real edits on a job with two reference lines per axis, and checks
 * the ring's bookkeeping as well as the document each step gives back. An edit changes the
 * document and then writes a snapshot; Undo with 0 goes one snapshot back and with 1 one forward.
 * The ring is reached through a table: Undo_Data_Alocation_Table_Counter is the current position,
 * Undo_Data_Alocation_Table_Last_No the furthest position redo can reach, and the table entry at a
 * position names the slot that holds its snapshot. The Undo group of the tool bar mask shows which
 * directions are open. A selection overwrites the current snapshot instead of adding one, and an
 * impossible step is refused with the document and the ring unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/reference_lines/basic_line_addition.h"
#include "engine/edits/undo_ring.h"
#include "support/fakes.h"
#include "support/case_names.h"

namespace marvok {
namespace {

using testing::Program_Ended;
using testing::Test_Env;

constexpr int32_t Undo_Bit = ToolBarUndo_Undo_Enabled;
constexpr int32_t Redo_Bit = ToolBarUndo_Redo_Enabled;

// A job as the main window starts it: origin and centre line on both axes,
// then a fresh ring. Each edit appends one step and writes a snapshot, as
// the palette's OK does.
struct Undo_Ring : ::testing::Test {
    Test_Env env;
    // A reference into env, so env has to be declared before it: members are initialised in
    // declaration order.
    Definition& d = env.d();

    void SetUp() override {
        d.Parent_Object_Set_Flag = true;
        d.Marvok_Initialized_Flag = true;
        env.Parent.SoundOn = false;
        for (Reference_Axis axis : {Reference_Axis::X, Reference_Axis::Y}) {
            // The first call for an axis adds the origin, the second the centre line.
            Addition_BasicLine(d, env.S, axis, 0.0f);
            Addition_BasicLine(d, env.S, axis, 0.0f);
        }
        // Comes after the lines are added, so the ring's first snapshot already holds them and
        // undoing to the start leaves them in place.
        Initialize_Undo_Data(d, env.S);
    }

    // The step depends on n alone, so a test can rebuild it and compare it with what the ring
    // restored. For n = 2 it runs from (1, 0) to (2, 0.5) in group 2.
    static Laser_Data_Type Step_Number(int n) {
        Laser_Data_Type step;
        step.Operation = Op_Straight_Cut;
        step.Start_mm = {static_cast<float>(n - 1), 0.0f};
        step.End_mm = {static_cast<float>(n), 0.5f};
        // Longer than any short-string buffer, so the texts live on the heap.
        step.CodeDirectStrings = "G01X" + std::to_string(n) + ".Y0.5F500;(a block long enough)";
        step.Base_Index.Start = {2, -1};
        step.Group = static_cast<int16_t>(n);
        return step;
    }

    // Steps are numbered from 1, so the first edit of a new job fills Laser_Data[1]. The snapshot
    // is written last: counters or flags changed after it would be missing when the edit is
    // redone.
    void Edit() {
        const int16_t n = static_cast<int16_t>(d.Laser_Data_Counter + 1);
        d.Laser_Data[n] = Step_Number(n);
        d.Laser_Data_Counter = d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point = n;
        d.Laser_Data_Group_Counter = n;
        d.Saved_Flag = false;
        Write_Undo_Data(d, env.S);
    }

    int32_t Mask() { return env.Parent.ToolBar_Mask(ToolBar_Group::Undo); }
    bool Can_Undo() { return (Mask() & Undo_Bit) != 0; }
    bool Can_Redo() { return (Mask() & Redo_Bit) != 0; }

    // A refused step is a programming error; the operator declines to end.
    void Expect_Refusal() {
        // The boxes are expected in this order, the report first and then the question whether to
        // end. Answering No lets Undo return to the test; Yes makes it throw Program_Ended.
        env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
        env.Messages.Expect("強制終了", Message_Answer::No);
    }
};

TEST_F(Undo_Ring, ANewJobHasNeitherUndoNorRedo) {
    EXPECT_EQ(Mask(), 0);
    // The starting state takes a position of its own, so position 1 means there is nothing to
    // undo.
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, 1);
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Last_No, 1);
    EXPECT_EQ(d.Undo_Data_Alocation_Table[1], 1);
}

TEST_F(Undo_Ring, OneEditThenUndoGivesBackTheEmptyJobAndRedoTheEdit) {
    Edit();
    EXPECT_EQ(Mask(), Undo_Bit);
    // A copy, because the undo that follows takes the step out of the document it is compared with
    // later.
    const Laser_Data_Type edited = d.Laser_Data[1];

    Undo(d, env.S, 0);
    EXPECT_EQ(d.Laser_Data_Counter, 0);
    EXPECT_EQ(d.Laser_Data_Target_Point, 0);
    EXPECT_EQ(d.Laser_Data_Trace_Point, 0);
    EXPECT_EQ(d.Laser_Data_Group_Counter, 0);
    // The flag comes back from the first snapshot, taken before Edit cleared it.
    EXPECT_TRUE(d.Saved_Flag);
    EXPECT_FALSE(Can_Undo());
    EXPECT_TRUE(Can_Redo());

    Undo(d, env.S, 1);
    EXPECT_EQ(d.Laser_Data_Counter, 1);
    EXPECT_EQ(d.Laser_Data[1], edited);  // every field, the NC block included
    EXPECT_FALSE(d.Saved_Flag);
    EXPECT_TRUE(Can_Undo());
    EXPECT_FALSE(Can_Redo());
}

TEST_F(Undo_Ring, UndoKeepsTheOtherBitsOfTheUndoGroup) {
    Edit();
    Edit();
    env.Parent.Set_ToolBar_Mask(ToolBar_Group::Undo, Undo_Bit | 0x1);  // Undo shown pressed
    Undo(d, env.S, 0);
    // After two edits and one undo the position is 2 of 3, so both directions are open. The next
    // undo reaches position 1 and clears Undo_Bit, while the foreign bit 0x1 stays.
    EXPECT_EQ(Mask(), Undo_Bit | Redo_Bit | 0x1);
    Undo(d, env.S, 0);
    EXPECT_EQ(Mask(), Redo_Bit | 0x1);
}

// Seventeen edits and the starting state make 18 states for 16 slots. The two oldest, the starting
// state and the first edit, are dropped, and 16 states allow 15 undos.
TEST_F(Undo_Ring, SeventeenEditsLeaveFifteenUndos) {
    for (int i = 0; i < 17; ++i) Edit();
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, 16);
    int undos = 0;
    while (Can_Undo()) {
        Undo(d, env.S, 0);
        ++undos;
        // Ends the loop if the Undo bit is never cleared.
        ASSERT_LE(undos, 16);
    }
    EXPECT_EQ(undos, 15);
    // The oldest state kept is the job after its second edit.
    EXPECT_EQ(d.Laser_Data_Counter, 2);
    EXPECT_EQ(d.Laser_Data[2], Step_Number(2));

    // The sixteenth is refused and changes nothing.
    Expect_Refusal();
    Undo(d, env.S, 0);
    EXPECT_NE(env.Messages.Shown[0].Text.find("Undo_Data_Alocation_Table_Counter < 1"), std::string::npos);
    EXPECT_EQ(d.Laser_Data_Counter, 2);
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, 1);
    EXPECT_TRUE(d.Undo_Enabled_Flag);

    for (int i = 0; i < 15; ++i) Undo(d, env.S, 1);
    EXPECT_EQ(d.Laser_Data_Counter, 17);
    EXPECT_FALSE(Can_Redo());
}

// Once with a ring that has room, once with a full ring whose slots wrap.
class Undo_Then_Edit : public Undo_Ring, public ::testing::WithParamInterface<int> {};

// After 3 edits and two undos the position is 2 and the new edit takes position 3. After 20 edits
// the full ring stands at position 16, the undos bring it to 14, and position 15 names slot 4,
// since the slots have wrapped past 16. In both cases the new edit must reuse the slot already
// named there, or the slot numbers would stop being consecutive.
TEST_P(Undo_Then_Edit, DropsTheRedoStepsAndTakesTheFirstDiscardedSlot) {
    for (int i = 0; i < GetParam(); ++i) Edit();
    Undo(d, env.S, 0);
    Undo(d, env.S, 0);
    const int16_t position = d.Undo_Data_Alocation_Table_Counter;
    const int16_t first_discarded = d.Undo_Data_Alocation_Table[position + 1];
    const int16_t counter_before = d.Laser_Data_Counter;

    Edit();
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, position + 1);
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Last_No, position + 1);
    EXPECT_EQ(d.Undo_Data_Alocation_Table[position + 1], first_discarded);
    // The equality also shows that the redo bit is gone: the state that was undone can't be
    // reached any more.
    EXPECT_EQ(Mask(), Undo_Bit);
    Undo(d, env.S, 0);
    EXPECT_EQ(d.Laser_Data_Counter, counter_before);
    Undo(d, env.S, 1);
    EXPECT_EQ(d.Laser_Data_Counter, counter_before + 1);
    EXPECT_FALSE(Can_Redo());
}

INSTANTIATE_TEST_SUITE_P(Edits, Undo_Then_Edit, ::testing::Values(3, 20),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "After" + std::to_string(info.param) + "Edits";
                         });

// From the sixteenth edit on, each edit drops the oldest state and the table slides along the
// ring. After 40 edits it reads 10 to 16 and then 1 to 9.
TEST_F(Undo_Ring, SlotNumbersStayConsecutiveAroundTheRing) {
    for (int i = 0; i < 40; ++i) {
        Edit();
        const int16_t last = d.Undo_Data_Alocation_Table_Last_No;
        for (int16_t p = 2; p <= last; ++p) {
            const int16_t prev = d.Undo_Data_Alocation_Table[p - 1];
            EXPECT_EQ(d.Undo_Data_Alocation_Table[p], prev == 16 ? 1 : prev + 1);
        }
    }
}

TEST_F(Undo_Ring, ASelectionAfterUndoOverwritesTheCurrentSnapshotAndKeepsRedo) {
    Edit();
    Edit();
    Undo(d, env.S, 0);
    d.Selected_Flag = true;
    d.Laser_Data[1].Selected = true;
    // Rewrites the snapshot at position 2 and leaves position 3 as the last, so the redo step
    // survives.
    Write_Undo_Data_with_Point(d, env.S);
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Last_No, 3);
    EXPECT_TRUE(Can_Redo());

    Undo(d, env.S, 1);
    EXPECT_EQ(d.Laser_Data_Counter, 2);
    // The snapshot at position 3 was written before the selection was made, so redo brings back an
    // unselected document.
    EXPECT_FALSE(d.Selected_Flag);
    Undo(d, env.S, 0);
    EXPECT_TRUE(d.Selected_Flag);
    EXPECT_TRUE(d.Laser_Data[1].Selected);
}

TEST_F(Undo_Ring, TheSelectionReachesTheRingThroughItsPort) {
    Edit();
    Undo_Ring_Snapshot port(d, env.S);
    d.Selected_Flag = true;
    port.Write_Undo_Data_with_Point();
    // The header is indexed by slot, not by position, so the table has to be read first.
    EXPECT_TRUE(d.Undo_Snapshot_Header[d.Undo_Data_Alocation_Table[2]].Selected_Flag);
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, 2);
}

TEST_F(Undo_Ring, UndoAfterASaveRestoresTheDocumentFlagsOfTheSnapshot) {
    Edit();
    d.Saved_Flag = true;  // saved under a name, without a new snapshot
    d.File_Name_Set_Flag = true;
    // Edit clears Saved_Flag but leaves File_Name_Set_Flag, so this snapshot is the first to hold
    // the file name flag. The origin set next is first held by the third edit's snapshot.
    Edit();
    d.Origin_mm = {7.5f, 8.25f};
    Edit();
    Undo(d, env.S, 0);
    Undo(d, env.S, 0);
    EXPECT_FALSE(d.Saved_Flag);
    EXPECT_FALSE(d.File_Name_Set_Flag);
    EXPECT_EQ(d.Origin_mm, (Coordinates_Type{0.0f, 0.0f}));
    Undo(d, env.S, 1);
    Undo(d, env.S, 1);
    EXPECT_TRUE(d.File_Name_Set_Flag);
    EXPECT_EQ(d.Origin_mm, (Coordinates_Type{7.5f, 8.25f}));
}

TEST_F(Undo_Ring, UndoAcrossAnAuxiliaryLineRemovesItFromEveryListAndRestoresTheChoice) {
    Addition_BasicLine(d, env.S, Reference_Axis::X, 12.5f);  // one undo step
    d.BasicLineX_Index = 2;  // chosen in the main window
    d.BasicLineY_Index = 1;
    // Puts the chosen lines into the current snapshot. Without it the redo below would bring back
    // the choice as it was when the line was added.
    Write_Undo_Data_with_Point(d, env.S);
    const std::vector<std::string> two{"加工原点", "中心線"};
    const std::vector<std::string> three{"加工原点", "中心線", "補助線1"};
    ASSERT_EQ(env.Parent.Combo_Items[Reference_Axis::X], three);

    Undo(d, env.S, 0);
    // The counter is the highest index, counted from 0: 1 means origin and centre line, and the
    // auxiliary line is number 2.
    EXPECT_EQ(d.BasicLineX_Counter, 1);
    EXPECT_EQ(d.BasicLineY_Counter, 1);
    EXPECT_EQ(env.Parent.Combo_Items[Reference_Axis::X], two);
    EXPECT_EQ(env.Parent.Combo_Items[Reference_Axis::Y], two);
    for (int16_t row = 0; row < 4; ++row) {
        EXPECT_EQ((env.Numerical_Input.Lists[{Reference_Axis::X, row}]), two);
        EXPECT_EQ((env.Numerical_Input.Lists[{Reference_Axis::Y, row}]), two);
    }
    EXPECT_EQ(env.Parent.Combo_ListIndex[Reference_Axis::X], 0);
    EXPECT_EQ(env.Parent.Combo_ListIndex[Reference_Axis::Y], 0);
    // The lines rebuilt during the restore wrote no snapshot of their own.
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, 1);
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Last_No, 2);

    Undo(d, env.S, 1);
    EXPECT_EQ(d.BasicLineX_Counter, 2);
    EXPECT_EQ(d.BasicLine_mm[2].X, 12.5f);
    EXPECT_EQ(env.Parent.Combo_Items[Reference_Axis::X], three);
    EXPECT_EQ((env.Numerical_Input.Lists[{Reference_Axis::X, 3}]), three);
    EXPECT_EQ(env.Parent.Combo_ListIndex[Reference_Axis::X], 2);
    EXPECT_EQ(env.Parent.Combo_ListIndex[Reference_Axis::Y], 1);
}

TEST_F(Undo_Ring, UndoWaitsForTheBackupRefreshesEverythingAndRearmsTheTimer) {
    Edit();
    Edit();
    env.Parent.AutoBackUp = true;
    d.NC_Data_Indication_Flag = true;
    d.Program_Debug_Flag = true;
    // Drops the calls recorded by the setup and the edits, so the lists below hold what Undo alone
    // caused, in order.
    env.Parent.Calls.clear();
    env.Data_Files.Calls.clear();
    Undo(d, env.S, 0);
    EXPECT_EQ(env.Data_Files.Calls, std::vector<std::string>{"Wait_AutoBackUp"});
    EXPECT_EQ(env.Parent.Calls,
              (std::vector<std::string>{"Display_ToolBar", "ComboBasicLine_Clear(X)", "ComboBasicLine_Clear(Y)",
                                        "Set_ComboBasicLine_ListIndex(X, 0)", "Set_ComboBasicLine_ListIndex(Y, 0)"}));
    EXPECT_EQ(env.Numerical_Input.Calls, std::vector<std::string>{"CoordinatesSupport(1, \"\")"});
    EXPECT_TRUE(env.Parent.BackUpTimer_Enabled());
    EXPECT_EQ(env.Viewers.Calls, (std::vector<std::string>{"Make_NC_Data_Display", "Debug_Laser_Data"}));
    EXPECT_TRUE(d.Undo_Enabled_Flag);

    env.Parent.AutoBackUp = false;
    d.NC_Data_Indication_Flag = false;
    d.Program_Debug_Flag = false;
    env.Viewers.Calls.clear();
    Undo(d, env.S, 1);
    EXPECT_FALSE(env.Parent.BackUpTimer_Enabled());
    EXPECT_TRUE(env.Viewers.Calls.empty());
}

TEST_F(Undo_Ring, NoSnapshotIsWrittenWhileUndoIsSwitchedOff) {
    Edit();
    d.Undo_Enabled_Flag = false;
    Edit();
    Write_Undo_Data_with_Point(d, env.S);
    // The second edit changed the document, but the ring stays at position 2 and its snapshot
    // still has one step.
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, 2);
    EXPECT_EQ(d.Undo_Snapshot_Header[2].Laser_Data_Counter, 1);
    d.Undo_Enabled_Flag = true;
}

struct Refusal {
    const char* Name;
    // Edits and then Undos bring the ring to the state in which Undo is called with Index; Place
    // and Description are looked for in the error text.
    int Edits;
    int Undos;
    int16_t Index;
    const char* Place;
    const char* Description;
};

class Undo_Refusals : public Undo_Ring, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Undo_Refusals, AreProgrammingErrorsThatChangeNothing) {
    const Refusal& r = GetParam();
    for (int i = 0; i < r.Edits; ++i) Edit();
    for (int i = 0; i < r.Undos; ++i) Undo(d, env.S, 0);
    const int16_t position = d.Undo_Data_Alocation_Table_Counter;
    const int16_t last = d.Undo_Data_Alocation_Table_Last_No;
    const int16_t counter = d.Laser_Data_Counter;
    const int32_t mask = Mask();

    Expect_Refusal();
    Undo(d, env.S, r.Index);
    const std::string& text = env.Messages.Shown.at(0).Text;
    EXPECT_NE(text.find(std::string("ｴﾗｰ内容  ") + r.Description), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("発生場所 ") + r.Place), std::string::npos) << text;
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, position);
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Last_No, last);
    EXPECT_EQ(d.Laser_Data_Counter, counter);
    EXPECT_EQ(Mask(), mask);
    EXPECT_TRUE(d.Undo_Enabled_Flag);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
}

// The first case stands at position 1, the second at the last position, 3 of 3. The third stands
// at 2 of 3, where both directions are open, so the index alone is the reason for the refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, Undo_Refusals,
    ::testing::Values(
        Refusal{"UndoOfTheFirstState", 0, 0, 0, "Operate_Laser_Data:Undo (01)",
                "Undo_alocation_tableの違法なｱｸｾｽ(Undo_Data_Alocation_Table_Counter < 1)"},
        Refusal{"RedoOfTheLastState", 2, 0, 1, "Operate_Laser_Data:Undo (02)",
                "Undo_alocation_tableの違法なｱｸｾｽ\r\n         "
                "(Undo_Data_Alocation_Table_Counter > Undo_Data_Alocation_Table_Last_No)"},
        Refusal{"AnIndexOtherThanZeroOrOne", 2, 1, 2, "Operate_Laser_Data:Undo (03)", "Indexの設定"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Undo_Ring, ARefusalThatEndsTheProgramLeavesTheRingAlone) {
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    env.Messages.Expect("強制終了", Message_Answer::Yes);
    EXPECT_THROW(Undo(d, env.S, 0), Program_Ended);
    // The refusal comes before anything is changed, so the ring stays intact and switched on even
    // when the exception leaves Undo.
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, 1);
    EXPECT_TRUE(d.Undo_Enabled_Flag);
}

TEST_F(Undo_Ring, UndoAndWritingAreTracedUnderTheirLabels) {
    env.Trace_On();
    Edit();
    Undo(d, env.S, 0);
    const auto& lines = env.Trace_Log.Lines;
    auto has = [&](const std::string& wanted) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            // Leading blanks are skipped and the rest must match exactly, trailing blank included.
            // A line of blanks alone gives npos, which substr would answer with an exception, so
            // it is tested first.
            const auto first = line.find_first_not_of(' ');
            return first != std::string::npos && line.substr(first) == wanted;
        });
    };
    EXPECT_TRUE(has("[Operate_Laser_Data:Write_Undo_Data] "));
    EXPECT_TRUE(has("[Operate_Laser_Data:Undo] Index = 0"));
    EXPECT_TRUE(has("[Operate_Laser_Data:Undo] End Sub"));
}

}  // namespace
}  // namespace marvok
