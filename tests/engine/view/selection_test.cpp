/*
 * Exercises selecting steps, cancelling a selection and moving the trace point, using fakes in
 * place of the window, palette, sound and message boxes. The fixture builds a job in the shared
 * state, gives one command, then compares marks, target, picture, sounds and undo snapshot with
 * what the command should leave. The picture is modelled by counting draws: the code under test
 * erases by drawing again, so a draw too many or too few shows as a wrong set of visible figures.
 * Refused commands are checked to leave the state as it was, and a seeded random run checks the
 * same rules over long command sequences.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/inserts/group_search.h"
#include "engine/view/selection.h"
#include "engine/view/trace_stepping.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Test_Env;

// The work area as exclusive-or drawing leaves it: a figure (step, drawn
// selected or not) is visible when it was drawn an odd number of times.
class Picture_Model {
public:
    // The mark is read at the moment of drawing, so order matters: erasing a step after its mark
    // has changed toggles the other key and leaves the old figure visible. Selecting a drawn step
    // 6 properly takes two draws, one turning (6, false) off and one turning (6, true) on. The
    // callback asks env.d() afresh on each draw, so it still works after Fresh_State has replaced
    // the state.
    void Attach(Test_Env& env) {
        env.Step_Drawing.On_Draw = [this, &env](int16_t i) {
            toggles_[{i, env.d().Laser_Data[static_cast<std::size_t>(i)].Selected}] ^= 1;
        };
    }
    // As the main window's redraw leaves it: steps 1..trace, as they stand.
    void Redraw(const Definition& d) {
        // Dropping the history first matters: steps past the trace point then have no entry and
        // count as not drawn, and each drawn step starts with one odd count.
        toggles_.clear();
        for (int i = 1; i <= d.Laser_Data_Trace_Point; ++i)
            toggles_[{static_cast<int16_t>(i), d.Laser_Data[static_cast<std::size_t>(i)].Selected}] = 1;
    }
    // Record 0, the processing origin, is left out here and in Expected, so a draw of it does not
    // affect the comparison.
    std::set<std::pair<int16_t, bool>> Visible_Steps() const {
        std::set<std::pair<int16_t, bool>> out;
        for (auto& [figure, odd] : toggles_)
            if (odd && figure.first >= 1) out.insert(figure);
        return out;
    }
    // Gives exactly one pair per drawn step. A step visible in both its selected and unselected
    // form, or in neither, therefore makes the comparison with Visible_Steps fail.
    static std::set<std::pair<int16_t, bool>> Expected(const Definition& d) {
        std::set<std::pair<int16_t, bool>> out;
        for (int i = 1; i <= d.Laser_Data_Trace_Point; ++i)
            out.insert({static_cast<int16_t>(i), d.Laser_Data[static_cast<std::size_t>(i)].Selected});
        return out;
    }

private:
    // Parity of the draws for each step and mark, 1 when visible. The two forms of a step are kept
    // apart because drawing one does not erase the other.
    std::map<std::pair<int16_t, bool>, int> toggles_;
};

// Shared by the selection, refusal, trace and random tests. Commands usually go through Select,
// which prepares the fakes first; tests that call the engine directly have to do that themselves
// where it matters.
struct Selection : ::testing::Test {
    Test_Env env;
    Picture_Model picture;
    std::string select_wave, clear_wave;

    // The wave paths must be set before Fresh_State, which copies them into the new state.
    void SetUp() override {
        const std::string media = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/";
        select_wave = media + "Chimes.wav";
        clear_wave = media + "Notify.wav";
        Fresh_State();
        env.Parent.SoundOn = true;
        picture.Attach(env);
    }
    // A new shared state, started up, with the selection sounds set.
    void Fresh_State() {
        // The assignment destroys the previous state, so the undo fake's pointer has to be moved
        // to the new one straight after. References taken from env.d() earlier are dangling from
        // here on. Only the state is renewed: the fakes keep their logs and the palette its edit
        // kind.
        env.D = std::make_unique<Definition>();
        env.Undo_Snapshot.State = env.D.get();
        Definition& d = env.d();
        d.Parent_Object_Set_Flag = true;
        d.Marvok_Initialized_Flag = true;
        d.Select_Wave_FileName = select_wave;
        d.SelectClear_Wave_FileName = clear_wave;
        d.Button_Wave_SoundOn = false;
    }
    // Steps 1..n with the given group numbers, all drawn; no selection.
    void Job(const std::vector<int16_t>& groups) {
        // Element i becomes step i + 1, because record 0 is the processing origin: groups {5, 7}
        // fill records 1 and 2. Marks and any records past n are not reset, so a second job in the
        // same test needs Fresh_State first.
        Definition& d = env.d();
        for (std::size_t i = 0; i < groups.size(); ++i) {
            Laser_Data_Type& step = d.Laser_Data[i + 1];
            step.Operation = Op_Straight_Cut;
            step.Start_mm = {static_cast<float>(i), 1.0f};
            step.End_mm = {static_cast<float>(i + 1), 1.0f};
            step.Group = groups[i];
        }
        d.Laser_Data_Counter = static_cast<int16_t>(groups.size());
        d.Laser_Data_Trace_Point = d.Laser_Data_Counter;
        d.Laser_Data_Target_Point = d.Laser_Data_Counter;
        // Must come last, since the model reads the trace point set just above.
        picture.Redraw(d);
    }
    // The edit kind decides whether a command acts on a whole group or on one step, by way of its
    // entry in EditGroup_code.
    void Edit_Kind(int16_t kind) { env.Numerical_Input.ComboEdit = kind; }
    // What the main window answers: a selected step among the drawn ones.
    void Update_Trace_Search_Selected() {
        // The fake returns a stored answer, so it has to be worked out again before each command
        // that may ask. With only the origin selected, Selected_Flag is true but no drawn step is
        // marked, and the answer is false.
        const Definition& d = env.d();
        bool any = false;
        for (int i = 1; i <= d.Laser_Data_Trace_Point; ++i) any = any || d.Laser_Data[static_cast<std::size_t>(i)].Selected;
        env.Parent.Trace_Search_Selected_Result = d.Selected_Flag && any;
    }
    void Select(int16_t index) {
        Update_Trace_Search_Selected();
        // Each command starts with no sound in progress, whatever the one before it played.
        env.Sound.Playing = false;
        Change_Select_Data(env.d(), env.S, index);
    }
    // The marked steps; record 0 is looked at on its own.
    std::vector<int16_t> Selected_Steps() {
        std::vector<int16_t> out;
        // Runs to the counter and not to the trace point, so a mark left on a step that is not
        // drawn is reported too.
        for (int i = 1; i <= env.d().Laser_Data_Counter; ++i)
            if (env.d().Laser_Data[static_cast<std::size_t>(i)].Selected) out.push_back(static_cast<int16_t>(i));
        return out;
    }
    // A refusal shows two boxes in this order: the error itself, then the question about forced
    // termination, answered No here so that the run goes on.
    void Expect_Programming_Error() {
        env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
        env.Messages.Expect("強制終了", Message_Answer::No);
    }
    // The error is the last box but one, as the termination question follows it. Counting from the
    // end gives the newest error when a test provokes several. With fewer than two boxes the index
    // wraps round and at() throws.
    std::string Last_Error_Text() const { return env.Messages.Shown.at(env.Messages.Shown.size() - 2).Text; }
};

using Steps = std::vector<int16_t>;

TEST_F(Selection, BackAndAheadStepGroupByGroupWithinTheDrawnSteps) {
    Job({5, 5, 5, 7, 7, 7});
    Edit_Kind(Edit_Modify);  // acts on groups

    // With nothing selected yet, back does not step away from the target: it selects the group
    // that the target, step 6, belongs to. Only the next back moves to the group before it, and
    // the target comes to rest on that group's last step.
    Select(0);
    EXPECT_EQ(Selected_Steps(), (Steps{4, 5, 6}));
    EXPECT_EQ(env.d().Laser_Data_Target_Point, 6);
    EXPECT_TRUE(env.d().Selected_Flag);

    Select(0);
    EXPECT_EQ(Selected_Steps(), (Steps{1, 2, 3}));
    EXPECT_EQ(env.d().Laser_Data_Target_Point, 3);

    Select(0);  // past the first group: the processing origin
    EXPECT_EQ(env.d().Laser_Data_Target_Point, 0);
    // Selecting the origin counts as a selection although no step is marked; the mark sits on
    // record 0 instead.
    EXPECT_TRUE(env.d().Selected_Flag);
    EXPECT_EQ(Selected_Steps(), Steps{});
    EXPECT_TRUE(env.d().Laser_Data[0].Selected);

    Select(2);
    EXPECT_EQ(Selected_Steps(), (Steps{1, 2, 3}));
    EXPECT_EQ(env.d().Laser_Data_Target_Point, 3);
    // Clearing looks at the steps only: the origin record keeps its mark.
    EXPECT_TRUE(env.d().Laser_Data[0].Selected);

    Select(2);
    EXPECT_EQ(Selected_Steps(), (Steps{4, 5, 6}));
    EXPECT_EQ(env.d().Laser_Data_Target_Point, 6);

    EXPECT_EQ(picture.Visible_Steps(), Picture_Model::Expected(env.d()));
    EXPECT_EQ(env.Sound.Played, std::vector<std::string>(5, select_wave));
    // Each command overwrote the current undo snapshot with its selection.
    ASSERT_EQ(env.Undo_Snapshot.Written.size(), 5u);
    // Entries follow the order of the commands: 0 is the first back with target 6, 1 is the second
    // with steps 1 to 3, and 2 is the move to the origin.
    EXPECT_EQ(env.Undo_Snapshot.Written[0].Target_Point, 6);
    EXPECT_TRUE(env.Undo_Snapshot.Written[0].Selected_Flag);
    EXPECT_EQ(env.Undo_Snapshot.Written[2].Target_Point, 0);
    EXPECT_EQ(env.Undo_Snapshot.Written[1].Selected_Steps, (Steps{1, 2, 3}));
    // The palette was refilled from each new target.
    const std::vector<std::string> refills(env.Numerical_Input.Calls.begin(), env.Numerical_Input.Calls.end());
    EXPECT_EQ(refills, (std::vector<std::string>{"CoordinatesSupport(6, \"\")", "CoordinatesSupport(3, \"\")",
                                                 "CoordinatesSupport(0, \"\")", "CoordinatesSupport(3, \"\")",
                                                 "CoordinatesSupport(6, \"\")"}));
    EXPECT_TRUE(env.Messages.Shown.empty());
}

TEST_F(Selection, WithGroupModeOffBackStepsOneStepAtATime) {
    Job({5, 5, 5, 7, 7, 7});
    Edit_Kind(Edit_Insert);  // acts on single steps
    // The first back marks step 6, where the target already stood, so six commands visit steps 6
    // down to 1 and a seventh reaches the origin. Two steps ahead from there end on step 2.
    for (int16_t expected = 6; expected >= 1; --expected) {
        Select(0);
        EXPECT_EQ(Selected_Steps(), (Steps{expected}));
        EXPECT_EQ(env.d().Laser_Data_Target_Point, expected);
    }
    Select(0);
    EXPECT_EQ(env.d().Laser_Data_Target_Point, 0);
    Select(2);
    Select(2);
    EXPECT_EQ(Selected_Steps(), (Steps{2}));
    EXPECT_EQ(picture.Visible_Steps(), Picture_Model::Expected(env.d()));
}

TEST_F(Selection, TheGroupModeFollowsTheEditKindShownInThePalette) {
    Job({5, 5, 5, 7, 7, 7});
    // Only entry 1 is on. With the move kind shown, back marks the whole group 4 to 6; after the
    // switch to the delete kind, "this" narrows the same selection to its target, step 6.
    env.d().EditGroup_code = {0, 1, 0, 0, 0};
    Edit_Kind(Edit_Move);
    Select(0);
    EXPECT_EQ(Selected_Steps(), (Steps{4, 5, 6}));
    Edit_Kind(Edit_Delete);
    Update_Trace_Search_Selected();
    ASSERT_TRUE(Move_Display_Selected_Laser_Data(env.d(), env.S, "this"));
    EXPECT_EQ(Selected_Steps(), (Steps{6}));
    EXPECT_EQ(env.d().Laser_Data_Target_Point, 6);
    EXPECT_EQ(picture.Visible_Steps(), Picture_Model::Expected(env.d()));
}

TEST_F(Selection, CancelInTheMiddleOfTheJob) {
    Job({5, 5, 5, 7, 7, 7, 0, 0});
    env.d().Laser_Data_Trace_Point = 7;
    // The target has to come down with the trace point: a target beyond it would be refused, as
    // the beyond_trace case below shows.
    env.d().Laser_Data_Target_Point = 7;
    picture.Redraw(env.d());
    Edit_Kind(Edit_Modify);
    Select(0);  // step 7, the last drawn
    Select(0);
    ASSERT_EQ(Selected_Steps(), (Steps{4, 5, 6}));
    // A stale mark beyond the drawn steps goes too, without drawing.
    env.d().Laser_Data[8].Selected = true;
    // The logs are emptied so that the exact comparisons below cover the cancel alone. The draw
    // log is kept and measured by its growth instead.
    env.Numerical_Input.Calls.clear();
    env.Parent.Calls.clear();
    env.Sound.Played.clear();
    const std::size_t draws_before = env.Step_Drawing.Drawn.size();

    Select(1);

    EXPECT_EQ(Selected_Steps(), Steps{});
    EXPECT_FALSE(env.d().Selected_Flag);
    // Cancel takes the target from 6, the end of the selected group, back to the trace point, and
    // returns the palette to inserting.
    EXPECT_EQ(env.d().Laser_Data_Target_Point, 7);
    EXPECT_EQ(env.Numerical_Input.ComboEdit, Edit_Insert);
    EXPECT_EQ(env.Numerical_Input.Calls,
              (std::vector<std::string>{"Set_ComboEdit_ListIndex(3)", "CoordinatesSupport(7, \"\")"}));
    EXPECT_EQ(env.Parent.Calls, (std::vector<std::string>{"Display_ToolBar"}));
    EXPECT_EQ(env.Sound.Played, (std::vector<std::string>{clear_wave}));
    // Three steps at two draws each. Drawing the stale step 8 as well would raise the count and
    // put an undrawn step into the picture.
    EXPECT_EQ(env.Step_Drawing.Drawn.size() - draws_before, 6u);  // steps 4-6, erased and redrawn
    const auto& snapshot = env.Undo_Snapshot.Written.back();
    EXPECT_FALSE(snapshot.Selected_Flag);
    EXPECT_TRUE(snapshot.Selected_Steps.empty());
    EXPECT_EQ(snapshot.Target_Point, 7);
    EXPECT_EQ(picture.Visible_Steps(), Picture_Model::Expected(env.d()));
}

TEST_F(Selection, SoundsFollowTheirSwitches) {
    Job({0, 0});
    env.d().Select_Wave_SoundOn = false;
    Select(0);
    EXPECT_TRUE(env.Sound.Played.empty());
    env.d().Select_Wave_SoundOn = true;
    env.Parent.SoundOn = false;
    Select(0);
    EXPECT_TRUE(env.Sound.Played.empty());
    env.Parent.SoundOn = true;
    env.d().SelectClear_Wave_SoundOn = false;
    Select(1);
    EXPECT_TRUE(env.Sound.Played.empty());
    // The two selections and the cancel each wrote their snapshot, so silence did not come from a
    // command that failed to run.
    EXPECT_EQ(env.Undo_Snapshot.Written.size(), 3u);
}

TEST_F(Selection, ScrollsToTheTraceStepAndRefreshesTheDebugViewerWhenAsked) {
    Job({0, 0, 0});
    Select(0);
    EXPECT_TRUE(env.Work_Area_Scroll.Points.empty());
    EXPECT_TRUE(env.Viewers.Calls.empty());
    env.Parent.AdjustScrollBarValue_Support = true;
    env.d().Program_Debug_Flag = true;
    Select(0);
    ASSERT_EQ(env.Work_Area_Scroll.Points.size(), 1u);
    // Step 3 is the trace point, which selecting does not move. The scroll goes to its start, (2,
    // 1) as Job lays it out.
    EXPECT_EQ(env.Work_Area_Scroll.Points[0], env.d().Laser_Data[3].Start_mm);
    EXPECT_EQ(env.Viewers.Calls, (std::vector<std::string>{"Debug_Laser_Data"}));
}

// ---- Refusals -------------------------------------------------------------------

struct Refusal_Case {
    const char* Name;
    int16_t Counter, Trace, Target;
    bool Selected;
    const char* Direction;
    const char* Checkpoint;
    const char* Description;
};

// Selection is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class Refusals : public Selection, public ::testing::WithParamInterface<Refusal_Case> {};

TEST_P(Refusals, ChangeNothingAndPlayNoSound) {
    const Refusal_Case c = GetParam();
    Job(std::vector<int16_t>(static_cast<std::size_t>(c.Counter), 0));
    Definition& d = env.d();
    // Overwrites what Job set, so that a case can start from a state the commands would not leave,
    // such as target 2 with trace point 1. The marks and the redraw come before the copy of the
    // records, which makes that copy the true starting point.
    d.Laser_Data_Trace_Point = c.Trace;
    d.Laser_Data_Target_Point = c.Target;
    d.Selected_Flag = c.Selected;
    if (c.Selected && c.Target > 0) d.Laser_Data[static_cast<std::size_t>(c.Target)].Selected = true;
    picture.Redraw(d);
    const auto records_before = d.Laser_Data;
    Expect_Programming_Error();
    env.Step_Drawing.Drawn.clear();
    env.Trace_On();

    // Back and ahead go through the select command, as indices 0 and 2. "this" and the invalid
    // "up" have no index there and are passed straight to the function below it. Either way the
    // error must name that lower function.
    const std::string direction = c.Direction;
    if (direction == "back" || direction == "ahead")
        Change_Select_Data(d, env.S, direction == "back" ? 0 : 2);
    else
        EXPECT_FALSE(Move_Display_Selected_Laser_Data(d, env.S, direction));

    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_NE(Last_Error_Text().find(std::string("Operate_Laser_Data:Move_Display_Selected_Laser_Data ") +
                                     c.Checkpoint),
              std::string::npos);
    EXPECT_NE(Last_Error_Text().find(c.Description), std::string::npos);
    EXPECT_EQ(d.Laser_Data_Target_Point, c.Target);
    EXPECT_EQ(d.Laser_Data_Trace_Point, c.Trace);
    EXPECT_EQ(d.Selected_Flag, c.Selected);
    EXPECT_TRUE(d.Laser_Data == records_before);
    EXPECT_TRUE(env.Step_Drawing.Drawn.empty());
    EXPECT_TRUE(env.Sound.Played.empty());
    EXPECT_TRUE(env.Undo_Snapshot.Written.empty());
    EXPECT_EQ(d.TAB_indent, 0);  // every entry line has its exit line
}

// The checkpoint number tells apart refusals that share a text: (04) and (07) give the same
// description, but the first has nothing drawn and nothing selected, while the second steps back
// from the selected origin.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    ::testing::Values(
        Refusal_Case{"bad_direction", 3, 3, 3, false, "up", "(01)", "違法なdirection"},
        Refusal_Case{"no_steps", 0, 0, 0, false, "back", "(02)", "選択できない(ﾃﾞｰﾀがない)(Laser_Data_Counter = 0)"},
        Refusal_Case{"beyond_trace", 3, 1, 2, false, "back", "(03)",
                     "表示されている以上には先に進めない(Laser_Data_Target_Point > Laser_Data_Trace_Point)"},
        Refusal_Case{"nothing_drawn", 3, 0, 0, false, "back", "(04)",
                     "選択できない(加工原点を選択)(Laser_Data_Target_Point <= 0)"},
        Refusal_Case{"ahead_at_trace", 3, 3, 3, true, "ahead", "(05)",
                     "描画されている以上には選択できない(direction = ahead)"},
        Refusal_Case{"back_from_origin", 3, 3, 0, true, "back", "(07)",
                     "選択できない(加工原点を選択)(Laser_Data_Target_Point <= 0)"},
        Refusal_Case{"this_before_trace", 3, 3, 1, false, "this", "(10)",
                     "Laser_Data_Target_Point < Laser_Data_Trace_Point And Selected_Flag=False And direction=this"},
        Refusal_Case{"ahead_before_trace", 3, 3, 1, false, "ahead", "(11)",
                     "Laser_Data_Target_Point < Laser_Data_Trace_Point And Selected_Flag=False And direction=ahead"}),
    [](const ::testing::TestParamInfo<Refusal_Case>& info) { return std::string(info.param.Name); });

TEST_F(Selection, AnUnknownSelectCommandIsRefused) {
    Job({0, 0});
    Expect_Programming_Error();
    // The known indices are 0, 1 and 2. An index of 3 is stopped in Change_Select_Data itself, so
    // the error carries that function's name and its own checkpoint.
    Change_Select_Data(env.d(), env.S, 3);
    EXPECT_NE(Last_Error_Text().find("Operate_Laser_Data:Change_Select_Data (01)"), std::string::npos);
    EXPECT_NE(Last_Error_Text().find("違法なIndex"), std::string::npos);
    EXPECT_FALSE(env.d().Selected_Flag);
    EXPECT_TRUE(env.Sound.Played.empty());
    EXPECT_TRUE(env.Undo_Snapshot.Written.empty());
}

// ---- Trace stepping ---------------------------------------------------------------

TEST_F(Selection, TraceBackInGroupModeErasesTheDrawnPartOfTheGroup) {
    // Group 3 covers steps 3 to 6, but only 3 to 5 are drawn. Step 6 must not be touched, since
    // drawing an undrawn step would make it appear. The others go from last to first, and the
    // trace point lands on 2, just before the group.
    Job({0, 0, 3, 3, 3, 3});
    env.d().Laser_Data_Trace_Point = 5;
    picture.Redraw(env.d());
    ASSERT_TRUE(Back_Laser_Data_sub(env.d(), env.S, 1));
    EXPECT_EQ(env.Step_Drawing.Drawn, (Steps{5, 4, 3}));
    EXPECT_EQ(env.d().Laser_Data_Trace_Point, 2);
    EXPECT_EQ(env.d().Laser_Data_Target_Point, 6);  // the caller sets it
    EXPECT_EQ(picture.Visible_Steps(), Picture_Model::Expected(env.d()));

    // Mode 0 takes back a single step, from 2 to 1, where mode 1 above took the group.
    ASSERT_TRUE(Back_Laser_Data_sub(env.d(), env.S, 0));
    EXPECT_EQ(env.d().Laser_Data_Trace_Point, 1);
}

TEST_F(Selection, TraceAheadDrawsOneStepWhateverTheGroupMode) {
    Job({0, 3, 3, 3});
    env.d().Laser_Data_Trace_Point = 1;
    picture.Redraw(env.d());
    // Step 2 opens a group of three, yet mode 1 draws only that step. Modes 1, 1 and 0 in turn
    // move the trace point from 1 to 2, 3 and 4.
    ASSERT_TRUE(Ahead_Laser_Data_sub(env.d(), env.S, 1));
    EXPECT_EQ(env.Step_Drawing.Drawn, (Steps{2}));
    EXPECT_EQ(env.d().Laser_Data_Trace_Point, 2);
    ASSERT_TRUE(Ahead_Laser_Data_sub(env.d(), env.S, 1));
    ASSERT_TRUE(Ahead_Laser_Data_sub(env.d(), env.S, 0));
    EXPECT_EQ(env.d().Laser_Data_Trace_Point, 4);
    EXPECT_EQ(picture.Visible_Steps(), Picture_Model::Expected(env.d()));
}

TEST_F(Selection, TraceStepsPastEitherEndAreRefused) {
    Job({0, 0});
    Expect_Programming_Error();
    EXPECT_FALSE(Ahead_Laser_Data_sub(env.d(), env.S, 0));
    EXPECT_NE(Last_Error_Text().find("Operate_Laser_Data:Ahead_Laser_Data_sub (01)"), std::string::npos);
    EXPECT_NE(Last_Error_Text().find("描画を進めることができない(Laser_Data_Trace_Point = Laser_Data_Counter)"),
              std::string::npos);
    EXPECT_EQ(env.d().Laser_Data_Trace_Point, 2);

    env.d().Laser_Data_Trace_Point = 0;
    // The first refusal used up its pair of expected boxes, so a second pair is queued for the
    // step back.
    Expect_Programming_Error();
    EXPECT_FALSE(Back_Laser_Data_sub(env.d(), env.S, 1));
    EXPECT_NE(Last_Error_Text().find("Operate_Laser_Data:Back_Laser_Data_sub (01)"), std::string::npos);
    EXPECT_NE(Last_Error_Text().find("描画を戻すことができない(Laser_Data_Trace_Point = 0)"), std::string::npos);
    EXPECT_EQ(env.d().Laser_Data_Trace_Point, 0);
    EXPECT_TRUE(env.Step_Drawing.Drawn.empty());
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
}

// ---- Invariants over random command sequences ------------------------------------

TEST_F(Selection, CountersAndPictureStayConsistentOverRandomCommands) {
    // A fixed seed makes a failure repeatable. The distributions may map the same engine output
    // differently in another standard library, so the totals at the end are checked against lower
    // bounds and not exact numbers.
    std::mt19937 random(20261214);
    int shown = 0, refused_count = 0;
    for (int round = 0; round < 40; ++round) {
        // A job of 1..12 steps in runs of random group numbers, partly drawn.
        std::uniform_int_distribution<int> length(1, 12), group(0, 3), pick(0, 99);
        std::vector<int16_t> groups(static_cast<std::size_t>(length(random)));
        for (auto& g : groups) g = static_cast<int16_t>(group(random));
        // Needed before Job in every round, because marks and longer jobs from the round before
        // would otherwise remain in the records.
        Fresh_State();
        Job(groups);
        Definition& d = env.d();
        // Gives 0 up to and including the counter, so rounds with nothing drawn and rounds with
        // everything drawn both occur.
        d.Laser_Data_Trace_Point = static_cast<int16_t>(pick(random) % (d.Laser_Data_Counter + 1));
        d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point;
        picture.Redraw(d);

        for (int step = 0; step < 60; ++step) {
            Update_Trace_Search_Selected();
            env.Sound.Playing = false;
            // A new fake drops the boxes shown so far and any expectation a successful command
            // left unused. The count of boxes taken after the command then belongs to that command
            // alone.
            env.Messages = testing::Fake_Message_Box{};
            Expect_Programming_Error();  // a refused command may show its error
            const int16_t counter = d.Laser_Data_Counter, trace = d.Laser_Data_Trace_Point,
                          target = d.Laser_Data_Target_Point;
            const int command = pick(random) % 8;
            switch (command) {
            case 0: case 1: case 2: Change_Select_Data(d, env.S, static_cast<int16_t>(command)); break;
            case 3: Move_Display_Selected_Laser_Data(d, env.S, "this"); break;
            case 4: case 5: {
                // A trace command as the main window gives it: the selection
                // goes, the trace point moves, the target follows it.
                if (d.Selected_Flag) Clear_Selected_Laser_Data(d, env.S);
                const int16_t mode = static_cast<int16_t>(pick(random) % 2);
                if (command == 4) Back_Laser_Data_sub(d, env.S, mode);
                else Ahead_Laser_Data_sub(d, env.S, mode);
                // The trace functions leave the target alone, so without this a step back from 5
                // to 4 would leave the target beyond the last drawn step.
                d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point;
                break;
            }
            // Changes the edit kind without touching the marks, so the existing selection may no
            // longer match the group mode until the next selection command settles it.
            case 6: env.Numerical_Input.ComboEdit = static_cast<int16_t>(pick(random) % Edit_Kind_Count); break;
            case 7: d.EditGroup_code[static_cast<std::size_t>(pick(random) % Edit_Kind_Count)] =
                        static_cast<int16_t>(pick(random) % 2); break;
            }
            // Two boxes are the error and the termination question; a command that was carried out
            // shows none.
            const bool refused = env.Messages.Shown.size() == 2;
            refused_count += refused ? 1 : 0;
            shown += !refused && command <= 3 && d.Selected_Flag ? 1 : 0;
            // Trace commands are left out because the loop itself clears the selection and sets
            // the target around them, even when the trace step is refused.
            if (refused && command != 4 && command != 5) {
                EXPECT_EQ(d.Laser_Data_Trace_Point, trace);
                EXPECT_EQ(d.Laser_Data_Target_Point, target);
            }
            ASSERT_EQ(d.Laser_Data_Counter, counter);
            ASSERT_LE(0, d.Laser_Data_Target_Point) << "round " << round << " step " << step;
            ASSERT_LE(d.Laser_Data_Target_Point, d.Laser_Data_Trace_Point) << "round " << round << " step " << step;
            ASSERT_LE(d.Laser_Data_Trace_Point, d.Laser_Data_Counter);
            ASSERT_LE(d.Laser_Data_Counter, Max_Laser_Data);
            // Compared after every command, so a missed or doubled draw is caught at the step that
            // caused it and not at the end of the round.
            ASSERT_EQ(picture.Visible_Steps(), Picture_Model::Expected(d)) << "round " << round << " step " << step;
            // Marks exist only while a selection is shown, and only on the
            // target's group within the drawn steps.
            std::vector<int16_t> marked;
            for (int i = 1; i <= d.Laser_Data_Counter; ++i)
                if (d.Laser_Data[static_cast<std::size_t>(i)].Selected) marked.push_back(static_cast<int16_t>(i));
            if (!d.Selected_Flag) {
                // A set flag with no marked step is let through below: that is the origin
                // selected.
                ASSERT_TRUE(marked.empty()) << "round " << round << " step " << step;
            } else if (!marked.empty()) {
                // The target is the last step of the marked run, and the run has no gaps. Group
                // numbers can recur in a random job, as in 1, 2, 1, and the two separate runs must
                // not be marked together.
                ASSERT_EQ(marked.back(), d.Laser_Data_Target_Point);
                for (std::size_t k = 1; k < marked.size(); ++k) ASSERT_EQ(marked[k], marked[k - 1] + 1);
            }
        }
    }
    // The sequences reached both outcomes often.
    EXPECT_GT(shown, 300);
    // Out of 40 rounds of 60 commands, 2400 in all, these bounds make sure the checks above did
    // not pass merely because nearly everything was refused, or nothing was.
    EXPECT_GT(refused_count, 100);
}

}  // namespace
}  // namespace marvok
