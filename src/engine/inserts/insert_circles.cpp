// The insert branches for the circle and the circle cut. A circle starts and
// ends on its circumference, at the side the operator chose; before it may
// come a hidden lead-in cut from a pierce point inside or outside, grouped
// with the circle. A circle cut is one step at the centre.
#include "common/logs/error_message.h"
#include "common/ports/palette_services.h"
#include "engine/inserts/insert_frame.h"
#include "engine/inserts/piercing.h"

namespace marvok {

namespace {

// The circle's option slots (slot 0 is the turn, which only its NC block reads).
constexpr int16_t Start_Side_Slot = 1;  // 0 -Y, 1 +X, 2 +Y, 3 -X of the centre
constexpr int16_t Piercing_Slot = 2;    // 0 inside, 1 on the circumference, 2 outside

constexpr const char* Start_Side_Description =
    "加工ｵﾌﾟｼｮﾝ(operation_option_form.ComboOption(加工開始点).ListIndex)の設定";

// A step of a circle input: measured from the chosen reference lines, its
// centre (when it has one of its own) from the centre row's lines.
Laser_Data_Type Circle_Part(Insert_Frame& frame, int16_t operation, const Option_Type& option,
                            const Option_Type& sub_option, const Coordinates_Type& start,
                            const Coordinates_Type& end, const Coordinates_Type& centre, float radius,
                            bool centre_lines) {
    Laser_Data_Type step;
    step.Operation = operation;
    step.Option = option;
    step.Start_mm = start;
    step.End_mm = end;
    step.Center_mm = centre;
    step.Radius_mm = radius;
    step.Base_Index.Base = frame.Chosen_Lines();
    step.Base_Index.Start = {-1, -1};
    step.Base_Index.End = {-1, -1};
    step.Base_Index.Center1 = centre_lines ? frame.Row_Base_Index(NifCenter1_Index) : Index_Type{-1, -1};
    step.Base_Index.Center2 = {-1, -1};
    step.ForwardingSpeed = frame.Forwarding_Speed;
    step.Sub_Operation.Sub_Operation_Code = frame.Operation;
    step.Sub_Operation.Sub_Option_Code = sub_option;
    step.Sub_Operation.Displacement_Pointer = 0;
    step.Sub_Operation.Sub_Base_Index = step.Base_Index;
    step.Group = 0;
    step.Hide_DraftMode = false;
    return step;
}

Insert_Branch_Outcome Insert_Circle_Cut(Insert_Frame& frame) {
    const Coordinates_Type centre = frame.Row_Point(NifCenter1_Index);
    const float radius = frame.Row_X(NifDiameter_Index) / 2.0f;
    if (const auto stop = frame.Open_Seams(centre, centre)) return *stop;
    const Option_Type option = frame.Options();
    const Laser_Data_Type step =
        Circle_Part(frame, Op_Circle_Cut, option, option, centre, centre, centre, radius, true);
    return frame.Store(step) ? Insert_Branch_Outcome::Stored : Insert_Branch_Outcome::Failed;
}

}  // namespace

Insert_Branch_Outcome Insert_Circle_Branch(Insert_Frame& frame) {
    if (frame.Operation == Op_Circle_Cut) return Insert_Circle_Cut(frame);

    const Coordinates_Type centre = frame.Row_Point(NifCenter1_Index);
    const float radius = frame.Row_X(NifDiameter_Index) / 2.0f;
    const float length =
        radius < Pierce_Length_mm && frame.Option_ListIndex(Piercing_Slot) == Pierce_Inside ? radius : Pierce_Length_mm;

    // The start point S on the chosen side, and the pierce point: S moved
    // towards the centre for an inside pierce, away from it for an outside one.
    const int16_t side = frame.Option_ListIndex(Start_Side_Slot);
    if (side < 0 || side > 3) {
        frame.Report_Programming_Error(5, Start_Side_Description);
        return Insert_Branch_Outcome::Failed;
    }
    Coordinates_Type start = centre;
    Coordinates_Type inside, outside;
    switch (side) {
    case 0:
        start.Y = centre.Y - radius;
        inside = {start.X, start.Y + length};
        outside = {start.X, start.Y - length};
        break;
    case 1:
        start.X = centre.X + radius;
        inside = {start.X - length, start.Y};
        outside = {start.X + length, start.Y};
        break;
    case 2:
        start.Y = centre.Y + radius;
        inside = {start.X, start.Y - length};
        outside = {start.X, start.Y + length};
        break;
    default:
        start.X = centre.X - radius;
        inside = {start.X + length, start.Y};
        outside = {start.X - length, start.Y};
        break;
    }
    Coordinates_Type pierce;
    switch (frame.Option_ListIndex(Piercing_Slot)) {
    case Pierce_Inside: pierce = inside; break;
    case Pierce_On: pierce = start; break;
    case Pierce_Outside: pierce = outside; break;
    default: {
        frame.Report_Programming_Error(1 + side, Piercing_Description);
        return Insert_Branch_Outcome::Failed;
    }
    }

    if (const auto stop = frame.Open_Seams(pierce, start)) return *stop;
    const Option_Type option = frame.Options();

    const int16_t piercing = frame.Option_ListIndex(Piercing_Slot);
    if (piercing != Pierce_Inside && piercing != Pierce_On && piercing != Pierce_Outside) {
        frame.Report_Programming_Error(6, Piercing_Description);
        return Insert_Branch_Outcome::Failed;
    }
    int16_t group = 0;
    if (piercing != Pierce_On) {
        // The lead-in and the circle are one group; the circle defines it.
        group = frame.Take_Group_Number();
        Laser_Data_Type lead_in =
            Circle_Part(frame, Op_Straight_Cut, Empty_Option, option, pierce, start, centre, radius, false);
        lead_in.Sub_Operation.Displacement_Pointer = 1;
        lead_in.Group = group;
        lead_in.Hide_DraftMode = true;
        if (!frame.Store(lead_in)) return Insert_Branch_Outcome::Failed;
    }
    Laser_Data_Type circle = Circle_Part(frame, Op_Circle, option, option, start, start, centre, radius, true);
    circle.Group = group;
    return frame.Store(circle) ? Insert_Branch_Outcome::Stored : Insert_Branch_Outcome::Failed;
}

}  // namespace marvok
