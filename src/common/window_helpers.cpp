/*
 * Places windows, passes hint text on and scrolls the work area through the ports in Services and
 * the Form_Window interface, keeping no state of its own. The functions that need the main window
 * do nothing when Parent_Object is null; Draw3DLine needs only the form. For scrolling, a job
 * point is converted to twips, Scrolled_Value picks the new bar value for one axis, and the
 * picture is then placed at the negative of what the bar holds.
 */
#include "common/window_helpers.h"

#include <cmath>

#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/geometry/work_area_units.h"

namespace marvok {

namespace {

// The difference in whole twips (halves to even), halved towards zero.
int32_t Centred_Offset(double outer, double inner) {
    // An inner size larger than the outer one gives a negative offset: 1000 and 1301 differ by
    // -301, which the integer division turns into -150.
    const double difference = std::nearbyint(outer - inner);
    return static_cast<int32_t>(static_cast<int64_t>(difference) / 2);
}

// One axis of the scrolling: the new scroll value for a point at `twip`
// while the visible part starts at `visible` and is `extent` long.
int32_t Scrolled_Value(int32_t twip, int32_t visible, int32_t extent, const Scroll_Bar_Values& bar) {
    // A point exactly on either edge counts as visible and keeps the bar's value. With visible
    // 1000, extent 3000 and Max 8000, a point at 5000 gives 2000, so that it lies on the far edge;
    // a point at 500 gives 500.
    if (twip < visible) return twip >= 0 ? twip : bar.Min;
    if (twip > visible + extent) return twip > bar.Max ? bar.Max : twip - extent;
    return bar.Value;
}

}  // namespace

void ShowHint_to_StatusBar(Definition& d, Services& s, const std::string& HintString) {
    Trace_Scope trace(d, s, "Basic_Functions:ShowHint_to_StatusBar",
                      [&HintString] { return "HintString = " + HintString; });
    if (s.Parent_Object == nullptr || !s.Parent_Object->ShowHint_Support) return;
    s.Parent_Object->Set_Comment(HintString, "Hint");
}

void EraseComment_of_StatusBar(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Basic_Functions:EraseComment_of_StatusBar");
    if (s.Parent_Object == nullptr) return;
    // ShowHint_Support is not consulted here, so a hint already shown can still be cleared after
    // hints are switched off.
    s.Parent_Object->Set_Comment("", "No_Picture");
}

void SetFormCenter(Definition& d, Services& s, Form_Window& AnyForm) {
    Trace_Scope trace(d, s, "Basic_Functions:SetFormCenter",
                      [&AnyForm] { return "AnyForm.hWnd = " + AnyForm.hWnd_Text(); });
    if (AnyForm.State() != Window_State::Normal || s.Parent_Object == nullptr) return;
    const Parent_Object_Type& main = *s.Parent_Object;
    const bool in_main = main.Main_Window_State() == Window_State::Maximized;
    const double height = in_main ? main.Inner_Height_twip() : main.Screen_Height_twip();
    const double width = in_main ? main.Inner_Width_twip() : main.Screen_Width_twip();
    AnyForm.Set_Top_twip(Centred_Offset(height, AnyForm.Height_twip()));
    AnyForm.Set_Left_twip(Centred_Offset(width, AnyForm.Width_twip()));
}

void Draw3DLine(Definition& d, Services& s, Form_Window& AnyForm, int32_t lngStartX, int32_t lngStartY,
                int32_t lngLength) {
    Trace_Scope trace(d, s, "Basic_Functions:Draw3DLine", [&] {
        return "AnyForm.hWnd = " + AnyForm.hWnd_Text() + ", lngStartX = " + General_Number(lngStartX) +
               ", lngStartY = " + General_Number(lngStartY) + ", lngLength = " + General_Number(lngLength);
    });
    Drawing_Surface& surface = AnyForm.Surface();
    const double x1 = lngStartX;
    // The sum is formed in double, so a large start plus length cannot overflow int32_t.
    const double x2 = static_cast<double>(lngStartX) + lngLength;
    const double y = lngStartY;
    surface.Line(x1, y, x2, y, System_Colour(System_Colour_Button_Shadow));
    surface.Line(x1, y + 20.0, x2, y + 20.0, System_Colour(System_Colour_3D_Highlight));
}

void Set_ScrollBar_Value(Definition& d, Services& s, const Coordinates_Type& point) {
    Trace_Scope trace(d, s, "Basic_Functions:Set_ScrollBar_Value", [&point] {
        return "point.X = " + General_Number(point.X) + ", point.Y = " + General_Number(point.Y);
    });
    if (s.Parent_Object == nullptr) return;
    Parent_Object_Type& main = *s.Parent_Object;

    const int32_t x = Relative_mm_To_twip_X(d, s, point.X);
    const Scroll_Bar_Values h = main.Scroll_Bar(Scroll_Axis::Horizontal);
    // The picture is shifted by a negative offset inside its container, so its negated left edge
    // is the first visible twip.
    const int32_t h_value = Scrolled_Value(x, -main.Picture_Left_twip(), main.Container_Width_twip(), h);
    if (h_value != h.Value) main.Set_Scroll_Bar_Value(Scroll_Axis::Horizontal, h_value);
    // The bar is read again instead of reusing h_value, and the picture is placed even when the
    // value did not change, so the two agree afterwards.
    main.Set_Picture_Left_twip(-main.Scroll_Bar(Scroll_Axis::Horizontal).Value);

    const int32_t y = Relative_mm_To_twip_Y(d, s, point.Y);
    const Scroll_Bar_Values v = main.Scroll_Bar(Scroll_Axis::Vertical);
    const int32_t v_value = Scrolled_Value(y, -main.Picture_Top_twip(), main.Container_Height_twip(), v);
    if (v_value != v.Value) main.Set_Scroll_Bar_Value(Scroll_Axis::Vertical, v_value);
    main.Set_Picture_Top_twip(-main.Scroll_Bar(Scroll_Axis::Vertical).Value);
}

}  // namespace marvok
