// Lines, circles and arcs set straight into a 32-bit pixel buffer, without
// antialiasing. Each pixel a figure covers is written exactly once, so that
// an exclusive-or figure drawn twice leaves the buffer as it was, even where
// the stroke meets itself.
#pragma once

#include <cstdint>
#include <vector>

#include "common/geometry/drawing_surface.h"

namespace marvok {

struct Raster_Pen {
    Draw_Mode Mode = Draw_Mode::Copy_Pen;
    Draw_Style Style = Draw_Style::Solid;
    int Width = 1;     // pixels
    uint32_t Rgb = 0;  // 0x00RRGGBB, as the buffer holds it
};

class Pixel_Raster {
public:
    // The buffer holds width × height pixels, rows stride_pixels apart, each
    // 0xFFRRGGBB.
    void Attach(uint32_t* bits, int width, int height, int stride_pixels);
    // The same buffer moved elsewhere (an image that was copied detaches).
    void Move_Bits(uint32_t* bits) { bits_ = bits; }

    // From (x0, y0) towards (x1, y1), in pixels; the end pixel is left out,
    // and a line of no length draws nothing.
    void Line(double x0, double y0, double x1, double y1, const Raster_Pen& pen);
    void Circle(double cx, double cy, double radius, const Raster_Pen& pen);
    // Counter-clockwise on the screen from start_angle to end_angle
    // (radians from +X); equal angles give the whole circle.
    void Arc(double cx, double cy, double radius, double start_angle, double end_angle, const Raster_Pen& pen);
    // One pixel, or a square of the pen's width about it; the pen's style
    // does not apply.
    void Dot(double x, double y, const Raster_Pen& pen);

    // A stroke pixel, relative to a circle's centre (Y upwards) or absolute.
    // A wide pen spreads it across the stroke: up and down where the stroke
    // runs more across than up (X_Major), sideways elsewhere.
    struct Point {
        int X, Y;
        bool X_Major;
    };

private:
    template <class Plot>
    void Line_With(const Plot& plot, int x, int y, int xe, int ye, bool keep_end, bool dashed);
    template <class Plot>
    void Arc_With(const Plot& plot, int cx, int cy, int r, bool whole, double start_angle, double end_angle,
                  bool dashed);
    // The pixels of a circle of radius r about the origin, in order
    // counter-clockwise from 0°, for patterned pens.
    void Circle_Ring(int r);
    // One octant of that circle by the midpoint rule, from straight up
    // (0, r) towards 45°.
    void Circle_Octant(int r);

    uint32_t* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    std::vector<Point> ring_;
    std::vector<Point> octant_;
    std::vector<uint8_t> touched_;       // one flag per pixel of the buffer
    std::vector<int32_t> touched_list_;  // flags to clear after a figure
};

}  // namespace marvok
