#include "engine/reference_lines/basic_line_drawing.h"

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/geometry/work_area_units.h"

namespace marvok {

namespace {

float Position(const Definition& d, Reference_Axis axis, int16_t index) {
    const Coordinates_Type& line = d.BasicLine_mm[static_cast<std::size_t>(index)];
    return axis == Reference_Axis::X ? line.X : line.Y;
}

bool& Shown(Definition& d, Reference_Axis axis, int16_t index) {
    Bool_Index_Type& shown = d.BasicLine_Attribute[static_cast<std::size_t>(index)];
    return axis == Reference_Axis::X ? shown.X : shown.Y;
}

int16_t Counter(const Definition& d, Reference_Axis axis) {
    return axis == Reference_Axis::X ? d.BasicLineX_Counter : d.BasicLineY_Counter;
}

// Another shown auxiliary line of the axis at exactly this position: its
// exclusive-or image already shows this one, and drawing again would wipe it.
bool Covered_By_Another(Definition& d, Reference_Axis axis, int16_t index) {
    const float here = Position(d, axis, index);
    for (int16_t k = 2; k <= Counter(d, axis) && k <= Max_BasicLine; ++k) {
        if (k == index) continue;
        if (Position(d, axis, k) == here && Shown(d, axis, k)) return true;
    }
    return false;
}

}  // namespace

void DrawBasicLine(Definition& d, Services& s, Reference_Axis x_y, int16_t draw_basic_line_index,
                   const std::string& Draw_Erase) {
    const bool x_axis = x_y == Reference_Axis::X;
    Trace_Scope trace(d, s, "Operate_Laser_Data:DrawBasicLine", [&] {
        return std::string("x_y = ") + (x_axis ? "X" : "Y") +
               ", draw_basic_line_index = " + General_Number(draw_basic_line_index) + ", Draw_Erase = " + Draw_Erase;
    });
    if (!s.Parent_Object || s.Parent_Object->DisplayBasicLine == 0) return trace.Exit();
    if (draw_basic_line_index < 0 || draw_basic_line_index > Max_BasicLine) return trace.Exit();
    const bool design = s.Parent_Object->ToolBarModeDesign();
    const int16_t index = draw_basic_line_index;
    const float position = Position(d, x_y, index);

    bool draw = index >= 1;
    if (index >= 2) {
        if (Covered_By_Another(d, x_y, index)) draw = false;
        const float viewed_from = x_axis ? d.Draft_Area_Start_mm.X : d.Draft_Area_Start_mm.Y;
        if (!design && position < viewed_from) draw = false;
    }
    // The drawing view is fitted to the steps, so a line far beyond them has
    // no place on its picture: it is left out rather than warned about at
    // every change of view.
    if (draw && !design &&
        !(x_axis ? Check_Relative_mm_To_twip_X(d, s, position) : Check_Relative_mm_To_twip_Y(d, s, position)))
        draw = false;
    Drawing_Surface* picture = d.PictureDraw_Object.TargetPicture();
    if (draw && picture) {
        picture->Set_DrawMode(design ? Draw_Mode::Xor_Pen : Draw_Mode::Blackness);
        picture->Set_DrawStyle(!design && index == 1 ? Draw_Style::Dash_Dot : Draw_Style::Solid);
        const Colour_Value colour = index == 1 ? Center_Line_Colour : Assist_Line_Colour;
        if (x_axis) {
            const int16_t x = Relative_mm_To_twip_X(d, s, position);
            picture->Line(x, 0, x, ABS_mm_To_twip_Y(d, s, 0.0f), colour);
        } else {
            const int16_t y = Relative_mm_To_twip_Y(d, s, position);
            picture->Line(0, y, ABS_mm_To_twip_X(d, s, d.WorkSize_mm), y, colour);
        }
        picture->Set_DrawMode(Draw_Mode::Copy_Pen);
        picture->Set_DrawStyle(Draw_Style::Solid);
    }

    if (!design) return;
    if (Draw_Erase == "Draw") {
        Shown(d, x_y, index) = true;
    } else if (Draw_Erase == "Erase") {
        Shown(d, x_y, index) = false;
    } else {
        Programming_Error_Message(d, s,
                                  x_axis ? Checkpoint_Label("Operate_Laser_Data:DrawBasicLine", 1)
                                         : Checkpoint_Label("Operate_Laser_Data:DrawBasicLine", 2),
                                  "", "Draw_Eraseの値");
    }
}

}  // namespace marvok
