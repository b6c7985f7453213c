// The drawing view: the work area fitted to the visible steps so that the
// picture is as tall as the free area, and the dimension chains drawn between
// the reference lines below and to the left of the steps.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/definition.h"
#include "common/geometry/drawing_surface.h"
#include "common/ports/services.h"

namespace marvok {

// The smallest work size the drawing view is fitted to.
inline constexpr float Draft_Min_WorkSize_mm = 25.0f;
// Every stroke of a dimension is given this colour; the blackness mode
// draws it black.
inline constexpr Colour_Value Draft_Dimension_Colour = 0x108000;

// Where the dimension chains run and how long an arrow stroke is, in
// millimetres from the processing origin.
struct Draft_Chain_Values {
    float LineX_mm = 0.0f;  // the X of the vertical chain
    float LineY_mm = 0.0f;  // the Y of the horizontal chain
    float ArrowLength = 0.0f;
};

// What fitting the view gives.
struct Draft_Fit {
    float GridRate = 1.0f;
    float WorkSize_mm = 0.0f;
    int16_t Twip_per_mm_org = 0;
    Coordinates_Type Origin_mm;
    Coordinates_Type Draft_Area_Start_mm;
    Coordinates_Type Draft_Area_End_mm;
    Draft_Chain_Values Chain;
};

enum class Draft_Fit_Outcome {
    Fitted,
    // No visible step gives the box an extent (or there is no free area to
    // fit to): the view keeps the work size, scale and origin it has.
    Unchanged,
    // A visible step of an operation the view does not know.
    Bad_Operation,
};

struct Draft_Fit_Result {
    Draft_Fit_Outcome Outcome = Draft_Fit_Outcome::Unchanged;
    Draft_Fit Fit;
    int16_t Bad_Step = 0;
};

// Fits the view to the visible steps of the job for a free area of the
// height (twips), within the largest work size `limit_mm`. Changes nothing
// of the job or the view.
Draft_Fit_Result Fit_Draft(Definition& d, Services& s, int32_t free_height_twip, float limit_mm);

// Fits the view and writes the work size, scale, origin and box; the chain
// values are written only when the view was fitted. A step of an unknown
// operation is reported as a programming error and nothing changes.
void Draw_Draft(Definition& d, Services& s, int32_t free_height_twip, Draft_Chain_Values& chain);

// ---- Dimension chains -----------------------------------------------------------

struct Draft_Stroke {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // twips of the picture
    bool operator==(const Draft_Stroke&) const = default;
};

// One dimension: its line and four arrow strokes, in drawing order, and its
// length as text with the text's top-left corner.
struct Draft_Dimension {
    std::array<Draft_Stroke, 5> Strokes;
    std::string Text;
    double Text_Left = 0;
    double Text_Top = 0;
};

using Text_Measure = std::function<Text_Extent_twip(const std::string&)>;

// The positions of reference lines 1..counter on one axis, sorted ascending
// with equal neighbours merged.
std::vector<float> Draft_Reference_Positions(const Definition& d, Reference_Axis axis);

// Every dimension between neighbouring reference lines that lie within the
// box of the visible steps: the horizontal ones first, then the vertical
// ones. Texts are placed with the measure's extents.
std::vector<Draft_Dimension> Draft_Dimensions(Definition& d, Services& s, const Draft_Chain_Values& chain,
                                              const Text_Measure& measure);

// Draws the dimensions on the picture in blackness mode, then puts the pen
// back to copy mode and a solid line.
void Draw_Draft_BasicLineCoordinates(Definition& d, Services& s, Drawing_Surface& picture,
                                     const Draft_Chain_Values& chain);

}  // namespace marvok
