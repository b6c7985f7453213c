/*
 * Fits a square work area, a whole number of twips to the millimetre, into the main window, and
 * keeps the menus, buttons and panels in step with it. The job's extents first give the bounds of
 * WorkSize_mm, which then gives Twip_per_mm_org; the picture's size is built from both and from
 * GridRate. Comput_FreeArea must have filled state.FreeArea before
 * SetGraphSize_GraphDraw_SetScrollbar reads it to place the viewport and the scroll bars. The
 * layout arithmetic comes back as plain results, which are applied to the window here and whose
 * faults are reported here. Save_DesignMode_Variable and Load_DesignMode_Variable bracket the
 * drawing view, which works on the same shared Definition.
 */
#include "main_window/work_area/work_area_scaling.h"

#include <algorithm>
#include <cmath>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/geometry/arc_geometry.h"
#include "common/geometry/work_area_units.h"
#include "main_window/work_area/full_redraw.h"

namespace marvok {

namespace {

// Floor of the minimum work size, and the whole minimum when there are no steps. 26000 / 25 is
// exactly 1040, so snapping leaves this value as it is.
constexpr float Smallest_WorkSize_mm = 25.0f;

// 26000 divided by a whole number: the snapped size nearest to mm.
float Snapped(Definition& d, Services& s, float mm) {
    // mm must not be zero, and the quotient has to fit 16 bits. At the floor of 25 mm it is 1040,
    // which is why the minimum is raised to the floor before it is snapped. A count of 87 gives
    // back 298.85 mm, a count of 52 exactly 500 mm.
    float per_mm = static_cast<float>(Work_Area_Span_twip) / mm;
    const int16_t twips = Change_Single_To_Integer(d, s, per_mm);
    return static_cast<float>(Work_Area_Span_twip) / static_cast<float>(twips);
}

void Raise(float& bound, float value) {
    if (value > bound) bound = value;
}

// The job that a warning about its extent concerns: its file and its title.
std::string Job_Identity(const Services& s) {
    // Without a parent object the identity is empty. The line break keeps path and title apart, so
    // that "ab" with "c" and "a" with "bc" do not become the same text.
    if (s.Parent_Object == nullptr) return {};
    return s.Parent_Object->Data_File_Path + '\n' + s.Parent_Object->Data_File_Title;
}

// The layout functions take no services and so only return their faults; this joins a fault's
// checkpoint number to the label of the procedure that applies the layout.
void Report(Definition& d, Services& s, const char* label, const Layout_Fault& fault) {
    Programming_Error_Message(d, s, Checkpoint_Label(label, fault.Checkpoint), "", fault.Text);
}

}  // namespace

// ---- Work size and scale ------------------------------------------------------------

void Comput_Max_Min_WorkSize(Definition& d, Services& s) {
    constexpr const char* Label = "Marvok:Comput_Max_Min_WorkSize";
    Trace_Scope trace(d, s, Label);
    d.Max_WorkSize_mm = d.Max_WorkSize_Limit_mm;
    // Starting from the larger origin coordinate keeps the bound from falling below the origin
    // when the steps lie on its negative side.
    d.Min_WorkSize_mm = std::max(d.Origin_mm.X, d.Origin_mm.Y);
    // With a counter of 0 not even element 0 is looked at, and the origin set just above is
    // dropped in favour of the floor.
    if (d.Laser_Data_Counter == 0) {
        d.Min_WorkSize_mm = Smallest_WorkSize_mm;
    } else {
        // The counter serves as the last index, not as a number of elements: the loop runs from 0
        // up to and including it. The cap holds the index to Max_Laser_Data.
        const int16_t last = std::min<int16_t>(d.Laser_Data_Counter, Max_Laser_Data);
        for (int16_t i = 0; i <= last; ++i) {
            const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
            switch (step.Operation) {
                case Op_Straight_Move:
                case Op_Straight_Cut:
                    // Step coordinates are relative to the origin. X and Y raise the same bound
                    // because the work area is square: an origin X of 100 and an end X of 450 ask
                    // for 550 mm, whatever Y needs.
                    Raise(d.Min_WorkSize_mm, d.Origin_mm.X + step.Start_mm.X);
                    Raise(d.Min_WorkSize_mm, d.Origin_mm.Y + step.Start_mm.Y);
                    Raise(d.Min_WorkSize_mm, d.Origin_mm.X + step.End_mm.X);
                    Raise(d.Min_WorkSize_mm, d.Origin_mm.Y + step.End_mm.Y);
                    break;
                case Op_Circle:
                case Op_Circle_Cut:
                    // Only the upper extents count, so the centre plus the radius is enough; the
                    // opposite side of the circle cannot raise the bound.
                    Raise(d.Min_WorkSize_mm, d.Origin_mm.X + step.Center_mm.X + step.Radius_mm);
                    Raise(d.Min_WorkSize_mm, d.Origin_mm.Y + step.Center_mm.Y + step.Radius_mm);
                    break;
                case Op_Arc_CCW:
                case Op_Arc_CW: {
                    // An arc needs only what it draws: a gentle edge of a
                    // large radius must not ask for its whole circle.
                    const Drawn_Box box = Arc_Drawn_Box(d, s, step);
                    Raise(d.Min_WorkSize_mm, d.Origin_mm.X + box.High.X);
                    Raise(d.Min_WorkSize_mm, d.Origin_mm.Y + box.High.Y);
                    break;
                }
                // These two operations add no extent, but they need their case here, or they would
                // end in the error below.
                case Op_Code_Direct:
                case Op_Reference:
                    break;
                default:
                    // An unknown operation ends the computation early: WorkSize_mm stays as it
                    // was, the maximum is the unsnapped limit, and the minimum holds what the
                    // steps before this one asked for.
                    Programming_Error_Message(d, s, Checkpoint_Label(Label, 1), "", "Laser_Data(i).Operationの値");
                    trace.Exit();
                    return;
            }
        }
    }
    if (d.Min_WorkSize_mm < Smallest_WorkSize_mm) d.Min_WorkSize_mm = Smallest_WorkSize_mm;
    // Both bounds are snapped the same way before they are compared, so a minimum and a maximum
    // that give the same twip count come out equal and pass.
    d.Max_WorkSize_mm = Snapped(d, s, d.Max_WorkSize_mm);
    d.Min_WorkSize_mm = Snapped(d, s, d.Min_WorkSize_mm);

    if (d.Min_WorkSize_mm <= d.Max_WorkSize_mm) {
        // A job that fits clears the mark, so if the same job later grows past the limit again,
        // the operator is told again.
        d.WorkSize_Overflow_Reported = false;
        if (d.WorkSize_mm < d.Min_WorkSize_mm) d.WorkSize_mm = d.Min_WorkSize_mm;
        if (d.WorkSize_mm > d.Max_WorkSize_mm) d.WorkSize_mm = d.Max_WorkSize_mm;
        return;
    }
    // The job or its origin reaches past the largest work size (an NC
    // program of a larger machine, or a job saved while 2000 mm was
    // allowed). Nothing of the job is lost: the work area shows the largest
    // size and the steps beyond it are drawn clipped. The operator hears of
    // it once per job, not at every redraw.
    const std::string job = Job_Identity(s);
    // The mark alone would silence a second oversized job opened straight after the first;
    // comparing the identity lets that one be reported too. Both are stored before the message
    // goes out, so a redraw that runs during it finds them already set.
    if (!d.WorkSize_Overflow_Reported || d.WorkSize_Overflow_Job != job) {
        d.WorkSize_Overflow_Reported = true;
        d.WorkSize_Overflow_Job = job;
        Some_Error_Message(d, s, Checkpoint_Label(Label, 2),
                           "加工領域のｻｲｽﾞが正しく計算できません。(Min_WorkSize_mm > Max_WorkSize_mm)");
    }
    d.WorkSize_mm = d.Max_WorkSize_mm;
}

void Comput_Twip_mm_org(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:Comput_Twip_mm_org");
    // Guards the division below against an unset size; 500 mm gives 26000 / 500 = 52 twips per mm.
    if (d.WorkSize_mm == 0.0f) d.WorkSize_mm = 500.0f;
    float per_mm = static_cast<float>(Work_Area_Span_twip) / d.WorkSize_mm;
    d.Twip_per_mm_org = Change_Single_To_Integer(d, s, per_mm);
    // The size is worked back from the whole twip count, so that size times Twip_per_mm_org comes
    // to 26000 again, within float precision. Without this, grid and steps would be drawn to a
    // scale that does not match the stated size.
    d.WorkSize_mm = static_cast<float>(Work_Area_Span_twip) / static_cast<float>(d.Twip_per_mm_org);
}

// ---- Layout ---------------------------------------------------------------------------

Docked_Layout Docked_Layout_Of(Services& s, const Work_Area_Window& w) {
    const Parent_Object_Type* p = s.Parent_Object;
    auto bar = [&](Main_Bar which, Menu_Item item) {
        Docked_Bar_Input input;
        // Without a parent object a bar counts as not shown, and its edge is given as 1 so that it
        // still lies within the accepted 1 to 4.
        input.Shown = p != nullptr && p->Menu_Checked(item);
        input.Align = p != nullptr ? p->Bar_Align(which) : int16_t{1};
        input.Height_twip = w.Bar_Height_twip(which);
        input.Width_twip = w.Bar_Width_twip(which);
        return input;
    };
    return Lay_Out_Docked(w.Client_Area(), bar(Main_Bar::MarvokCoolBar, Menu_Item::Display_Toolbar),
                          bar(Main_Bar::MarvokStatusBar, Menu_Item::Display_Statusbar), w.Side_Panel_Width_twip());
}

void Comput_FreeArea(Definition& d, Services& s, Work_Area_Window& w, Work_Area_Layout_State& state) {
    Trace_Scope trace(d, s, "Marvok:Comput_FreeArea");
    const Docked_Layout layout = Docked_Layout_Of(s, w);
    // The placement and the free area are taken over even when the layout carries a fault; the
    // report only follows them.
    w.Place_Docked(layout);
    state.FreeArea = layout.Free;
    if (layout.Fault) {
        Report(d, s, "Marvok:Comput_FreeArea", *layout.Fault);
        trace.Exit();
    }
}

void Insert_Toolbar_Statusbar(Definition& d, Services& s, Work_Area_Window& w) {
    Trace_Scope trace(d, s, "Marvok:Insert_Toolbar_Statusbar");
    Parent_Object_Type* p = s.Parent_Object;
    if (p == nullptr) return;
    const Docking_Check check =
        Check_Docking(p->Menu_Checked(Menu_Item::Display_Toolbar), p->Bar_Align(Main_Bar::MarvokCoolBar),
                      p->Menu_Checked(Menu_Item::Display_Statusbar), p->Bar_Align(Main_Bar::MarvokStatusBar));
    p->Set_Bar_Visible(Main_Bar::MarvokCoolBar, check.CoolBar_Visible);
    // Empty when the check stopped at the cool bar's edge; the status bar then keeps the
    // visibility it had.
    if (check.StatusBar_Visible) p->Set_Bar_Visible(Main_Bar::MarvokStatusBar, *check.StatusBar_Visible);
    if (check.StatusBar_Height_Set) w.Set_StatusBar_Height_twip(StatusBar_Height_twip);
    if (check.Fault) {
        Report(d, s, "Marvok:Insert_Toolbar_Statusbar", *check.Fault);
        trace.Exit();
    }
}

void SetGraphSize_GraphDraw_SetScrollbar(Definition& d, Services& s, Work_Area_Window& w,
                                         Work_Area_Layout_State& state) {
    constexpr const char* Label = "Marvok:SetGraphSize_GraphDraw_SetScrollbar";
    Trace_Scope trace(d, s, Label);
    // Both bars are hidden first and only those the layout asks for are shown again below, so a
    // picture that now fits leaves none behind from the previous layout.
    w.Set_Scroll_Bar_Visible(Scroll_Axis::Horizontal, false);
    w.Set_Scroll_Bar_Visible(Scroll_Axis::Vertical, false);
    // For 500 mm at 52 twips and a GridRate of 1/2 this gives 26 twips per mm and a side of 13000
    // twips. At a rate of 1 the side is about 26000, which still fits the 16-bit side_twip; a rate
    // above about 1.26 would not.
    d.Twip_per_mm = static_cast<float>(d.Twip_per_mm_org) * d.GridRate;
    float side = d.WorkSize_mm * d.Twip_per_mm;
    const int16_t side_twip = Change_Single_To_Integer(d, s, side);
    w.Set_Picture_Size_twip(side_twip, side_twip);
    // The size is read back because the layout has to work with what the picture reports, not with
    // what was asked for; the requested side stands in when there is no parent object.
    const int32_t pic_w = s.Parent_Object ? s.Parent_Object->Picture_Width_twip() : side_twip;
    const int32_t pic_h = s.Parent_Object ? s.Parent_Object->Picture_Height_twip() : side_twip;

    const Graph_Layout g =
        Lay_Out_Graph(state.FreeArea, pic_w, pic_h, w.Scroll_Bar_Thickness_twip(Scroll_Axis::Horizontal),
                      w.Scroll_Bar_Thickness_twip(Scroll_Axis::Vertical), d.HScrollbar_Align, d.VScrollbar_Align);
    state.Viewport = g.Viewport;
    w.Set_Viewport(g.Viewport);
    if (g.HScrollbar.Visible) w.Set_Scroll_Bar_Visible(Scroll_Axis::Horizontal, true);
    if (g.VScrollbar.Visible) w.Set_Scroll_Bar_Visible(Scroll_Axis::Vertical, true);
    for (const Layout_Fault& fault : g.Faults) {
        // The bar is told from the first word of the fault's text, and any other beginning counts
        // as the vertical bar. Rewording the texts of Lay_Out_Graph therefore changes the label
        // reported here.
        const bool horizontal = fault.Text.rfind("HScrollbar", 0) == 0;
        Report(d, s, horizontal ? "Marvok:Insert_HScrollbar" : "Marvok:Insert_VScrollbar", fault);
    }
    w.Place_Scroll_Bar(Scroll_Axis::Horizontal, g.HScrollbar.Rect);
    w.Place_Scroll_Bar(Scroll_Axis::Vertical, g.VScrollbar.Rect);

    Graph_Draw(d, s, w.Picture());

    w.Set_Scroll_Bar_Range(Scroll_Axis::Horizontal, g.HScrollbar.Range);
    w.Set_Scroll_Bar_Range(Scroll_Axis::Vertical, g.VScrollbar.Range);
    if (s.Parent_Object) {
        // The picture moves against the scroll value: a value of 300 puts its left edge at -300,
        // which brings the part further right into the viewport.
        s.Parent_Object->Set_Picture_Left_twip(-g.HScrollbar.Range.Value);
        s.Parent_Object->Set_Picture_Top_twip(-g.VScrollbar.Range.Value);
    }
}

// ---- Scale and work-size displays ---------------------------------------------------

int16_t GridRate_Index(float grid_rate) {
    // Base-2 logarithm of the reciprocal, rounded down: 1/4 gives log2(4) = 2, and 0.3 lies
    // between two steps and gives 1. The rate must be above zero; one of 2 gives -1, which
    // Display_GridRate has to range-check before using it as an index.
    return static_cast<int16_t>(std::floor(std::log(1.0 / static_cast<double>(grid_rate)) / std::log(2.0)));
}

std::string GridRate_Panel_Text(int16_t index) {
    return "倍率 = 1/" + General_Number(static_cast<int32_t>(std::lround(std::pow(2.0, index))));
}

std::string WorkSize_Panel_Text(Definition& d, Services& s) {
    // Converts a copy, so WorkSize_mm keeps its fraction and only the panel shows a whole number.
    float size = d.WorkSize_mm;
    const std::string w = General_Number(Change_Single_To_Integer(d, s, size));
    return "加工領域 " + w + "×" + w + " [㎜]";
}

namespace {

// The position in this array is the index from GridRate_Index, so the order must stay 1, 1/2, 1/4,
// 1/8.
constexpr Menu_Item GridRate_Items[] = {Menu_Item::GridRate_0, Menu_Item::GridRate_1, Menu_Item::GridRate_2,
                                        Menu_Item::GridRate_3};

}  // namespace

void Display_GridRate(Definition& d, Services& s, Work_Area_Window& w) {
    Trace_Scope trace(d, s, "Marvok:Display_GridRate");
    Parent_Object_Type* p = s.Parent_Object;
    if (p == nullptr) return;
    for (Menu_Item item : GridRate_Items) {
        p->Set_Menu_Checked(item, false);
        p->Set_Menu_Enabled(item, true);
    }
    w.Set_Button_Enabled(GridRate_Up_Key, true);
    w.Set_Button_Enabled(GridRate_Down_Key, true);
    const int16_t index = GridRate_Index(d.GridRate);
    // The stored scale is one of the four; any other value checks no item.
    if (index >= 0 && index <= 3) {
        // The current scale is checked and disabled at once, so it cannot be chosen a second time;
        // the loop above has undone this for the scale shown before.
        p->Set_Menu_Checked(GridRate_Items[index], true);
        p->Set_Menu_Enabled(GridRate_Items[index], false);
    }
    if (p->ToolBarModeDesign()) w.Set_Panel_Text(GridRate_Panel_Key, GridRate_Panel_Text(index));
    // Index 0 is the largest scale and 3 the smallest, so each end switches off the button that
    // would lead past it.
    if (index == 0) w.Set_Button_Enabled(GridRate_Up_Key, false);
    if (index == 3) w.Set_Button_Enabled(GridRate_Down_Key, false);
}

void Display_WorkSize(Definition& d, Services& s, Work_Area_Window& w) {
    Trace_Scope trace(d, s, "Marvok:Display_WorkSize");
    Parent_Object_Type* p = s.Parent_Object;
    if (p == nullptr) return;
    w.Set_Button_Enabled(WorkSize_Down_Key, true);
    w.Set_Button_Enabled(WorkSize_Up_Key, true);
    p->Set_Menu_Enabled(Menu_Item::WorkSize_UpDown_0, true);
    p->Set_Menu_Enabled(Menu_Item::WorkSize_UpDown_1, true);
    // The two tests are independent. When a job reaches past the largest size,
    // Comput_Max_Min_WorkSize leaves WorkSize_mm at a maximum below the minimum; both tests then
    // hold and neither direction can be chosen.
    if (d.WorkSize_mm <= d.Min_WorkSize_mm) {
        w.Set_Button_Enabled(WorkSize_Down_Key, false);
        p->Set_Menu_Enabled(Menu_Item::WorkSize_UpDown_0, false);
    }
    if (d.WorkSize_mm >= d.Max_WorkSize_mm) {
        w.Set_Button_Enabled(WorkSize_Up_Key, false);
        p->Set_Menu_Enabled(Menu_Item::WorkSize_UpDown_1, false);
    }
    w.Set_Panel_Text(WorkSize_Panel_Key, WorkSize_Panel_Text(d, s));
}

// ---- Drawing view -----------------------------------------------------------------------

namespace {

// Serves both as the edit kind passed to mnu_Edit_C_Item_Click and as the slot of EditGroup_code,
// so the two uses have to agree.
constexpr std::size_t Insert_Kind = 3;

// Resize events do nothing while the choices change; the flag is set again
// however the change ends.
class Resize_Hold {
public:
    explicit Resize_Hold(Definition& d) : d_(d) { d_.Resize_Enabled_Flag = false; }
    // Sets the flag to true rather than to its earlier value, so one hold must not be nested in
    // another: the inner one would let resizes through too early.
    ~Resize_Hold() { d_.Resize_Enabled_Flag = true; }
    // A copy would raise the flag at its own end while the first hold is still needed.
    Resize_Hold(const Resize_Hold&) = delete;
    Resize_Hold& operator=(const Resize_Hold&) = delete;

private:
    Definition& d_;
};

}  // namespace

void Save_DesignMode_Variable(Definition& d, Services& s, DesignMode_Variable_Type& kept) {
    Trace_Scope trace(d, s, "Marvok:Save_DesignMode_Variable");
    Parent_Object_Type* p = s.Parent_Object;
    if (p == nullptr) return;
    Resize_Hold hold(d);
    // The whole state is read before the first setter below, since those setters overwrite the
    // same choices and would otherwise be what is kept.
    kept.WorkSize_mm = d.WorkSize_mm;
    kept.Max_WorkSize_mm = d.Max_WorkSize_mm;
    kept.Min_WorkSize_mm = d.Min_WorkSize_mm;
    kept.GridRate = d.GridRate;
    kept.Twip_per_mm = d.Twip_per_mm;
    kept.Twip_per_mm_org = d.Twip_per_mm_org;
    kept.Origin_mm = d.Origin_mm;
    kept.DisplayBasicLine = p->DisplayBasicLine;
    kept.ComboDisplayGraphMethod_ListIndex = p->ComboDisplayGraphMethod_ListIndex();
    kept.ComboDisplayBasicLineMethod_ListIndex = p->ComboDisplayBasicLineMethod_ListIndex();
    // Without the numerical input the insert kind, 3, is kept, the same kind that is selected
    // below.
    kept.ComboEdit_ListIndex = s.Numerical_Input ? s.Numerical_Input->ComboEdit_ListIndex() : int16_t{3};
    // Only this slot of EditGroup_code is kept because it is the only one cleared below.
    kept.EditGroup_code_Insert = d.EditGroup_code[Insert_Kind];
    kept.ComboBasicLineX_ListIndex = p->ComboBasicLine_ListIndex(Reference_Axis::X);
    kept.ComboBasicLineY_ListIndex = p->ComboBasicLine_ListIndex(Reference_Axis::Y);
    kept.Laser_Data_Trace_Point = d.Laser_Data_Trace_Point;

    p->Set_DisplayBasicLine(2);
    p->Set_ComboDisplayGraphMethod_ListIndex(0);
    p->Set_ComboDisplayBasicLineMethod_ListIndex(2);
    p->mnu_Edit_C_Item_Click(static_cast<int16_t>(Insert_Kind));
    d.EditGroup_code[Insert_Kind] = 0;
    p->Set_ComboSelectMethod_ListIndex(0);
    p->Set_labelSelectMethod_Edit_Visible(false);
    p->Set_ComboBasicLine_ListIndex(Reference_Axis::X, -1);
    p->Set_ComboBasicLine_ListIndex(Reference_Axis::Y, -1);
    // Setting the trace point to the counter, the last step's index, lets the view show the job to
    // its end.
    d.Laser_Data_Trace_Point = d.Laser_Data_Counter;
}

void Load_DesignMode_Variable(Definition& d, Services& s, const DesignMode_Variable_Type& kept) {
    Trace_Scope trace(d, s, "Marvok:Load_DesignMode_Variable");
    Parent_Object_Type* p = s.Parent_Object;
    if (p == nullptr) return;
    Resize_Hold hold(d);
    // Size, bounds and scale go back as one set without being recomputed, as they were derived
    // from each other when they were saved.
    d.WorkSize_mm = kept.WorkSize_mm;
    d.Max_WorkSize_mm = kept.Max_WorkSize_mm;
    d.Min_WorkSize_mm = kept.Min_WorkSize_mm;
    d.GridRate = kept.GridRate;
    d.Twip_per_mm = kept.Twip_per_mm;
    d.Twip_per_mm_org = kept.Twip_per_mm_org;
    d.Origin_mm = kept.Origin_mm;

    p->Set_DisplayBasicLine(kept.DisplayBasicLine);
    p->Set_ComboDisplayGraphMethod_ListIndex(kept.ComboDisplayGraphMethod_ListIndex);
    p->Set_ComboDisplayBasicLineMethod_ListIndex(kept.ComboDisplayBasicLineMethod_ListIndex);

    p->mnu_Edit_C_Item_Click(kept.ComboEdit_ListIndex);
    // Has to precede the method selection below, which reads this slot when the kind is insert:
    // with a kept code of 2, the method list is set to 2 and not to the 0 left by the drawing
    // view.
    d.EditGroup_code[Insert_Kind] = kept.EditGroup_code_Insert;
    // Asks which kind is selected after the click instead of relying on the kept one, then checks
    // its range, because it indexes EditGroup_code; a kind of -1 leaves the method list alone.
    const int16_t edit_kind = s.Numerical_Input ? s.Numerical_Input->ComboEdit_ListIndex() : kept.ComboEdit_ListIndex;
    if (edit_kind >= 0 && edit_kind < Edit_Kind_Count)
        p->Set_ComboSelectMethod_ListIndex(d.EditGroup_code[static_cast<std::size_t>(edit_kind)]);
    p->Set_labelSelectMethod_Edit_Visible(true);

    p->Set_ComboBasicLine_ListIndex(Reference_Axis::X, kept.ComboBasicLineX_ListIndex);
    p->Set_ComboBasicLine_ListIndex(Reference_Axis::Y, kept.ComboBasicLineY_ListIndex);
    d.Laser_Data_Trace_Point = kept.Laser_Data_Trace_Point;
}

}  // namespace marvok
