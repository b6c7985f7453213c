// A test environment for the reference lines: a new job's lines on both axes,
// the main window working as far as the line commands drive it, the real
// palette (whose OK the line move presses), the real undo ring, and helpers
// to build steps measured from lines.
#pragma once

#include <vector>

#include "edit_test_env.h"
#include "engine/reference_lines/basic_line_addition.h"
#include "engine/edits/undo_ring.h"
#include "support/working_windows.h"

namespace marvok::testing {

struct Line_Env : Edit_Env {
    Recording_Numerical_Input& Palette = Numerical_Input;
    Working_Parent_Object Window{*D, S, Numerical_Input};
    Undo_Ring_Snapshot Ring{*D, S};

    Line_Env() {
        S.Parent_Object = &Window;
        S.Undo_Snapshot = &Ring;
        Window.SoundOn = false;
        for (Reference_Axis axis : {Reference_Axis::X, Reference_Axis::Y}) {
            Addition_BasicLine(*D, S, axis, 0.0f);
            Addition_BasicLine(*D, S, axis, 0.0f);
        }
    }
    // Adds X lines at the positions (index 2 upwards).
    void X_Lines(const std::vector<float>& positions) {
        for (float p : positions) Addition_BasicLine(*D, S, Reference_Axis::X, p);
    }
    // Steps 1..n as given, all drawn, the target on the last, a fresh ring.
    void Job(const std::vector<Laser_Data_Type>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) D->Laser_Data[i + 1] = steps[i];
        D->Laser_Data_Counter = D->Laser_Data_Target_Point = D->Laser_Data_Trace_Point =
            static_cast<int16_t>(steps.size());
        Picture.Redraw(*D);
        Initialize_Undo_Data(*D, S);
    }
    bool Make_Sure_Checked() const { return Window.Menu_Checked(Menu_Item::Option_Make_sure_Display); }
};

// A stand-alone step of the operation from start to end whose points are
// measured from the X lines given (-1: a plain number measured from the base
// line); every Y is measured from the origin line.
inline Laser_Data_Type Lined_Step(int16_t operation, Coordinates_Type start, Coordinates_Type end, int16_t start_x_line,
                                  int16_t end_x_line, int16_t base_x_line = 0) {
    Laser_Data_Type r = Step(operation, start, end, Empty_Option, operation == Op_Straight_Move ? int16_t{0} : int16_t{100});
    r.Base_Index.Base = {base_x_line, 0};
    r.Base_Index.Start = {start_x_line, 0};
    r.Base_Index.End = {end_x_line, 0};
    r.Base_Index.Center1 = {-1, -1};
    r.Base_Index.Center2 = {-1, -1};
    r.Sub_Operation.Sub_Base_Index = r.Base_Index;
    r.Hide_DraftMode = operation == Op_Straight_Move;
    return r;
}

// The whole job as the undo ring keeps it.
struct Whole_Job {
    std::vector<Laser_Data_Type> Records;
    std::vector<float> X_Lines, Y_Lines;
    int16_t Counter, Target, Trace, Group_Counter;
    bool Selected_Flag;
    bool operator==(const Whole_Job&) const = default;
    static Whole_Job Of(const Definition& d) {
        Whole_Job j{{d.Laser_Data.begin(), d.Laser_Data.begin() + d.Laser_Data_Counter + 1}, {}, {},
                    d.Laser_Data_Counter, d.Laser_Data_Target_Point, d.Laser_Data_Trace_Point,
                    d.Laser_Data_Group_Counter, d.Selected_Flag};
        for (int k = 0; k <= d.BasicLineX_Counter; ++k) j.X_Lines.push_back(d.BasicLine_mm[static_cast<std::size_t>(k)].X);
        for (int k = 0; k <= d.BasicLineY_Counter; ++k) j.Y_Lines.push_back(d.BasicLine_mm[static_cast<std::size_t>(k)].Y);
        return j;
    }
};

}  // namespace marvok::testing
