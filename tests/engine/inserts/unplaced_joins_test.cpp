// Edits beside steps the reader could not place. After a block that loses
// the tool (a word of no class) or within a part the reader cannot place (a
// rotated one), a typed step stores the last point the reader knew, where
// the machine is not. Every edit that would close a seam with a join from
// or to such a point (the palette's insert, typed code, a move, a modify, a
// file insert, a delete's join) is refused, naming the step, and the job
// stays as it was; the same edits beside points the reader placed go on,
// and the program saved cuts what the job draws and what the program read
// cut where the job does not draw.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/insert_test_env.h"
#include "engine/nc/nc_job_view.h"
#include "engine/nc/nc_tool_course.h"
#include "engine/typed_edit_env.h"
#include "support/case_names.h"
#include "support/edited_job.h"

namespace marvok {
namespace {

using testing::Delete_Step;
using testing::Insert_Cut;
using testing::Insert_Typed;
using testing::Modify_Into_Cut;
using testing::Modify_Into_Typed;
using testing::Move_Step;
using testing::P;
using testing::Step;
using testing::Typed_Edit_Env;

// The rotated part: steps 4 (G68) to 7 (G69) leave the tool unknown; steps
// 5 and 6 store (30, 10), the last point placed, as start and end.
const std::vector<std::string> Rotated_Program = {
    "G90;", "G92X0.Y0.;", "G00X30.Y10.;", "G68X0.Y0.R30.;", "G01X60.Y10.F1000;", "G01X60.Y20.;",
    "G69;", "G00X0.Y0.;", "M30;"};

// Step 4 holds a word of no class: the tool is unknown after it, and step
// 5, which names both axes, places it again at (60, 40).
const std::vector<std::string> Lost_Word_Program = {
    "G90;", "G92X0.Y0.;", "G00X40.Y20.;", "G01X60.Y20.F2000E2;", "G01X60.Y40.;", "G01X80.Y40.;",
    "G00X0.Y0.;", "M30;"};

// A job file the fake reader hands over: two cuts from `start`, with their
// blocks as the file holds them.
void File_Of_Two_Cuts(Definition& d, testing::Fake_Data_Files& files, Coordinates_Type start) {
    const Coordinates_Type corner{start.X + 10, start.Y}, end{start.X + 10, start.Y + 10};
    d.Read_Laser_Data[1] = Step(Op_Straight_Cut, start, corner, Empty_Option, 500);
    d.Read_Laser_Data[1].CodeDirectStrings = "G01X" + General_Number(corner.X) + ".Y" + General_Number(corner.Y) + ".F500;";
    d.Read_Laser_Data[2] = Step(Op_Straight_Cut, corner, end, Empty_Option, 500);
    d.Read_Laser_Data[2].CodeDirectStrings = "G01X" + General_Number(end.X) + ".Y" + General_Number(end.Y) + ".F500;";
    files.Read_Count = 2;
    files.Read_Group_Counter = 0;
}

struct Edit_Row {
    const char* Name;
    const std::vector<std::string>* Program;
    // Chooses the target and fills in the palette as the operator would;
    // `file` is an existing job file for a file insert.
    std::function<void(Typed_Edit_Env&, const std::string& file)> Arrange;
    // Refused: the step the refusal names, its code, and the step and word
    // after which the reader lost the tool. Accepted when Named is 0.
    int16_t Named = 0;
    const char* Named_Code = "";
    int16_t Lost_At = 0;
    const char* Lost_By = "";
    // Questions asked on the way, before the refusal or the edit.
    std::vector<std::pair<std::string, Message_Answer>> Asked = {};
};

std::ostream& operator<<(std::ostream& out, const Edit_Row& r) { return out << r.Name; }

void Insert_File(Typed_Edit_Env& env, int16_t target, const std::string& file, Coordinates_Type start) {
    env.Select(target, target);
    env.Edit_Kind(Edit_File_Insert);
    File_Of_Two_Cuts(env.d(), env.Data_Files, start);
    env.File_Chooser.Expect(file);
    // The reference lines through the insertion point, as the panel adds them.
    env.Parent.On_BasicLine_Process = [](Reference_Axis, const std::string&) { return true; };
}

const std::vector<Edit_Row>& Edit_Rows() {
    static const std::vector<Edit_Row> rows{
        // ---- Refused: a join at a point the reader could not place ----
        // The cut would be joined from where step 5 is stored to end.
        {"InsertAfterARotatedStep", &Rotated_Program,
         [](Typed_Edit_Env& env, const std::string&) { Insert_Cut(env, 5, P(40, 40), P(50, 40)); }, 5,
         "G01X60.Y10.F1000;", 4, "G68"},
        // Read where the palette puts it, the typed rapid would run from
        // where step 5 is stored to end, in a frame the reader cannot place.
        {"TypedCodeInsertedInTheRotatedPart", &Rotated_Program,
         [](Typed_Edit_Env& env, const std::string&) { Insert_Typed(env, 5, P(30, 10), "G00X60.Y15."); }, 5,
         "G01X60.Y10.F1000;", 4, "G68"},

        {"ModifyInTheRotatedPart", &Rotated_Program,
         [](Typed_Edit_Env& env, const std::string&) { Modify_Into_Cut(env, 6, P(40, 40), P(50, 40)); }, 5,
         "G01X60.Y10.F1000;", 4, "G68"},
        {"FileInsertedInTheRotatedPart", &Rotated_Program,
         [](Typed_Edit_Env& env, const std::string& file) { Insert_File(env, 5, file, P(100, 100)); }, 5,
         "G01X60.Y10.F1000;", 4, "G68"},
        // The step placed again after the word of no class, moved: it
        // starts where the machine stands, which the reader does not know,
        // so its rewritten block would move only its end, and the cut it
        // made from there would be lost.
        {"MoveOfTheStepAfterAWordOfNoClass", &Lost_Word_Program,
         [](Typed_Edit_Env& env, const std::string&) { Move_Step(env, 5, "0", "-2"); }, 5, "G01X60.Y40.;", 4,
         "E2"},
        // ---- Accepted: the joins touch only points the reader placed ----
        {"InsertBeforeTheRotatedPart", &Rotated_Program,
         [](Typed_Edit_Env& env, const std::string&) { Insert_Cut(env, 3, P(30, 10), P(40, 10)); }},
        {"TypedCodeInsertedBeforeTheRotatedPart", &Rotated_Program,
         [](Typed_Edit_Env& env, const std::string&) { Insert_Typed(env, 3, P(30, 10), "G01X40.Y10.F800"); },
         0, "", 0, "", {{"ｺｰﾄﾞ直接入力", Message_Answer::No}}},
        {"MoveOfACutAfterThePlacedStep", &Lost_Word_Program,
         [](Typed_Edit_Env& env, const std::string&) { Insert_Cut(env, 6, P(40, 40), P(50, 40)); }},
        {"ModifyOfACutAfterThePlacedStep", &Lost_Word_Program,
         [](Typed_Edit_Env& env, const std::string&) { Modify_Into_Cut(env, 6, P(60, 40), P(85, 45)); }},
        {"FileInsertedAfterTheRotatedPart", &Rotated_Program,
         [](Typed_Edit_Env& env, const std::string& file) { Insert_File(env, 8, file, P(5, 5)); }},
        {"DeleteOfACutAfterThePlacedStep", &Lost_Word_Program,
         [](Typed_Edit_Env& env, const std::string&) { Delete_Step(env, 6); }},
        // Without the word of no class the job knows the tool throughout:
        // the block that lost it can be taken away, or the step after it.
        {"DeleteOfAWordOfNoClass", &Lost_Word_Program,
         [](Typed_Edit_Env& env, const std::string&) { Delete_Step(env, 4); }},
        {"DeleteOfTheStepAfterAWordOfNoClass", &Lost_Word_Program,
         [](Typed_Edit_Env& env, const std::string&) { Delete_Step(env, 5); }},
    };
    return rows;
}

// An empty job file in a folder of its own, for a file insert to choose.
struct Empty_Job_File {
    QTemporaryDir Dir;
    std::string Path;

    // A fatal failure where the file cannot be made.
    void Make() {
        ASSERT_TRUE(Dir.isValid());
        Path = Dir.filePath("part.mk3").toStdString();
        QFile f(QString::fromStdString(Path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

struct Unplaced_Join : ::testing::TestWithParam<Edit_Row> {
    Empty_Job_File File;

    void SetUp() override { File.Make(); }
};

TEST_P(Unplaced_Join, IsRefusedNamingTheStepOrMadeCuttingWhatIsDrawn) {
    const Edit_Row& row = GetParam();
    Typed_Edit_Env env;
    env.Read_As_New_Job(*row.Program);
    if (::testing::Test::HasFatalFailure()) return;
    Definition& d = env.d();
    row.Arrange(env, File.Path);
    const auto before = testing::Job_Snapshot::Of(d);
    for (const auto& [title, answer] : row.Asked) env.Messages.Expect(title, answer);
    const bool refused = row.Named != 0;
    if (refused) env.Messages.Expect("ﾃﾞｰﾀ編集 ｴﾗｰ");

    env.Palette_Model.cmdOK_Click();

    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    // A refusal says why once: no second box follows it.
    ASSERT_EQ(env.Messages.Shown.size(), row.Asked.size() + (refused ? 1u : 0u))
        << (env.Messages.Shown.empty() ? std::string() : env.Messages.Shown.back().Text);
    if (!refused) {
        // The main window's resize after a file insert redraws every step.
        const std::vector<std::string>& calls = env.Parent.Calls;
        if (std::find(calls.begin(), calls.end(), "Form_Resize") != calls.end()) env.Picture.Redraw(d);
        env.Expect_Both_Truths_Kept();
        env.Expect_Consistent();
        return;
    }
    const Message_Box_Request& told = env.Messages.Shown[row.Asked.size()];
    EXPECT_EQ(told.Icon, Message_Icon::Warning);
    EXPECT_EQ(told.Text, "編集したﾃﾞｰﾀは、前後のﾃﾞｰﾀと始点と終点をつなぎます。\r\n"
                         "工具の位置が分からない点にはつなげないので編集できません。\r\n\r\n"
                         "内容  ﾃﾞｰﾀ番号" + std::to_string(row.Lost_At) + "のﾜｰﾄﾞ(" + row.Lost_By +
                             ")の後は工具の位置が分からない\r\n"
                             "場所  " + std::to_string(row.Named) + "個目のﾃﾞｰﾀ (ｺｰﾄﾞ " + row.Named_Code + ")");
    before.Expect_Unchanged(env);
    EXPECT_FALSE(d.Dialog_Result_Flag);
}

INSTANTIATE_TEST_SUITE_P(Edits, Unplaced_Join, ::testing::ValuesIn(Edit_Rows()), testing::Case_Names());

// A refused edit is refused before the operator is asked to confirm it,
// with the confirmation wanted or not, and leaves the job as it was: no
// step, no saved byte and no undo step changes, and the rapid to where the
// G92 put the tool, which goes nowhere, stays beside the target.
const std::vector<std::string> Empty_Rapid_Program = {
    "G90;", "G92X0.Y0.;", "G00X0.Y0.;", "G68X0.Y0.R30.;", "G01X60.Y10.F1000;", "G01X60.Y20.;",
    "G69;", "G00X0.Y0.;", "M30;"};

struct Refused_Row {
    const char* Name;
    std::function<void(Typed_Edit_Env&)> Arrange;
    int16_t Named = 0;
    const char* Named_Code = "";
};

std::ostream& operator<<(std::ostream& out, const Refused_Row& r) { return out << r.Name; }

const std::vector<Refused_Row>& Refused_Rows() {
    static const std::vector<Refused_Row> rows{
        {"InsertOfACut", [](Typed_Edit_Env& env) { Insert_Cut(env, 5, P(40, 40), P(50, 40)); }, 5,
         "G01X60.Y10.F1000;"},
        {"InsertOfTypedCode", [](Typed_Edit_Env& env) { Insert_Typed(env, 5, P(30, 10), "G00X60.Y15."); }, 5,
         "G01X60.Y10.F1000;"},
        {"ModifyIntoACut", [](Typed_Edit_Env& env) { Modify_Into_Cut(env, 6, P(40, 40), P(50, 40)); }, 5,
         "G01X60.Y10.F1000;"},
        {"ModifyIntoTypedCode", [](Typed_Edit_Env& env) { Modify_Into_Typed(env, 6, P(40, 40), "G00X45.Y40."); }, 5,
         "G01X60.Y10.F1000;"},
    };
    return rows;
}

struct Refused_Edit : ::testing::TestWithParam<std::tuple<Refused_Row, bool>> {};

TEST_P(Refused_Edit, IsRefusedBeforeAnyConfirmationAndChangesNothing) {
    const auto& [row, confirmation] = GetParam();
    SCOPED_TRACE(confirmation ? "confirmation wanted" : "no confirmation");
    Typed_Edit_Env env;
    env.Read_As_New_Job(Empty_Rapid_Program);
    if (::testing::Test::HasFatalFailure()) return;
    env.Make_Sure_Item(confirmation);
    row.Arrange(env);
    const auto before = testing::Job_Snapshot::With_Save(env);
    env.Messages.Expect("ﾃﾞｰﾀ編集 ｴﾗｰ");

    env.Palette_Model.cmdOK_Click();

    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_TRUE(env.Make_Sure.Shown.empty());
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    const std::string& text = env.Messages.Shown[0].Text;
    EXPECT_NE(text.find("内容  ﾃﾞｰﾀ番号4のﾜｰﾄﾞ(G68)の後は工具の位置が分からない"), std::string::npos) << text;
    EXPECT_NE(text.find("場所  " + std::to_string(row.Named) + "個目のﾃﾞｰﾀ (ｺｰﾄﾞ " + row.Named_Code + ")"),
              std::string::npos)
        << text;
    before.Expect_Unchanged(env);
}

INSTANTIATE_TEST_SUITE_P(Edits, Refused_Edit,
                         ::testing::Combine(::testing::ValuesIn(Refused_Rows()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Refused_Row, bool>>& info) {
                             return std::string(std::get<0>(info.param).Name) +
                                    (std::get<1>(info.param) ? "Confirmed" : "Unconfirmed");
                         });

// The reader names the block after which it lost the tool and the word that
// lost it: also where the word ends the program's run in order or jumps, and
// where a point named in a frame an earlier word shifted loses it, which
// names that word. An edit beside the steps after it is refused once,
// naming them: after a program's end, as an edit past the end.
const char* const Unplaced_Refusal = "ﾃﾞｰﾀ編集 ｴﾗｰ";
const char* const Past_End_Refusal = "数値設定 ｴﾗｰ";

struct Lost_Row {
    const char* Name;
    std::vector<std::string> Program;
    std::function<void(Typed_Edit_Env&)> Arrange;
    int16_t Lost_At;
    const char* Lost_By;
    const char* Refusal = Unplaced_Refusal;
};

std::ostream& operator<<(std::ostream& out, const Lost_Row& r) { return out << r.Name; }

struct Tool_Lost_Naming : ::testing::TestWithParam<Lost_Row> {};

TEST_P(Tool_Lost_Naming, RefusesAnEditNamingTheBlockAndTheWord) {
    const Lost_Row& row = GetParam();
    Typed_Edit_Env env;
    env.Read_As_New_Job(row.Program);
    if (::testing::Test::HasFatalFailure()) return;
    Definition& d = env.d();
    {
        const Job_View view(d);
        Tool_Course course(d, env.S, view);
        course.Follow_To(d.Laser_Data_Counter);
        const Tool_Knowledge& known = course.Knowledge();
        EXPECT_FALSE(known.Known);
        EXPECT_EQ(known.Lost_At, row.Lost_At);
        EXPECT_EQ(known.Lost_By, row.Lost_By);
    }
    // A move joined to where a word of no class left the tool still lands
    // where it names: no edit beside it need be refused.
    if (!row.Arrange) return;
    row.Arrange(env);
    const auto before = testing::Job_Snapshot::Of(d);
    env.Messages.Expect(row.Refusal);

    env.Palette_Model.cmdOK_Click();

    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    const Message_Box_Request& told = env.Messages.Shown[0];
    EXPECT_EQ(told.Icon, Message_Icon::Warning);
    EXPECT_NE(told.Text.find("内容  ﾃﾞｰﾀ番号" + std::to_string(row.Lost_At) + "のﾜｰﾄﾞ(" + row.Lost_By + ")"),
              std::string::npos)
        << told.Text;
    before.Expect_Unchanged(env);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, Tool_Lost_Naming,
    ::testing::Values(
        Lost_Row{"ProgramEnd", {"G90;", "G92X0.Y0.;", "G01X10.Y0.F500;", "M30;", "G01X20.Y0.;"},
                 [](Typed_Edit_Env& env) { Insert_Cut(env, 5, P(40, 40), P(50, 40)); }, 4, "M30", Past_End_Refusal},
        Lost_Row{"WordOfNoClass", {"G90;", "G92X0.Y0.;", "G01X10.Y0.F500;", "G01X20.E2;"}, {}, 4, "E2"},
        Lost_Row{"JumpBack", {"G90;", "G92X0.Y0.;", "N10G00X10.Y10.;", "G01X20.Y10.F500;", "GOTO10;", "G01X30.Y10.;"},
                 [](Typed_Edit_Env& env) { Insert_Cut(env, 6, P(40, 40), P(50, 40)); }, 5, "GOTO", Past_End_Refusal},
        Lost_Row{"JumpForward", {"G90;", "G92X0.Y0.;", "G01X10.Y0.F500;", "GOTO20;", "G01X20.Y0.;", "N20G01X30.Y0.;"},
                 [](Typed_Edit_Env& env) { Insert_Cut(env, 6, P(40, 40), P(50, 40)); }, 4, "GOTO", Past_End_Refusal},
        Lost_Row{"JumpByAReturn", {"G90;", "G92X0.Y0.;", "N10G01X10.Y0.F500;", "G01X20.Y0.;", "M99P10;", "G01X40.Y0.;"},
                 [](Typed_Edit_Env& env) { Insert_Cut(env, 6, P(40, 40), P(50, 40)); }, 5, "M99", Past_End_Refusal},
        Lost_Row{"LocalShift", {"G90;", "G92X0.Y0.;", "G01X10.Y0.F500;", "G52X5.Y5.;", "G00X20.Y0.;", "G01X40.Y0.;"},
                 [](Typed_Edit_Env& env) { Insert_Cut(env, 5, P(40, 40), P(50, 40)); }, 4, "G52"}),
    testing::Case_Names());

// The steps a file brings are read where they go in. A file that ends in a
// frame the reader cannot place is not joined to the job's step after it;
// one that ends where a return left the tool is joined by a joining move,
// which runs dark to the point the step after it starts at.
TEST(Unplaced_Join_Of_A_File, IsJoinedOnlyWhereAMoveWrittenAfterItLands) {
    for (const bool rotated : {true, false}) {
        SCOPED_TRACE(rotated ? "rotated" : "returned");
        Empty_Job_File file;
        file.Make();
        if (::testing::Test::HasFatalFailure()) return;
        Typed_Edit_Env env;
        env.Read_As_New_Job(Lost_Word_Program);
        Definition& d = env.d();
        Insert_File(env, 3, file.Path, P(40, 20));
        Laser_Data_Type lost = testing::Typed_Code(rotated ? "G68X0.Y0.R30.;" : "G28X0.Y0.;");
        lost.Start_mm = lost.End_mm = {50, 30};
        d.Read_Laser_Data[3] = lost;
        env.Data_Files.Read_Count = 3;
        const auto before = testing::Job_Snapshot::Of(d);
        if (rotated) env.Messages.Expect("ﾃﾞｰﾀ編集 ｴﾗｰ");

        env.Palette_Model.cmdOK_Click();

        EXPECT_TRUE(env.Messages.All_Expected_Shown());
        if (!rotated) {
            EXPECT_TRUE(env.Messages.Shown.empty());
            env.Picture.Redraw(d);
            env.Expect_Both_Truths_Kept();
            env.Expect_Consistent();
            continue;
        }
        ASSERT_EQ(env.Messages.Shown.size(), 1u);
        EXPECT_NE(env.Messages.Shown[0].Text.find("内容  挿入するﾃﾞｰﾀのﾃﾞｰﾀ番号3のﾜｰﾄﾞ(G68)の後は工具の位置が分からない"),
                  std::string::npos)
            << env.Messages.Shown[0].Text;
        before.Expect_Unchanged(env);
    }
}

}  // namespace
}  // namespace marvok
