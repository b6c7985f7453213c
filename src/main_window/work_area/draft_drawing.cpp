/*
 * Fits the view to the box around the visible steps and lays out dimension chains between the
 * reference lines inside that box. Fit_Draft only computes; Draw_Draft copies a fitted result into
 * the shared Definition and hands the chain values to its caller. Draft_Dimensions then reads the
 * box from the Definition and converts millimetres to twips, so Draw_Draft has to come first and
 * its chain values be passed on. Draw_Draft_BasicLineCoordinates puts the finished strokes and
 * texts on the picture.
 */
#include "main_window/work_area/draft_drawing.h"

#include <algorithm>
#include <cmath>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/geometry/arc_geometry.h"
#include "common/geometry/work_area_units.h"

namespace marvok {

namespace {

// Share of the box's longer side added to the work size. Half of it, taken of the work size, sets
// the box off from the edge, and a quarter sets the chains off from the box.
constexpr float Margin_Rate = 0.2f;
constexpr double Arrow_Rate = 0.04;
// Arrow length divided by its half spread: a stroke 1.7 mm along the line ends 1 mm beside it,
// about 30 degrees.
constexpr double Arrow_Slope = 1.7;

// A twips-per-millimetre quotient rounded half away from zero. A quotient
// below one would give a work size of nothing or a division by zero; it
// counts as one.
int16_t Whole_Quotient(float quotient) {
    const double rounded = std::round(static_cast<double>(quotient));
    // Written as a negated test so that NaN also gives 1 instead of reaching the cast. Otherwise
    // 0.4 gives 1, 2.5 gives 3 and 40000 gives 32767.
    if (!(rounded >= 1.0)) return 1;
    return rounded > 32767.0 ? int16_t{32767} : static_cast<int16_t>(rounded);
}

void Widen(Coordinates_Type& start, Coordinates_Type& end, float x, float y) {
    end.X = std::max(end.X, x);
    end.Y = std::max(end.Y, y);
    start.X = std::min(start.X, x);
    start.Y = std::min(start.Y, y);
}

}  // namespace

Draft_Fit_Result Fit_Draft(Definition& d, Services& s, int32_t free_height_twip, float limit_mm) {
    Draft_Fit_Result result;
    Draft_Fit& fit = result.Fit;
    // The box starts inside out, so the first visible point between 0 and the limit sets both
    // corners at once.
    fit.Draft_Area_Start_mm = {limit_mm, limit_mm};
    fit.Draft_Area_End_mm = {0.0f, 0.0f};
    // Steps count from 1, and the clamp keeps a bad counter from reading past the table.
    const int16_t counter = std::clamp<int16_t>(d.Laser_Data_Counter, 0, Max_Laser_Data);
    bool contributes = false;
    for (int16_t i = 1; i <= counter; ++i) {
        const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        // Tested before the operation, so a hidden step can't make the fit fail, whatever its
        // operation.
        if (step.Hide_DraftMode) continue;
        switch (step.Operation) {
        case Op_Straight_Move:
        case Op_Straight_Cut:
            Widen(fit.Draft_Area_Start_mm, fit.Draft_Area_End_mm, step.Start_mm.X, step.Start_mm.Y);
            Widen(fit.Draft_Area_Start_mm, fit.Draft_Area_End_mm, step.End_mm.X, step.End_mm.Y);
            contributes = true;
            break;
        case Op_Circle:
        case Op_Circle_Cut:
            // Two opposite corners of the enclosing square are enough: centre (50, 50) with radius
            // 10 widens the box by (40, 40) and (60, 60).
            Widen(fit.Draft_Area_Start_mm, fit.Draft_Area_End_mm, step.Center_mm.X - step.Radius_mm,
                  step.Center_mm.Y - step.Radius_mm);
            Widen(fit.Draft_Area_Start_mm, fit.Draft_Area_End_mm, step.Center_mm.X + step.Radius_mm,
                  step.Center_mm.Y + step.Radius_mm);
            contributes = true;
            break;
        case Op_Arc_CCW:
        case Op_Arc_CW: {
            // An arc by what it draws, not its whole circle.
            const Drawn_Box box = Arc_Drawn_Box(d, s, step);
            Widen(fit.Draft_Area_Start_mm, fit.Draft_Area_End_mm, box.Low.X, box.Low.Y);
            Widen(fit.Draft_Area_Start_mm, fit.Draft_Area_End_mm, box.High.X, box.High.Y);
            contributes = true;
            break;
        }
        // Known operations that add no extent; they leave contributes as it is, so a job of these
        // alone ends as Unchanged.
        case Op_Code_Direct:
        case Op_Reference:
            break;
        default:
            result.Outcome = Draft_Fit_Outcome::Bad_Operation;
            // Fit holds a half-built box at this point, so callers must check Outcome before using
            // it.
            result.Bad_Step = i;
            return result;
        }
    }
    // Only typed code or reference text visible would leave the box inside
    // out and the view blank; without a free area there is nothing to fit to.
    if (!contributes || free_height_twip < 1) {
        result.Outcome = Draft_Fit_Outcome::Unchanged;
        return result;
    }

    const float w = fit.Draft_Area_End_mm.X - fit.Draft_Area_Start_mm.X;
    const float h = fit.Draft_Area_End_mm.Y - fit.Draft_Area_Start_mm.Y;
    // One work size serves both axes, so the longer side decides.
    const float side = h >= w ? h : w;
    const float margin = Margin_Rate * side;
    float work_size = side + margin;
    // A box of no extent (one zero-length step) takes the smallest size.
    if (!(work_size > 0.0f)) work_size = Draft_Min_WorkSize_mm;
    const double height = free_height_twip;
    // The size is adjusted so that a millimetre takes a whole number of twips and the area still
    // fills the height. A side of 100 gives 120 with its margin; for 7000 twips, 58.33 rounds to
    // 58 and the size becomes about 120.69.
    work_size = static_cast<float>(height / Whole_Quotient(static_cast<float>(height / work_size)));
    if (work_size > limit_mm) work_size = limit_mm;
    // Applied after the upper limit, so the minimum wins if limit_mm is smaller.
    if (work_size < Draft_Min_WorkSize_mm) work_size = Draft_Min_WorkSize_mm;
    // Rounded again because the two limits may have changed the size. A 10 mm box in 7000 twips is
    // raised to 25 mm, which gives 280 twips per millimetre; the size is then taken back from that
    // scale so that the two agree.
    fit.Twip_per_mm_org = Whole_Quotient(static_cast<float>(height / work_size));
    fit.WorkSize_mm = static_cast<float>(height / fit.Twip_per_mm_org);
    fit.GridRate = 1.0f;
    // Moves the box's low corner to a tenth of the work size from the edge: with a start of 30 and
    // a size of 120 the origin is 12 - 30 = -18, so the point at 30 mm lands at 12.
    fit.Origin_mm.X = (Margin_Rate / 2.0f) * fit.WorkSize_mm - fit.Draft_Area_Start_mm.X;
    fit.Origin_mm.Y = (Margin_Rate / 2.0f) * fit.WorkSize_mm - fit.Draft_Area_Start_mm.Y;
    // Halfway between the box and the edge of the area: for the same numbers, 30 - 6 = 24 mm.
    fit.Chain.LineX_mm = fit.Draft_Area_Start_mm.X - (Margin_Rate / 4.0f) * fit.WorkSize_mm;
    fit.Chain.LineY_mm = fit.Draft_Area_Start_mm.Y - (Margin_Rate / 4.0f) * fit.WorkSize_mm;
    // Taken from the box's margin before any limiting, so a side of 100 gives 20 * 0.04 = 0.8 mm.
    fit.Chain.ArrowLength = static_cast<float>(margin * Arrow_Rate);
    result.Outcome = Draft_Fit_Outcome::Fitted;
    return result;
}

void Draw_Draft(Definition& d, Services& s, int32_t free_height_twip, Draft_Chain_Values& chain) {
    Trace_Scope trace(d, s, "Marvok:Draw_Draft");
    // The fit goes into a separate result, so the early returns below leave the view and the chain
    // values untouched.
    const Draft_Fit_Result result = Fit_Draft(d, s, free_height_twip, d.Max_WorkSize_Limit_mm);
    switch (result.Outcome) {
    case Draft_Fit_Outcome::Unchanged: return;
    case Draft_Fit_Outcome::Bad_Operation:
        Programming_Error_Message(d, s, Checkpoint_Label("Marvok:Draw_Draft", 1), "", "Laser_Data(i).Operationの値");
        return;
    case Draft_Fit_Outcome::Fitted: break;
    }
    const Draft_Fit& fit = result.Fit;
    d.GridRate = fit.GridRate;
    d.Draft_Area_Start_mm = fit.Draft_Area_Start_mm;
    d.Draft_Area_End_mm = fit.Draft_Area_End_mm;
    d.WorkSize_mm = fit.WorkSize_mm;
    d.Twip_per_mm_org = fit.Twip_per_mm_org;
    d.Twip_per_mm = static_cast<float>(fit.Twip_per_mm_org) * fit.GridRate;
    d.Origin_mm = fit.Origin_mm;
    chain = fit.Chain;
}

// ---- Dimension chains -----------------------------------------------------------

std::vector<float> Draft_Reference_Positions(const Definition& d, Reference_Axis axis) {
    const bool x = axis == Reference_Axis::X;
    // The two axes share one table but have separate counters, so an entry may be in use for X and
    // not for Y.
    const int16_t counter = std::min<int16_t>(x ? d.BasicLineX_Counter : d.BasicLineY_Counter, Max_BasicLine);
    std::vector<float> list;
    for (int16_t i = 1; i <= counter; ++i) {
        const Coordinates_Type& line = d.BasicLine_mm[static_cast<std::size_t>(i)];
        list.push_back(x ? line.X : line.Y);
    }
    std::sort(list.begin(), list.end());
    // unique only removes neighbours, hence the sort before it. Equal lines would otherwise give a
    // dimension of length 0: {30, 10, 30} becomes {10, 30}.
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

namespace {

// Builds one dimension from x1 to x2, x1 being the smaller. The arrow tips are at the ends and
// their strokes run inward by l.
Draft_Dimension Horizontal(Definition& d, Services& s, float x1, float x2, float y, float l,
                           const Text_Measure& measure) {
    const auto X = [&](double mm) { return static_cast<double>(Relative_mm_To_twip_X(d, s, static_cast<float>(mm))); };
    const auto Y = [&](double mm) { return static_cast<double>(Relative_mm_To_twip_Y(d, s, static_cast<float>(mm))); };
    const double rise = l / Arrow_Slope;
    Draft_Dimension dim;
    dim.Strokes = {Draft_Stroke{X(x1), Y(y), X(x2), Y(y)}, Draft_Stroke{X(x1), Y(y), X(x1 + l), Y(y + rise)},
                   Draft_Stroke{X(x1), Y(y), X(x1 + l), Y(y - rise)}, Draft_Stroke{X(x2), Y(y), X(x2 - l), Y(y + rise)},
                   Draft_Stroke{X(x2), Y(y), X(x2 - l), Y(y - rise)}};
    dim.Text = General_Number(x2 - x1);
    // An empty measure is allowed; the text is then placed with a default extent.
    const Text_Extent_twip extent = measure ? measure(dim.Text) : Text_Extent_twip{};
    // Summed in 32 bits: two positions near the right edge of a tall picture
    // pass the 16-bit range together.
    const int32_t sum = static_cast<int32_t>(X(x1)) + static_cast<int32_t>(X(x2));
    // Centres the text between the ends: positions 1000 and 2000 with a width of 300 give 1500 -
    // 150 = 1350.
    dim.Text_Left = sum / 2.0 - extent.Width / 2.0;
    // The last stroke ends at the lower side of the arrowhead, so the text starts below it.
    // Reordering the strokes would move the text.
    dim.Text_Top = dim.Strokes[4].Y2;
    return dim;
}

// The same layout with the axes exchanged: the strokes run l along Y and spread by run along X.
Draft_Dimension Vertical(Definition& d, Services& s, float y1, float y2, float x, float l,
                         const Text_Measure& measure) {
    const auto X = [&](double mm) { return static_cast<double>(Relative_mm_To_twip_X(d, s, static_cast<float>(mm))); };
    const auto Y = [&](double mm) { return static_cast<double>(Relative_mm_To_twip_Y(d, s, static_cast<float>(mm))); };
    const double run = l / Arrow_Slope;
    Draft_Dimension dim;
    dim.Strokes = {Draft_Stroke{X(x), Y(y1), X(x), Y(y2)}, Draft_Stroke{X(x), Y(y1), X(x + run), Y(y1 + l)},
                   Draft_Stroke{X(x), Y(y1), X(x - run), Y(y1 + l)}, Draft_Stroke{X(x), Y(y2), X(x + run), Y(y2 - l)},
                   Draft_Stroke{X(x), Y(y2), X(x - run), Y(y2 - l)}};
    dim.Text = General_Number(y2 - y1);
    const Text_Extent_twip extent = measure ? measure(dim.Text) : Text_Extent_twip{};
    // The text's right edge meets the left side of the arrowheads, which keeps it clear of the
    // chain.
    dim.Text_Left = X(x - run) - extent.Width;
    const int32_t sum = static_cast<int32_t>(Y(y1)) + static_cast<int32_t>(Y(y2));
    dim.Text_Top = sum / 2.0 - extent.Height / 2.0;
    return dim;
}

}  // namespace

std::vector<Draft_Dimension> Draft_Dimensions(Definition& d, Services& s, const Draft_Chain_Values& chain,
                                              const Text_Measure& measure) {
    std::vector<Draft_Dimension> dims;
    const std::vector<float> xs = Draft_Reference_Positions(d, Reference_Axis::X);
    const std::vector<float> ys = Draft_Reference_Positions(d, Reference_Axis::Y);
    // Both ends are included, so a reference line exactly on the box's edge still counts.
    const auto within = [](float v, float low, float high) { return !(v < low) && !(v > high); };
    // Written as i + 1 < size because size() - 1 would wrap round on an empty list. Both ends of a
    // pair must be in the box: lines at 0, 40, 100 and 120 with a box of 0 to 100 give dimensions
    // of 40 and 60, and the pair 100 to 120 is left out.
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        if (within(xs[i], d.Draft_Area_Start_mm.X, d.Draft_Area_End_mm.X) &&
            within(xs[i + 1], d.Draft_Area_Start_mm.X, d.Draft_Area_End_mm.X))
            dims.push_back(Horizontal(d, s, xs[i], xs[i + 1], chain.LineY_mm, chain.ArrowLength, measure));
    }
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        if (within(ys[i], d.Draft_Area_Start_mm.Y, d.Draft_Area_End_mm.Y) &&
            within(ys[i + 1], d.Draft_Area_Start_mm.Y, d.Draft_Area_End_mm.Y))
            dims.push_back(Vertical(d, s, ys[i], ys[i + 1], chain.LineX_mm, chain.ArrowLength, measure));
    }
    return dims;
}

void Draw_Draft_BasicLineCoordinates(Definition& d, Services& s, Drawing_Surface& picture,
                                     const Draft_Chain_Values& chain) {
    Trace_Scope trace(d, s, "Marvok:Draw_Draft_BasicLineCoordinates");
    // Texts are measured on the same picture that prints them, so the extents belong to its font.
    // The lambda's reference to the picture is used only during this call.
    const std::vector<Draft_Dimension> dims =
        Draft_Dimensions(d, s, chain, [&picture](const std::string& text) { return picture.Text_Extent(text); });
    picture.Set_DrawMode(Draw_Mode::Blackness);
    picture.Set_DrawStyle(Draw_Style::Solid);
    for (const Draft_Dimension& dim : dims) {
        for (const Draft_Stroke& stroke : dim.Strokes)
            picture.Line(stroke.X1, stroke.Y1, stroke.X2, stroke.Y2, Draft_Dimension_Colour);
        picture.Print_Text(dim.Text_Left, dim.Text_Top, dim.Text, Colour_Black);
    }
    // Fixed values, not the modes found on entry; a caller that had others set must set them
    // again.
    picture.Set_DrawMode(Draw_Mode::Copy_Pen);
    picture.Set_DrawStyle(Draw_Style::Solid);
}

}  // namespace marvok
