// What the drawing of steps asks of a picture to draw on: the pen (mode,
// style, width), the line, circle, arc and point primitives, and a clear to
// a colour. Positions and lengths are twips of the picture (X to the right,
// Y downwards); a surface turns them into pixels itself. The work area's
// image surface implements this; tests use a recording fake.
#pragma once

#include <cstdint>
#include <string>

namespace marvok {

// Pen modes, numbered as the program has always numbered them.
enum class Draw_Mode : int16_t {
    Blackness = 1,  // every pixel the figure touches becomes black
    Xor_Pen = 7,    // each pixel of the figure is exclusive-or'ed with the colour once
    Copy_Pen = 13,  // each pixel of the figure takes the colour
};

// Pen styles. A dash-dot pen draws its pattern only one pixel wide; wider
// pens are always solid.
enum class Draw_Style : int16_t {
    Solid = 0,
    Dash_Dot = 3,
};

// A colour: 24 bits with red in the lowest byte (0x00BBGGRR). With the top
// bit set the low byte instead names a colour of the desktop's scheme.
using Colour_Value = int32_t;

inline constexpr int System_Colour_Button_Shadow = 16;
inline constexpr int System_Colour_3D_Highlight = 20;

constexpr Colour_Value System_Colour(int index) {
    return static_cast<Colour_Value>(0x80000000u | static_cast<uint32_t>(index & 0xFF));
}
constexpr bool Is_System_Colour(Colour_Value colour) {
    return (static_cast<uint32_t>(colour) & 0x80000000u) != 0;
}

inline constexpr Colour_Value Colour_Black = 0x000000;

// The extent of a text in the picture's font, in twips.
struct Text_Extent_twip {
    double Width = 0;
    double Height = 0;
};

class Drawing_Surface {
public:
    virtual ~Drawing_Surface() = default;

    virtual Draw_Mode DrawMode() const = 0;
    virtual void Set_DrawMode(Draw_Mode mode) = 0;
    virtual Draw_Style DrawStyle() const = 0;
    virtual void Set_DrawStyle(Draw_Style style) = 0;
    // Pen width in pixels, at least 1.
    virtual int16_t DrawWidth() const = 0;
    virtual void Set_DrawWidth(int16_t pixels) = 0;

    // A line from the first point towards the second; the end point itself
    // is not drawn, so that two lines meeting end to start touch each pixel
    // once.
    virtual void Line(double x1, double y1, double x2, double y2, Colour_Value colour) = 0;
    virtual void Circle(double x, double y, double radius, Colour_Value colour) = 0;
    // The arc of the circle from start_angle counter-clockwise (as seen on
    // the screen) to end_angle, radians from the +X direction. Equal angles
    // give the whole circle.
    virtual void Arc(double x, double y, double radius, Colour_Value colour, double start_angle,
                     double end_angle) = 0;

    // ---- Background and grid ------------------------------------------------
    // Fills the whole picture with the colour, forgetting everything drawn.
    // The pen keeps its settings.
    virtual void Clear(Colour_Value back_colour) = 0;
    // One point in the pen's mode; a wider pen sets a square of its width
    // about the point.
    virtual void Point(double x, double y, Colour_Value colour) = 0;

    // ---- Text ------------------------------------------------------------------
    // A line of text in the picture's font, its top-left corner at the point;
    // the text is always drawn opaque in the colour, whatever the pen mode.
    // A surface without a font draws nothing and measures nothing.
    virtual void Print_Text(double left, double top, const std::string& text, Colour_Value colour) {
        (void)left, (void)top, (void)text, (void)colour;
    }
    virtual Text_Extent_twip Text_Extent(const std::string& text) const {
        (void)text;
        return {};
    }
};

}  // namespace marvok
