#include "common/geometry/picture_draw.h"

#include "common/geometry/arc_geometry.h"
#include "common/definition.h"
#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/ports/services.h"
#include "common/geometry/work_area_units.h"

namespace marvok {

namespace {

constexpr const char* Draw_Label = "PictureDraw:Draw";

template <class Value>
auto Property_Args(const char* name, Value value) {
    return [name, value] { return std::string(name) + " = " + General_Number(value); };
}

enum class Figure { None, Line, Circle, Arc_Reverse, Arc_Forward, Double_Circle, Unknown };

// Codes are compared exactly as written: "line" is not a figure.
Figure Figure_Of(const std::string& code) {
    if (code == "NoLine") return Figure::None;
    if (code == "Line") return Figure::Line;
    if (code == "Circle") return Figure::Circle;
    if (code == "ArcReverse") return Figure::Arc_Reverse;
    if (code == "ArcForward") return Figure::Arc_Forward;
    if (code == "TruthDoubleCircle") return Figure::Double_Circle;
    return Figure::Unknown;
}

}  // namespace

void PictureDraw::Set_TargetPicture(Definition& d, Services& s, Drawing_Surface* picture) {
    // The picture's default value is the handle of a picture loaded into it;
    // the work area never has one.
    Trace_Scope trace(d, s, "PictureDraw:Set TargetPicture", [] { return std::string("Target_Picture = 0"); },
                      "End Property");
    target_picture_ = picture;
}

void PictureDraw::Let_OPCode(Definition& d, Services& s, const std::string& value) {
    Trace_Scope trace(d, s, "PictureDraw:Let OPCode", [&value] { return "Op_code = " + value; }, "End Property");
    op_code_ = value;
}

void PictureDraw::Let_OPColor(Definition& d, Services& s, Colour_Value value) {
    Trace_Scope trace(d, s, "PictureDraw:Let OPColor", Property_Args("Op_Color", value), "End Property");
    op_color_ = value;
}

void PictureDraw::Let_XStart(Definition& d, Services& s, int16_t value) {
    Trace_Scope trace(d, s, "PictureDraw:Let XStart", Property_Args("X_Start", value), "End Property");
    x_start_ = value;
}

void PictureDraw::Let_YStart(Definition& d, Services& s, int16_t value) {
    Trace_Scope trace(d, s, "PictureDraw:Let YStart", Property_Args("Y_Start", value), "End Property");
    y_start_ = value;
}

void PictureDraw::Let_XEnd(Definition& d, Services& s, int16_t value) {
    Trace_Scope trace(d, s, "PictureDraw:Let XEnd", Property_Args("X_End", value), "End Property");
    x_end_ = value;
}

void PictureDraw::Let_YEnd(Definition& d, Services& s, int16_t value) {
    Trace_Scope trace(d, s, "PictureDraw:Let YEnd", Property_Args("Y_End", value), "End Property");
    y_end_ = value;
}

void PictureDraw::Let_XCenter(Definition& d, Services& s, int16_t value) {
    Trace_Scope trace(d, s, "PictureDraw:Let XCenter", Property_Args("X_Center", value), "End Property");
    x_center_ = value;
}

void PictureDraw::Let_YCenter(Definition& d, Services& s, int16_t value) {
    Trace_Scope trace(d, s, "PictureDraw:Let YCenter", Property_Args("Y_Center", value), "End Property");
    y_center_ = value;
}

void PictureDraw::Let_Radius(Definition& d, Services& s, int16_t value) {
    Trace_Scope trace(d, s, "PictureDraw:Let Radius", Property_Args("R_Radius", value), "End Property");
    radius_ = value;
}

void PictureDraw::Let_ModeDesign(Definition& d, Services& s, bool value) {
    Trace_Scope trace(d, s, "PictureDraw:Let ModeDesign",
                      [value] { return std::string("T_ModeDesign = ") + Boolean_Text(value); }, "End Property");
    mode_design_ = value;
}

void PictureDraw::Set_Pen() {
    if (mode_design_) {
        target_picture_->Set_DrawMode(Draw_Mode::Xor_Pen);
        target_picture_->Set_DrawWidth(1);
    } else {
        target_picture_->Set_DrawMode(Draw_Mode::Blackness);
        target_picture_->Set_DrawWidth(3);
    }
}

void PictureDraw::Restore_Pen() {
    target_picture_->Set_DrawMode(Draw_Mode::Copy_Pen);
    target_picture_->Set_DrawStyle(Draw_Style::Solid);
    target_picture_->Set_DrawWidth(1);
}

float PictureDraw::Angle_About_Center(Definition& d, Services& s, int16_t x, int16_t y) {
    const Coordinates_Type point{Relative_twip_To_mm_X(d, s, x), Relative_twip_To_mm_Y(d, s, y)};
    const Coordinates_Type center{Relative_twip_To_mm_X(d, s, x_center_), Relative_twip_To_mm_Y(d, s, y_center_)};
    return Comput_Radian(d, s, point, center);
}

void PictureDraw::Draw(Definition& d, Services& s) {
    Trace_Scope trace(d, s, Draw_Label);
    const Figure figure = Figure_Of(op_code_);
    if (figure == Figure::Unknown) {
        Programming_Error_Message(d, s, Checkpoint_Label(Draw_Label, 5), "", "OPCodeﾌﾟﾛﾊﾟﾃｨの設定");
        return;
    }
    // Nothing to draw on yet (the main window gives the picture at start-up).
    if (figure == Figure::None || target_picture_ == nullptr) return;

    // Arcs: the angles first; an arc that has none leaves the pen as it was.
    float a1 = 0.0f, a2 = 0.0f;
    if (figure == Figure::Arc_Reverse || figure == Figure::Arc_Forward) {
        const bool reverse = figure == Figure::Arc_Reverse;
        // Counter-clockwise from the start point; clockwise is drawn
        // counter-clockwise from the end point back to the start point.
        a1 = reverse ? Angle_About_Center(d, s, x_start_, y_start_) : Angle_About_Center(d, s, x_end_, y_end_);
        if (a1 == -1.0f) {
            Programming_Error_Message(d, s, Checkpoint_Label(Draw_Label, reverse ? 1 : 3), "",
                                      reverse ? "円弧の角度(ﾗｼﾞｱﾝ)の計算(反時計回り:始点)"
                                              : "円弧の角度(ﾗｼﾞｱﾝ)の計算(時計回り:始点)");
            trace.Exit("Exit Sub");
            return;
        }
        a2 = reverse ? Angle_About_Center(d, s, x_end_, y_end_) : Angle_About_Center(d, s, x_start_, y_start_);
        if (a2 == -1.0f) {
            Programming_Error_Message(d, s, Checkpoint_Label(Draw_Label, reverse ? 2 : 4), "",
                                      reverse ? "円弧の角度(ﾗｼﾞｱﾝ)の計算(反時計回り:終点)"
                                              : "円弧の角度(ﾗｼﾞｱﾝ)の計算(時計回り:終点)");
            trace.Exit("Exit Sub");
            return;
        }
    }

    Set_Pen();
    Drawing_Surface& picture = *target_picture_;
    switch (figure) {
        case Figure::Line:
            picture.Line(x_start_, y_start_, x_end_, y_end_, op_color_);
            break;
        case Figure::Circle:
            picture.Circle(x_center_, y_center_, radius_, op_color_);
            break;
        case Figure::Arc_Reverse:
        case Figure::Arc_Forward:
            picture.Arc(x_center_, y_center_, radius_, op_color_, a1, a2);
            break;
        case Figure::Double_Circle:
            if (mode_design_) {
                // The small circle passes through the centre and touches the
                // big one at its rightmost point; halves are kept unrounded.
                const double half = static_cast<double>(radius_) / 2.0;
                picture.Circle(x_center_ + half, y_center_, half, op_color_);
            }
            picture.Circle(x_center_, y_center_, radius_, op_color_);
            break;
        case Figure::None:
        case Figure::Unknown:
            break;
    }
    Restore_Pen();
}

}  // namespace marvok
