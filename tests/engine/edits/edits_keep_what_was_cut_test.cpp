// Edits beside blocks after which the reader does not know where the tool
// stands, or in which frame: a shifted frame (G52, G10 L2), a word of no
// class, a call, a return. Each edit that would leave the program no longer
// cutting what it cut is refused before anything is asked or changed, with
// one box naming the step and the word nearest it that lost the tool:
//   - a drawn or typed step with a path after a frame shift;
//   - an insert before a step whose start the reader does not know (the
//     step's stored start is no point the machine is at);
//   - a join where the program's own beam is lost (the joining move's
//     beam-off would darken the part a body lit);
//   - a move of typed code whose start the reader does not know (only its
//     end would move);
//   - a delete, closed by no join, of a block that moves the tool where the
//     reader does not know it (the step after would start elsewhere).
// The same edits where the reader knows the tool go on, and the program
// saved keeps both truths. Each is tried under the built-in calls, M103/M104
// and M3/M5.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "common/numbers/number_format.h"
#include "engine/insert_test_env.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/typed_edit_env.h"
#include "support/beam_code_tables.h"
#include "support/case_names.h"

namespace marvok {
namespace {

using testing::P;
using testing::Typed_Edit_Env;

using testing::Beam_Codes;

// "ON;" and "OFF;" stand for the program's beam codes.
const std::vector<std::string> Shift_Program = {"G90;", "G92X0.Y0.;", "G00X30.Y20.;", "ON;", "G01X40.Y20.F1000;",
                                                "G52X5.Y5.;", "G01X60.Y30.;", "OFF;", "G00X0.Y0.;", "M30;"};
const std::vector<std::string> Offset_Program = {"G90;", "G92X0.Y0.;", "G00X30.Y20.;", "ON;", "G01X40.Y20.F1000;",
                                                 "G10L2P1X3.Y4.;", "G01X60.Y30.;", "OFF;", "G00X0.Y0.;", "M30;"};
// The E2 leaves the tool unknown; the step after it names both axes and
// places it again at its end.
const std::vector<std::string> Lost_Word_Program = {"G90;", "G92X0.Y0.;", "G00X40.Y20.;", "ON;",
                                                    "G01X60.Y20.F2000E2;", "G01X60.Y30.;", "G01X80.Y30.;",
                                                    "OFF;", "G00X0.Y0.;", "M30;"};
const std::vector<std::string> Call_Program = {"G90;", "G92X0.Y0.;", "G00X40.Y20.;", "M98P9100;",
                                               "G01X60.Y30.F2000;", "G01X80.Y30.;", "OFF;", "G00X0.Y0.;", "M30;"};
const std::vector<std::string> Return_Program = {"G90;", "G92X0.Y0.;", "G00X40.Y20.;", "ON;", "G01X50.Y20.F2000;",
                                                 "G28X0.Y0.;", "G01X60.Y30.;", "G01X80.Y30.;", "OFF;",
                                                 "G00X0.Y0.;", "M30;"};
const std::vector<std::string> Machine_Frame_Program = {"G90;", "G92X0.Y0.;", "G00X40.Y20.;", "ON;",
                                                        "G01X50.Y20.F2000;", "G53X0.Y0.;", "G01X60.Y30.;",
                                                        "G01X80.Y30.;", "OFF;", "G00X0.Y0.;", "M30;"};
const std::vector<std::string> Local_Call_Program = {"G90;", "G92X0.Y0.;", "G00X40.Y20.;", "M97P900;",
                                                     "G01X60.Y30.F2000;", "G01X80.Y30.;", "OFF;", "G00X0.Y0.;",
                                                     "M30;", "N900G00X40.Y25.;", "M99;"};
// The external pierce call lights the beam for the part after its lead-in.
const std::vector<std::string> Pierce_Program = {"G90;", "G92X0.Y0.;", "G00X16.Y40.;", "M98P9100;",
                                                 "G01X20.Y40.F2500;", "G01X60.Y40.;", "G01X60.Y60.;", "OFF;",
                                                 "G00X0.Y0.;", "M30;"};
// The same with a pierce body of the program's own, after its end.
const std::vector<std::string> Local_Pierce_Program = {"G90;", "G92X0.Y0.;", "G00X16.Y40.;", "M98H900;",
                                                       "G01X20.Y40.F2500;", "G01X60.Y40.;", "G01X60.Y60.;",
                                                       "OFF;", "G00X0.Y0.;", "M30;", "N900G04X1.;", "ON;",
                                                       "M99;"};
const std::vector<std::string> Typed_Feed_Program = {"G90;", "G92X0.Y0.;", "G00X60.Y10.;", "ON;",
                                                     "G01X60.Y20.F2000E2;", "G01X60.Y40.;", "OFF;",
                                                     "G00X0.Y0.;", "M30;"};
// The G52 shifts the frame for good; the G28 after it is the word nearest
// the steps after it that loses the tool.
const std::vector<std::string> Shift_Then_Return_Program = {
    "G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G52X5.Y5.;", "G00X12.Y12.;", "G28X0.Y0.;", "G00X16.Y40.;", "ON;",
    "G01X20.Y40.F2500;", "G01X60.Y40.;", "OFF;", "G00X0.Y0.;", "M30;"};

struct Edit_Context {
    Typed_Edit_Env& Env;
    const std::string& File;  // an existing job file, for a file insert
    int16_t At(const std::string& code) const { return Env.Step_Holding(code); }
};

struct Refusal_Row {
    const char* Name;
    const std::vector<std::string>* Program;
    std::function<void(const Edit_Context&)> Arrange;
    // Refused: the code of the step the box names, and the code and word
    // of the block after which the reader lost the tool. Accepted when
    // Named is empty.
    const char* Named = "";
    const char* Lost_At = "";
    const char* Lost_By = "";
};

std::ostream& operator<<(std::ostream& out, const Refusal_Row& r) { return out << r.Name; }

void Insert_Cut(const Edit_Context& c, int16_t target, Coordinates_Type start, Coordinates_Type end) {
    c.Env.Select(target, target);
    c.Env.Edit_Kind(Edit_Insert);
    c.Env.Operation(Op_Straight_Cut);
    c.Env.Row(NifStart_Index, start);
    c.Env.Row(NifEnd_Index, end);
}

void Insert_Typed(const Edit_Context& c, int16_t target, Coordinates_Type at, const std::string& code) {
    c.Env.Select(target, target);
    c.Env.Edit_Kind(Edit_Insert);
    c.Env.Operation(Op_Code_Direct);
    c.Env.Row(NifStart_Index, at);
    c.Env.X(NifCodeReferenceDirect_Index, code);
}

void Modify_Into_Cut(const Edit_Context& c, int16_t step, Coordinates_Type start, Coordinates_Type end) {
    c.Env.Select(step, step);
    c.Env.Edit_Kind(Edit_Modify);
    c.Env.Operation(Op_Straight_Cut);
    c.Env.Row(NifStart_Index, start);
    c.Env.Row(NifEnd_Index, end);
}

void Move_Step(const Edit_Context& c, int16_t step, const char* dx, const char* dy) {
    c.Env.Select(step, step);
    c.Env.Edit_Kind(Edit_Move);
    c.Env.X(NifDisplacement_Index, dx);
    c.Env.Y(NifDisplacement_Index, dy);
}

void Delete_Step(const Edit_Context& c, int16_t step) {
    c.Env.Select(step, step);
    c.Env.Edit_Kind(Edit_Delete);
}

// A job file the fake reader hands over: two cuts from `start`.
void Insert_File(const Edit_Context& c, int16_t target, Coordinates_Type start) {
    c.Env.Select(target, target);
    c.Env.Edit_Kind(Edit_File_Insert);
    Definition& d = c.Env.d();
    const Coordinates_Type corner{start.X + 10, start.Y}, end{start.X + 10, start.Y + 10};
    auto cut = [](Coordinates_Type from, Coordinates_Type to) {
        Laser_Data_Type step = testing::Step(Op_Straight_Cut, from, to, Empty_Option, 500);
        step.CodeDirectStrings = "G01X" + General_Number(to.X) + ".Y" + General_Number(to.Y) + ".F500;";
        return step;
    };
    d.Read_Laser_Data[1] = cut(start, corner);
    d.Read_Laser_Data[2] = cut(corner, end);
    c.Env.Data_Files.Read_Count = 2;
    c.Env.Data_Files.Read_Group_Counter = 0;
    c.Env.File_Chooser.Expect(c.File);
    c.Env.Parent.On_BasicLine_Process = [](Reference_Axis, const std::string&) { return true; };
}

const std::vector<Refusal_Row>& Rows() {
    static const std::vector<Refusal_Row> rows{
        // ---- After a frame shift: drawn there, cut where the shift puts it ----
        {"CutInsertedAfterALocalShift", &Shift_Program,
         [](const Edit_Context& c) { Insert_Cut(c, c.At("G52X5.Y5.;"), P(40, 20), P(45, 20)); }, "G52X5.Y5.;",
         "G52X5.Y5.;", "G52"},
        {"CutInsertedAfterAFrameOffset", &Offset_Program,
         [](const Edit_Context& c) { Insert_Cut(c, c.At("G10L2P1X3.Y4.;"), P(40, 20), P(45, 20)); },
         "G10L2P1X3.Y4.;", "G10L2P1X3.Y4.;", "G10"},
        {"TypedCutInsertedAfterALocalShift", &Shift_Program,
         [](const Edit_Context& c) { Insert_Typed(c, c.At("G52X5.Y5.;"), P(40, 20), "G01X45.Y20."); },
         "G52X5.Y5.;", "G52X5.Y5.;", "G52"},
        {"StepAfterALocalShiftModified", &Shift_Program,
         [](const Edit_Context& c) { Modify_Into_Cut(c, c.At("G01X60.Y30.;"), P(40, 20), P(45, 20)); },
         "G52X5.Y5.;", "G52X5.Y5.;", "G52"},
        {"StepAfterAFrameOffsetModified", &Offset_Program,
         [](const Edit_Context& c) { Modify_Into_Cut(c, c.At("G01X60.Y30.;"), P(40, 20), P(45, 20)); },
         "G10L2P1X3.Y4.;", "G10L2P1X3.Y4.;", "G10"},
        // ---- Before a step whose start the reader does not know ----
        {"CutInsertedBeforeAStepAfterAWordOfNoClass", &Lost_Word_Program,
         [](const Edit_Context& c) { Insert_Cut(c, c.At("G01X60.Y20.F2000E2;"), P(30, 30), P(35, 30)); },
         "G01X60.Y30.;", "G01X60.Y20.F2000E2;", "E2"},
        {"TypedCutInsertedBeforeAStepAfterAWordOfNoClass", &Lost_Word_Program,
         [](const Edit_Context& c) { Insert_Typed(c, c.At("G01X60.Y20.F2000E2;"), P(30, 30), "G00X35.Y30."); },
         "G01X60.Y30.;", "G01X60.Y20.F2000E2;", "E2"},
        {"FileInsertedBeforeAStepAfterAWordOfNoClass", &Lost_Word_Program,
         [](const Edit_Context& c) { Insert_File(c, c.At("G01X60.Y20.F2000E2;"), P(100, 100)); }, "G01X60.Y30.;",
         "G01X60.Y20.F2000E2;", "E2"},
        // The joining move before the cut would already run where the
        // call left the program's beam.
        {"CutInsertedBeforeAStepAfterACall", &Call_Program,
         [](const Edit_Context& c) { Insert_Cut(c, c.At("M98P9100;"), P(30, 30), P(35, 30)); }, "M98P9100;",
         "M98P9100;", "M98"},
        {"CutInsertedBeforeAStepAfterAReturn", &Return_Program,
         [](const Edit_Context& c) { Insert_Cut(c, c.At("G28X0.Y0.;"), P(30, 30), P(35, 30)); }, "G01X60.Y30.;",
         "G28X0.Y0.;", "G28"},
        {"CutInsertedBeforeAStepAfterAMachineFrameMove", &Machine_Frame_Program,
         [](const Edit_Context& c) { Insert_Cut(c, c.At("G53X0.Y0.;"), P(30, 30), P(35, 30)); }, "G01X60.Y30.;",
         "G53X0.Y0.;", "G53"},
        {"CutInsertedBeforeAStepAfterALocalCall", &Local_Call_Program,
         [](const Edit_Context& c) { Insert_Cut(c, c.At("M97P900;"), P(30, 30), P(35, 30)); },
         "G01X60.Y30.F2000;", "M97P900;", "M97"},
        // ---- A join, or a moved end, after a block that loses the tool ----
        {"LeadInAfterAPierceCallDeleted", &Pierce_Program,
         [](const Edit_Context& c) { Delete_Step(c, c.At("G01X20.Y40.F2500;")); }, "M98P9100;", "M98P9100;", "M98"},
        {"LeadInAfterAPierceCallMoved", &Pierce_Program,
         [](const Edit_Context& c) { Move_Step(c, c.At("G01X20.Y40.F2500;"), "0", "-2"); }, "G01X20.Y40.F2500;",
         "M98P9100;", "M98"},
        {"LeadInAfterALocalPierceBodyMoved", &Local_Pierce_Program,
         [](const Edit_Context& c) { Move_Step(c, c.At("G01X20.Y40.F2500;"), "0", "-2"); }, "G01X20.Y40.F2500;",
         "M98H900;", "M98"},
        {"TypedFeedAfterAWordOfNoClassMoved", &Typed_Feed_Program,
         [](const Edit_Context& c) { Move_Step(c, c.At("G01X60.Y40.;"), "0", "-2"); }, "G01X60.Y40.;",
         "G01X60.Y20.F2000E2;", "E2"},
        // The step after the call places the tool again, not the beam.
        {"CutAfterTheStepPlacedAfterACallDeleted", &Call_Program,
         [](const Edit_Context& c) { Delete_Step(c, c.At("G01X80.Y30.;")); }, "G01X60.Y30.F2000;", "M98P9100;",
         "M98"},
        {"CutInsertedAfterAReturnInAShiftedFrame", &Shift_Then_Return_Program,
         [](const Edit_Context& c) { Insert_Cut(c, c.At("G28X0.Y0.;"), P(30, 30), P(35, 30)); }, "G28X0.Y0.;",
         "G28X0.Y0.;", "G28"},
        // With no join at all, the lead-in taken away would leave the part
        // cut from where the return left the tool.
        {"LeadInAfterAReturnInAShiftedFrameDeleted", &Shift_Then_Return_Program,
         [](const Edit_Context& c) { Delete_Step(c, c.At("G00X16.Y40.;")); }, "G01X20.Y40.F2500;", "G28X0.Y0.;",
         "G28"},
        // ---- Accepted: the reader knows the tool, and the frame ----
        {"CutInsertedBeforeALocalShift", &Shift_Program,
         [](const Edit_Context& c) { Insert_Cut(c, c.At("G01X40.Y20.F1000;"), P(40, 20), P(45, 20)); }},
        {"CutInsertedAfterTheStepPlacedAgain", &Lost_Word_Program,
         [](const Edit_Context& c) { Insert_Cut(c, c.At("G01X60.Y30.;"), P(60, 30), P(70, 35)); }},
        {"CutAfterTheStepPlacedAgainDeleted", &Lost_Word_Program,
         [](const Edit_Context& c) { Delete_Step(c, c.At("G01X80.Y30.;")); }},
        {"CutAfterTheStepPlacedAgainMoved", &Lost_Word_Program,
         [](const Edit_Context& c) { Move_Step(c, c.At("G01X80.Y30.;"), "0", "-2"); }},
    };
    return rows;
}

void Expect_Job_Unchanged(const Definition& d, const Definition& before) {
    testing::Expect_Steps_Unchanged(d, before);
    EXPECT_EQ(d.Laser_Data_Group_Counter, before.Laser_Data_Group_Counter);
    EXPECT_EQ(d.BasicLineX_Counter, before.BasicLineX_Counter);
    EXPECT_EQ(d.BasicLineY_Counter, before.BasicLineY_Counter);
}

struct Edit_Keeping_Cuts : ::testing::TestWithParam<std::tuple<Refusal_Row, Beam_Codes>> {
    QTemporaryDir dir;
    std::string File;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        File = dir.filePath("part.mk3").toStdString();
        QFile f(QString::fromStdString(File));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

TEST_P(Edit_Keeping_Cuts, IsRefusedBeforeAnyQuestionOrKeepsBothTruths) {
    const auto& [row, codes] = GetParam();
    Typed_Edit_Env env;
    Definition& d = env.d();
    testing::Use_Beam_Codes(d, env.S, codes);
    env.Read_As_New_Job(testing::Lines_With_Codes(d, *row.Program));
    if (::testing::Test::HasFatalFailure()) return;
    const bool refused = row.Named[0] != '\0';
    // A refusal comes before the confirmation the operator asked for.
    env.Make_Sure_Item(refused);
    const Edit_Context context{env, File};
    row.Arrange(context);
    const int16_t named = refused ? env.Step_Holding(row.Named) : 0;
    const int16_t lost_at = refused ? env.Step_Holding(row.Lost_At) : 0;
    const auto before = std::make_unique<Definition>(d);
    const std::string saved_before = env.Saved();
    if (refused) env.Messages.Expect("ﾃﾞｰﾀ編集 ｴﾗｰ");

    env.Palette_Model.cmdOK_Click();

    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    ASSERT_EQ(env.Messages.Shown.size(), refused ? 1u : 0u)
        << (env.Messages.Shown.empty() ? std::string() : env.Messages.Shown.back().Text);
    if (!refused) {
        env.Picture.Redraw(d);
        env.Expect_Both_Truths_Kept();
        env.Expect_Consistent();
        return;
    }
    EXPECT_TRUE(env.Make_Sure.Shown.empty());
    const Message_Box_Request& told = env.Messages.Shown[0];
    EXPECT_EQ(told.Icon, Message_Icon::Warning);
    EXPECT_EQ(told.Text, "編集したﾃﾞｰﾀは、前後のﾃﾞｰﾀと始点と終点をつなぎます。\r\n"
                         "工具の位置が分からない点にはつなげないので編集できません。\r\n\r\n"
                         "内容  ﾃﾞｰﾀ番号" + std::to_string(lost_at) + "のﾜｰﾄﾞ(" + row.Lost_By +
                             ")の後は工具の位置が分からない\r\n"
                             "場所  " + std::to_string(named) + "個目のﾃﾞｰﾀ (ｺｰﾄﾞ " + row.Named + ")");
    Expect_Job_Unchanged(d, *before);
    EXPECT_EQ(env.Saved(), saved_before);
    EXPECT_FALSE(d.Dialog_Result_Flag);
}

INSTANTIATE_TEST_SUITE_P(Edits, Edit_Keeping_Cuts,
                         ::testing::Combine(::testing::ValuesIn(Rows()),
                                            ::testing::ValuesIn(testing::All_Beam_Codes)),
                         [](const ::testing::TestParamInfo<std::tuple<Refusal_Row, Beam_Codes>>& info) {
                             return std::string(std::get<0>(info.param).Name) + "_" + testing::Beam_Codes_Camel_Name(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace marvok
