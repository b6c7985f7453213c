// The palette set to the file insert, the reference lines and the panel's
// add command as a job has them, and a file to choose that the fake reader
// does not open: the steps it reads are put in the read buffer.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/insert_test_env.h"
#include "engine/inserts/file_insert.h"
#include "engine/nc/nc_block_writer.h"
#include "engine/reference_lines/basic_line_addition.h"

namespace marvok::testing {

inline Laser_Data_Type Grouped(Laser_Data_Type step, int16_t group) {
    step.Group = group;
    return step;
}

struct File_Insert : ::testing::Test {
    Insert_Env env;
    Definition& d = env.d();
    QTemporaryDir dir;
    std::string File;  // an existing file; the fake reader does not open it

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        File = dir.filePath("part.mk3").toStdString();
        QFile f(QString::fromStdString(File));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        env.Edit_Kind(Edit_File_Insert);
        // Every job has the origin and the centre line on both axes.
        d.BasicLineX_Counter = d.BasicLineY_Counter = 1;
        d.BasicLine_mm[1] = {250.0f, 250.0f};
        for (Reference_Axis axis : {Reference_Axis::X, Reference_Axis::Y}) {
            env.Parent.Combo_Items[axis] = {"加工原点", "中心線"};
            for (int16_t row = NifStart_Index; row <= NifCenter2_Index; ++row) {
                env.Numerical_Input.Reference_List_Clear(axis, row);
                env.Numerical_Input.Reference_List_AddItem(axis, row, "加工原点", 0);
                env.Numerical_Input.Reference_List_AddItem(axis, row, "中心線", 1);
            }
        }
        // The panel's add command, as the main window carries it out.
        env.Parent.On_BasicLine_Process = [this](Reference_Axis axis, const std::string&) {
            Addition_BasicLine(d, env.S, axis, std::stof(env.Parent.TextBasicLine_Text(axis)));
            return true;
        };
    }

    // Steps 1..10, straight cuts along the X axis from the origin, 10 mm
    // each, all drawn, with their blocks; the last group number given out 5.
    void Ten_Steps() {
        std::vector<Laser_Data_Type> steps;
        for (int i = 1; i <= 10; ++i)
            steps.push_back(Step(Op_Straight_Cut, {10.0f * (i - 1), 0}, {10.0f * i, 0}, Empty_Option, 500));
        env.Job(steps);
        d.Laser_Data_Group_Counter = 5;
        Generate_Blocks();
    }
    void Generate_Blocks() {
        NC_Modal_State state = env.Start();
        for (int16_t i = 1; i <= d.Laser_Data_Counter; ++i) {
            std::string block;
            if (Convert_for_Laser_Data_into_A_GCode(d, env.S, i, block, state))
                d.Laser_Data[static_cast<std::size_t>(i)].CodeDirectStrings = block;
        }
    }
    // What the reader leaves: the steps in the read buffer, their count and
    // the group numbers given out.
    void File_Holds(const std::vector<Laser_Data_Type>& steps, int16_t groups) {
        for (std::size_t i = 0; i < steps.size(); ++i) d.Read_Laser_Data[i + 1] = steps[i];
        env.Data_Files.Read_Count = static_cast<int16_t>(steps.size());
        env.Data_Files.Read_Group_Counter = groups;
    }
    // The file of the worked example: a group of two steps starting where
    // step 4 ends, then one step on its own.
    void Three_Step_File(Coordinates_Type last_end = {40, 0}) {
        File_Holds({Grouped(Step(Op_Straight_Cut, {40, 0}, {40, 10}, Empty_Option, 300), 1),
                    Grouped(Step(Op_Straight_Cut, {40, 10}, {45, 10}, Empty_Option, 300), 1),
                    Step(Op_Straight_Move, {45, 10}, last_end)},
                   1);
    }
    bool Run() {
        env.Numerical_Input.Calls.clear();
        return FileInsert_one_Laser_Data(d, env.S);
    }
    // After a box the focus went back to the palette's row of the file
    // insert, as after the palette's other refusals.
    bool Focus_Given_Back() const {
        const std::vector<std::string>& calls = env.Numerical_Input.Calls;
        return std::find(calls.begin(), calls.end(), "Focus_Box(X, 7)") != calls.end();
    }

    std::unique_ptr<Definition> Snapshot() const { return std::make_unique<Definition>(d); }
    void Expect_Unchanged(const Definition& before) const {
        testing::Expect_Steps_Unchanged(d, before);
        EXPECT_EQ(d.Laser_Data_Group_Counter, before.Laser_Data_Group_Counter);
        EXPECT_EQ(d.Selected_Flag, before.Selected_Flag);
        EXPECT_EQ(d.BasicLineX_Counter, before.BasicLineX_Counter);
        EXPECT_EQ(d.BasicLineY_Counter, before.BasicLineY_Counter);
        EXPECT_TRUE(d.BasicLine_mm == before.BasicLine_mm);
        EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, before.Undo_Data_Alocation_Table_Counter);
        EXPECT_TRUE(env.Step_Drawing.Drawn.empty());
    }
    void Expect_Blocks_Regenerated() {
        NC_Modal_State state = env.Start();
        for (int16_t i = 1; i <= d.Laser_Data_Counter; ++i) {
            std::string block;
            ASSERT_TRUE(Convert_for_Laser_Data_into_A_GCode(d, env.S, i, block, state));
            EXPECT_EQ(d.Laser_Data[static_cast<std::size_t>(i)].CodeDirectStrings, block) << "step " << i;
        }
    }
    void Expect_Order_Of_Points() const {
        EXPECT_LE(0, d.Laser_Data_Target_Point);
        EXPECT_LE(d.Laser_Data_Target_Point, d.Laser_Data_Trace_Point);
        EXPECT_LE(d.Laser_Data_Trace_Point, d.Laser_Data_Counter);
    }
    const Laser_Data_Type& At(int i) const { return d.Laser_Data[static_cast<std::size_t>(i)]; }
};

}  // namespace marvok::testing
