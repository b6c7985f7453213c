/*
 * Drives the edit adjustment dialog's model through a fake form and compares its codes with the
 * memory it was opened on. A test seeds the definition, calls Open, makes choices as button
 * numbers, and then looks at the model's working codes or, after OK or Cancel, at the definition.
 * Working codes and memory are separate until OK, which is what many of the expectations rest on.
 * The last two tests need no dialog: they check the Japanese captions built for each side, kind
 * and choice.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "options/edit_details_option.h"
#include "support/fake_dialog_form.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Fake_Dialog_Form;
using testing::Test_Env;
using Codes = std::array<int16_t, Edit_Kind_Count>;

// These numbers are at once the tab, the index into the code arrays and the kind passed to the
// captions. Kind 2 has no name here and is written as a number.
constexpr int Delete = 0, Move = 1, Insert = 3, FileInsert = 4;

class Edit_Details : public ::testing::Test {
protected:
    // The three arrays hold different patterns, so a getter that read the wrong array, or the
    // right one at a shifted index, would show up in the opening test.
    Edit_Details() {
        env.Parent.SoundOn = false;
        Definition& d = env.d();
        d.EditEndPointAdjust_code = {0, 1, 2, 0, 2};
        d.EditStartPointAdjust_code = {2, 0, 1, 2, 0};
        d.EditGroup_code = {0, 1, 0, 1, 0};
        d.EditDeleteAdjust_code[0] = 0;
    }
    // Has to run before Ends, Starts, Groups or any use of model, which is null until then. Codes
    // a test wants to see in the dialog must be in the definition before this call. A second call
    // replaces the model and drops its unsaved choices.
    Edit_Details_Option_Model& Open(int tab) {
        model = std::make_unique<Edit_Details_Option_Model>(env.d(), env.S);
        model->Set_Tab(tab);
        model->Form_Load(form);
        return *model;
    }
    // Collects the working end codes of all kinds, not only the tab shown, so one comparison also
    // proves that the other kinds were left alone. Starts and Groups do the same for their codes.
    Codes Ends() const {
        Codes c{};
        for (int k = 0; k < Edit_Kind_Count; ++k) c[k] = model->End_Point_Code(k);
        return c;
    }
    Codes Starts() const {
        Codes c{};
        for (int k = 0; k < Edit_Kind_Count; ++k) c[k] = model->Start_Point_Code(k);
        return c;
    }
    Codes Groups() const {
        Codes c{};
        for (int k = 0; k < Edit_Kind_Count; ++k) c[k] = model->Group_Code(k);
        return c;
    }
    // Declared before model and so destroyed after it; the model is built on this environment's
    // definition.
    Test_Env env;
    Fake_Dialog_Form form;
    std::unique_ptr<Edit_Details_Option_Model> model;
};

TEST_F(Edit_Details, OpensOnTheChosenTabShowingEveryKindsCodes) {
    Open(Insert);
    EXPECT_EQ(model->Tab(), Insert);
    EXPECT_EQ(Ends(), (Codes{0, 1, 2, 0, 2}));
    EXPECT_EQ(Starts(), (Codes{2, 0, 1, 2, 0}));
    EXPECT_EQ(Groups(), (Codes{0, 1, 0, 1, 0}));
    EXPECT_EQ(model->Delete_Adjust_Code(), 0);
    EXPECT_FALSE(model->CheckAllEditAdjust());
    // The delete frames follow the delete adjust code even while another tab is shown: code 0
    // enables the end point frame and disables the start point frame.
    EXPECT_TRUE(model->frameEditEndPointAdjust_Delete_Enabled());
    EXPECT_FALSE(model->frameEditStartPointAdjust_Delete_Enabled());
}

TEST_F(Edit_Details, ADeleteAdjustingTheStepAfterEnablesOnlyTheStartPointFrame) {
    env.d().EditDeleteAdjust_code[0] = 1;
    Open(Delete);
    EXPECT_FALSE(model->frameEditEndPointAdjust_Delete_Enabled());
    EXPECT_TRUE(model->frameEditStartPointAdjust_Delete_Enabled());
    // The frames switch over as soon as the choice is made, without waiting for OK.
    model->Select_optEditDeleteAdjust(0);
    EXPECT_TRUE(model->frameEditEndPointAdjust_Delete_Enabled());
    EXPECT_FALSE(model->frameEditStartPointAdjust_Delete_Enabled());
}

TEST_F(Edit_Details, TickingApplyToAllCopiesTheTabShownToEveryKind) {
    // Gives the insert tab code 1 in all three arrays, so a full copy is easy to tell from the
    // seeded patterns.
    env.d().EditEndPointAdjust_code[Insert] = 1;
    env.d().EditStartPointAdjust_code[Insert] = 1;
    env.d().EditGroup_code[Insert] = 1;
    Open(Insert);
    model->Set_CheckAllEditAdjust(true);
    EXPECT_EQ(Ends(), (Codes{1, 1, 1, 1, 1}));
    EXPECT_EQ(Starts(), (Codes{1, 1, 1, 1, 1}));
    EXPECT_EQ(Groups(), (Codes{1, 1, 1, 1, 1}));
    EXPECT_EQ(model->Delete_Adjust_Code(), 0);
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_EQ(env.d().EditEndPointAdjust_code, (Codes{1, 1, 1, 1, 1}));
    EXPECT_EQ(env.d().EditGroup_code, (Codes{1, 1, 1, 1, 1}));
    EXPECT_EQ(env.d().EditDeleteAdjust_code[0], 0);
}

TEST_F(Edit_Details, WhileTickedEachChoiceReachesEveryKindTheDisabledFrameToo) {
    Open(Move);
    model->Set_CheckAllEditAdjust(true);
    // Buttons are numbered through all kinds, three to a kind: 3 * 1 + 0 = 3 is code 0 of the move
    // tab. The group buttons below come in twos, so 2 * 1 + 0 = 2.
    model->Select_optEditStartPointAdjust(3 * Move + 0);
    EXPECT_EQ(Starts(), (Codes{0, 0, 0, 0, 0}));
    // The delete kind's start code has just changed from 2 to 0 although its frame is disabled:
    // the copy does not look at whether a frame is enabled.
    EXPECT_FALSE(model->frameEditStartPointAdjust_Delete_Enabled());
    model->Select_optEditGroup(2 * Move + 0);
    EXPECT_EQ(Groups(), (Codes{0, 0, 0, 0, 0}));
    // The delete adjust is never copied.
    model->Set_Tab(Delete);
    model->Select_optEditDeleteAdjust(1);
    EXPECT_EQ(model->Delete_Adjust_Code(), 1);
    EXPECT_EQ(Ends(), (Codes{1, 1, 1, 1, 1}));  // the move tab's end code was copied on ticking
}

TEST_F(Edit_Details, UntickedAChoiceStaysOnItsTab) {
    Open(Move);
    // Button 5, which is 3 * 1 + 2, sets code 2 for moving. Only element 1 changes, from 1 to 2.
    model->Select_optEditEndPointAdjust(3 * Move + 2);
    EXPECT_EQ(Ends(), (Codes{0, 2, 2, 0, 2}));
    model->Select_optEditEndPointAdjust(3 * Move + 0);
    EXPECT_EQ(Ends(), (Codes{0, 0, 2, 0, 2}));
}

TEST_F(Edit_Details, DefaultsClearTheTickAndChangeOnlyTheTabShown) {
    Open(FileInsert);
    model->Set_CheckAllEditAdjust(true);
    // Taken after ticking, so the expected values start from the copied codes: all ends are 2, all
    // starts and groups 0. The button then changes element 4 alone, which makes the ends 2, 2, 2,
    // 2, 1.
    const Codes ends = Ends(), starts = Starts(), groups = Groups();
    model->cmdFixed_Click();
    EXPECT_FALSE(model->CheckAllEditAdjust());
    Codes e = ends, s = starts, g = groups;
    e[FileInsert] = 1;
    s[FileInsert] = 1;
    g[FileInsert] = 1;
    EXPECT_EQ(Ends(), e);
    EXPECT_EQ(Starts(), s);
    EXPECT_EQ(Groups(), g);
    EXPECT_EQ(env.d().EditGroup_code[FileInsert], 0);  // memory waits for OK

    model->Set_Tab(Delete);
    model->Select_optEditDeleteAdjust(1);
    model->cmdFixed_Click();
    EXPECT_EQ(model->Delete_Adjust_Code(), 0);
    // The delete tab has defaults of its own, 2 for both points where file insertion has 1. The
    // end code was already 2 from the earlier copy, so the start code, 0 before, is the one that
    // shows the change.
    EXPECT_EQ(model->End_Point_Code(Delete), 2);
    EXPECT_EQ(model->Start_Point_Code(Delete), 2);
    EXPECT_EQ(model->Group_Code(Delete), 1);
}

TEST_F(Edit_Details, CancelLeavesAllFourArrays) {
    const Codes end = env.d().EditEndPointAdjust_code, start = env.d().EditStartPointAdjust_code,
                group = env.d().EditGroup_code, adjust = env.d().EditDeleteAdjust_code;
    Open(Delete);
    model->Set_CheckAllEditAdjust(true);
    // Button 2 is code 2 of the delete tab. With the tick set it reaches all kinds, so Cancel has
    // changes in all arrays to throw away.
    model->Select_optEditEndPointAdjust(2);
    model->Select_optEditDeleteAdjust(1);
    model->cmdCancel_Click(form);
    EXPECT_EQ(env.d().EditEndPointAdjust_code, end);
    EXPECT_EQ(env.d().EditStartPointAdjust_code, start);
    EXPECT_EQ(env.d().EditGroup_code, group);
    EXPECT_EQ(env.d().EditDeleteAdjust_code, adjust);
    EXPECT_TRUE(env.Numerical_Input.Calls.empty());
}

TEST_F(Edit_Details, AStoredCodeWithoutAButtonIsLeftByOK) {
    // No button stands for 7, so the model reports -1, meaning nothing is chosen. OK must not
    // store that -1: the code stays 7 until the user picks a button.
    env.d().EditEndPointAdjust_code[Move] = 7;
    Open(Move);
    EXPECT_EQ(model->End_Point_Code(Move), -1);
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_EQ(env.d().EditEndPointAdjust_code[Move], 7);
    EXPECT_EQ(env.d().EditEndPointAdjust_code[Delete], 0);
}

TEST(Joining_Captions, AreMadeFromTheEditedPlacesWord) {
    // The last argument selects the text: -1 gives the frame's heading, 0 to 2 the caption of the
    // button with that code.
    EXPECT_EQ(Joining_Caption(Joining_Side::End_Point, Move, -1),
              "前の加工の終点と移動した加工の始点の座標が異なる場合の、移動した加工の前の加工の終点の処理");
    EXPECT_EQ(Joining_Caption(Joining_Side::Start_Point, FileInsert, -1),
              "後の加工の始点と挿入したﾌｧｲﾙの終点の座標が異なる場合の、挿入したﾌｧｲﾙの後の加工の始点の処理");
    EXPECT_EQ(Joining_Caption(Joining_Side::End_Point, 2, 0), "前の加工の終点と、変形した加工の始点を常に\"直線移動\"で結ぶ。");
    EXPECT_EQ(Joining_Caption(Joining_Side::Start_Point, Insert, 1),
              "後の加工が\"直線移動\"の場合は後の加工の始点を入力した加工の終点に移動し、それ以外の場合は終点と始点を"
              "\"直線移動\"で結ぶ。");
    EXPECT_EQ(Joining_Caption(Joining_Side::End_Point, Move, 2),
              "前の加工が\"直線移動\"\"直線加工\"の場合は前の加工の終点を移動した加工の始点に移動し、前の加工が\"円\""
              "\"円弧\"\"長穴\"の場合は終点と始点を\"直線移動\"で結ぶ。");
}

TEST(Joining_Captions, TheDeleteTabNamesTheTwoRemainingNeighbours) {
    EXPECT_EQ(Joining_Caption(Joining_Side::End_Point, Delete, -1),
              "前の加工の終点と後の加工の始点の座標が異なる場合の、削除した加工の前の加工の終点の処理");
    EXPECT_EQ(Joining_Caption(Joining_Side::Start_Point, Delete, -1),
              "前の加工の終点と後の加工の始点の座標が異なる場合の、削除した加工の後の加工の始点の処理");
    // After a deletion the two neighbours meet directly, so joining them with a straight move
    // reads the same from either side. The headings and the captions for codes 1 and 2 still name
    // the side they change.
    const std::string zero = "前の加工の終点と、後の加工の始点を常に\"直線移動\"で結ぶ。";
    EXPECT_EQ(Joining_Caption(Joining_Side::End_Point, Delete, 0), zero);
    EXPECT_EQ(Joining_Caption(Joining_Side::Start_Point, Delete, 0), zero);
    EXPECT_EQ(Joining_Caption(Joining_Side::End_Point, Delete, 1),
              "前の加工が\"直線移動\"の場合は前の加工の終点を後の加工の始点に移動し、それ以外の場合は終点と始点を"
              "\"直線移動\"で結ぶ。");
    EXPECT_EQ(Joining_Caption(Joining_Side::Start_Point, Delete, 2),
              "後の加工が\"直線移動\"\"直線加工\"の場合は後の加工の始点を前の加工の終点に移動し、後の加工が\"円\""
              "\"円弧\"\"長穴\"の場合は終点と始点を\"直線移動\"で結ぶ。");
}

}  // namespace
}  // namespace marvok
