// Typed code is read under the modal state of the place it is stored at: the
// step before it, a joining move put in front of it, or (for a modify) the
// step before the one it replaces. Whatever that state makes of the block,
// the step stored must be one the job file can carry. These tests run the
// engine alone, without the palette's early look at OK, so the store is what
// refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/edits/modify_laser_data.h"
#include "engine/insert_test_env.h"
#include "engine/inserts/insert_typed_code.h"
#include "engine/nc/nc_block_regeneration.h"
#include "files/backup_text.h"
#include "files/job_file_writer.h"

namespace marvok {
namespace {

using testing::Insert_Env;
using testing::Step;

// The step the tool stands after, ending at (90, 40).
enum class Before { Move, Cut, Arc_CCW, Arc_CW, Joining_Move };

// What the typed block's words give under the state it meets.
enum class Read_As {
    Move,    // G00 in force: an F word keeps it typed code, without a question
    Cut,     // G01 in force: a cut, offered for conversion
    No_Arc,  // G02 or G03 in force: an arc without a radius, which no reader can take
};

constexpr Coordinates_Type Tool{90, 40};
constexpr Coordinates_Type Away{10, 10};

std::vector<Laser_Data_Type> Steps_Ending_With(Before kind) {
    const Option_Type cut_options{{-1, -1, 0}};
    switch (kind) {
    case Before::Move: return {Step(Op_Straight_Move, {0, 0}, Tool)};
    case Before::Cut: return {Step(Op_Straight_Cut, {0, 0}, Tool, cut_options, 500)};
    case Before::Arc_CCW:
    case Before::Arc_CW: {
        const bool ccw = kind == Before::Arc_CCW;
        Laser_Data_Type arc = Step(ccw ? Op_Arc_CCW : Op_Arc_CW, {80, 50}, Tool, {{0, -1, -1}}, 500);
        arc.Center_mm = ccw ? Coordinates_Type{90, 50} : Coordinates_Type{80, 40};
        arc.Radius_mm = 10;
        return {Step(Op_Straight_Move, {0, 0}, {80, 50}), arc};
    }
    case Before::Joining_Move: {
        Laser_Data_Type joining = Step(Op_Straight_Move, {60, 20}, Tool);
        joining.Hide_DraftMode = true;
        return {Step(Op_Straight_Cut, {0, 0}, {60, 20}, cut_options, 500), joining};
    }
    }
    return {};
}

struct Value_Case {
    const char* Name;
    Before Step_Before;
    bool Modify;  // the typed step replaces a cut after the step before
    Coordinates_Type At;
    Read_As Read;
};

std::ostream& operator<<(std::ostream& out, const Value_Case& c) { return out << c.Name; }

struct Typed_Values : ::testing::TestWithParam<Value_Case> {
    Insert_Env env;
    Definition& d = env.d();

    // The job, with its blocks written, the target on the step before the
    // text (for a modify, on the cut the text replaces).
    void Arrange(const Value_Case& c, const std::string& text) {
        std::vector<Laser_Data_Type> steps = Steps_Ending_With(c.Step_Before);
        if (c.Modify) {
            steps.push_back(Step(Op_Straight_Cut, Tool, {120, 60}, {{-1, -1, 0}}, 500));
            steps.push_back(Step(Op_Straight_Cut, {120, 60}, {150, 60}, {{-1, -1, 0}}, 500));
        }
        env.Job(steps);
        Regenerate_NC_Blocks(d, env.S);
        if (c.Modify) {
            env.Edit_Kind(Edit_Modify);
            env.Select(static_cast<int16_t>(steps.size() - 1));
        }
        env.Enter_Text(Op_Code_Direct, c.At, text);
    }
    bool Edit(const Value_Case& c) {
        if (c.Modify)
            return Modify_one_Laser_Data(d, env.S, d.EditGroup_code[Edit_Modify], d.EditDeleteAdjust_code[Edit_Modify]);
        return Insert_one_Laser_Data(d, env.S, d.EditEndPointAdjust_code[Edit_Insert],
                                     d.EditStartPointAdjust_code[Edit_Insert]);
    }
    // The palette's early answer, as OK asks it before the edit: after the
    // target for an insert, after the step before the cut a modify replaces.
    bool Look_Ahead_Refuses(const Value_Case& c, const std::string& text) {
        const int16_t kind = c.Modify ? Edit_Modify : Edit_Insert;
        const int16_t t = d.Laser_Data_Target_Point;
        const int16_t after = c.Modify ? static_cast<int16_t>(t - 1) : t;
        return Typed_Code_Fault(d, env.S, after, c.At, text, d.EditEndPointAdjust_code[kind]).has_value();
    }
    void Expect_Saves_And_Reads_Back() {
        EXPECT_FALSE(Check_Job_Can_Be_Saved(d).has_value());
        ASSERT_FALSE(Check_BackUp_Can_Be_Written(d).has_value());
        const BackUp_Read_Result read = Read_BackUp_Text(Make_BackUp_Text(d));
        ASSERT_TRUE(read.Ok()) << read.Fault->Description;
        ASSERT_EQ(read.Job.Laser_Data_Counter, d.Laser_Data_Counter);
        for (int i = 0; i <= d.Laser_Data_Counter; ++i) {
            Laser_Data_Type want = d.Laser_Data[static_cast<std::size_t>(i)];
            want.Selected = false;
            EXPECT_EQ(read.Job.Records[static_cast<std::size_t>(i)], want) << "step " << i;
        }
    }
};

// A feed speed below 0 is refused where the step is stored, and the job is
// as it was, joining moves and moved ends included. Only an arc the reader
// cannot take is refused earlier, as a block that cannot be read. For an
// insert the palette's early answer at OK, reading the block as the store
// does, refuses the same blocks.
TEST_P(Typed_Values, ANegativeFeedSpeedIsRefusedWhereTheStepIsStored) {
    const Value_Case& c = GetParam();
    const std::string text = c.Modify ? "X100.Y50.F-5" : "X20.Y10.F-5";
    Arrange(c, text);
    const auto before = std::make_unique<Definition>(d);
    if (!c.Modify) {
        EXPECT_EQ(Look_Ahead_Refuses(c, text), c.Read != Read_As::No_Arc);
    }
    // A cut is offered for conversion first: kept as typed or not, the step
    // holds the same feed speed.
    if (c.Read == Read_As::Cut) env.Messages.Expect("ｺｰﾄﾞ直接入力", Message_Answer::No);
    env.Messages.Expect("数値設定 ｴﾗｰ");
    if (c.Read == Read_As::No_Arc) env.Messages.Expect("ﾌｧｲﾙの読み込みｴﾗｰ");
    if (c.Modify) env.Messages.Expect("ﾃﾞｰﾀｾｯﾄ ｴﾗｰ");
    const bool done = Edit(c);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_EQ(done, c.Modify);
    if (c.Read != Read_As::No_Arc) {
        const std::string told = env.Messages.Shown.at(c.Read == Read_As::Cut ? 1 : 0).Text;
        EXPECT_NE(told.find("切削送り速度の値(-5)が負の数である"), std::string::npos) << told;
        EXPECT_NE(told.find("場所  ｺｰﾄﾞ"), std::string::npos) << told;
        const std::vector<std::string>& calls = env.Numerical_Input.Calls;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Focus_Box(X, 8)"), 1);
    }
    testing::Expect_Steps_Unchanged(d, *before);
    EXPECT_FALSE(d.Dialog_Result_Flag);
}

// The same block with a feed speed of 5 is stored, and the job saves and its
// backup reads back.
TEST_P(Typed_Values, TheSameBlockWithAFeedSpeedAbove0IsStoredAndTheJobSaves) {
    const Value_Case& c = GetParam();
    Arrange(c, c.Modify ? "X100.Y50.F5" : "X20.Y10.F5");
    const auto before = std::make_unique<Definition>(d);
    if (c.Read == Read_As::No_Arc) {
        env.Messages.Expect("数値設定 ｴﾗｰ");
        env.Messages.Expect("ﾌｧｲﾙの読み込みｴﾗｰ");
        if (c.Modify) env.Messages.Expect("ﾃﾞｰﾀｾｯﾄ ｴﾗｰ");
    } else if (c.Read == Read_As::Cut) {
        env.Messages.Expect("ｺｰﾄﾞ直接入力", Message_Answer::No);
    }
    Edit(c);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    if (c.Read == Read_As::No_Arc) {
        testing::Expect_Steps_Unchanged(d, *before);
        return;
    }
    EXPECT_TRUE(d.Dialog_Result_Flag);
    const Laser_Data_Type* typed = nullptr;
    for (int i = 1; i <= d.Laser_Data_Counter; ++i)
        if (d.Laser_Data[static_cast<std::size_t>(i)].CodeDirectInput) typed = &d.Laser_Data[static_cast<std::size_t>(i)];
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->ForwardingSpeed, 5);
    Expect_Saves_And_Reads_Back();
}

INSTANTIATE_TEST_SUITE_P(
    States, Typed_Values,
    ::testing::Values(
        Value_Case{"InsertAfterAMoveAtTheTool", Before::Move, false, Tool, Read_As::Move},
        // The move's end is moved to the text: G00 stays in force.
        Value_Case{"InsertAfterAMoveAway", Before::Move, false, Away, Read_As::Move},
        Value_Case{"InsertAfterACutAtTheTool", Before::Cut, false, Tool, Read_As::Cut},
        // A joining move goes first, and its G00 is in force.
        Value_Case{"InsertAfterACutAway", Before::Cut, false, Away, Read_As::Move},
        Value_Case{"InsertAfterACounterClockwiseArcAtTheTool", Before::Arc_CCW, false, Tool, Read_As::No_Arc},
        Value_Case{"InsertAfterACounterClockwiseArcAway", Before::Arc_CCW, false, Away, Read_As::Move},
        Value_Case{"InsertAfterAClockwiseArcAtTheTool", Before::Arc_CW, false, Tool, Read_As::No_Arc},
        Value_Case{"InsertAfterAClockwiseArcAway", Before::Arc_CW, false, Away, Read_As::Move},
        Value_Case{"InsertAfterAJoiningMoveAtTheTool", Before::Joining_Move, false, Tool, Read_As::Move},
        Value_Case{"InsertAfterAJoiningMoveAway", Before::Joining_Move, false, Away, Read_As::Move},
        // A modify reads the block after the replaced cut is taken out, under
        // the state of the step before it.
        Value_Case{"ModifyAfterAMoveAtTheTool", Before::Move, true, Tool, Read_As::Move},
        Value_Case{"ModifyAfterAMoveAway", Before::Move, true, Away, Read_As::Move},
        Value_Case{"ModifyAfterACutAtTheTool", Before::Cut, true, Tool, Read_As::Cut},
        // Adjust code 2 moves the cut's end to the text: G01 stays in force.
        Value_Case{"ModifyAfterACutAway", Before::Cut, true, Away, Read_As::Cut},
        Value_Case{"ModifyAfterACounterClockwiseArcAtTheTool", Before::Arc_CCW, true, Tool, Read_As::No_Arc},
        Value_Case{"ModifyAfterACounterClockwiseArcAway", Before::Arc_CCW, true, Away, Read_As::Move},
        Value_Case{"ModifyAfterAClockwiseArcAtTheTool", Before::Arc_CW, true, Tool, Read_As::No_Arc},
        Value_Case{"ModifyAfterAClockwiseArcAway", Before::Arc_CW, true, Away, Read_As::Move},
        Value_Case{"ModifyAfterAJoiningMoveAtTheTool", Before::Joining_Move, true, Tool, Read_As::Move},
        Value_Case{"ModifyAfterAJoiningMoveAway", Before::Joining_Move, true, Away, Read_As::Move}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace marvok
