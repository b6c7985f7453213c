/*
 * Shows the edit confirmation and turns the operator's answer into Dialog_Result_Flag. Each
 * showing first clears the flag, then has the sentences built, shows the window and runs the
 * handler for the chosen button; OK's handler is the one place here that sets the flag. The
 * palette, the main window and the confirmation window are each tested for null before use, so a
 * missing one means no kind, no sound or no consent.
 */
#include "engine/edits/make_sure_form.h"

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/sound/wave_sound.h"
#include "engine/reference_lines/reference_line_texts.h"

namespace marvok {

namespace {

int16_t Chosen_Edit_Kind(Services& s) {
    // -1 is no edit kind: without a palette the builder records a fault rather than describing
    // some other edit.
    return s.Numerical_Input ? s.Numerical_Input->ComboEdit_ListIndex() : int16_t{-1};
}

bool Sound_On(Services& s) { return s.Parent_Object && s.Parent_Object->SoundOn; }

void Button_Sound(Definition& d, Services& s) {
    if (Sound_On(s) && d.Button_Wave_SoundOn) WavePlay(d, s, d.Button_Wave_FileName, false);
}

// What every showing starts with: no answer yet, and the question sound.
void Form_Load(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Make_Sure_Form:Form_Load");
    // Must come before the showing: Cancel, the close box and a missing window leave the flag
    // untouched, so an OK from an earlier edit would otherwise count as the answer to this one.
    d.Dialog_Result_Flag = false;
    if (Sound_On(s) && d.Question_Wave_SoundOn) WavePlay(d, s, d.Question_Wave_FileName, false);
}

void cmdOK_Click(Definition& d, Services& s, bool not_display_ticked) {
    Trace_Scope trace(d, s, "Make_Sure_Form:cmdOK_Click");
    Button_Sound(d, s);
    d.Dialog_Result_Flag = true;
    // The operator asked not to be asked again: no later edit shows the
    // window until the menu item is checked again.
    if (not_display_ticked && s.Parent_Object)
        s.Parent_Object->Set_Menu_Checked(Menu_Item::Option_Make_sure_Display, false);
}

// Sets no flag; the False from Form_Load stands as the answer.
void cmdCancel_Click(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Make_Sure_Form:cmdCancel_Click");
    Button_Sound(d, s);
}

bool Show_And_Answer(Definition& d, Services& s, const Make_Sure_Layout& layout) {
    // With no window to ask in, the flag is still False from Form_Load, so the edit counts as not
    // confirmed.
    if (!s.Make_Sure) return d.Dialog_Result_Flag;
    const bool keep_position = s.Parent_Object && s.Parent_Object->SaveFormDisplayPosition;
    const Make_Sure_Answer answer = s.Make_Sure->Show(layout, keep_position);
    switch (answer.Choice) {
    // The tick is handed on with OK alone; ticking it and then pressing Cancel leaves the menu
    // item checked.
    case Make_Sure_Choice::OK: cmdOK_Click(d, s, answer.Not_Display_Ticked); break;
    case Make_Sure_Choice::Cancel: cmdCancel_Click(d, s); break;
    case Make_Sure_Choice::Closed: break;  // the close box answers like Cancel, silently
    }
    return d.Dialog_Result_Flag;
}

std::string Point_Text(float v) { return General_Number(v); }

}  // namespace

bool Make_Sure_Display_SureMessage(Definition& d, Services& s, const Make_Sure_Request& request) {
    Form_Load(d, s);
    {
        Trace_Scope trace(d, s, "Make_Sure_Form:Display_SureMessage", [&] {
            return "group_flag = " + General_Number(request.Group_Flag) +
                   ", group_start_point = " + General_Number(request.Group_Start_Point) +
                   ", group_end_point = " + General_Number(request.Group_End_Point) +
                   ", set_start_point_x = " + Point_Text(request.Set_Start_Point.X) +
                   ", set_start_point_y = " + Point_Text(request.Set_Start_Point.Y) +
                   ", set_end_point_x = " + Point_Text(request.Set_End_Point.X) +
                   ", set_end_point_y = " + Point_Text(request.Set_End_Point.Y);
        });
        const int16_t kind = Chosen_Edit_Kind(s);
        // A copy, because the request is const and a move's displacement is filled in here,
        // replacing whatever the caller put there. The builder reads the displacement for no other
        // kind.
        Make_Sure_Request r = request;
        // A move's junction points are the old points shifted by the
        // displacement typed in the palette.
        if (kind == Edit_Move && s.Numerical_Input) {
            r.Move_Displacement.X = Change_NumericalInputFormTextBasicLine_To_Single(d, s, "X", NifDisplacement_Index);
            r.Move_Displacement.Y = Change_NumericalInputFormTextBasicLine_To_Single(d, s, "Y", NifDisplacement_Index);
        }
        Make_Sure_Content content = Build_SureMessage(d, kind, r);
        // Faults are reported before the window appears and do not answer for the operator: the
        // window still opens, with as much of the layout as was built, and OK still confirms.
        for (const Make_Sure_Fault& fault : content.Faults)
            Programming_Error_Message(d, s, fault.Procedure_Label, "", fault.Description);
        trace.Exit(content.Faults.empty() ? "End Sub" : "Exit Sub");
        return Show_And_Answer(d, s, content.Layout);
    }
}

bool Make_Sure_Display_SureMessageElse(Definition& d, Services& s, const std::string& title,
                                       const std::string& message) {
    Form_Load(d, s);
    {
        Trace_Scope trace(d, s, "Make_Sure_Form:Display_SureMessageElse",
                          [&] { return "title = " + title + ", message = " + message; });
        // Free text depends on no edit kind, so neither the palette nor the fault list is
        // involved.
        const Make_Sure_Layout layout = Build_SureMessageElse(title, message);
        trace.Exit("End Sub");
        return Show_And_Answer(d, s, layout);
    }
}

}  // namespace marvok
