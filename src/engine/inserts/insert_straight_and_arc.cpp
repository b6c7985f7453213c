// The insert branches that store one step from a start and an end point:
// the straight move, the straight cut and the two arcs.
#include <string>

#include "common/geometry/arc_geometry.h"
#include "common/logs/error_message.h"
#include "common/ports/palette_services.h"
#include "engine/edits/file_value_range.h"
#include "engine/inserts/insert_frame.h"

namespace marvok {

namespace {

// The step as the palettes describe it, measured from the rows' reference
// lines; the shape it was entered as is itself.
Laser_Data_Type Entered_Step(Insert_Frame& frame, const Coordinates_Type& start, const Coordinates_Type& end,
                             const Coordinates_Type& center, float radius) {
    Laser_Data_Type step;
    step.Operation = frame.Operation;
    step.Option = frame.Options();
    step.Start_mm = start;
    step.End_mm = end;
    step.Center_mm = center;
    step.Radius_mm = radius;
    step.Base_Index.Base = frame.Chosen_Lines();
    step.Base_Index.Start = frame.Row_Base_Index(NifStart_Index);
    step.Base_Index.End = frame.Row_Base_Index(NifEnd_Index);
    step.Base_Index.Center1 = {-1, -1};
    step.Base_Index.Center2 = {-1, -1};
    step.ForwardingSpeed = frame.Forwarding_Speed;
    step.Sub_Operation.Sub_Operation_Code = frame.Operation;
    step.Sub_Operation.Sub_Option_Code = step.Option;
    step.Sub_Operation.Displacement_Pointer = 0;
    step.Sub_Operation.Sub_Base_Index = step.Base_Index;
    step.Group = frame.Group_No;
    // Moves are hidden in drawing-view mode.
    step.Hide_DraftMode = frame.Operation == Op_Straight_Move;
    return step;
}

}  // namespace

Insert_Branch_Outcome Insert_Straight_Branch(Insert_Frame& frame) {
    const Coordinates_Type start = frame.Row_Point(NifStart_Index);
    const Coordinates_Type end = frame.Row_Point(NifEnd_Index);
    if (start == end) {
        frame.S.Messages->Show({Message_Title_Head, "始点と終点が同じ座標なのでﾃﾞｰﾀとしてｾｯﾄしませんでした。",
                                Message_Icon::Information, Message_Buttons::OK, Message_Answer::OK});
        frame.Button_Sound();
        return Insert_Branch_Outcome::Refused;
    }
    if (const auto stop = frame.Open_Seams(start, end)) return *stop;
    const Laser_Data_Type step = Entered_Step(frame, start, end, {0.0f, 0.0f}, 0.0f);
    return frame.Store(step) ? Insert_Branch_Outcome::Stored : Insert_Branch_Outcome::Failed;
}

Insert_Branch_Outcome Insert_Arc_Branch(Insert_Frame& frame) {
    const Coordinates_Type start = frame.Row_Point(NifStart_Index);
    const Coordinates_Type end = frame.Row_Point(NifEnd_Index);
    const float radius = frame.Row_X(NifRadius_Index);
    Coordinates_Type center;
    if (!Comput_Arc_Center(frame.D, frame.S, frame.Operation, frame.Option_ListIndex(0), start, end, center,
                           radius)) {
        Numerical_Error_Message(frame.D, frame.S, "始点/終点/半径", Numeric_Arc_Center);
        return Insert_Branch_Outcome::Failed;
    }
    // A large radius can put the centre where the job file cannot carry it.
    if (!Check_Point_In_File_Range(frame.D, frame.S, Arc_Centre_Position, center)) return Insert_Branch_Outcome::Failed;
    if (const auto stop = frame.Open_Seams(start, end)) return *stop;
    const Laser_Data_Type step = Entered_Step(frame, start, end, center, radius);
    return frame.Store(step) ? Insert_Branch_Outcome::Stored : Insert_Branch_Outcome::Failed;
}

}  // namespace marvok
