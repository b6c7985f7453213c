/*
 * Tests what happens when a line of NC code or a reference text is typed in and inserted as one
 * step of a laser job. A test builds the job with Insert_Env, may pick the step to insert after,
 * enters the text and queues the message boxes it expects before calling Insert, whose two
 * optional arguments are the codes for closing the seam before and the seam after. Refusals are
 * checked against a snapshot taken just before Insert. The group tests follow the relative
 * pointers by which steps reach their defining step, since an insertion between them changes the
 * distances.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/insert_test_env.h"

namespace marvok {
namespace {

using testing::Insert_Env;
using testing::Step;
using testing::Typed_Code;

// Serves both as the configured file and as the expected entry in the list of played sounds, so
// the check compares one and the same path.
const std::string Button_Wave = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/Chimes.wav";

// Kept apart from ::testing::Test so that it can be a base of the fixture and also a local object,
// which the parameterized test builds anew for each operation.
struct Typed_Job {
    Insert_Env env;
    // Refers into env, so it has to stay declared after env: members are initialised in the order
    // of their declaration.
    Definition& d = env.d();
    // Copies the definition as it stands at the call. Take it once the job, the selection and the
    // entry are set up, directly before Insert, or the set-up itself could count as a change.
    std::unique_ptr<Definition> Snapshot() const { return std::make_unique<Definition>(d); }
    void Expect_Unchanged(const Definition& before) const {
        testing::Expect_Steps_Unchanged(d, before);
    }
    // With the sound configured, an empty list of played sounds means that none was asked for, not
    // that sound was switched off.
    void Sounds_On() {
        d.Button_Wave_SoundOn = true;
        d.Button_Wave_FileName = Button_Wave;
    }
    // Steps 1..4 of group 3 along the X axis, 10 mm each, entered as a long
    // hole, with the pointers given; step 5 stands alone.
    void Grouped_Job(const std::vector<int16_t>& pointers) {
        // The loop counts from 0 but the steps from 1: i = 0 gives step 1 from (0, 0) to (10, 0),
        // and i = 4 gives step 5 from (40, 0) to (50, 0).
        std::vector<Laser_Data_Type> steps;
        for (int i = 0; i < 5; ++i)
            steps.push_back(Step(Op_Straight_Cut, {10.0f * i, 0}, {10.0f * (i + 1), 0}));
        // Has to come before the loop below, which writes the group fields straight into the steps
        // this call puts in the table.
        env.Job(steps);
        for (int i = 1; i <= 4; ++i) {
            Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
            step.Group = 3;
            step.Sub_Operation.Sub_Operation_Code = Op_Long_Hole;
            // A pointer is the distance from a step to the group's defining step. With {2, 1, 0,
            // -1} the defining step is 3: 1 + 2, 2 + 1, 3 + 0 and 4 - 1 all give it.
            step.Sub_Operation.Displacement_Pointer = pointers[static_cast<std::size_t>(i - 1)];
        }
    }
    // Every step of group 3 reaches the step given.
    void Expect_Group_Reaches(int16_t defining) const {
        // Walks the whole job instead of steps 1 to 4, so that steps an insertion adds to the
        // group are held to the same rule. Steps outside the group are skipped, so membership has
        // to be asserted separately.
        for (int i = 1; i <= d.Laser_Data_Counter; ++i) {
            const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
            if (step.Group == 3) {
                EXPECT_EQ(i + step.Sub_Operation.Displacement_Pointer, defining) << "step " << i;
            }
        }
    }
};

struct Insert_Typed : ::testing::Test, Typed_Job {
    void Clear_Selected(int16_t target) {
        d.Laser_Data[static_cast<std::size_t>(target)].Selected = false;
        d.Selected_Flag = false;
    }
};

// ---- Typed code and its conversion -------------------------------------------------------------

TEST_F(Insert_Typed, ConvertibleCodeIsOfferedForConversionInUpperCase) {
    for (const Message_Answer answer : {Message_Answer::Yes, Message_Answer::No}) {
        // Hides the fixture's env and d. A fresh environment per answer starts with empty lists,
        // so the exact counts of boxes and sounds below hold on both passes.
        Insert_Env env;
        Definition& d = env.d();
        d.Button_Wave_SoundOn = true;
        d.Button_Wave_FileName = Button_Wave;
        env.Enter_Text(Op_Code_Direct, {0, 0}, "g01x10y20");
        // Expect is given only the last part of the title; the box itself carries the
        // application's title in front, as checked below. The answer queued here is what the
        // question returns to Insert.
        env.Messages.Expect("ｺｰﾄﾞ直接入力", answer);
        ASSERT_TRUE(env.Insert());
        ASSERT_EQ(env.Messages.Shown.size(), 1u);
        const Message_Box_Request& box = env.Messages.Shown[0];
        EXPECT_EQ(box.Title, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ｺｰﾄﾞ直接入力");
        EXPECT_EQ(box.Text,
                  "ｺｰﾄﾞ G01X10Y20 は、Marvok の内部形式に変換可能です。\r\n"
                  "Marvok の内部形式に変換した方が編集等が容易に行えます。\r\n\r\n"
                  "Marvok の内部形式に変換しますか？");
        EXPECT_EQ(box.Icon, Message_Icon::Information);
        EXPECT_EQ(box.Buttons, Message_Buttons::Yes_No);
        EXPECT_EQ(box.Default_Button, Message_Answer::Yes);
        EXPECT_EQ(env.Sound.Played, (std::vector<std::string>{Button_Wave}));

        ASSERT_EQ(d.Laser_Data_Counter, 1);
        const Laser_Data_Type& step = d.Laser_Data[1];
        // The geometry comes from the code under both answers: X10Y20 is absolute here, so the
        // step runs from (0, 0) to (10, 20).
        EXPECT_EQ(step.Operation, Op_Straight_Cut);
        EXPECT_EQ(step.Start_mm, (Coordinates_Type{0, 0}));
        EXPECT_EQ(step.End_mm, (Coordinates_Type{10, 20}));
        EXPECT_FALSE(step.ReferenceDirectInput);
        EXPECT_EQ(step.Group, 0);
        EXPECT_EQ(step.Sub_Operation.Displacement_Pointer, 0);
        // Yes makes it an ordinary step whose block is written anew, with decimal points. No keeps
        // the typed block, in upper case and closed by a semicolon, and marks the step as typed
        // code.
        if (answer == Message_Answer::Yes) {
            EXPECT_FALSE(step.CodeDirectInput);
            EXPECT_EQ(step.CodeDirectStrings, "G01X10.Y20.;");
        } else {
            EXPECT_TRUE(step.CodeDirectInput);
            EXPECT_EQ(step.CodeDirectStrings, "G01X10Y20;");
        }
        EXPECT_TRUE(d.Dialog_Result_Flag);
        EXPECT_EQ(d.Laser_Data_Group_Counter, 0);
    }
}

TEST_F(Insert_Typed, CodeTheReaderCannotConvertIsStoredWithoutAQuestion) {
    Sounds_On();
    struct Case {
        const char* Typed;
        const char* Block;
    };
    // An unknown word; and a comment, which stays typed code.
    for (const Case& c : {Case{"m08", "M08;"}, Case{"(abc", "(ABC;"}, Case{"/g01x5", "/G01X5;"}}) {
        // Without a selection the text goes after the last step, so it becomes step 2 of this
        // one-step job. In the third case the leading slash, the block-skip mark of NC code, keeps
        // even a G01 from being converted.
        env.Job({Step(Op_Straight_Cut, {0, 0}, {20, 10})});
        env.Enter_Text(Op_Code_Direct, {20, 10}, c.Typed);
        ASSERT_TRUE(env.Insert()) << c.Typed;
        ASSERT_EQ(d.Laser_Data_Counter, 2);
        const Laser_Data_Type& step = d.Laser_Data[2];
        EXPECT_TRUE(step.CodeDirectInput);
        EXPECT_FALSE(step.ReferenceDirectInput);
        EXPECT_TRUE(step.ReferenceDirectStrings.empty());
        EXPECT_EQ(step.CodeDirectStrings, c.Block);
        // Unconverted code has no travel of its own: start and end both stay at the point of
        // entry, even for the G01 with X5 behind the slash.
        EXPECT_EQ(step.Start_mm, (Coordinates_Type{20, 10}));
        EXPECT_EQ(step.End_mm, (Coordinates_Type{20, 10}));
    }
    EXPECT_TRUE(env.Messages.Shown.empty());
    EXPECT_TRUE(env.Sound.Played.empty());
}

TEST_F(Insert_Typed, CodeIsReadInTheModalStateAtTheInsertionPoint) {
    // Incremental coordinates from the typed G91 on.
    env.Job({Step(Op_Straight_Cut, {0, 0}, {5, 5}), Typed_Code("G91;")});
    // The G91 step is put by hand where step 1 ends, so that the path runs on unbroken to (5, 5),
    // where the new text is entered.
    d.Laser_Data[2].Start_mm = d.Laser_Data[2].End_mm = {5, 5};
    env.Enter_Text(Op_Code_Direct, {5, 5}, "G01X10Y20");
    env.Messages.Expect("ｺｰﾄﾞ直接入力", Message_Answer::Yes);
    ASSERT_TRUE(env.Insert());
    ASSERT_EQ(d.Laser_Data_Counter, 3);
    // After G91 the words are distances from (5, 5): 5 + 10 and 5 + 20. Read as absolute values
    // they would have given (10, 20).
    EXPECT_EQ(d.Laser_Data[3].End_mm, (Coordinates_Type{15, 25}));
    // The stored block keeps the distances, not the absolute end point, since it stands behind the
    // G91 and is run in that state.
    EXPECT_EQ(d.Laser_Data[3].CodeDirectStrings, "G01X10.Y20.;");
}

TEST_F(Insert_Typed, ABlockTheReaderRefusesEndsTheInsertionWithTheReadingFailure) {
    struct Case {
        const char* Typed;
        const char* Reader_Title;
    };
    // One G word and nineteen coordinate words. The string must outlive the loop, because Case
    // keeps only the pointer from c_str().
    const std::string twenty_words = "G01X1Y1X1Y1X1Y1X1Y1X1Y1X1Y1X1Y1X1Y1X1Y1X1";
    for (const Case& c : {Case{"", "ﾃﾞｰﾀ作成"}, Case{twenty_words.c_str(), "NCｺｰﾄﾞ変換ｴﾗｰの発生"}}) {
        env.Job({Step(Op_Straight_Cut, {0, 0}, {20, 10})});
        env.Enter_Text(Op_Code_Direct, {20, 10}, c.Typed);
        // Put to false first, so that the last check shows that a refused block does not raise it;
        // a stored or declined insertion leaves it true.
        d.Dialog_Result_Flag = false;
        const auto before = Snapshot();
        env.Messages.Shown.clear();
        // The order matters: the reader reports its own failure first, under a title that depends
        // on the text, and the general reading failure follows.
        env.Messages.Expect(c.Reader_Title);
        env.Messages.Expect("ﾌｧｲﾙの読み込みｴﾗｰ");
        EXPECT_FALSE(env.Insert());
        ASSERT_EQ(env.Messages.Shown.size(), 2u);
        const Message_Box_Request& box = env.Messages.Shown[1];
        EXPECT_EQ(box.Title, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ﾌｧｲﾙの読み込みｴﾗｰ");
        EXPECT_EQ(box.Text,
                  "ﾃﾞｰﾀの読み込みに失敗しました。\r\n表示中のﾃﾞｰﾀは正しくない可能性があります。\r\n\r\n"
                  "保存しないで終了して下さい。");
        EXPECT_EQ(box.Icon, Message_Icon::Warning);
        // The same warning also reaches the parent's comment line, as one line with the title in
        // parentheses and without the line breaks of the box.
        EXPECT_EQ(env.Parent.Comment_Text,
                  "(ﾌｧｲﾙの読み込み) ﾃﾞｰﾀの読み込みに失敗しました。ﾃﾞｰﾀは正しくない可能性があります。"
                  "保存しないで終了して下さい。");
        Expect_Unchanged(*before);
        EXPECT_FALSE(d.Dialog_Result_Flag);
    }
}

// ---- Reference text ----------------------------------------------------------------------------

TEST_F(Insert_Typed, AReferenceTextIsStoredAsTypedWhereItIsPlaced) {
    env.Job({Step(Op_Straight_Cut, {0, 0}, {20, 10}), Step(Op_Straight_Cut, {20, 10}, {30, 10})});
    // The text goes in right after the selected step, so it becomes step 2 and the old step 2
    // becomes step 3.
    env.Select(1);
    env.Enter_Text(Op_Reference, {20, 10}, "abc");
    // Joining moves wherever a seam is open: the reference stands where the
    // path runs, so none is needed.
    ASSERT_TRUE(env.Insert(0, 0));
    ASSERT_EQ(d.Laser_Data_Counter, 3);
    const Laser_Data_Type& step = d.Laser_Data[2];
    EXPECT_TRUE(step.ReferenceDirectInput);
    EXPECT_FALSE(step.CodeDirectInput);
    EXPECT_EQ(step.ReferenceDirectStrings, "abc");
    // The NC block wraps the text in parentheses, which makes it a comment for the machine. Its
    // letters stay as typed, whereas typed code is turned to upper case.
    EXPECT_EQ(step.CodeDirectStrings, "(abc);");
    EXPECT_EQ(step.Start_mm, (Coordinates_Type{20, 10}));
    EXPECT_EQ(step.End_mm, (Coordinates_Type{20, 10}));
    EXPECT_EQ(step.Group, 0);
    // The reference is held as a straight move whose start and end are the same point, so it adds
    // no travel.
    EXPECT_EQ(step.Operation, Op_Straight_Move);
    EXPECT_EQ(d.Laser_Data[3].Start_mm, (Coordinates_Type{20, 10}));
    EXPECT_EQ(d.Laser_Data_Target_Point, 2);
    EXPECT_TRUE(env.Messages.Shown.empty());
}

// The machine runs the text from wherever the tool is: placed away from the
// tool, the text is joined by a move before it, and the step after it by a
// move from it.
TEST_F(Insert_Typed, ATextAwayFromTheToolIsJoinedOnBothSides) {
    // Both operations are spelled as int16_t because a braced list in a range-for needs one
    // element type.
    for (const int16_t operation : {int16_t{Op_Code_Direct}, int16_t{Op_Reference}}) {
        env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0}), Step(Op_Straight_Cut, {10, 0}, {20, 0})});
        env.Select(1);
        // M08 is typed code that cannot be converted, so neither operation raises the conversion
        // question and no answer has to be queued.
        env.Enter_Text(operation, {15, 5}, "M08");
        ASSERT_TRUE(env.Insert(0, 0));
        // Two old steps, the text and a move on either side of it: the text is step 3 and the old
        // step 2 is now step 5.
        ASSERT_EQ(d.Laser_Data_Counter, 5) << operation;
        EXPECT_EQ(d.Laser_Data[1].End_mm, (Coordinates_Type{10, 0}));
        EXPECT_EQ(d.Laser_Data[2].Operation, Op_Straight_Move);
        EXPECT_EQ(d.Laser_Data[2].Start_mm, (Coordinates_Type{10, 0}));
        EXPECT_EQ(d.Laser_Data[2].End_mm, (Coordinates_Type{15, 5}));
        EXPECT_EQ(d.Laser_Data[3].Start_mm, (Coordinates_Type{15, 5}));
        EXPECT_EQ(d.Laser_Data[4].Operation, Op_Straight_Move);
        EXPECT_EQ(d.Laser_Data[4].Start_mm, (Coordinates_Type{15, 5}));
        EXPECT_EQ(d.Laser_Data[4].End_mm, (Coordinates_Type{10, 0}));
        EXPECT_EQ(d.Laser_Data[5].Start_mm, (Coordinates_Type{10, 0}));
        // The target is the text itself, not the joining move stored behind it.
        EXPECT_EQ(d.Laser_Data_Target_Point, 3);
    }
}

TEST_F(Insert_Typed, ABadAdjustCodeForTheSeamBeforeIsFoundBeforeAnythingChanges) {
    for (const int16_t operation : {int16_t{Op_Code_Direct}, int16_t{Op_Reference}}) {
        env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0}), Step(Op_Straight_Cut, {10, 0}, {20, 0})});
        env.Select(1);
        env.Enter_Text(operation, {15, 5}, "M08");
        const auto before = Snapshot();
        env.Messages.Shown.clear();
        env.Expect_Programming_Error();
        // The codes run from 0 to 2. A wrong one is noticed because the seam from (10, 0) to (15,
        // 5) is open; on a closed seam the code is not looked at.
        EXPECT_FALSE(env.Insert(7, 1));
        EXPECT_NE(env.Programming_Error_Text().find("Compensate_End_Adjust (03)"), std::string::npos);
        EXPECT_EQ(env.Messages.Shown.size(), 2u);
        Expect_Unchanged(*before);
    }
}

// The joining move is stored before the text; a text then refused takes it
// back, and the group around it is as it was.
TEST_F(Insert_Typed, ATextRefusedAfterItsJoiningMoveLeavesTheJobAsItWas) {
    // Step 3 is the defining step. Selecting step 2 puts the insertion inside the group and ahead
    // of it, so the joining move alone would already change the pointers of steps 1 and 2.
    Grouped_Job({2, 1, 0, -1});
    env.Select(2);
    // Kept as typed code, the straight cut's end is off the work area.
    env.Enter_Text(Op_Code_Direct, {25, 5}, "G01X9999");
    const auto before = Snapshot();
    // Declining the conversion keeps the block as typed code, so the refusal comes from the test
    // of its end point and not from the reader.
    env.Messages.Expect("ｺｰﾄﾞ直接入力", Message_Answer::No);
    env.Messages.Expect("ﾃﾞｰﾀ作成");
    EXPECT_FALSE(env.Insert(0, 0));
    ASSERT_EQ(env.Messages.Shown.size(), 2u);
    EXPECT_NE(env.Messages.Shown[1].Text.find("直線移動/直線加工の終点"), std::string::npos);
    Expect_Unchanged(*before);
    // A joining move left behind would have pushed the defining step to 4; reaching 3 again shows
    // that the pointers were taken back along with the move.
    Expect_Group_Reaches(3);
}

TEST_F(Insert_Typed, TheConfirmationIsAskedFirstAndMayBeDeclined) {
    for (const int16_t operation : {int16_t{Op_Code_Direct}, int16_t{Op_Reference}}) {
        env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0}), Step(Op_Straight_Cut, {10, 0}, {20, 0})});
        env.Select(1);
        // With this menu item checked, Insert asks for confirmation through Make_Sure, which is
        // queued apart from the message boxes.
        env.Parent.Checked[Menu_Item::Option_Make_sure_Display] = true;
        env.Enter_Text(operation, {10, 0}, "G01X30");
        const auto before = Snapshot();
        env.Make_Sure.Expect(Make_Sure_Choice::Cancel);
        // Declining is not a failure: Insert returns true and the dialog flag is set, although
        // nothing was stored.
        EXPECT_TRUE(env.Insert());
        Expect_Unchanged(*before);
        EXPECT_TRUE(d.Dialog_Result_Flag);
        // G01X30 could be converted, yet no question appears, which shows that the confirmation
        // comes ahead of the conversion.
        EXPECT_TRUE(env.Messages.Shown.empty());
    }
}

TEST_F(Insert_Typed, ABadAdjustCodeForTheSeamAfterIsFoundBeforeAnythingIsAsked) {
    for (const int16_t operation : {int16_t{Op_Code_Direct}, int16_t{Op_Reference}}) {
        env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0}), Step(Op_Straight_Cut, {10, 0}, {20, 0})});
        env.Select(1);
        env.Enter_Text(operation, {15, 5}, "G01X30");
        const auto before = Snapshot();
        env.Messages.Shown.clear();
        env.Expect_Programming_Error();
        EXPECT_FALSE(env.Insert(1, 7));
        EXPECT_NE(env.Programming_Error_Text().find("Compensate_Start_Adjust (03)"), std::string::npos);
        // The two boxes belong to the programming error. A conversion question for G01X30 would
        // have made a third, so the code for the seam after is tested before the question.
        EXPECT_EQ(env.Messages.Shown.size(), 2u);
        Expect_Unchanged(*before);
    }
}

// ---- Pointers of a group the new step lands in --------------------------------------------------

struct Shift_Case {
    const char* Name;
    std::vector<int16_t> Pointers;  // of steps 1..4
    // The step selected; the text lands at Target + 1.
    int16_t Target;
    int16_t Defining_After;  // the defining step's index after the insertion
    // True when the insertion point lies between two steps of the group. The new step then takes
    // the group's number, and at least one old pointer has to change.
    bool Shifted;
};

struct Insert_Typed_Shift : ::testing::TestWithParam<Shift_Case> {};

TEST_P(Insert_Typed_Shift, KeepsTheGroupReachingItsDefiningStep) {
    const Shift_Case& c = GetParam();
    for (const int16_t operation : {int16_t{Op_Code_Direct}, int16_t{Op_Reference}}) {
        // Built anew for each operation, since the insertion changes the job and the pointers
        // being compared.
        Typed_Job t;
        t.Grouped_Job(c.Pointers);
        Definition& d = t.d;
        t.env.Select(c.Target);
        // Where the path runs, so that nothing is joined.
        t.env.Enter_Text(operation, d.Laser_Data[static_cast<std::size_t>(c.Target)].End_mm, "M08");
        ASSERT_TRUE(t.env.Insert());
        ASSERT_EQ(d.Laser_Data_Counter, 6);
        // Inside the group the new step becomes one of its steps, so that
        // the group stays one run.
        const Laser_Data_Type& added = d.Laser_Data[static_cast<std::size_t>(c.Target + 1)];
        EXPECT_EQ(added.Group, c.Shifted ? 3 : 0);
        // Outside a group the kind simply repeats the step's own operation; inside, the new step
        // carries the long hole's kind like its neighbours.
        EXPECT_EQ(added.Sub_Operation.Sub_Operation_Code, c.Shifted ? int16_t{Op_Long_Hole} : added.Operation);
        if (!c.Shifted) {
            EXPECT_EQ(added.Sub_Operation.Displacement_Pointer, 0);
        }
        t.Expect_Group_Reaches(c.Defining_After);
        int changed = 0;
        for (int i = 1; i <= 4; ++i) {
            // Finds an old step after the insertion: those up to the target keep their index,
            // later ones stand one further on. For {2, 1, 0, -1} and target 2 the defining step
            // moves to 4, steps 1 and 2 become 3 and 2, and the old step 4, now 5, keeps -1: two
            // pointers changed.
            const int at = i <= c.Target ? i : i + 1;
            changed += d.Laser_Data[static_cast<std::size_t>(at)].Sub_Operation.Displacement_Pointer !=
                       c.Pointers[static_cast<std::size_t>(i - 1)];
        }
        EXPECT_EQ(changed > 0, c.Shifted) << operation;
    }
}

// The Name of a case becomes part of the test's name, so it has to be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Groups, Insert_Typed_Shift,
    ::testing::Values(
        // Defining step first: the steps after the new one are lowered.
        Shift_Case{"DefiningFirstInsertedAfterIt", {0, -1, -2, -3}, 1, 1, true},
        Shift_Case{"DefiningFirstInsertedInTheMiddle", {0, -1, -2, -3}, 2, 1, true},
        // Defining step later: the steps up to the insertion point are raised.
        Shift_Case{"DefiningThirdInsertedAfterTheFirst", {2, 1, 0, -1}, 1, 4, true},
        Shift_Case{"DefiningThirdInsertedAfterTheSecond", {2, 1, 0, -1}, 2, 4, true},
        Shift_Case{"DefiningThirdInsertedAfterIt", {2, 1, 0, -1}, 3, 3, true},
        // After the group's last step, or after a step of no group: nothing.
        Shift_Case{"AfterTheLastStepOfTheGroup", {0, -1, -2, -3}, 4, 1, false},
        Shift_Case{"AfterAStepOfNoGroup", {0, -1, -2, -3}, 5, 1, false}),
    [](const ::testing::TestParamInfo<Shift_Case>& info) { return std::string(info.param.Name); });

TEST_F(Insert_Typed, APointerShiftIsNotMadeWhenTheStepIsRefused) {
    Grouped_Job({2, 1, 0, -1});
    env.Select(2);
    // Kept as typed code, the straight cut's end is tested: off the work area.
    env.Enter_Text(Op_Code_Direct, {20, 0}, "G01X9999");
    const auto before = Snapshot();
    env.Messages.Expect("ｺｰﾄﾞ直接入力", Message_Answer::No);
    env.Messages.Expect("ﾃﾞｰﾀ作成");
    EXPECT_FALSE(env.Insert());
    ASSERT_EQ(env.Messages.Shown.size(), 2u);
    EXPECT_NE(env.Messages.Shown[1].Text.find("直線移動/直線加工の終点"), std::string::npos);
    Expect_Unchanged(*before);
    Expect_Group_Reaches(3);
}

TEST_F(Insert_Typed, StepsInsertedOneAfterAnotherInsideAGroupKeepItWhole) {
    Grouped_Job({0, -1, -2, -3});
    // Each target lies inside the group as it has grown by then. The group ends at step 4, then at
    // 5, 6 and 7 before the four insertions, so target 6 is still ahead of its last step.
    for (int16_t target : {2, 3, 1, 6}) {
        env.Select(target);
        env.Enter_Text(Op_Reference, d.Laser_Data[static_cast<std::size_t>(target)].End_mm, "note");
        ASSERT_TRUE(env.Insert());
        Clear_Selected(target);
    }
    ASSERT_EQ(d.Laser_Data_Counter, 9);
    // Four old steps and four notes; the step that stood alone as step 5 has moved to 9.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(d.Laser_Data[static_cast<std::size_t>(i)].Group, 3) << i;
    EXPECT_EQ(d.Laser_Data[9].Group, 0);
    Expect_Group_Reaches(1);
}

TEST_F(Insert_Typed, JoiningMovesOnBothSidesOfTheNewStepAreCountedInTheShiftToo) {
    struct Case {
        std::vector<int16_t> Pointers;
        int16_t Defining_After;
    };
    // With the defining step first, nothing is stored ahead of it and it stays at 1. As step 3 it
    // lies behind the insertion point and is pushed on by three steps, to 6.
    for (const Case& c : {Case{{0, -1, -2, -3}, 1}, Case{{2, 1, 0, -1}, 6}}) {
        for (const int16_t operation : {int16_t{Op_Code_Direct}, int16_t{Op_Reference}}) {
            Grouped_Job(c.Pointers);
            env.Select(2);
            // Off the path: joined by a move from the long hole's second
            // part, and its next part by a move back.
            env.Enter_Text(operation, {25, 5}, "M08");
            // Code 1 would move the end of a plain straight move, but parts of a long hole keep
            // their points, so both seams get a joining move.
            ASSERT_TRUE(env.Insert(1, 1));
            ASSERT_EQ(d.Laser_Data_Counter, 8);
            // The new step and both joining moves lie inside the group.
            EXPECT_EQ(d.Laser_Data[3].Operation, Op_Straight_Move);
            EXPECT_EQ(d.Laser_Data[5].Operation, Op_Straight_Move);
            for (int i = 1; i <= 7; ++i) EXPECT_EQ(d.Laser_Data[static_cast<std::size_t>(i)].Group, 3) << i;
            EXPECT_EQ(d.Laser_Data[8].Group, 0);
            Expect_Group_Reaches(c.Defining_After);
        }
    }
}

}  // namespace
}  // namespace marvok
