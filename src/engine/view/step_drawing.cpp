#include "engine/view/step_drawing.h"

#include <string>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/geometry/work_area_units.h"

namespace marvok {

namespace {

constexpr const char* Draw_Label = "Operate_Laser_Data:Draw_Laser_Data";

// A coordinate beyond the 16-bit twip range (a far-off point read from an NC
// program, say) is clipped without a word: a redraw runs for every step and
// must not stop at each one with a warning. The work-area check at insertion
// still reports such points. The primitive also gets the step's own
// millimetres, so that it leaves out a figure wholly off the range and takes
// a clipped arc's angles from the arc itself.
int16_t Clipped(double value) {
    return value > 0.0 ? int16_t{32767} : int16_t{-32768};
}

int16_t Twip_X(Definition& d, Services& s, float mm) {
    if (Check_Relative_mm_To_twip_X(d, s, mm)) return Relative_mm_To_twip_X(d, s, mm);
    return Clipped((static_cast<double>(d.Origin_mm.X) + mm) * d.Twip_per_mm);
}

int16_t Twip_Y(Definition& d, Services& s, float mm) {
    if (Check_Relative_mm_To_twip_Y(d, s, mm)) return Relative_mm_To_twip_Y(d, s, mm);
    const double height = s.Parent_Object ? s.Parent_Object->Picture_Height_twip() : 0.0;
    return Clipped(height - (static_cast<double>(d.Origin_mm.Y) + mm) * d.Twip_per_mm);
}

int16_t Twip_Length(Definition& d, Services& s, float mm) {
    const float twips = static_cast<float>(static_cast<double>(d.Twip_per_mm) * mm);
    if (Check_Single_To_Integer(d, s, twips)) return ABS_mm_To_twip(d, s, mm);
    return Clipped(twips);
}

}  // namespace

void Draw_Laser_Data(Definition& d, Services& s, int16_t target_point) {
    Trace_Scope trace(d, s, Draw_Label, [target_point] { return "target_point = " + General_Number(target_point); });
    if (target_point < 0 || target_point > Max_Laser_Data) {
        Programming_Error_Message(d, s, Checkpoint_Label(Draw_Label, 2), "",
                                  "target_pointの値(" + General_Number(target_point) + ")");
        trace.Exit("Exit Sub");
        return;
    }
    const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(target_point)];
    PictureDraw& picture = d.PictureDraw_Object;

    const bool design = s.Parent_Object == nullptr || s.Parent_Object->ToolBarModeDesign();
    if (design) {
        picture.Let_ModeDesign(d, s, true);
        picture.Let_OPColor(d, s, step.Selected ? d.SelectedColor : d.OPColor);
    } else {
        // The drawing view draws black whatever the colour holds.
        picture.Let_ModeDesign(d, s, false);
    }

    switch (step.Operation) {
        case Op_Straight_Move:
            picture.Let_OPCode(d, s, "Line");
            if (!step.Selected) picture.Let_OPColor(d, s, d.NOPColor);
            break;
        case Op_Straight_Cut:
            picture.Let_OPCode(d, s, "Line");
            break;
        case Op_Circle:
            picture.Let_OPCode(d, s, "Circle");
            break;
        case Op_Arc_CCW:
            picture.Let_OPCode(d, s, "ArcReverse");
            break;
        case Op_Arc_CW:
            picture.Let_OPCode(d, s, "ArcForward");
            break;
        case Op_Circle_Cut:
            picture.Let_OPCode(d, s, "TruthDoubleCircle");
            break;
        case Op_Code_Direct:
        case Op_Reference:
            // Typed code and reference text have no figure.
            trace.Exit("Exit Sub");
            return;
        default:
            // A long hole is stored as arcs and cuts, never as operation 5.
            Programming_Error_Message(d, s, Checkpoint_Label(Draw_Label, 1), "",
                                      "加工種類(Laser_Data(target_point).Operation)の設定");
            trace.Exit("Exit Sub");
            return;
    }
    if (!design && step.Hide_DraftMode) picture.Let_OPCode(d, s, "NoLine");

    picture.Let_XStart(d, s, Twip_X(d, s, step.Start_mm.X));
    picture.Let_YStart(d, s, Twip_Y(d, s, step.Start_mm.Y));
    picture.Let_XEnd(d, s, Twip_X(d, s, step.End_mm.X));
    picture.Let_YEnd(d, s, Twip_Y(d, s, step.End_mm.Y));
    picture.Let_XCenter(d, s, Twip_X(d, s, step.Center_mm.X));
    picture.Let_YCenter(d, s, Twip_Y(d, s, step.Center_mm.Y));
    picture.Let_Radius(d, s, Twip_Length(d, s, step.Radius_mm));
    picture.Let_Figure_mm(d, s, {step.Start_mm, step.End_mm, step.Center_mm, step.Radius_mm});
    picture.Draw(d, s);
}

}  // namespace marvok
