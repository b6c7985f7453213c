// The drawing primitive: draws the figure of one step (a line, a circle, an
// arc in either direction, or the double circle of a circle cut) on the
// work-area picture. Its properties keep their values between calls, so a
// property not set before `Draw` keeps the previous step's value.
//
// Design mode draws with an exclusive-or pen one pixel wide, so drawing a
// figure again erases it. The drawing view draws black, three pixels wide.
// After a figure the pen is left at copy, solid, width 1; "NoLine", an
// unknown code, an arc that cannot be drawn and a figure left out because it
// lies wholly off the drawable range leave it untouched.
//
// Twip properties are 16-bit, so a point further out than the range is
// clipped onto its edge by the caller. The figure's own geometry in job
// millimetres (Figure_mm) tells Draw where the figure really lies: a figure
// wholly off the range is left out, and an arc whose points were clipped
// (or rounded onto its centre) takes its angles from that geometry. A circle
// or an arc whose centre or radius lies past the range is drawn as short
// chords of its true circle where that lies within the range, not about its
// clipped centre. Only an arc whose end lies on its centre in its own
// geometry cannot be drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/geometry/drawing_surface.h"
#include "common/laser_data_types.h"

namespace marvok {

struct Definition;
struct Services;

// A figure as the job holds it, in millimetres from the processing origin.
struct Figure_Geometry_mm {
    Coordinates_Type Start;
    Coordinates_Type End;
    Coordinates_Type Center;
    float Radius = 0.0f;
};

class PictureDraw {
public:
    void Set_TargetPicture(Definition& d, Services& s, Drawing_Surface* picture);
    void Let_OPCode(Definition& d, Services& s, const std::string& value);
    void Let_OPColor(Definition& d, Services& s, Colour_Value value);
    void Let_XStart(Definition& d, Services& s, int16_t value);
    void Let_YStart(Definition& d, Services& s, int16_t value);
    void Let_XEnd(Definition& d, Services& s, int16_t value);
    void Let_YEnd(Definition& d, Services& s, int16_t value);
    void Let_XCenter(Definition& d, Services& s, int16_t value);
    void Let_YCenter(Definition& d, Services& s, int16_t value);
    void Let_Radius(Definition& d, Services& s, int16_t value);
    void Let_ModeDesign(Definition& d, Services& s, bool value);
    // The geometry the twip properties were made from. Like them it keeps
    // its value between figures; without it the twip points are all Draw
    // knows of the figure.
    void Let_Figure_mm(Definition& d, Services& s, const Figure_Geometry_mm& value);

    // Draws the figure the properties describe.
    void Draw(Definition& d, Services& s);

    Drawing_Surface* TargetPicture() const { return target_picture_; }

private:
    void Set_Pen();
    void Restore_Pen();
    // The direction of a twip point seen from the centre, as the job's
    // millimetre angles count it; -1 when the two coincide.
    float Angle_About_Center(Definition& d, Services& s, int16_t x, int16_t y);
    // The direction of the arc's start or end point seen from its centre:
    // from the twip points while they are the figure's own (unclipped, and
    // apart), else from its millimetre geometry; -1 when the point lies on
    // the centre.
    float End_Angle(Definition& d, Services& s, bool start_point, bool twips_unclipped);

    Drawing_Surface* target_picture_ = nullptr;
    std::string op_code_;
    Colour_Value op_color_ = 0;
    int16_t x_start_ = 0;
    int16_t y_start_ = 0;
    int16_t x_end_ = 0;
    int16_t y_end_ = 0;
    int16_t x_center_ = 0;
    int16_t y_center_ = 0;
    int16_t radius_ = 0;
    bool mode_design_ = false;
    std::optional<Figure_Geometry_mm> figure_mm_;
};

}  // namespace marvok
