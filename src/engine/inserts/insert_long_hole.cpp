// The insert branch for the long hole (slot): two half circles about two
// centres joined by two straight cuts, stored as four contour steps of one
// group, after a hidden approach cut from the pierce point when the beam
// pierces inside or outside the contour. No step carries the long hole's
// own operation code; each is marked as a part of it in its sub-operation,
// and points to the defining step, the slot's first arc in machining order.
#include <cmath>
#include <optional>

#include "common/logs/error_message.h"
#include "common/ports/palette_services.h"
#include "common/geometry/slot_line_geometry.h"
#include "common/geometry/work_area_units.h"
#include "engine/inserts/insert_frame.h"
#include "engine/inserts/piercing.h"

namespace marvok {

namespace {

// The long hole's option slots.
constexpr int16_t Turn_Slot = 0;      // 0 counter-clockwise, 1 clockwise
constexpr int16_t Start_Slot = 1;     // 0 arc about centre 1, 1 cut leaving centre 1, 2 and 3 the same for centre 2
constexpr int16_t Piercing_Slot = 2;  // 0 inside, 1 on the contour, 2 outside

constexpr const char* Start_Description = "加工ｵﾌﾟｼｮﾝ(operation_option_form.ComboOption(加工開始点).ListIndex)の設定";
constexpr const char* Turn_Description =
    "加工ｵﾌﾟｼｮﾝ(operation_option_form.ComboOption(反時計回り/時計回り).ListIndex)の設定";

// The arcs are short and stop nowhere.
constexpr Option_Type Slot_Arc_Option{{0, 0, 0}};

struct Slot_Input {
    int16_t Group = 0;
    float Radius = 0.0f;
    Option_Type Sub_Option;  // turn, start, piercing
};

// One step of the slot. Only the defining step keeps the reference lines of
// the two centres, always row 2's first and row 3's second.
Laser_Data_Type Slot_Part(Insert_Frame& frame, const Slot_Input& slot, int16_t operation,
                          const Coordinates_Type& start, const Coordinates_Type& end, const Coordinates_Type& centre,
                          int16_t displacement) {
    Laser_Data_Type step;
    step.Operation = operation;
    step.Option = operation == Op_Straight_Cut ? Empty_Option : Slot_Arc_Option;
    step.Start_mm = start;
    step.End_mm = end;
    step.Center_mm = centre;
    step.Radius_mm = slot.Radius;
    step.Base_Index.Base = frame.Chosen_Lines();
    step.Base_Index.Start = step.Base_Index.End = {-1, -1};
    step.Base_Index.Center1 = step.Base_Index.Center2 = {-1, -1};
    step.ForwardingSpeed = frame.Forwarding_Speed;
    Sub_Operation_Type& sub = step.Sub_Operation;
    sub.Sub_Operation_Code = Op_Long_Hole;
    sub.Sub_Option_Code = slot.Sub_Option;
    sub.Displacement_Pointer = displacement;
    sub.Sub_Base_Index.Base = step.Base_Index.Base;
    sub.Sub_Base_Index.Start = sub.Sub_Base_Index.End = {-1, -1};
    if (displacement == 0) {
        sub.Sub_Base_Index.Center1 = frame.Row_Base_Index(NifCenter1_Index);
        sub.Sub_Base_Index.Center2 = frame.Row_Base_Index(NifCenter2_Index);
    } else {
        sub.Sub_Base_Index.Center1 = sub.Sub_Base_Index.Center2 = {-1, -1};
    }
    step.Group = slot.Group;
    step.Hide_DraftMode = false;
    return step;
}

struct Contour_Step {
    int16_t Operation;
    const Coordinates_Type& Start;
    const Coordinates_Type& End;
    const Coordinates_Type& Centre;
    int16_t Displacement;
};

// Stores the four contour steps in order. Once the defining arc stands, the
// steps stored so far name it and stay a slot, even when a later one is
// refused (the list being full).
bool Store_Contour(Insert_Frame& frame, const Slot_Input& slot, const Contour_Step (&steps)[4]) {
    for (const Contour_Step& c : steps) {
        if (!frame.Store(Slot_Part(frame, slot, c.Operation, c.Start, c.End, c.Centre, c.Displacement)))
            return false;
        if (c.Displacement == 0) frame.Stored_Part_Stays = true;
    }
    return true;
}

}  // namespace

namespace {

// The pierce point: L from t1 along the line from a through t1, inwards or
// outwards; none after a programming error, reported.
std::optional<Coordinates_Type> Slot_Pierce_Point(Insert_Frame& frame, const Coordinates_Type& a,
                                                  const Coordinates_Type& t1, float radius) {
    Definition& d = frame.D;
    Services& s = frame.S;
    const float length = frame.Option_ListIndex(Piercing_Slot) == Pierce_Inside && radius < Pierce_Length_mm
                             ? radius
                             : Pierce_Length_mm;
    const float dy = a.Y - t1.Y;
    const float dx = a.X - t1.X;
    const float distance = static_cast<float>(std::sqrt(static_cast<double>(dy) * dy + static_cast<double>(dx) * dx));
    if (distance == 0.0f) {
        frame.Report_Programming_Error(7, "long_circle_pierce_length = 0");
        return std::nullopt;
    }
    const double scale = static_cast<double>(length) / distance;
    const float off_x = static_cast<float>(static_cast<double>(t1.X - a.X) * scale);
    const float off_y = static_cast<float>(static_cast<double>(t1.Y - a.Y) * scale);
    switch (frame.Option_ListIndex(Piercing_Slot)) {
    case Pierce_Inside:
        return Coordinates_Type{Change_Single_To_Single(d, s, t1.X - off_x),
                                Change_Single_To_Single(d, s, t1.Y - off_y)};
    case Pierce_On: return t1;
    case Pierce_Outside:
        return Coordinates_Type{Change_Single_To_Single(d, s, t1.X + off_x),
                                Change_Single_To_Single(d, s, t1.Y + off_y)};
    default: frame.Report_Programming_Error(8, Piercing_Description); return std::nullopt;
    }
}

}  // namespace

Insert_Branch_Outcome Insert_Long_Hole_Branch(Insert_Frame& frame) {
    Definition& d = frame.D;
    Services& s = frame.S;
    Slot_Input slot;
    // Taken before anything is checked: a refused slot still uses its number.
    slot.Group = frame.Take_Group_Number();

    // a: the centre where machining starts, b: the other one, once the
    // contour points are known.
    Coordinates_Type a = frame.Row_Point(NifCenter1_Index);
    Coordinates_Type b = frame.Row_Point(NifCenter2_Index);
    slot.Radius = frame.Row_X(NifRadius_Index);
    if (a == b) {
        Numerical_Error_Message(d, s, "中心1/中心2", Numeric_Slot_Centers_Coincide);
        return Insert_Branch_Outcome::Failed;
    }
    Coordinates_Type t1, t2, t3, t4;
    if (!Comput_LongCircle_4Coordinates(d, s, frame.Option_ListIndex(Turn_Slot), frame.Option_ListIndex(Start_Slot),
                                        a, b, slot.Radius, t1, t2, t3, t4)) {
        Numerical_Error_Message(d, s, "中心1/中心2/半径", Numeric_Slot_Not_Computable);
        return Insert_Branch_Outcome::Failed;
    }

    const std::optional<Coordinates_Type> pierce = Slot_Pierce_Point(frame, a, t1, slot.Radius);
    if (!pierce) return Insert_Branch_Outcome::Failed;

    // The new data run from the pierce point round the contour back to t1.
    if (const auto stop = frame.Open_Seams(*pierce, t1)) return *stop;
    slot.Sub_Option = frame.Options();

    switch (frame.Option_ListIndex(Piercing_Slot)) {
    case Pierce_Inside:
    case Pierce_Outside: {
        int16_t to_defining = 0;
        switch (frame.Option_ListIndex(Start_Slot)) {
        case 0:
        case 2: to_defining = 1; break;
        case 1:
        case 3: to_defining = 2; break;
        default: frame.Report_Programming_Error(9, Start_Description); return Insert_Branch_Outcome::Failed;
        }
        Laser_Data_Type approach = Slot_Part(frame, slot, Op_Straight_Cut, *pierce, t1, a, to_defining);
        approach.Hide_DraftMode = true;
        if (!frame.Store(approach)) return Insert_Branch_Outcome::Failed;
        break;
    }
    case Pierce_On: break;
    default: frame.Report_Programming_Error(10, Piercing_Description); return Insert_Branch_Outcome::Failed;
    }

    int16_t arc = 0;
    switch (frame.Option_ListIndex(Turn_Slot)) {
    case 0: arc = Op_Arc_CCW; break;
    case 1: arc = Op_Arc_CW; break;
    default: frame.Report_Programming_Error(11, Turn_Description); return Insert_Branch_Outcome::Failed;
    }

    const int16_t cut = Op_Straight_Cut;
    switch (frame.Option_ListIndex(Start_Slot)) {
    case 0:
    case 2: {
        // Beginning with the arc about a, which defines the slot.
        const Contour_Step steps[] = {
            {arc, t1, t2, a, 0}, {cut, t2, t3, a, -1}, {arc, t3, t4, b, -2}, {cut, t4, t1, b, -3}};
        if (!Store_Contour(frame, slot, steps)) return Insert_Branch_Outcome::Failed;
        break;
    }
    case 1:
    case 3: {
        // Beginning with the cut leaving a's circle; the arc about b defines the slot.
        const Contour_Step steps[] = {
            {cut, t1, t2, a, 1}, {arc, t2, t3, b, 0}, {cut, t3, t4, b, -1}, {arc, t4, t1, a, -2}};
        if (!Store_Contour(frame, slot, steps)) return Insert_Branch_Outcome::Failed;
        break;
    }
    default: frame.Report_Programming_Error(12, Start_Description); return Insert_Branch_Outcome::Failed;
    }
    return Insert_Branch_Outcome::Stored;
}

}  // namespace marvok
