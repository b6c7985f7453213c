// Edits of a program that holds a parameter entry (the lines from a G10 with
// L50 or L52 to the G11 that ends it, each a parameter's number and value).
// An edit that would leave the entry open, pull the job's steps into it, put
// a step of the editor's own among its lines or leave its lines outside it is
// refused, naming the step whose G10 begins the entry, and leaves the job as
// it was. Every other edit is made, and the program saved afterwards reads
// back and is written again the same, every line of the entry as it stood.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "engine/typed_edit_env.h"
#include "engine/edits/parameter_entries.h"
#include "support/case_names.h"
#include "support/program_lines.h"

namespace marvok {
namespace {

using testing::P;

// Steps: 1 G90, 2 G92, 3 a rapid to (10, 10), 4 the G10, 5 and 6 the
// parameters, 7 the G11, 8 a cut to (30, 10), 9 a rapid home, 10 M30.
const std::vector<std::string> Entry_Program = {"G90;",        "G92X0.Y0.;", "G00X10.Y10.;",      "G10L52;",
                                                "N5010R2.5;",  "N5011R1500;", "G11;",             "G01X30.Y10.F1000;",
                                                "G00X0.Y0.;",  "M30;"};
// The entry last: 6 the G10, 7 the parameter, 8 the G11.
const std::vector<std::string> Entry_Last_Program = {"G90;",       "G92X0.Y0.;", "G00X10.Y10.;", "G01X30.Y10.F1000;",
                                                     "G00X0.Y0.;", "G10L52;",    "N5010R2.5;",   "G11;"};

struct Entry_Edit_Env : testing::Typed_Edit_Env {
    // The steps first..last as one group, the edits acting on whole groups.
    void Group(int16_t first, int16_t last) {
        for (int i = first; i <= last; ++i) At(i).Group = 1;
        D->Laser_Data_Group_Counter = 1;
        for (const int16_t kind : {Edit_Delete, Edit_Move, Edit_Modify}) D->EditGroup_code[static_cast<std::size_t>(kind)] = 1;
        Picture.Redraw(*D);
    }
    // Typed code entered after or in place of the target.
    void Typed(int16_t kind, const char* code) {
        Edit_Kind(kind);
        Operation(Op_Code_Direct);
        X(NifCodeReferenceDirect_Index, code);
    }
};

struct Entry_Edit {
    const char* Name;
    std::vector<std::string> Program;
    int16_t Target;  // the step the edit acts on, selected
    std::function<void(Entry_Edit_Env&)> Edit;
    // Empty when the edit is made; otherwise what the refusal says, and the
    // step it names as the entry's G10, numbered as the job stands.
    const char* Refusal = "";
    int16_t Named = 0;
    const char* Named_Code = "G10L52;";
    // Lines the saved program holds after an edit that is made.
    std::vector<std::string> Saved = {};
};

std::ostream& operator<<(std::ostream& out, const Entry_Edit& c) { return out << c.Name; }

struct Parameter_Entry_Edit : ::testing::TestWithParam<Entry_Edit> {};

TEST_P(Parameter_Entry_Edit, IsMadeWholeOrRefusedNamingTheEntry) {
    const Entry_Edit& c = GetParam();
    Entry_Edit_Env env;
    env.Read_As_New_Job(c.Program);
    if (::testing::Test::HasFatalFailure()) return;
    Definition& d = env.d();
    env.Select(c.Target, c.Target);
    c.Edit(env);
    const auto before = std::make_unique<Definition>(d);
    const std::string saved_before = env.Saved();
    const bool refused = c.Refusal[0] != '\0';
    if (refused) env.Messages.Expect("ﾃﾞｰﾀ編集 ｴﾗｰ");

    env.Palette_Model.cmdOK_Click();

    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    env.Expect_Consistent();
    if (refused) {
        ASSERT_EQ(env.Messages.Shown.size(), 1u);
        const std::string& text = env.Messages.Shown[0].Text;
        EXPECT_NE(text.find("内容  " + std::string(c.Refusal)), std::string::npos) << text;
        EXPECT_NE(text.find("場所  " + std::to_string(c.Named) + "個目のﾃﾞｰﾀ (ｺｰﾄﾞ " + c.Named_Code +
                            ") で始まるﾊﾟﾗﾒｰﾀ入力"),
                  std::string::npos)
            << text;
        // The whole job as it was: nothing to mark, nothing kept for undo.
        EXPECT_TRUE(d.Laser_Data == before->Laser_Data);
        EXPECT_EQ(d.Laser_Data_Counter, before->Laser_Data_Counter);
        EXPECT_EQ(d.Laser_Data_Target_Point, before->Laser_Data_Target_Point);
        EXPECT_EQ(d.Laser_Data_Trace_Point, before->Laser_Data_Trace_Point);
        EXPECT_EQ(d.Laser_Data_Group_Counter, before->Laser_Data_Group_Counter);
        EXPECT_EQ(d.Saved_Flag, before->Saved_Flag);
        EXPECT_EQ(env.Saved(), saved_before);
        return;
    }
    EXPECT_TRUE(env.Messages.Shown.empty()) << env.Messages.Shown.front().Text;
    EXPECT_FALSE(d.Laser_Data == before->Laser_Data);
    // Saved, read back and saved again the same, every line as it stands.
    const std::string saved = env.Saved();
    SCOPED_TRACE(saved);
    const std::vector<std::string> lines = testing::Program_Lines(saved);
    for (const std::string& line : c.Saved)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    const NC_File_Read_Result again = Read_NC_Program_Bytes(d, env.S, saved);
    ASSERT_TRUE(again.Ok()) << "line " << again.Line << ": " << again.Block;
    EXPECT_EQ(env.Save_Job(again.Records), saved);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, Parameter_Entry_Edit,
    ::testing::Values(
        // A G11 deleted: the cut after it, the rapid and M30 would be read
        // as parameters; at the job's end the builder's own lines would.
        Entry_Edit{"DeleteOfTheG11", Entry_Program, 7, [](Entry_Edit_Env& e) { e.Edit_Kind(Edit_Delete); },
                   "後のﾃﾞｰﾀがﾊﾟﾗﾒｰﾀ入力の中になる", 4},
        Entry_Edit{"DeleteOfTheG11AskedFirst", Entry_Program, 7,
                   [](Entry_Edit_Env& e) {
                       // Refused before the question, which is never shown.
                       e.Edit_Kind(Edit_Delete);
                       e.Make_Sure_Item(true);
                   },
                   "後のﾃﾞｰﾀがﾊﾟﾗﾒｰﾀ入力の中になる", 4},
        Entry_Edit{"DeleteOfTheLastG11", Entry_Last_Program, 8, [](Entry_Edit_Env& e) { e.Edit_Kind(Edit_Delete); },
                   "ﾊﾟﾗﾒｰﾀ入力がG11で終わらなくなる", 6},
        Entry_Edit{"DeleteOfARangeHoldingTheG11", Entry_Program, 8,
                   [](Entry_Edit_Env& e) {
                       e.Group(6, 8);
                       e.Edit_Kind(Edit_Delete);
                   },
                   "後のﾃﾞｰﾀがﾊﾟﾗﾒｰﾀ入力の中になる", 4},
        // A G10 deleted: its parameters would run as blocks.
        Entry_Edit{"DeleteOfTheG10", Entry_Program, 4, [](Entry_Edit_Env& e) { e.Edit_Kind(Edit_Delete); },
                   "後のﾃﾞｰﾀがﾊﾟﾗﾒｰﾀ入力の外になる", 4},
        Entry_Edit{"DeleteOfAParameter", Entry_Program, 5, [](Entry_Edit_Env& e) { e.Edit_Kind(Edit_Delete); }, "",
                   0, "", {"G10L52;", "N5011R1500;", "G11;"}},
        Entry_Edit{"DeleteOfTheWholeEntry", Entry_Program, 7,
                   [](Entry_Edit_Env& e) {
                       e.Group(4, 7);
                       e.Edit_Kind(Edit_Delete);
                   },
                   "", 0, "", {"G00X10.Y10.;", "G01X30.Y10.F1000;"}},
        // A step of the editor's own among the entry's lines.
        Entry_Edit{"InsertOfACutAfterTheG10", Entry_Program, 4,
                   [](Entry_Edit_Env& e) {
                       e.Edit_Kind(Edit_Insert);
                       e.Operation(Op_Straight_Cut);
                       e.Row(NifStart_Index, P(10, 10));
                       e.Row(NifEnd_Index, P(20, 10));
                   },
                   "加工(直線加工)がﾊﾟﾗﾒｰﾀ入力の中になる", 4},
        Entry_Edit{"ModifyOfAParameterIntoACut", Entry_Program, 5,
                   [](Entry_Edit_Env& e) {
                       e.Edit_Kind(Edit_Modify);
                       e.Operation(Op_Straight_Cut);
                       e.Row(NifStart_Index, P(10, 10));
                       e.Row(NifEnd_Index, P(20, 10));
                   },
                   "加工(直線加工)がﾊﾟﾗﾒｰﾀ入力の中になる", 4},
        // The G11 moved: the joining moves to it and back would stand among
        // the entry's lines.
        Entry_Edit{"MoveOfTheG11", Entry_Program, 7,
                   [](Entry_Edit_Env& e) {
                       e.Edit_Kind(Edit_Move);
                       e.X(NifDisplacement_Index, "5");
                       e.Y(NifDisplacement_Index, "0");
                   },
                   "加工(直線移動)がﾊﾟﾗﾒｰﾀ入力の中になる", 4},
        // Typed code: a parameter is added or changed, and a G11 that would
        // end the entry before its parameters is refused. (A G10 typed in
        // the palette is refused already: the reader cannot tell where the
        // tool stands after it.)
        Entry_Edit{"InsertOfAParameter", Entry_Program, 5, [](Entry_Edit_Env& e) { e.Typed(Edit_Insert, "N5012R3."); },
                   "", 0, "", {"G10L52;", "N5010R2.5;", "N5012R3.;", "N5011R1500;", "G11;"}},
        Entry_Edit{"ModifyOfAParameter", Entry_Program, 5, [](Entry_Edit_Env& e) { e.Typed(Edit_Modify, "N5010R3."); },
                   "", 0, "", {"G10L52;", "N5010R3.;", "N5011R1500;", "G11;"}},
        Entry_Edit{"InsertOfAG11WithinTheEntry", Entry_Program, 5, [](Entry_Edit_Env& e) { e.Typed(Edit_Insert, "G11"); },
                   "後のﾃﾞｰﾀがﾊﾟﾗﾒｰﾀ入力の外になる", 4}),
    testing::Case_Names());

// The rule itself, for steps not yet stored (a file insert's): a seam
// that stands inside an entry and does not meet takes a joining move among
// its lines.
TEST(Parameter_Entry_Break, ASeamInsideAnEntryThatDoesNotMeetIsABreak) {
    Entry_Edit_Env env;
    env.Read_As_New_Job(Entry_Program);
    if (::testing::Test::HasFatalFailure()) return;
    const Definition& d = env.d();
    Laser_Data_Type parameter = d.Laser_Data[5];
    const std::span<const Laser_Data_Type> one(&parameter, 1);
    // After the G10: where it ends, no break; elsewhere, a joining move.
    const Coordinates_Type at = d.Laser_Data[4].End_mm;
    EXPECT_FALSE(Find_Parameter_Entry_Break(d, 5, {}, one, true, Region_Seams{at, at}));
    parameter.Start_mm = parameter.End_mm = P(0, 0);
    const auto fault = Find_Parameter_Entry_Break(d, 5, {}, one, true, Region_Seams{at, at});
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->Step_No, 4);
    EXPECT_EQ(fault->Code, "G10L52;");
    EXPECT_EQ(fault->Reason, "加工(直線移動)がﾊﾟﾗﾒｰﾀ入力の中になる");
    // Outside the entry the seam is the joining's own business.
    EXPECT_FALSE(Find_Parameter_Entry_Break(d, 9, {}, one, true, Region_Seams{at, at}));
}

// A G10 brought in (as a file insert brings one) opens an entry: before the
// job's steps it takes them in, at the job's end it is left open. Named
// where it would stand.
TEST(Parameter_Entry_Break, ANewG10ThatNoG11ClosesIsABreak) {
    Entry_Edit_Env env;
    env.Read_As_New_Job(Entry_Program);
    if (::testing::Test::HasFatalFailure()) return;
    const Definition& d = env.d();
    Laser_Data_Type g10;
    g10.CodeDirectInput = true;
    g10.Operation = Op_Code_Direct;
    g10.CodeDirectStrings = "G10L50;";
    const std::span<const Laser_Data_Type> one(&g10, 1);
    const auto pulled_in = Find_Parameter_Entry_Break(d, 2, {}, one, true);
    ASSERT_TRUE(pulled_in);
    EXPECT_EQ(pulled_in->Step_No, 2);
    EXPECT_EQ(pulled_in->Code, "G10L50;");
    EXPECT_EQ(pulled_in->Reason, "後のﾃﾞｰﾀがﾊﾟﾗﾒｰﾀ入力の中になる");
    const auto left_open = Find_Parameter_Entry_Break(d, 11, {}, one, false);
    ASSERT_TRUE(left_open);
    EXPECT_EQ(left_open->Step_No, 11);
    EXPECT_EQ(left_open->Reason, "ﾊﾟﾗﾒｰﾀ入力がG11で終わらなくなる");
    // Closed by a G11 of its own, it breaks nothing.
    Laser_Data_Type g11 = g10;
    g11.CodeDirectStrings = "G11;";
    const std::vector<Laser_Data_Type> closed{g10, g11};
    EXPECT_FALSE(Find_Parameter_Entry_Break(d, 2, {}, closed, true));
    EXPECT_FALSE(Find_Parameter_Entry_Break(d, 11, {}, closed, false));
}

}  // namespace
}  // namespace marvok
