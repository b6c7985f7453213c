/*
 * Runs the trace commands on fakes and checks which steps are drawn or erased and where the two
 * points end. The trace point is the number of steps drawn so far; the target point is the step
 * the command settles on, which a selection can pull away from the trace point. Play starts a
 * timer that does not run by itself here: a test calls TraceTimer_Timer for each tick. Trace_Env
 * passes the timer's state to the fake host, and the undo snapshot records what each command left.
 */
#include <gtest/gtest.h>

#include "main_window/command_test_env.h"
#include "main_window/work_area/trace_operation.h"

namespace marvok::testing {
namespace {

using Steps = std::vector<int16_t>;

// The command state and the trace on fakes; the fake host reports the
// trace's own timer, as the window does.
struct Trace_Env : Command_Env {
    Trace_Playback Trace{*D, S, Commands};
    // Every report of the timer in order, as enabled and interval.
    std::vector<std::pair<bool, int>> Timer_Changes;

    // The listener keeps a pointer to this object, so the environment must stay where it was
    // built. It is also what sets Host.Playing; without it the host would not learn that Play had
    // started.
    Trace_Env() {
        Trace.Set_Timer_Listener([this](bool enabled, int interval) {
            Host.Playing = enabled;
            Timer_Changes.emplace_back(enabled, interval);
        });
    }
    // `count` single straight cuts, each its own group, `drawn` of them drawn.
    void Cuts(int16_t count, int16_t drawn) {
        for (int i = 1; i <= count; ++i) {
            Laser_Data_Type& step = d().Laser_Data[static_cast<std::size_t>(i)];
            step.Operation = Op_Straight_Cut;
            step.Start_mm = {static_cast<float>(i), 2.0f};
            step.End_mm = {static_cast<float>(i + 1), 2.0f};
            step.Group = static_cast<int16_t>(i);
        }
        Job(count, drawn, drawn);
    }
    // Marks from..to, both included, and sets the job's flag, which is separate from the marks on
    // the steps. Steps beyond the drawn part can be marked too, and earlier marks stay.
    void Select(int from, int to) {
        for (int i = from; i <= to; ++i) d().Laser_Data[static_cast<std::size_t>(i)].Selected = true;
        d().Selected_Flag = true;
    }
};

TEST(Trace, StartWithNothingDrawnDrawsNothingAndLeavesBothPointsAtZero) {
    Trace_Env env;
    env.Cuts(4, 0);
    env.Trace.Trace_Operation(Trace_Index_Start);
    EXPECT_TRUE(env.Step_Drawing.Drawn.empty());
    EXPECT_EQ(env.d().Laser_Data_Trace_Point, 0);
    EXPECT_EQ(env.d().Laser_Data_Target_Point, 0);
    // The command writes an undo snapshot even when it moved nothing.
    ASSERT_EQ(env.Undo_Snapshot.Written.size(), 1u);
}

TEST(Trace, StartErasesTheDrawnStepsFromTheLast) {
    Trace_Env env;
    env.Cuts(4, 3);
    env.Trace.Trace_Operation(Trace_Index_Start);
    // Drawn records erasing as well as drawing; the falling order is what shows that the steps
    // were taken away from the end.
    EXPECT_EQ(env.Step_Drawing.Drawn, (Steps{3, 2, 1}));
    EXPECT_EQ(env.Numerical_Input.Calls.back(), "CoordinatesSupport(0, \"\")");
}

TEST(Trace, EndWithAllDrawnDrawsNothingAndTargetsTheLastStepOrTheLastSelected) {
    Trace_Env env;
    env.Cuts(6, 6);
    // Set apart from 6, so that the 6 below must come from the command although it has nothing to
    // draw.
    env.d().Laser_Data_Target_Point = 2;
    env.Trace.Trace_Operation(Trace_Index_End);
    EXPECT_TRUE(env.Step_Drawing.Drawn.empty());
    EXPECT_EQ(env.d().Laser_Data_Target_Point, 6);

    env.Select(2, 3);
    // With steps 2 and 3 selected, the target is the last of them, not the last step of the job.
    env.Trace.Trace_Operation(Trace_Index_End);
    EXPECT_EQ(env.d().Laser_Data_Target_Point, 3);
}

TEST(Trace, EndDrawsTheRestInOrder) {
    Trace_Env env;
    env.Cuts(5, 2);
    env.Trace.Trace_Operation(Trace_Index_End);
    EXPECT_EQ(env.Step_Drawing.Drawn, (Steps{3, 4, 5}));
    EXPECT_EQ(env.d().Laser_Data_Trace_Point, 5);
    // Everything drawn: ahead, play and end are off.
    EXPECT_FALSE(env.Enabled(Control_Kind::Button, "Trace_Ahead"));
    EXPECT_TRUE(env.Enabled(Control_Kind::Button, "Trace_Back"));
}

TEST(Trace, AheadAndBackTargetTheSelectionAroundTheTracePoint) {
    Trace_Env env;
    env.Cuts(14, 10);
    env.Select(5, 8);
    // The trace point moves by one step whatever is selected: 10 to 11 and back to 10. The
    // selection decides the target: Ahead takes its first step, 5, and Back takes its last, 8.
    env.Trace.Trace_Operation(Trace_Index_Ahead);
    EXPECT_EQ(env.d().Laser_Data_Trace_Point, 11);
    EXPECT_EQ(env.d().Laser_Data_Target_Point, 5);
    env.Trace.Trace_Operation(Trace_Index_Back);
    EXPECT_EQ(env.d().Laser_Data_Trace_Point, 10);
    EXPECT_EQ(env.d().Laser_Data_Target_Point, 8);
    // The undo snapshot took each new position.
    ASSERT_EQ(env.Undo_Snapshot.Written.size(), 2u);
    // The first snapshot still holds 11 after the trace point has gone back to 10, so each is a
    // copy made when it was written.
    EXPECT_EQ(env.Undo_Snapshot.Written[0].Trace_Point, 11);
    EXPECT_EQ(env.Undo_Snapshot.Written[1].Target_Point, 8);
}

TEST(Trace, ASelectionFlagWithNothingSelectedInTheDrawnPartTargetsTheTracePoint) {
    Trace_Env env;
    env.Cuts(8, 2);
    // Steps 6 and 7 lie beyond the trace point even after it moves to 3. The search finds nothing
    // in the drawn part, and the target falls back to the trace point.
    env.Select(6, 7);
    env.Trace.Trace_Operation(Trace_Index_Ahead);
    EXPECT_EQ(env.d().Laser_Data_Trace_Point, 3);
    EXPECT_EQ(env.d().Laser_Data_Target_Point, 3);
}

TEST(Trace, PlayStepsOncePerTickToTheEndThenLeavesThePauseState) {
    Trace_Env env;
    env.Cuts(3, 0);
    env.d().TraceSpeed_value = 1000;
    env.Trace.Trace_Operation(Trace_Index_Play);
    ASSERT_TRUE(env.Trace.TraceTimer_Enabled());
    EXPECT_EQ(env.Trace.TraceTimer_Interval(), 1000);
    EXPECT_EQ(env.Mask(ToolBar_Group::Trace), Trace_Mask_Playing);
    // Three ticks suffice for three steps: the tick that draws the last one also stops the timer,
    // without a further tick to notice the end.
    for (int16_t expected = 1; expected <= 3; ++expected) {
        env.Trace.TraceTimer_Timer();
        EXPECT_EQ(env.d().Laser_Data_Trace_Point, expected);
        EXPECT_EQ(env.d().Laser_Data_Target_Point, expected);
    }
    EXPECT_FALSE(env.Trace.TraceTimer_Enabled());
    EXPECT_EQ(env.Step_Drawing.Drawn, (Steps{1, 2, 3}));
    // The pause state: pause and play released and the rest as at the end.
    EXPECT_FALSE(env.Pressed(Control_Kind::Button, "Trace_Play"));
    EXPECT_FALSE(env.Enabled(Control_Kind::Button, "Trace_Pause"));
    EXPECT_FALSE(env.Enabled(Control_Kind::Button, "Trace_Ahead"));
    EXPECT_TRUE(env.Enabled(Control_Kind::Button, "Trace_Start"));
    // A late tick does nothing.
    env.Trace.TraceTimer_Timer();
    EXPECT_EQ(env.Step_Drawing.Drawn.size(), 3u);
}

TEST(Trace, PauseBeforeTheFirstTickKeepsTheTracePoint) {
    Trace_Env env;
    env.Cuts(3, 1);
    env.Trace.Trace_Operation(Trace_Index_Play);
    env.Trace.Trace_Operation(Trace_Index_Pause);
    EXPECT_FALSE(env.Trace.TraceTimer_Enabled());
    // A tick that was already on its way when Pause was pressed must not draw.
    env.Trace.TraceTimer_Timer();
    EXPECT_EQ(env.d().Laser_Data_Trace_Point, 1);
    EXPECT_TRUE(env.Step_Drawing.Drawn.empty());
    // Two reports and no more: the late tick adds none. Stopping keeps the interval.
    EXPECT_EQ(env.Timer_Changes, (std::vector<std::pair<bool, int>>{{true, 1000}, {false, 1000}}));
}

TEST(Trace, ATickThatOpensABoxDoesNotRunTheNextTickInside) {
    Trace_Env env;
    env.Cuts(3, 0);
    env.Trace.Trace_Operation(Trace_Index_Play);
    int nested = 0;
    // Delivers a second tick while the first is still drawing, as happens when a message box runs
    // its own event loop. If the inner tick were let through, it would draw step 2 and come back
    // here, so nested would pass 1.
    env.Step_Drawing.On_Draw = [&](int16_t) {
        ++nested;
        env.Trace.TraceTimer_Timer();  // as a nested loop would deliver it
    };
    env.Trace.TraceTimer_Timer();
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(env.d().Laser_Data_Trace_Point, 1);
}

TEST(Trace, AnIndexOutsideTheCommandsOnlyRefreshes) {
    Trace_Env env;
    env.Cuts(3, 2);
    env.Trace.Trace_Operation(9);
    EXPECT_EQ(env.d().Laser_Data_Trace_Point, 2);
    EXPECT_TRUE(env.Step_Drawing.Drawn.empty());
    // An unknown index changes neither point, but the snapshot is still written.
    EXPECT_EQ(env.Undo_Snapshot.Written.size(), 1u);
}

TEST(Trace, TheScrollFollowsTheLastDrawnStepWhenAsked) {
    Trace_Env env;
    env.Cuts(3, 1);
    env.Parent.AdjustScrollBarValue_Support = true;
    env.Trace.Trace_Operation(Trace_Index_Ahead);
    ASSERT_EQ(env.Work_Area_Scroll.Points.size(), 1u);
    // Step 2 has just been drawn and runs from X = 2 to X = 3; the scroll is given its start.
    EXPECT_FLOAT_EQ(env.Work_Area_Scroll.Points[0].X, 2.0f);
}

TEST(Trace, SearchingInAnUnknownDirectionIsAProgrammingError) {
    Trace_Env env;
    env.Cuts(3, 3);
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    env.Messages.Expect("強制終了", Message_Answer::No);
    // An unknown direction reports the error through two boxes and returns 0, which is no step,
    // since steps count from 1.
    EXPECT_EQ(env.Trace.Trace_Search_Selected_Point("Sideways"), 0);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
}

TEST(Trace, TheMenuItemShowsTheShortcutHintThenRunsTheCommand) {
    Trace_Env env;
    env.Cuts(3, 0);
    mnu_Trace_C_Item_Click(env.d(), env.S, env.Commands, env.Trace, Trace_Index_End);
    // rfind from position 0 tests for a leading parenthesis. That parenthesis is what lets a
    // comment survive the next pointer move.
    EXPECT_EQ(env.Parent.Comment_Text.rfind("(", 0), 0u);
    EXPECT_NE(env.Parent.Comment_Text.find("Ctrl+L"), std::string::npos);
    EXPECT_EQ(env.d().Laser_Data_Trace_Point, 3);
}

}  // namespace
}  // namespace marvok::testing
