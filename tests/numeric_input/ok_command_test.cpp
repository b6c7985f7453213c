#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/insert_test_env.h"
#include "engine/unsavable_step_texts.h"
#include "files/job_file_writer.h"
#include "engine/edits/undo_ring.h"
#include "engine/nc/nc_block_regeneration.h"
#include "engine/nc/nc_program_builder.h"
#include "numeric_input/palette_test_env.h"

namespace marvok {
namespace {

using testing::Insert_Env;
using testing::Recording_View;
using testing::Step;

const std::string Chimes = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/Chimes.wav";

// The palette as start-up leaves it (inserting a straight cut), on a job
// of one straight cut from (0, 0) to (10, 10), with a view that records the
// focus moves, the origin and centre lines on both axes at (250, 250), and
// the backup timer running.
struct OK_Env : Insert_Env {
    Recording_View View;
    testing::Recording_Option_Window Option_Window{View.Focus};
    OK_Env() {
        Palette_Model.Set_View(&View);
        Option_Values.Set_Window(&Option_Window);
        D->BasicLineX_Counter = D->BasicLineY_Counter = 1;
        D->BasicLine_mm[1] = {250.0f, 250.0f};
        // The edit sounds are tested on their own.
        Parent.SoundOn = false;
        Parent.AutoBackUp = true;
        Parent.Timer_Enabled = true;
        Job({Step(Op_Straight_Cut, {0, 0}, {10, 10})});
        Initialize_Undo_Data(*D, S);
    }
    void Press() { Palette_Model.cmdOK_Click(); }
    void Make_Sure_Item_Checked(bool checked) { Parent.Checked[Menu_Item::Option_Make_sure_Display] = checked; }
    std::string Last_Text() const { return Messages.Shown.empty() ? "" : Messages.Shown.back().Text; }
};

// ---- Checks before the edit ---------------------------------------------------------

struct Check_Case {
    const char* Name;
    std::function<void(OK_Env&)> Arrange;
    // The warning's title and the place it names; none when the edit goes on.
    const char* Title;
    std::vector<const char*> Text_Parts;
    // The box the focus goes to.
    const char* Focus;
    // The checks let it through, and the engine refuses it with this box.
    const char* Engine_Refusal = "";
};

std::ostream& operator<<(std::ostream& out, const Check_Case& c) { return out << c.Name; }

struct Checks : ::testing::TestWithParam<Check_Case> {};

TEST_P(Checks, StopBeforeTheEditOrLetItThrough) {
    const Check_Case& c = GetParam();
    OK_Env env;
    c.Arrange(env);
    env.View.Focus.clear();
    const int16_t counter = env.d().Laser_Data_Counter;
    if (c.Title[0] != '\0') env.Messages.Expect(c.Title);
    if (c.Engine_Refusal[0] != '\0') env.Messages.Expect(c.Engine_Refusal);
    env.Press();
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    if (c.Engine_Refusal[0] != '\0') {
        EXPECT_NE(env.Messages.Shown.at(0).Text.find(c.Text_Parts.at(0)), std::string::npos);
        EXPECT_EQ(env.d().Laser_Data_Counter, counter);
        EXPECT_EQ(env.Data_Files.Calls, (std::vector<std::string>{"Wait_AutoBackUp"}));
        return;
    }
    if (c.Title[0] == '\0') {
        EXPECT_TRUE(env.Messages.Shown.empty()) << env.Last_Text();
        EXPECT_GT(env.d().Laser_Data_Counter, counter);
        EXPECT_EQ(env.Data_Files.Calls, (std::vector<std::string>{"Wait_AutoBackUp"}));
        return;
    }
    for (const char* part : c.Text_Parts) EXPECT_NE(env.Last_Text().find(part), std::string::npos) << part;
    // Nothing changed, the backup wait never came, the timer still runs.
    EXPECT_EQ(env.d().Laser_Data_Counter, counter);
    EXPECT_TRUE(env.Data_Files.Calls.empty());
    EXPECT_TRUE(env.Parent.Timer_Enabled);
    std::vector<std::string> focus;
    if (c.Focus[0] != '\0') focus.push_back(c.Focus);
    EXPECT_EQ(env.View.Focus, focus);
}

void Cut(OK_Env& env, const char* sx, const char* sy, const char* ex, const char* ey, const char* feed = "") {
    env.Operation(Op_Straight_Cut);
    env.X(NifStart_Index, sx);
    env.Y(NifStart_Index, sy);
    env.X(NifEnd_Index, ex);
    env.Y(NifEnd_Index, ey);
    env.Feed(Op_Straight_Cut, feed);
}

void Circle(OK_Env& env, const char* cx, const char* cy, const char* diameter) {
    env.Operation(Op_Circle);
    env.X(NifCenter1_Index, cx);
    env.Y(NifCenter1_Index, cy);
    env.X(NifDiameter_Index, diameter);
    env.Options_Of(Op_Circle, {{0, 1, 1}});
}

void Arc(OK_Env& env, const char* ex, const char* ey, const char* radius) {
    env.Operation(Op_Arc_CCW);
    env.X(NifStart_Index, "10");
    env.Y(NifStart_Index, "10");
    env.X(NifEnd_Index, ex);
    env.Y(NifEnd_Index, ey);
    env.X(NifRadius_Index, radius);
    env.Options_Of(Op_Arc_CCW, {{0, 0, -1}});
}

// A typed code or reference text at the start (10, 10).
// The job as a typed-code edit finds it, marked saved: a refused edit
// leaves its steps, its saved mark and its undo ring as they were.
struct Job_As_Found {
    explicit Job_As_Found(Definition& d) : Undo(d.Undo_Data_Alocation_Table_Counter) {
        d.Saved_Flag = true;
        Before = std::make_unique<Definition>(d);
    }
    void Expect_Unchanged(const Definition& d) const {
        testing::Expect_Steps_Unchanged(d, *Before);
        EXPECT_TRUE(d.Saved_Flag);
        EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, Undo);
    }
    std::unique_ptr<Definition> Before;
    int16_t Undo;
};

void Typed(OK_Env& env, int16_t operation, const char* text) {
    env.Operation(operation);
    env.X(NifStart_Index, "10");
    env.Y(NifStart_Index, "10");
    env.X(NifCodeReferenceDirect_Index, text);
}

// A job read from an NC program that reaches past the work area: a rapid
// out to (700, 50), the cut along to (780, 50) selected, a rapid back. The
// insert kind proposes the cut's end as the next start.
void Far_Cut_Selected(OK_Env& env, float far_end_x = 780) {
    env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 10}), Step(Op_Straight_Move, {10, 10}, {700, 50}),
             Step(Op_Straight_Cut, {700, 50}, {far_end_x, 50}),
             Step(Op_Straight_Move, {far_end_x, 50}, {300, 300})});
    env.Select(3);
    env.Edit_Kind(Edit_Insert);
    env.Operation(Op_Straight_Cut);
}

// The far cut's end as the start the palette proposed, and a typed end.
void Cut_From_The_Far_End(OK_Env& env, const char* ex, const char* ey, float far_end_x = 780) {
    Far_Cut_Selected(env, far_end_x);
    env.X(NifEnd_Index, ex);
    env.Y(NifEnd_Index, ey);
}

INSTANTIATE_TEST_SUITE_P(
    OK, Checks,
    ::testing::Values(
        Check_Case{"AnEmptyEndXStopsAtTheEndPointWithNoValue", [](OK_Env& e) { Cut(e, "10", "10", "", "20"); },
                   "数値設定 ｴﾗｰ", {"場所  終点(X座標)", "内容  数値が設定されていません"}, "X(1)"},
        Check_Case{"AYWithALetterNamesTheYBox", [](OK_Env& e) { Cut(e, "10", "10", "20", "2x0"); }, "数値設定 ｴﾗｰ",
                   {"場所  終点(Y座標)"}, "Y(1)"},
        Check_Case{"LineTextsWithSignedOffsetsPass",
                   [](OK_Env& e) { Cut(e, "加工原点+10", "加工原点+10", "中心線-20.5", "中心線+5"); }, "", {}, ""},
        Check_Case{"ALineThatDoesNotExistIsRefused", [](OK_Env& e) { Cut(e, "10", "10", "補助線5+3", "20"); },
                   "数値設定 ｴﾗｰ", {"場所  終点(X座標)"}, "X(1)"},
        Check_Case{"ADiameterOfZeroIsNotAbove0", [](OK_Env& e) { Circle(e, "100", "100", "0"); }, "数値設定 ｴﾗｰ",
                   {"場所  直径", "内容  直径/半径が0以下の円/円弧は描けません"}, "X(4)"},
        Check_Case{"ADiameterOfMinus4IsNotAbove0", [](OK_Env& e) { Circle(e, "100", "100", "-4"); }, "数値設定 ｴﾗｰ",
                   {"場所  直径"}, "X(4)"},
        // Past the sign test the engine finds no centre for so small a radius.
        Check_Case{"ARadiusOf0001PassesTheSignTest", [](OK_Env& e) { Arc(e, "20", "10", "0.001"); }, "数値設定 ｴﾗｰ",
                   {"場所  始点/終点/半径"}, "", "ﾃﾞｰﾀｾｯﾄ ｴﾗｰ"},
        Check_Case{"ACircleWhoseRightMostPointIsOffNamesTheDiameterAndThatPoint",
                   [](OK_Env& e) { Circle(e, "495", "100", "20"); }, "数値設定 ｴﾗｰ",
                   {"場所  直径 (  505.000 ,  100.000 ) [㎜]"}, "X(4)"},
        Check_Case{"ACentreOffTheAreaIsNamedFirst", [](OK_Env& e) { Circle(e, "-1", "100", "1"); }, "数値設定 ｴﾗｰ",
                   {"場所  中心 ("}, "X(2)"},
        Check_Case{"AHugeArcRadiusPassesTheWorkAreaCheck", [](OK_Env& e) { Arc(e, "20", "10", "30000"); }, "", {},
                   ""},
        Check_Case{"AnEmptyFeedSpeedPasses", [](OK_Env& e) { Cut(e, "10", "10", "20", "20", ""); }, "", {}, ""},
        Check_Case{"AFeedSpeedWithALetterStopsAtTheFeedSpeed",
                   [](OK_Env& e) { Cut(e, "10", "10", "20", "20", "5a"); }, "数値設定 ｴﾗｰ",
                   {"場所  切削送り速度", "内容  数字以外の文字が混じっています"}, "feed(1)"},
        Check_Case{"ANegativeFeedSpeedIsOutOfRange",
                   [](OK_Env& e) { Cut(e, "10", "10", "20", "20", "-100"); }, "数値設定 ｴﾗｰ",
                   {"場所  切削送り速度", "内容  整数値に変換できない範囲の値です"}, "feed(1)"},
        Check_Case{"AGreyedRowWithABadTextStopsADeleteWithoutMovingTheFocus",
                   [](OK_Env& e) {
                       e.Edit_Kind(Edit_Delete);
                       e.X(NifStart_Index, "abc");
                   },
                   "数値設定 ｴﾗｰ", {"場所  始点(X座標)"}, ""},
        Check_Case{"TypedCodeChecksTheHiddenStartItIsPlacedAt",
                   [](OK_Env& e) {
                       e.Operation(Op_Code_Direct);
                       e.X(NifStart_Index, "1x");
                       e.X(NifCodeReferenceDirect_Index, "M99");
                   },
                   "数値設定 ｴﾗｰ", {"場所  始点(X座標)"}, ""},
        Check_Case{"TypedCodeAtAValidStartIsDispatchedWithoutCheckingItsText",
                   [](OK_Env& e) {
                       e.Operation(Op_Code_Direct);
                       e.X(NifStart_Index, "10");
                       e.Y(NifStart_Index, "10");
                       e.X(NifCodeReferenceDirect_Index, "M99 ;  text");
                   },
                   "", {}, ""},
        // Texts the job file could not carry are refused with the box and the character named.
        Check_Case{"AReferenceTextWithACommaIsRefused",
                   [](OK_Env& e) { Typed(e, Op_Reference, "PART A, REV 2"); }, "文字設定 ｴﾗｰ",
                   {"場所  ﾘﾌｧﾚﾝｽ", "内容  文字(,)はﾚｰｻﾞｰ加工機用ﾃﾞｰﾀのﾌｧｲﾙに保存できません"}, "X(8)"},
        Check_Case{"AReferenceTextInBracketsIsRefused", [](OK_Env& e) { Typed(e, Op_Reference, "[NOTE]"); },
                   "文字設定 ｴﾗｰ", {"場所  ﾘﾌｧﾚﾝｽ", "文字([)"}, "X(8)"},
        Check_Case{"TypedCodeWithACommaIsRefused", [](OK_Env& e) { Typed(e, Op_Code_Direct, "M98P1001,L2"); },
                   "文字設定 ｴﾗｰ", {"場所  ｺｰﾄﾞ", "文字(,)"}, "X(8)"},
        Check_Case{"TypedCodeWithAClosingBracketIsRefused", [](OK_Env& e) { Typed(e, Op_Code_Direct, "M99]"); },
                   "文字設定 ｴﾗｰ", {"場所  ｺｰﾄﾞ", "文字(])"}, "X(8)"},
        Check_Case{"AReferenceTextWithOtherSignsPasses",
                   [](OK_Env& e) { Typed(e, Op_Reference, "PART A; REV (2) \"x\""); }, "", {}, ""},
        Check_Case{"AMoveOfTypedCodeChecksItsDisplacement",
                   [](OK_Env& e) {
                       e.Select(1);
                       e.Operation(Op_Code_Direct);
                       e.Edit_Kind(Edit_Move);
                       e.X(NifDisplacement_Index, "5q");
                   },
                   "数値設定 ｴﾗｰ", {"場所  変位(X座標)"}, "X(6)"},
        // Past the work area only what the operator types is held to it.
        Check_Case{"AnInsertFromTheFarEndTheJobHoldsPasses",
                   [](OK_Env& e) { Cut_From_The_Far_End(e, "300", "100"); }, "", {}, ""},
        Check_Case{"AnInsertFromTheFarEndToAFarEndNamesTheTypedEnd",
                   [](OK_Env& e) { Cut_From_The_Far_End(e, "800", "100"); }, "数値設定 ｴﾗｰ",
                   {"場所  終点 (  800.000 ,  100.000 ) [㎜]"}, "X(1)"},
        Check_Case{"AFarStartTypedOverTheProposedOneIsNamed",
                   [](OK_Env& e) {
                       Cut_From_The_Far_End(e, "300", "100");
                       e.X(NifStart_Index, "790");
                   },
                   "数値設定 ｴﾗｰ", {"場所  始点 (  790.000 ,   50.000 ) [㎜]"}, "X(0)"},
        // The cut's end after a move of 80.3 from 700.1 is 780.39996 in
        // single precision; the palette proposes it as 780.4, which reads as
        // 780.40002: the job's own end all the same.
        Check_Case{"AnInsertFromAFarEndShownRoundedPasses",
                   [](OK_Env& e) { Cut_From_The_Far_End(e, "300", "100", 700.1f + 80.3f); }, "", {}, ""},
        Check_Case{"AFarStartTypedOverAFarEndShownRoundedIsNamed",
                   [](OK_Env& e) {
                       Cut_From_The_Far_End(e, "300", "100", 700.1f + 80.3f);
                       e.X(NifStart_Index, "780.5");
                   },
                   "数値設定 ｴﾗｰ", {"場所  始点 (  780.500 ,   50.000 ) [㎜]"}, "X(0)"}),
    [](const ::testing::TestParamInfo<Check_Case>& info) { return std::string(info.param.Name); });

// The insert from a far end that the palette shows rounded starts where the
// cut ends, to the last bit: the cut keeps its end, and no joining move
// stands for the rounding between them.
TEST(Insert_From_A_Far_End_Shown_Rounded, StartsExactlyWhereTheCutEnds) {
    OK_Env env;
    const float far_end = 700.1f + 80.3f;
    ASSERT_NE(far_end, 780.4f);
    Cut_From_The_Far_End(env, "300", "100", far_end);
    ASSERT_NE(env.X_Text(NifStart_Index).find("780.4"), std::string::npos) << env.X_Text(NifStart_Index);

    env.Press();

    EXPECT_TRUE(env.Messages.Shown.empty()) << env.Last_Text();
    const Definition& d = env.d();
    ASSERT_EQ(d.Laser_Data_Counter, 5);
    EXPECT_EQ(d.Laser_Data[3].End_mm, (Coordinates_Type{far_end, 50}));
    EXPECT_EQ(d.Laser_Data[4].Operation, Op_Straight_Cut);
    EXPECT_EQ(d.Laser_Data[4].Start_mm, (Coordinates_Type{far_end, 50}));
    EXPECT_EQ(d.Laser_Data[4].End_mm, (Coordinates_Type{300, 100}));
}

// ---- Typed code whose step no job file could carry ------------------------------------

struct Unsavable_Typed_Code : ::testing::TestWithParam<testing::Unsavable_Step_Text> {};

// Refused at OK, before the conversion question: whether the operator would
// convert the code or keep it as typed, the step holds the same end, centre,
// radius and feed speed. The box and the value (or character) are named, the
// focus goes to the text, and nothing of the job changes.
TEST_P(Unsavable_Typed_Code, IsRefusedAtOKNamingTheBoxAndTheValue) {
    const testing::Unsavable_Step_Text& text = GetParam();
    for (const int16_t kind : {Edit_Insert, Edit_Modify}) {
        SCOPED_TRACE(kind == Edit_Insert ? "insert" : "modify");
        OK_Env env;
        Definition& d = env.d();
        if (kind == Edit_Modify) {
            env.Select(1);
            env.Edit_Kind(Edit_Modify);
        }
        const Job_As_Found found(d);
        Typed(env, Op_Code_Direct, text.Text);
        env.View.Focus.clear();
        // No other box: the conversion question would fail the test.
        env.Messages.Expect(text.Character != 0 ? "文字設定 ｴﾗｰ" : "数値設定 ｴﾗｰ");
        env.Press();
        EXPECT_TRUE(env.Messages.All_Expected_Shown());
        const std::string told = env.Last_Text();
        EXPECT_NE(told.find("場所  ｺｰﾄﾞ"), std::string::npos) << told;
        const std::string named = text.Character != 0 ? "文字(" + std::string(1, text.Character) + ")"
                                                      : "内容  " + std::string(text.Value);
        EXPECT_NE(told.find(named), std::string::npos) << told;
        found.Expect_Unchanged(d);
        EXPECT_TRUE(env.Data_Files.Calls.empty());
        EXPECT_EQ(env.View.Focus, (std::vector<std::string>{"X(8)"}));
        EXPECT_EQ(env.X_Text(NifCodeReferenceDirect_Index), text.Text);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, Unsavable_Typed_Code, ::testing::ValuesIn(testing::Unsavable_Step_Texts()),
                         [](const auto& info) { return std::string(info.param.Name); });

// The typed block meets another modal state when it is stored than at the
// target: after the joining move an insert away from the tool puts first
// (G00), or after the step before the one a modify replaces, whose end it
// moves (G01). Read at the target, after an arc, it would be no step at all. The early
// answer of each reads it as the store does, so it is refused before
// anything is asked or stored: the box names the code and the value, the
// focus goes back to the code, and the job is as it was.
TEST(Typed_Code_Stored_Under_Another_State, IsRefusedWithTheJobUnchanged) {
    for (const int16_t kind : {Edit_Insert, Edit_Modify}) {
        SCOPED_TRACE(kind == Edit_Insert ? "insert" : "modify");
        OK_Env env;
        Definition& d = env.d();
        Laser_Data_Type arc = Step(Op_Arc_CCW, {90, 40}, {100, 50}, {{0, -1, -1}}, 500);
        arc.Center_mm = {90, 50};
        arc.Radius_mm = 10;
        if (kind == Edit_Insert) {
            env.Job({Step(Op_Straight_Move, {0, 0}, {90, 40}), arc});
        } else {
            env.Job({Step(Op_Straight_Cut, {0, 0}, {90, 40}, {{-1, -1, 0}}, 500), arc,
                     Step(Op_Straight_Cut, {100, 50}, {120, 50}, {{-1, -1, 0}}, 500)});
            env.Select(2);
            env.Edit_Kind(Edit_Modify);
        }
        Regenerate_NC_Blocks(d, env.S);
        const Job_As_Found found(d);
        Typed(env, Op_Code_Direct, "X20.Y10.F-5");
        // At the arc's end: the modify moves the cut's end there.
        if (kind == Edit_Modify) env.Row(NifStart_Index, {100, 50});
        env.View.Focus.clear();
        // Refused before the conversion is offered: no other box.
        env.Messages.Expect("数値設定 ｴﾗｰ");
        env.Press();
        EXPECT_TRUE(env.Messages.All_Expected_Shown());
        ASSERT_EQ(env.Messages.Shown.size(), 1u);
        const std::string told = env.Messages.Shown.at(0).Text;
        EXPECT_NE(told.find("内容  切削送り速度の値(-5)が負の数である"), std::string::npos) << told;
        EXPECT_NE(told.find("場所  ｺｰﾄﾞ"), std::string::npos) << told;
        found.Expect_Unchanged(d);
        EXPECT_EQ(env.View.Focus, (std::vector<std::string>{"X(8)"}));
    }
}

// A typed block naming X and Y with a move the reader cannot follow would
// leave every later step drawn from a point the machine is not at: OK
// refuses it, naming the code and the word, with the job as it was and the
// focus back in the code. A block that names no point, and a dwell, are
// stored as before. The insert itself refuses it as well, where the step
// would be stored.
TEST(Typed_Code_Whose_Move_Cannot_Be_Followed, IsRefusedWhileOtherTypedCodeIsStored) {
    struct Row {
        const char* Code;
        const char* Word;  // the word named; empty when the code is stored
    };
    // Words that change the units, the frame or how later blocks are read
    // are refused too: every later step would be drawn and written in a
    // frame the machine is no longer in.
    for (const Row row : {Row{"G28X0.Y0.", "G28"}, Row{"G01X#1Y#2", "X#1"}, Row{"G52X100.Y0.", "G52"},
                          Row{"G70", "G70"}, Row{"G20", "G20"}, Row{"G68R90.", "G68"}, Row{"G54.1P1", "G54.1"},
                          Row{"G92.2", "G92.2"}, Row{"G16", "G16"}, Row{"G90.1", "G90.1"}, Row{"M98P1000", "M98"},
                          Row{"G81X5.Y5.Z-1.", "G81"}, Row{"GOTO10", "GOTO"}, Row{"M99P10", "M99"},
                          Row{"M08", ""}, Row{"G04X1.5", ""}, Row{"M98", ""}, Row{"G91.1", ""},
                          Row{"G52X0.Y0.", ""}, Row{"G28", "G28"}, Row{"G91G28", "G28"}, Row{"G30", "G30"},
                          Row{"G28Z0.", ""}, Row{"G01Y", "Y"}, Row{"X", "X"},
                          // The word that loses the tool is named, not a value
                          // of it.
                          Row{"G26I40.J0.K6.", "G26"}, Row{"M98H200", "M98"}, Row{"M198P9001", "M198"},
                          Row{"G101X0.Y0.", "G101"}, Row{"G10.9X1", "G10.9"}}) {
        for (const int16_t kind : {Edit_Insert, Edit_Modify}) {
            SCOPED_TRACE(std::string(row.Code) + (kind == Edit_Insert ? " insert" : " modify"));
            OK_Env env;
            Definition& d = env.d();
            if (kind == Edit_Modify) {
                env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 10}, {{-1, -1, 0}}, 500),
                         Step(Op_Straight_Cut, {10, 10}, {20, 10}, {{-1, -1, 0}}, 500)});
                env.Select(2);
                env.Edit_Kind(Edit_Modify);
            }
            Regenerate_NC_Blocks(d, env.S);
            const Job_As_Found found(d);
            Typed(env, Op_Code_Direct, row.Code);
            env.View.Focus.clear();
            const bool refused = row.Word[0] != '\0';
            if (refused) env.Messages.Expect("数値設定 ｴﾗｰ");
            env.Press();
            EXPECT_TRUE(env.Messages.All_Expected_Shown()) << env.Last_Text();
            if (refused) {
                const std::string told = env.Messages.Shown.at(0).Text;
                EXPECT_NE(told.find("内容  ﾜｰﾄﾞ(" + std::string(row.Word) + ")による工具の動きが分からない"),
                          std::string::npos)
                    << told;
                EXPECT_NE(told.find("場所  ｺｰﾄﾞ"), std::string::npos) << told;
                found.Expect_Unchanged(d);
                EXPECT_EQ(env.View.Focus, (std::vector<std::string>{"X(8)"}));
            } else {
                const int16_t at = d.Laser_Data_Target_Point;
                ASSERT_EQ(d.Laser_Data_Counter, 2);
                EXPECT_TRUE(d.Laser_Data[static_cast<std::size_t>(at)].CodeDirectInput);
                EXPECT_EQ(d.Laser_Data[static_cast<std::size_t>(at)].CodeDirectStrings, std::string(row.Code) + ";");
                EXPECT_FALSE(d.Saved_Flag);
            }
        }
    }

    // Where the step is stored, without the early answer at OK.
    Insert_Env env;
    env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 10}, {{-1, -1, 0}}, 500)});
    const auto before = std::make_unique<Definition>(env.d());
    env.Enter_Text(Op_Code_Direct, {10, 10}, "G91G28X0.Y0.");
    env.Messages.Expect("数値設定 ｴﾗｰ");
    EXPECT_FALSE(env.Insert());
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    testing::Expect_Steps_Unchanged(env.d(), *before);
}

// A typed step: the block as kept, standing at a point.
Laser_Data_Type Typed_Step(const char* code, Coordinates_Type at) {
    Laser_Data_Type r = testing::Typed_Code(code);
    r.Start_mm = r.End_mm = at;
    return r;
}

// No run reaches a step past the program's end, and the program read back
// leaves it undrawn: OK refuses typed code that ends the program before
// steps of the job, and any step after a step that ends it, naming the end,
// with the job as it was and the focus in the box of the new step. An end
// that is the last step, and a step before a stored end, are stored. A file
// inserted after the end is refused before a file is asked for, naming the
// row that shows where it would go.
TEST(Step_Past_The_Programs_End, IsRefusedOnInsertAndModify) {
    enum Job { Two_Cuts, Ended, Ended_With_A_Step_After };
    struct Row {
        const char* Name;
        Job Steps;
        int16_t Kind;
        int16_t Target;     // inserted after, or modified
        int16_t Operation;  // typed code or reference text at (10, 10), a cut from there, or -1: nothing typed
        const char* Text;
        const char* Told;   // the fault told; empty when the step is stored
        const char* Focus;
        const char* Place = "";  // the place told, when the row says
    };
    const char* const after_end = "ﾃﾞｰﾀ番号2のﾜｰﾄﾞ(M30)でﾌﾟﾛｸﾞﾗﾑが終了した後になる";
    const Row rows[] = {
        {"end before steps", Two_Cuts, Edit_Insert, 1, Op_Code_Direct, "M30",
         "ﾜｰﾄﾞ(M30)でﾌﾟﾛｸﾞﾗﾑが終了した後にﾃﾞｰﾀが続く", "X(8)"},
        {"closing mark before steps", Two_Cuts, Edit_Insert, 1, Op_Code_Direct, "%",
         "ﾜｰﾄﾞ(%)でﾌﾟﾛｸﾞﾗﾑが終了した後にﾃﾞｰﾀが続く", "X(8)"},
        {"modify into an end before steps", Two_Cuts, Edit_Modify, 1, Op_Code_Direct, "m02",
         "ﾜｰﾄﾞ(M02)でﾌﾟﾛｸﾞﾗﾑが終了した後にﾃﾞｰﾀが続く", "X(8)"},
        {"end as the last step", Two_Cuts, Edit_Insert, 2, Op_Code_Direct, "M02", "", ""},
        {"another program's number before steps", Two_Cuts, Edit_Insert, 1, Op_Code_Direct, "O1000(SUB)",
         "ﾜｰﾄﾞ(O1000)でﾌﾟﾛｸﾞﾗﾑが終了した後にﾃﾞｰﾀが続く", "X(8)"},
        {"another program's number as the last step", Two_Cuts, Edit_Insert, 2, Op_Code_Direct, ":1000", "", ""},
        {"tracing control on before steps", Two_Cuts, Edit_Insert, 1, Op_Code_Direct, "M98", "", ""},
        {"tracing control off before steps", Two_Cuts, Edit_Insert, 1, Op_Code_Direct, "M99", "", ""},
        {"words after a semicolon that leave the motion unknown", Two_Cuts, Edit_Insert, 1, Op_Code_Direct,
         "M08;G91", "ﾜｰﾄﾞ(;G91)による工具の動きが分からない", "X(8)"},
        {"cut after the end", Ended, Edit_Insert, 2, Op_Straight_Cut, "", after_end, "X(0)"},
        {"reference after the end", Ended, Edit_Insert, 2, Op_Reference, "(NOTE)", after_end, "X(8)"},
        {"typed code after the end", Ended, Edit_Insert, 2, Op_Code_Direct, "M08", after_end, "X(8)"},
        {"modify a step after the end", Ended_With_A_Step_After, Edit_Modify, 3, Op_Code_Direct, "M09", after_end,
         "X(8)"},
        {"typed code before the end", Ended, Edit_Insert, 1, Op_Code_Direct, "M08", "", ""},
        {"modify the end itself", Ended, Edit_Modify, 2, Op_Code_Direct, "M08", "", ""},
        {"file inserted after the end", Ended, Edit_File_Insert, 2, -1, "", after_end, "X(7)", "場所  座標"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        OK_Env env;
        Definition& d = env.d();
        std::vector<Laser_Data_Type> steps{Step(Op_Straight_Cut, {0, 0}, {10, 10}, {{-1, -1, 0}}, 500)};
        if (row.Steps == Two_Cuts) steps.push_back(Step(Op_Straight_Cut, {10, 10}, {20, 10}, {{-1, -1, 0}}, 500));
        else steps.push_back(Typed_Step("M30;", {10, 10}));
        if (row.Steps == Ended_With_A_Step_After) steps.push_back(Typed_Step("M08;", {10, 10}));
        env.Job(steps);
        env.Select(row.Target);
        env.Edit_Kind(row.Kind);
        Regenerate_NC_Blocks(d, env.S);
        const Job_As_Found found(d);
        if (row.Operation == Op_Straight_Cut) Cut(env, "10", "10", "30", "10");
        else if (row.Operation >= 0) Typed(env, row.Operation, row.Text);
        env.View.Focus.clear();
        const bool refused = row.Told[0] != '\0';
        if (refused) env.Messages.Expect("数値設定 ｴﾗｰ");
        env.Press();
        EXPECT_TRUE(env.Messages.All_Expected_Shown()) << env.Last_Text();
        if (refused) {
            EXPECT_NE(env.Last_Text().find("内容  " + std::string(row.Told)), std::string::npos) << env.Last_Text();
            if (row.Place[0] != '\0') {
                EXPECT_TRUE(env.Last_Text().ends_with(row.Place)) << env.Last_Text();
            }
            found.Expect_Unchanged(d);
            EXPECT_EQ(env.View.Focus, (std::vector<std::string>{row.Focus}));
        } else {
            EXPECT_FALSE(d.Saved_Flag);
            const Laser_Data_Type& stored = d.Laser_Data[static_cast<std::size_t>(d.Laser_Data_Target_Point)];
            EXPECT_EQ(stored.CodeDirectStrings, std::string(row.Text) + ";");
        }
    }

    // Where the step is stored, without the early answer at OK.
    Insert_Env env;
    env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 10}, {{-1, -1, 0}}, 500), Typed_Step("M30;", {10, 10})});
    const auto before = std::make_unique<Definition>(env.d());
    env.Enter_Text(Op_Code_Direct, {10, 10}, "M08");
    env.Messages.Expect("数値設定 ｴﾗｰ");
    EXPECT_FALSE(env.Insert());
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_NE(env.Messages.Shown.at(0).Text.find(after_end), std::string::npos);
    testing::Expect_Steps_Unchanged(env.d(), *before);
}

// Words after a ";" that the reader cannot follow (";G91") end no program:
// a step inserted after such a line is not refused as past the program's
// end, but because the tool cannot be placed after that line, as the
// reader leaves it unknown there.
TEST(Step_After_Words_The_Reader_Cannot_Follow, IsNotRefusedAsPastTheProgramsEnd) {
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut" : "typed code");
        OK_Env env;
        Definition& d = env.d();
        env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 10}, {{-1, -1, 0}}, 500), Typed_Step("G01X50.Y20.;G91", {50, 20})});
        env.Select(2);
        env.Edit_Kind(Edit_Insert);
        Regenerate_NC_Blocks(d, env.S);
        if (cut) Cut(env, "50", "20", "60", "20");
        else Typed(env, Op_Code_Direct, "M08");
        const Job_As_Found found(d);
        env.Messages.Expect("ﾃﾞｰﾀ編集 ｴﾗｰ");
        env.Press();
        EXPECT_TRUE(env.Messages.All_Expected_Shown()) << env.Last_Text();
        EXPECT_NE(env.Last_Text().find("内容  ﾃﾞｰﾀ番号2のﾜｰﾄﾞ(;G91)の後は工具の位置が分からない"), std::string::npos)
            << env.Last_Text();
        EXPECT_EQ(env.Last_Text().find("終了"), std::string::npos) << env.Last_Text();
        found.Expect_Unchanged(d);
    }
}

// A motion word written short is the table's word to the machine: typed
// code with one is offered for conversion as the table's word is, and the
// step it becomes is written with the table's word.
TEST(Typed_Code_With_A_Short_Motion_Word, IsOfferedForConversionAsTheTablesWordIs) {
    for (const char* code : {"G01X20.Y10.", "G1X20.Y10.", "g001 x20 y10"}) {
        SCOPED_TRACE(code);
        OK_Env env;
        Definition& d = env.d();
        Typed(env, Op_Code_Direct, code);
        env.Messages.Expect("ｺｰﾄﾞ直接入力", Message_Answer::Yes);
        env.Press();
        ASSERT_TRUE(env.Messages.All_Expected_Shown()) << env.Last_Text();
        ASSERT_EQ(d.Laser_Data_Counter, 2);
        const Laser_Data_Type& step = d.Laser_Data[2];
        EXPECT_FALSE(step.CodeDirectInput);
        EXPECT_EQ(step.Operation, Op_Straight_Cut);
        EXPECT_EQ(step.Start_mm, (Coordinates_Type{10, 10}));
        EXPECT_EQ(step.End_mm, (Coordinates_Type{20, 10}));
        d.Process_Start_Write_at_nc = d.Process_End_Write_at_nc = false;
        EXPECT_NE(Build_NC_Program(d, env.S).Text.find("\r\nG01X20.Y10.;"), std::string::npos);
    }
}

struct Savable_Typed_Code : ::testing::TestWithParam<testing::Unsavable_Step_Text> {};

// The twin just inside the range is asked about and, converted or kept as
// typed, stored, unless its end leaves the work area, which the insert
// refuses as it refuses any step there. The job can be saved either way.
TEST_P(Savable_Typed_Code, TheTwinInsideTheRangeIsAskedAboutAndTheJobSaves) {
    const testing::Unsavable_Step_Text& text = GetParam();
    for (const Message_Answer answer : {Message_Answer::Yes, Message_Answer::No}) {
        SCOPED_TRACE(answer == Message_Answer::Yes ? "converted" : "kept as typed");
        OK_Env env;
        Definition& d = env.d();
        Typed(env, Op_Code_Direct, text.Twin);
        env.Messages.Expect("ｺｰﾄﾞ直接入力", answer);
        const bool refused = text.Twin_Off_Work;
        if (refused) {
            env.Messages.Expect("数値設定 ｴﾗｰ");
            env.Messages.Expect("ﾃﾞｰﾀｾｯﾄ ｴﾗｰ");
        }
        env.Press();
        EXPECT_TRUE(env.Messages.All_Expected_Shown()) << env.Last_Text();
        ASSERT_EQ(d.Laser_Data_Counter, refused ? 1 : 2);
        if (!refused) {
            EXPECT_EQ(d.Laser_Data[2].CodeDirectInput, answer == Message_Answer::No);
        }
        EXPECT_FALSE(Check_Job_Can_Be_Saved(d).has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(Values, Savable_Typed_Code, ::testing::ValuesIn(testing::Unsavable_Step_Values()),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- The edit and what follows it --------------------------------------------------

struct Follow_Up : ::testing::Test {
    OK_Env env;
    Definition& d = env.d();
    // The steps whose start and end were compared, in order.
    std::vector<std::string> Neighbours_Tested() const {
        std::vector<std::string> out;
        for (const std::string& line : env.Trace_Log.Lines)
            if (line.find("Check_Delete_Same_Start_End") != std::string::npos && line.find("target_point = ") != std::string::npos)
                out.push_back(line.substr(line.find("target_point = ") + 15));
        return out;
    }
    int16_t Undo_Position() const { return d.Undo_Data_Alocation_Table_Counter; }
};

TEST_F(Follow_Up, AConfirmedInsertRefillsMarksScrollsKeepsForUndoAndRestartsTheTimer) {
    env.Parent.AdjustScrollBarValue_Support = true;
    env.Parent.MoveFocus_by_ReturnKey_Support = true;
    d.NC_Data_Indication_Flag = true;
    d.Program_Debug_Flag = true;
    d.Saved_Flag = true;
    const int16_t undo = Undo_Position();
    Cut(env, "10", "10", "30", "40", "500");
    env.Press();
    ASSERT_EQ(d.Laser_Data_Counter, 2);
    EXPECT_EQ(d.Laser_Data[2].End_mm, (Coordinates_Type{30, 40}));
    EXPECT_EQ(d.Laser_Data[2].ForwardingSpeed, 500);
    EXPECT_TRUE(d.Dialog_Result_Flag);
    // Refilled: the next step is proposed from the new end.
    EXPECT_EQ(env.X_Text(NifStart_Index), "30");
    EXPECT_EQ(env.Y_Text(NifStart_Index), "40");
    EXPECT_EQ(env.X_Text(NifEnd_Index), "");
    EXPECT_EQ(env.Work_Area_Scroll.Points, (std::vector<Coordinates_Type>{{30, 40}}));
    EXPECT_FALSE(d.Saved_Flag);
    EXPECT_EQ(Undo_Position(), undo + 1);
    EXPECT_TRUE(env.Parent.Timer_Enabled);
    EXPECT_EQ(std::count(env.Parent.Calls.begin(), env.Parent.Calls.end(), "Display_ToolBar"), 1);
    // The viewers last (the insert itself may have shown its step already).
    ASSERT_GE(env.Viewers.Calls.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(env.Viewers.Calls.end() - 2, env.Viewers.Calls.end()),
              (std::vector<std::string>{"Make_NC_Data_Display", "Debug_Laser_Data"}));
    // "{TAB}" last of all.
    EXPECT_EQ(env.View.Focus, (std::vector<std::string>{"Tab"}));
}

TEST_F(Follow_Up, AfterAnInsertBeforeTheLastStepOnlyTheStepsBeforeAreTested) {
    // The new cut after step 2 ends where step 3 starts: nothing joins, so
    // the new step is 3 and the old step 3 the last, 4.
    env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 10}), Step(Op_Straight_Cut, {10, 10}, {20, 10}),
             Step(Op_Straight_Cut, {20, 30}, {30, 10})});
    env.Select(2);
    env.Parent.Trace_Search_Selected_Result = true;
    env.Trace_On();
    Cut(env, "20", "10", "20", "30");
    env.Press();
    ASSERT_EQ(d.Laser_Data_Counter, 4);
    ASSERT_EQ(d.Laser_Data_Target_Point, 3);
    EXPECT_EQ(Neighbours_Tested(), (std::vector<std::string>{"2", "1"}));
}

TEST_F(Follow_Up, WithoutAnEditTheToolbarTimerAndViewersAreRefreshedButNothingElse) {
    d.NC_Data_Indication_Flag = true;
    d.Saved_Flag = true;
    env.Parent.Timer_Enabled = false;  // as the backup wait leaves it
    const int16_t undo = Undo_Position();
    // An arc whose centre the engine cannot find: it refuses the insert.
    Arc(env, "20", "10", "4");
    env.Messages.Expect("数値設定 ｴﾗｰ");
    env.Messages.Expect("ﾃﾞｰﾀｾｯﾄ ｴﾗｰ");
    env.Press();
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_FALSE(d.Dialog_Result_Flag);
    EXPECT_EQ(d.Laser_Data_Counter, 1);
    EXPECT_EQ(env.X_Text(NifEnd_Index), "20");  // not refilled
    EXPECT_TRUE(d.Saved_Flag);
    EXPECT_EQ(Undo_Position(), undo);
    EXPECT_TRUE(env.Work_Area_Scroll.Points.empty());
    EXPECT_NE(std::find(env.Parent.Calls.begin(), env.Parent.Calls.end(), "Display_ToolBar"), env.Parent.Calls.end());
    EXPECT_TRUE(env.Parent.Timer_Enabled);
    EXPECT_EQ(env.Viewers.Calls, (std::vector<std::string>{"Make_NC_Data_Display"}));
}

TEST_F(Follow_Up, AnEditDeclinedNeighbourRemovalStillLeavesTheEditMarkedAndKeptForUndo) {
    // A straight move left empty by the joining: the insert is confirmed,
    // the offer to remove the empty move is declined.
    env.Job({Step(Op_Straight_Cut, {0, 0}, {1, 0}), Step(Op_Straight_Move, {1, 0}, {2, 0}),
             Step(Op_Straight_Cut, {2, 0}, {3, 0})});
    env.Select(2);
    env.Parent.Trace_Search_Selected_Result = true;
    env.Make_Sure_Item_Checked(true);
    d.Saved_Flag = true;
    const int16_t undo = Undo_Position();
    Cut(env, "1", "0", "1", "4");
    env.Make_Sure.Expect(Make_Sure_Choice::OK);      // the insert
    env.Make_Sure.Expect(Make_Sure_Choice::Cancel);  // the empty move stays
    env.Press();
    EXPECT_TRUE(env.Make_Sure.All_Expected_Shown());
    ASSERT_EQ(d.Laser_Data_Counter, 5);  // with a move joining the old step 3
    EXPECT_EQ(d.Laser_Data[2].Start_mm, d.Laser_Data[2].End_mm);
    EXPECT_FALSE(d.Dialog_Result_Flag);
    EXPECT_FALSE(d.Saved_Flag);
    EXPECT_EQ(Undo_Position(), undo + 1);
    EXPECT_EQ(env.X_Text(NifStart_Index), "1");  // refilled from the new step's end
    EXPECT_EQ(env.Y_Text(NifStart_Index), "4");
}

TEST_F(Follow_Up, TheButtonSoundsFirstAndEachKindItsOwnSoundOnSuccess) {
    const std::string notify = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/Notify.wav";
    env.Parent.SoundOn = true;
    d.Button_Wave_FileName = Chimes;
    d.Insert_Wave_FileName = notify;
    d.Delete_Wave_FileName = notify;
    const auto press = [&] {
        env.Sound.Played.clear();
        env.Press();
        env.Sound.Playing = false;  // each sound ends before the next command
        return env.Sound.Played;
    };
    d.Button_Wave_SoundOn = true;
    d.Insert_Wave_SoundOn = false;
    Cut(env, "10", "10", "30", "40");
    EXPECT_EQ(press(), (std::vector<std::string>{Chimes}));

    d.Button_Wave_SoundOn = false;
    d.Insert_Wave_SoundOn = true;
    Cut(env, "30", "40", "50", "40");
    EXPECT_EQ(press(), (std::vector<std::string>{notify}));

    env.Edit_Kind(Edit_Delete);
    EXPECT_EQ(press(), (std::vector<std::string>{notify}));
    EXPECT_EQ(d.Laser_Data_Counter, 2);

    // A check that fails plays the button sound only, with the message.
    d.Button_Wave_SoundOn = true;
    env.Edit_Kind(Edit_Insert);
    Cut(env, "", "40", "50", "40");
    env.Messages.Expect("数値設定 ｴﾗｰ");
    EXPECT_EQ(press().at(0), Chimes);
}

TEST_F(Follow_Up, AnEngineRefusalIsReportedAndTheFollowUpStillRuns) {
    // Deleting with the processing origin as the target.
    env.Edit_Kind(Edit_Delete);
    d.Laser_Data_Target_Point = 0;
    env.Parent.Timer_Enabled = false;
    env.Expect_Programming_Error();  // the delete's own
    env.Expect_Programming_Error();  // the OK's checkpoint
    env.Press();
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_NE(env.Programming_Error_Text().find("numerical_input_form:cmdOK_Click (01)"), std::string::npos);
    EXPECT_NE(env.Programming_Error_Text().find("ﾃﾞｰﾀが削除できない(Delete_one_Laser_Data=False)"), std::string::npos);
    EXPECT_TRUE(env.Parent.Timer_Enabled);
}

TEST_F(Follow_Up, AnEditKindOutsideTheListIsAProgrammingErrorThatLeavesTheTimerStopped) {
    Cut(env, "10", "10", "30", "40");
    env.Expect_Programming_Error();  // the choice's own
    env.Edit_Kind(7);
    env.Parent.Timer_Enabled = false;
    env.Parent.Calls.clear();
    env.Data_Files.Calls.clear();
    env.Expect_Programming_Error();
    env.Press();
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_NE(env.Programming_Error_Text().find("numerical_input_form:cmdOK_Click (05)"), std::string::npos);
    EXPECT_NE(env.Programming_Error_Text().find("編集種類(ComboEdit.ListIndex)の設定"), std::string::npos);
    // The backup the error writes comes after the wait.
    EXPECT_EQ(env.Data_Files.Calls, (std::vector<std::string>{"Wait_AutoBackUp", "BakuUp_Write"}));
    EXPECT_FALSE(env.Parent.Timer_Enabled);
    EXPECT_TRUE(env.Parent.Calls.empty());
}

TEST_F(Follow_Up, ALineMovePressingOKInCodeReadsTheRowsAsTheyStandAtTheCall) {
    Cut(env, "10", "10", "30", "40");
    env.Numerical_Input.Set_Coordinate_Text(Reference_Axis::X, NifEnd_Index, "中心線-200");
    env.Numerical_Input.cmdOK_Click();
    ASSERT_EQ(d.Laser_Data_Counter, 2);
    EXPECT_EQ(d.Laser_Data[2].End_mm, (Coordinates_Type{50, 40}));
    EXPECT_EQ(env.Numerical_Input.Calls.back(), "cmdOK_Click");
}

// ---- An insert at the 3000-step limit ------------------------------------------------

// N cuts, the new cut going in after the first; both of its seams open. The
// adjust codes say how each is closed: 0 and 1 by a joining move (the
// neighbours are cuts), 2 by moving the neighbour's point.
struct Limit_Case {
    int16_t Steps;
    int16_t Before_Code;
    int16_t After_Code;
    std::string Name;
};

std::ostream& operator<<(std::ostream& out, const Limit_Case& c) { return out << c.Name; }

std::vector<Limit_Case> Limit_Cases() {
    std::vector<Limit_Case> cases;
    for (int16_t steps : {int16_t{Max_Laser_Data - 2}, int16_t{Max_Laser_Data - 1}})
        for (int16_t before = 0; before <= 2; ++before)
            for (int16_t after = 0; after <= 2; ++after)
                cases.push_back({steps, before, after,
                                 std::to_string(steps) + "Steps_Before" + std::to_string(before) + "_After" +
                                     std::to_string(after)});
    return cases;
}

// The job, its counters, its saved mark and the undo ring as they stood.
struct Job_Before {
    explicit Job_Before(const Definition& d)
        : Steps(d.Laser_Data.begin(), d.Laser_Data.begin() + d.Laser_Data_Counter + 1),
          Counter(d.Laser_Data_Counter), Target(d.Laser_Data_Target_Point), Trace(d.Laser_Data_Trace_Point),
          Groups(d.Laser_Data_Group_Counter), Undo_Position(d.Undo_Data_Alocation_Table_Counter),
          Undo_Last(d.Undo_Data_Alocation_Table_Last_No) {}
    void Expect_Job(const Definition& d) const {
        ASSERT_EQ(d.Laser_Data_Counter, Counter);
        EXPECT_TRUE(std::equal(Steps.begin(), Steps.end(), d.Laser_Data.begin()));
        EXPECT_EQ(d.Laser_Data_Target_Point, Target);
        EXPECT_EQ(d.Laser_Data_Trace_Point, Trace);
        EXPECT_EQ(d.Laser_Data_Group_Counter, Groups);
        EXPECT_TRUE(d.Saved_Flag);
    }
    std::vector<Laser_Data_Type> Steps;
    int16_t Counter, Target, Trace, Groups, Undo_Position, Undo_Last;
};

struct OK_At_The_Limit : ::testing::TestWithParam<Limit_Case> {};

// The OK either completes the insert, marked and kept for undo, or leaves
// the job exactly as it was.
TEST_P(OK_At_The_Limit, CompletesTheInsertOrLeavesTheJobAsItWas) {
    const Limit_Case& c = GetParam();
    OK_Env env;
    Definition& d = env.d();
    env.Job(std::vector<Laser_Data_Type>(static_cast<std::size_t>(c.Steps), Step(Op_Straight_Cut, {10, 10}, {20, 10})));
    env.Select(1);
    d.EditEndPointAdjust_code[Edit_Insert] = c.Before_Code;
    d.EditStartPointAdjust_code[Edit_Insert] = c.After_Code;
    d.Saved_Flag = true;
    Initialize_Undo_Data(d, env.S);
    const Job_Before before(d);
    Cut(env, "30", "30", "40", "30");
    const int needed = 1 + (c.Before_Code != 2 ? 1 : 0) + (c.After_Code != 2 ? 1 : 0);
    const bool fits = c.Steps + needed <= Max_Laser_Data;
    if (!fits) {
        env.Messages.Expect("ﾃﾞｰﾀの設定数に関する警告");
        env.Messages.Expect("ﾃﾞｰﾀｾｯﾄ ｴﾗｰ");
    }
    env.Press();
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    if (!fits) {
        before.Expect_Job(d);
        EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, before.Undo_Position);
        EXPECT_EQ(d.Undo_Data_Alocation_Table_Last_No, before.Undo_Last);
        return;
    }
    ASSERT_EQ(d.Laser_Data_Counter, c.Steps + needed);
    EXPECT_FALSE(d.Saved_Flag);
    ASSERT_EQ(d.Undo_Data_Alocation_Table_Counter, before.Undo_Position + 1);
    Undo(d, env.S, 0);
    before.Expect_Job(d);
}

INSTANTIATE_TEST_SUITE_P(Cases, OK_At_The_Limit, ::testing::ValuesIn(Limit_Cases()),
                         [](const ::testing::TestParamInfo<Limit_Case>& info) { return info.param.Name; });

// A slot whose defining arc got in before the list was full stays, as far
// as it got: it is marked unsaved and one undo gives the job before back.
TEST(OK_At_The_Limit_Slot, ASlotKeptWithItsDefiningArcIsMarkedAndUndone) {
    OK_Env env;
    Definition& d = env.d();
    env.Job(std::vector<Laser_Data_Type>(Max_Laser_Data - 2, Step(Op_Straight_Cut, {10, 10}, {20, 10})));
    d.EditEndPointAdjust_code[Edit_Insert] = 2;  // the last cut's end moves to the slot
    d.Saved_Flag = true;
    Initialize_Undo_Data(d, env.S);
    const Job_Before before(d);
    // No approach: the arc and the cut after it fill the list.
    env.Enter_Long_Hole({50, 50}, {60, 50}, 2, 0, 0, 1);
    env.Messages.Expect("ﾃﾞｰﾀの設定数に関する警告");
    env.Messages.Expect("ﾃﾞｰﾀｾｯﾄ ｴﾗｰ");
    env.Press();
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    ASSERT_EQ(d.Laser_Data_Counter, Max_Laser_Data);
    EXPECT_EQ(d.Laser_Data[Max_Laser_Data - 1].Operation, Op_Arc_CCW);
    EXPECT_EQ(d.Laser_Data[Max_Laser_Data - 1].Sub_Operation.Displacement_Pointer, 0);
    EXPECT_EQ(d.Laser_Data[Max_Laser_Data].Sub_Operation.Displacement_Pointer, -1);
    EXPECT_FALSE(d.Saved_Flag);
    ASSERT_EQ(d.Undo_Data_Alocation_Table_Counter, before.Undo_Position + 1);
    Undo(d, env.S, 0);
    before.Expect_Job(d);
}

}  // namespace
}  // namespace marvok
