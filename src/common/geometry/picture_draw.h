// The drawing primitive: draws the figure of one step (a line, a circle, an
// arc in either direction, or the double circle of a circle cut) on the
// work-area picture. Its properties keep their values between calls, so a
// property not set before `Draw` keeps the previous step's value.
//
// Design mode draws with an exclusive-or pen one pixel wide, so drawing a
// figure again erases it. The drawing view draws black, three pixels wide.
// After a figure the pen is left at copy, solid, width 1; "NoLine", an
// unknown code and an arc that cannot be drawn leave it untouched.
#pragma once

#include <cstdint>
#include <string>

#include "common/geometry/drawing_surface.h"

namespace marvok {

struct Definition;
struct Services;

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

    // Draws the figure the properties describe.
    void Draw(Definition& d, Services& s);

    Drawing_Surface* TargetPicture() const { return target_picture_; }

private:
    void Set_Pen();
    void Restore_Pen();
    // The direction of a twip point seen from the centre, as the job's
    // millimetre angles count it; -1 when the two coincide.
    float Angle_About_Center(Definition& d, Services& s, int16_t x, int16_t y);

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
};

}  // namespace marvok
