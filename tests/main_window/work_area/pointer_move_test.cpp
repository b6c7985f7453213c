/*
 * Drives the work area's pointer handlers with positions in twips and checks what they find under
 * the pointer, say about it and offer in the popup. Pointer_Env fixes the scale and puts one
 * centre line on each axis; a test then adds steps or lines, moves the pointer in millimetres and
 * reads the result from Pointer and from the fake tool tip, status bar and parent. The job, the
 * lines and the scale must be set before the move, because the search runs inside the handler. The
 * last suite instead takes its job from an insertion that ran into the step limit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/insert_test_env.h"
#include "main_window/work_area/pointer_move.h"
#include "support/fakes.h"

namespace marvok::testing {
namespace {

// Panel texts live in a map, except the comment, which is read from the parent. A test can
// therefore set Comment_Text directly and the pointer sees it through the status bar.
class Fake_Status_Bar : public Pointer_Status_Bar {
public:
    explicit Fake_Status_Bar(Fake_Parent_Object& parent) : parent_(parent) {}
    std::string Status_Panel_Text(const std::string& key) const override {
        if (key == "Marvok_comment") return parent_.Comment_Text;
        // Looks up with find, since the method is const and operator[] would add an entry. An
        // unknown key reads as an empty text.
        const auto it = Panels.find(key);
        return it == Panels.end() ? std::string() : it->second;
    }
    void Set_Status_Panel_Text(const std::string& key, const std::string& text) override { Panels[key] = text; }
    std::map<std::string, std::string> Panels;

private:
    // Held by reference and not owned, so the parent must outlive this fake.
    Fake_Parent_Object& parent_;
};

// Scale 1 on a picture of 500 mm square: 52 twips to the millimetre, a
// tolerance of one millimetre; the origin at the picture's bottom left.
struct Pointer_Env : Test_Env {
    Fake_Status_Bar Status{Parent};
    // Declared after Status because members are built in declaration order and this one is handed
    // Status.
    Work_Area_Pointer Pointer{*D, S, Status};

    // Entry 1 of BasicLine_mm serves both axes: its X is the vertical centre line, its Y the
    // horizontal one, both at 250 mm, the middle of the picture. Lines a test adds start at index
    // 2.
    Pointer_Env() {
        d().Twip_per_mm = 52;
        d().Mouse_Search_Range = 52;
        Numerical_Input.ComboEdit = Edit_Insert;  // single steps
        d().BasicLineX_Counter = 1;
        d().BasicLineY_Counter = 1;
        d().BasicLine_mm[1] = {250, 250};
    }
    // Writes step i, counted from 1, and marks the whole job as drawn. The count is raised but not
    // lowered, so steps may be written in any order. A test that wants fewer steps drawn must
    // lower Laser_Data_Trace_Point after its last Cut, as the first table case does.
    void Cut(int i, Coordinates_Type start, Coordinates_Type end, int16_t operation = Op_Straight_Cut) {
        Laser_Data_Type& step = d().Laser_Data[static_cast<std::size_t>(i)];
        step = {};
        step.Operation = operation;
        step.Sub_Operation.Sub_Operation_Code = operation;
        step.Start_mm = start;
        step.End_mm = end;
        d().Laser_Data_Counter = std::max<int16_t>(d().Laser_Data_Counter, static_cast<int16_t>(i));
        d().Laser_Data_Trace_Point = d().Laser_Data_Counter;
    }
    // Turns a point measured from the bottom left into the handler's twips, whose Y grows
    // downward: at 52 twips per mm, y = 10 becomes 26000 - 520 = 25480. The scale is read at the
    // call, so a case that changes it in Setup is converted with the new value.
    void Move_To(float x_mm, float y_mm) {
        Pointer.PicPicture_MouseMove(x_mm * static_cast<float>(d().Twip_per_mm),
                                     static_cast<float>(Parent.Picture_Height) - y_mm * static_cast<float>(d().Twip_per_mm));
    }
};

struct Pointer_Case {
    const char* Name;
    std::function<void(Pointer_Env&)> Setup;
    Coordinates_Type At;
    std::string Tip;
    bool Select;
    // Stands for the line item and its divider together; Hide_Item does the same for the
    // visibility item.
    bool Line_Item;
    bool Hide_Item;
    int16_t Target;  // the step found, or the line found (X or Y by Line_Axis)
    // "X", "Y" or empty. It selects which index is compared with Target and is also the expected
    // value of Target_Point_on_BasicLine.
    const char* Line_Axis;
    // Says whether some comment is shown; its wording is not compared.
    bool Hint;
};

class Pointer_Move : public ::testing::TestWithParam<Pointer_Case> {};

TEST_P(Pointer_Move, NamesWhatLiesUnderThePointer) {
    const Pointer_Case& c = GetParam();
    Pointer_Env env;
    c.Setup(env);
    env.Move_To(c.At.X, c.At.Y);
    const Graph_Popup_State& popup = env.Pointer.Popup();
    EXPECT_EQ(env.Tool_Tip.Text, c.Tip);
    EXPECT_EQ(popup.Select_Enabled, c.Select);
    EXPECT_EQ(popup.BasicLine_Visible, c.Line_Item);
    EXPECT_EQ(popup.dividedline2_Visible, c.Line_Item);
    EXPECT_EQ(popup.Hide_DraftMode_Visible, c.Hide_Item);
    EXPECT_EQ(popup.dividedline3_Visible, c.Hide_Item);
    EXPECT_EQ(!env.Parent.Comment_Text.empty(), c.Hint) << env.Parent.Comment_Text;
    const std::string axis = c.Line_Axis;
    // Steps and lines are numbered separately, so the index has to be taken from the member that
    // belongs to the expected axis.
    const int16_t found = axis == "X"   ? env.Pointer.BasicLine_Index_on_MousePointer.X
                          : axis == "Y" ? env.Pointer.BasicLine_Index_on_MousePointer.Y
                                        : env.Pointer.Target_Point_on_MousePointer;
    EXPECT_EQ(found, c.Target);
    // With an empty axis this also shows that a step or the origin was not reported as a line.
    EXPECT_EQ(env.Pointer.Target_Point_on_BasicLine, axis);
}

// The centre lines at 250 stay in every case, so a point near 250 hits one of them. Where several
// things lie within reach, the case fixes which wins: x = 30 is on both overlapping steps and
// gives 2; (0.2, 0.2) is 0.3 mm from the X line but gives the origin; (120.5, 250.2) gives the X
// line although the Y line is nearer. The search range is in twips, so at 104 per mm it shrinks to
// 52 / 104 = 0.5 mm: 0.7 mm away misses, 0.4 mm away hits.
const Pointer_Case Pointer_Cases[] = {
    {"NothingDrawnSkipsTheSteps", [](Pointer_Env& e) { e.Cut(1, {10, 10}, {50, 10}); e.d().Laser_Data_Trace_Point = 0; },
     {30, 10}, "", false, false, false, 0, "", false},
    {"OverlappingStepsGiveTheHigherIndex",
     [](Pointer_Env& e) { e.Cut(1, {10, 10}, {50, 10}); e.Cut(2, {20, 10}, {60, 10}); e.Cut(3, {100, 100}, {110, 100}); },
     {30, 10}, "直線加工", true, false, true, 2, "", true},
    {"ATypedCodeStepIsFoundAtItsStart",
     [](Pointer_Env& e) { e.Cut(1, {40, 40}, {40, 40}, Op_Code_Direct); },
     {40.5f, 40}, Operation_Names[Op_Code_Direct], true, false, true, 1, "", true},
    {"OriginAndAnXLineAtOnceGiveTheOrigin",
     [](Pointer_Env& e) { e.d().BasicLineX_Counter = 2; e.d().BasicLine_mm[2].X = 0.5f; },
     {0.2f, 0.2f}, "加工原点", false, false, false, 0, "", false},
    {"AnXLineIsReportedBeforeAYLine",
     [](Pointer_Env& e) { e.d().BasicLineX_Counter = 2; e.d().BasicLine_mm[2].X = 120; },
     {120.5f, 250.2f}, "X 補助線1", false, true, false, 2, "X", true},
    {"TheCentreLineOfY", [](Pointer_Env&) {}, {70, 250.5f}, "Y 中心線", false, true, false, 1, "Y", true},
    {"DoubledScaleHalvesTheTolerance",
     [](Pointer_Env& e) { e.d().Twip_per_mm = 104; e.d().BasicLineX_Counter = 2; e.d().BasicLine_mm[2].X = 120; },
     {120.7f, 100}, "", false, false, false, 0, "", false},
    {"DoubledScaleStillFindsWithinHalfAMillimetre",
     [](Pointer_Env& e) { e.d().Twip_per_mm = 104; e.d().BasicLineX_Counter = 2; e.d().BasicLine_mm[2].X = 120; },
     {120.4f, 100}, "X 補助線1", false, true, false, 2, "X", true},
    {"TheDrawingViewShowsOnlyTheVisibilityItem",
     [](Pointer_Env& e) { e.Parent.Mode_Design = false; e.Cut(1, {10, 10}, {50, 10}); },
     {30, 10}, "直線加工", false, false, true, 1, "", false},
    {"TheDrawingViewAddsNoLineItems", [](Pointer_Env& e) { e.Parent.Mode_Design = false; },
     {70, 250.5f}, "Y 中心線", false, false, false, 1, "Y", false},
};

// Uses Name as the test's name, so it must be unique in the table and hold letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Pointer_Move, ::testing::ValuesIn(Pointer_Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Pointer, ReadsOutThePositionOnTheStatusBarAndThePalette) {
    Pointer_Env env;
    env.Move_To(12.5f, 7.25f);
    // Both numbers have three decimals and are padded to the same width, so 7.250 gets one more
    // leading space than 12.500.
    EXPECT_EQ(env.Status.Panels["XMouse_mm"], "X =   12.500 [㎜]");
    EXPECT_EQ(env.Status.Panels["YMouse_mm"], "Y =    7.250 [㎜]");
    EXPECT_EQ(env.Numerical_Input.XMousePointer, "  12.500");
    EXPECT_EQ(Mouse_Readout("X", 12.5f), "X =   12.500 [㎜]");
}

TEST(Pointer, APositionOffThePictureIsHeldAtItsEdge) {
    Pointer_Env env;
    // -40 is left of the picture, and 26100 is 100 twips below its bottom edge, which would be
    // about -1.9 mm. Both come out as 0.
    env.Pointer.PicPicture_MouseMove(-40, 26100);
    EXPECT_FLOAT_EQ(env.Pointer.MousePointer_mm.X, 0);
    EXPECT_FLOAT_EQ(env.Pointer.MousePointer_mm.Y, 0);
}

TEST(Pointer, AWideWorkAreaReadsOutPastTheSixteenBitRangeWithoutWarnings) {
    Pointer_Env env;
    env.Parent.Picture_Width = 104000;  // 2000 mm
    // 1500 mm is 78000 twips, beyond the 32767 a 16-bit integer can hold.
    env.Move_To(1500, 10);
    EXPECT_EQ(env.Status.Panels["XMouse_mm"], "X =  1500.000 [㎜]");
    EXPECT_TRUE(env.Messages.Shown.empty());
    // 110000 twips would be about 2115 mm; the position is held at the right edge, 104000 / 52 =
    // 2000 mm.
    env.Pointer.PicPicture_MouseMove(110000, 26000 - 52 * 10);
    EXPECT_FLOAT_EQ(env.Pointer.MousePointer_mm.X, 2000);
}

TEST(Pointer, ACommentGoesAtTheFirstMoveUnlessItStartsWithAParenthesis) {
    Pointer_Env env;
    env.Parent.Comment_Text = "(ﾌｧｲﾙ) Ctrl+Nでも操作できます";
    // (300, 300) is 50 mm from both centre lines and there are no steps, so the move finds nothing
    // that would bring its own hint. What remains in the comment is the old text.
    env.Move_To(300, 300);
    EXPECT_FALSE(env.Parent.Comment_Text.empty());
    env.Parent.Comment_Text = "保存しました";
    env.Move_To(300, 301);
    EXPECT_TRUE(env.Parent.Comment_Text.empty());
}

TEST(Pointer, TheToolTipIsWrittenOnlyWhenItsTextChanges) {
    Pointer_Env env;
    env.Move_To(70, 250.5f);
    env.Move_To(71, 250.2f);
    env.Move_To(300, 300);
    // Two moves along the Y centre line cause one write, and leaving it causes one more, with an
    // empty text.
    EXPECT_EQ(env.Tool_Tip.Sets, (std::vector<std::string>{"Y 中心線", ""}));
}

TEST(Pointer, TheVisibilityCaptionFollowsTheStep) {
    Pointer_Env env;
    env.Cut(1, {10, 10}, {50, 10});
    // A step already hidden in the drawing view gets the caption that offers to show it there.
    env.d().Laser_Data[1].Hide_DraftMode = true;
    env.Move_To(30, 10);
    EXPECT_EQ(env.Pointer.Popup().Hide_DraftMode_Caption, "図面表示ﾓｰﾄﾞで表示(&D)");
}

TEST(Pointer, NoPopupWhilePlayingButTheReadoutStillFollows) {
    Pointer_Env env;
    // The last argument says whether the trace is playing. This call and the next each differ from
    // the accepted third one in a single condition: playing here, the other mouse button there.
    EXPECT_FALSE(env.Pointer.PicPicture_MouseDown(2, 52 * 30, 26000 - 52 * 10, true));
    EXPECT_FALSE(env.Pointer.PicPicture_MouseDown(1, 52 * 30, 26000 - 52 * 10, false));
    EXPECT_TRUE(env.Pointer.PicPicture_MouseDown(2, 52 * 30, 26000 - 52 * 10, false));
}

// The popup acts on what lies under the pointer at the press, not on what
// an earlier move found before an undo or a delete changed the job.
TEST(Pointer, TheRightPressLooksAgainBeforeThePopupOpens) {
    Pointer_Env env;
    env.Cut(1, {10, 10}, {50, 10});
    env.Cut(2, {10, 20}, {50, 20});
    env.Move_To(30, 20);
    ASSERT_EQ(env.Pointer.Target_Point_on_MousePointer, 2);
    // Confirms that the move did enable the item, so that the later false can come only from the
    // search made at the press.
    ASSERT_TRUE(env.Pointer.Popup().Select_Enabled);
    // The last step goes (an undo by key) while the pointer rests.
    env.d().Laser_Data_Counter = env.d().Laser_Data_Trace_Point = 1;
    // The press is at the point of the last move. Step 2 still has its data in its slot; the
    // lowered counts alone keep it from being found.
    ASSERT_TRUE(env.Pointer.PicPicture_MouseDown(2, 52 * 30, 26000 - 52 * 20, false));
    EXPECT_FALSE(env.Pointer.Popup().Select_Enabled);
    EXPECT_FALSE(env.Pointer.Popup().Hide_DraftMode_Visible);
    // Before any move the line item would show with no line behind it.
    Pointer_Env fresh;
    ASSERT_TRUE(fresh.Pointer.PicPicture_MouseDown(2, 52 * 300, 26000 - 52 * 300, false));
    EXPECT_FALSE(fresh.Pointer.Popup().BasicLine_Visible);
}

TEST(Pointer, TheLineItemChoosesTheLineFound) {
    Pointer_Env env;
    env.d().BasicLineX_Counter = 2;
    env.d().BasicLine_mm[2].X = 120;
    env.Move_To(120, 100);
    // The click works on the line the last move found, so the move must come first. Index 2 goes
    // to the X combo unchanged.
    env.Pointer.popupmnu_Graph_BasicLine_Item_Click();
    EXPECT_EQ(env.Parent.Combo_ListIndex[Reference_Axis::X], 2);
}

TEST(Pointer, TheLineItemWithNoLineFoundIsAProgrammingError) {
    Pointer_Env env;
    // No move has been made, so there is no line to choose. The two boxes are queued in the order
    // they must appear, and no axis gets a list index.
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    env.Messages.Expect("強制終了", Message_Answer::No);
    env.Pointer.popupmnu_Graph_BasicLine_Item_Click();
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_TRUE(env.Parent.Combo_ListIndex.empty());
}

TEST(Pointer, AClickShowsTheFocusHintUnlessTheKeyIsNone) {
    Pointer_Env env;
    env.Pointer.PicPicture_Click();
    EXPECT_EQ(env.Parent.Comment_Text, "(ﾂｰﾙﾊﾞｰ/ﾒﾆｭｰにﾌｫｰｶｽを移す)  Ctrl+Qでもﾌｫｰｶｽを移すことができます");
    // Cleared so that the text of the first click cannot pass for one from the second.
    env.Parent.Comment_Text.clear();
    env.d().ShortCutKeyFocus[0] = ShortCutKey_None;
    env.Pointer.PicPicture_Click();
    EXPECT_TRUE(env.Parent.Comment_Text.empty());
}

TEST(Pointer, AClickOnTheWindowShowsTheSameHintOnlyInTheDesignMode) {
    Pointer_Env env;
    env.Pointer.Form_Click();
    EXPECT_EQ(env.Parent.Comment_Text, "(ﾂｰﾙﾊﾞｰ/ﾒﾆｭｰにﾌｫｰｶｽを移す)  Ctrl+Qでもﾌｫｰｶｽを移すことができます");
    env.Parent.Comment_Text.clear();
    // The hint above appeared without setting the mode, so the environment starts in the design
    // mode.
    env.Parent.Mode_Design = false;
    env.Pointer.Form_Click();
    EXPECT_TRUE(env.Parent.Comment_Text.empty());
}

// An insertion stopped by the 3000-step limit part-way, then the pointer in
// group mode (the delete's default) over where the new data went and over
// the job's last step: no step names a defining step outside the job, so no
// box comes up, and a slot that stayed is found as a whole.
struct Limit_Pointer_Case {
    const char* Name;
    int Free;  // rows free in the list
    int16_t Operation;
    // A circle takes the option whole; a slot takes its three codes as separate arguments.
    Option_Type Option;
    Coordinates_Type Over_New;  // the new data's first point
    Coordinates_Type Over_Last;  // a point on the job's last step
    std::string Last_Tip;
    // Where the job's own last step is found, this is its old index, Max_Laser_Data - Free. In the
    // slot that stays, it is the index after that.
    int16_t Last_Found;
};

// googletest prints the parameter with this; without it the output would show the struct's raw
// bytes.
std::ostream& operator<<(std::ostream& out, const Limit_Pointer_Case& c) { return out << c.Name; }

class Pointer_After_Limit : public ::testing::TestWithParam<Limit_Pointer_Case> {};

TEST_P(Pointer_After_Limit, FindsEveryStepsGroupWithoutABox) {
    const Limit_Pointer_Case& c = GetParam();
    Insert_Env env;
    Definition& d = env.d();
    // The filler steps all lie at y = 10, away from the new data, so they cannot be what the
    // pointer finds there. The last one is replaced by a line at y = 100 that can be told apart.
    std::vector<Laser_Data_Type> steps(static_cast<std::size_t>(Max_Laser_Data - c.Free),
                                       Step(Op_Straight_Cut, {10, 10}, {20, 10}));
    steps.back() = Step(Op_Straight_Cut, {100, 100}, {140, 100});
    env.Job(steps);
    if (c.Operation == Op_Circle)
        env.Enter_Circle(Op_Circle, {50, 50}, 10, c.Option);
    else
        env.Enter_Long_Hole({50, 50}, {60, 50}, 2, c.Option.Option_Code[0], c.Option.Option_Code[1],
                            c.Option.Option_Code[2]);
    // The warning is queued first because the insertion itself raises it, then returns false.
    env.Messages.Expect("ﾃﾞｰﾀの設定数に関する警告");
    ASSERT_FALSE(env.Insert(2, 2));

    // In group mode a hit on one step leads on to the step that defines its group, and a group
    // that was inserted in part puts that lookup to the test.
    d.EditGroup_code[Edit_Delete] = 1;
    env.Edit_Kind(Edit_Delete);
    // Built after the insertion on the same Definition, so the search sees the job as the limit
    // left it.
    Fake_Status_Bar status{env.Parent};
    Work_Area_Pointer pointer{d, env.S, status};
    const auto move_to = [&](Coordinates_Type at) {
        pointer.PicPicture_MouseMove(at.X * d.Twip_per_mm,
                                     static_cast<float>(env.Parent.Picture_Height) - at.Y * d.Twip_per_mm);
    };
    move_to(c.Over_New);
    // The tip and index checked below belong to this move; the one before it just has to pass over
    // the new data without a box. In the slot that stays, (48, 50) is on the arc: 2 mm left of the
    // centre at x = 50.
    move_to(c.Over_Last);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_EQ(env.Tool_Tip.Text, c.Last_Tip);
    EXPECT_EQ(pointer.Target_Point_on_MousePointer, c.Last_Found);
}

// A circle's lead-in fits but not the circle; a slot starting with its cut
// gets its approach and that cut in, but not its defining arc; a slot
// starting with its arc gets the approach and the arc in, and stays.
const Limit_Pointer_Case Limit_Pointer_Cases[] = {
    {"CircleLeadInWithoutItsCircle", 1, Op_Circle, {{0, 0, 0}}, {50, 46.5f}, {120, 100},
     Operation_Names[Op_Straight_Cut], Max_Laser_Data - 1},
    {"SlotApproachAndCutWithoutTheirArc", 2, Op_Long_Hole, {{0, 3, 0}}, {60, 50}, {120, 100},
     Operation_Names[Op_Straight_Cut], Max_Laser_Data - 2},
    {"SlotApproachAndDefiningArc", 2, Op_Long_Hole, {{0, 0, 0}}, {50, 50}, {48, 50}, Operation_Names[Op_Long_Hole],
     Max_Laser_Data - 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, Pointer_After_Limit, ::testing::ValuesIn(Limit_Pointer_Cases),
                         [](const ::testing::TestParamInfo<Limit_Pointer_Case>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace marvok::testing
