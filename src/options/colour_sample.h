// The colour sample of the display details dialog: a small model of the work
// area drawn with the colours being edited (background, grid, origin, one
// figure each for a straight move, an operation and a selected step, the
// centre lines and the auxiliary lines), and the name of the element under
// the pointer. The figures and lines go on with the exclusive-or pen, as on
// the work area, so that drawing a layer a second time in the same colour
// takes it off again.
#pragma once

#include <cstdint>
#include <string>

#include "common/geometry/drawing_surface.h"

namespace marvok {

// The sample picture, in twips.
inline constexpr int32_t Sample_Width_twip = 1815;
inline constexpr int32_t Sample_Height_twip = 4575;

// Grid kinds of the sample, as the grid list's positions give them.
inline constexpr int16_t Sample_Grid_None = 0;
inline constexpr int16_t Sample_Grid_Lines = 1;
inline constexpr int16_t Sample_Grid_Dots = 2;

// The colours the sample is drawn in (0x00BBGGRR).
struct Sample_Colours {
    Colour_Value Back_Color = 0;
    Colour_Value Graph10_Color = 0;
    Colour_Value Graph5_Color = 0;
    Colour_Value Graph1_Color = 0;
    Colour_Value Origin_Color = 0;
    Colour_Value NoOperation_Color = 0;
    Colour_Value Operation_Color = 0;
    Colour_Value Selected_Color = 0;
    Colour_Value Center_Color = 0;
    Colour_Value Assist_Color = 0;
};

// A figure's start point.
struct Sample_Point {
    int16_t X = 0;
    int16_t Y = 0;
};

// Clears the picture to the background and draws the grid of `grid_mode`
// (lines, dots, or none for any other value) and the origin cross, all with
// the copy pen.
void Test_Back_and_Graph_Origin_Draw(Drawing_Surface& picture, const Sample_Colours& colours, int grid_mode);
// The three step figures with the exclusive-or pen.
void Test_Line_Draw(Drawing_Surface& picture, const Sample_Colours& colours);
// One step figure from its start point, with the pen as it is set.
void Test_1Line_Draw(Drawing_Surface& picture, const Sample_Point& test_line_start, Colour_Value line_color);
// The two centre lines with the exclusive-or pen.
void Test_Center_Draw(Drawing_Surface& picture, const Sample_Colours& colours);
// The four auxiliary lines with the exclusive-or pen.
void Test_Assist_Draw(Drawing_Surface& picture, const Sample_Colours& colours);
// The whole sample: background, grid and origin, then the three layers.
void Test_Whole_Draw(Drawing_Surface& picture, const Sample_Colours& colours, int grid_mode);

// The name of the element under the pointer at (x, y), twips of the picture;
// empty where there is none.
std::string Sample_Hint(float x, float y);

}  // namespace marvok
