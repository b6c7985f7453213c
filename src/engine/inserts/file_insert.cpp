#include "engine/inserts/file_insert.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "common/logs/error_message.h"
#include "common/file_path_tests.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/window_helpers.h"
#include "engine/inserts/group_numbers.h"
#include "engine/inserts/group_search.h"
#include "engine/edits/empty_step_removal.h"
#include "engine/edits/make_sure_form.h"
#include "engine/edits/parameter_entries.h"
#include "engine/nc/nc_block_regeneration.h"
#include "engine/inserts/neighbour_joining.h"
#include "engine/inserts/program_end.h"
#include "engine/view/selection.h"
#include "engine/inserts/step_insertion.h"

namespace marvok {

namespace {

constexpr const char* File_Insert_Label = "Operate_Laser_Data:FileInsert_one_Laser_Data";

Laser_Data_Type& Step_At(Definition& d, int16_t index) { return d.Laser_Data[static_cast<std::size_t>(index)]; }

// The file the operator picks; nothing when the dialog was cancelled. A
// name that does not exist is reported and the dialog opens again.
std::optional<std::string> Choose_File(Definition& d, Services& s) {
    // Without a chooser there is nothing to pick from: as if cancelled.
    if (!s.File_Chooser) return std::nullopt;
    const std::string title = std::string(Message_Title_Head) + File_Insert_Dialog_Title_Kind;
    for (;;) {
        std::optional<std::string> name = s.File_Chooser->Open_File(title, File_Insert_Dialog_Filter);
        if (!name || name->empty()) return std::nullopt;
        if (File_Exist(d, s, *name)) return name;
        File_notfound_Error_Message(d, s, *name);
    }
}

// The edit confirmation, when a selection is shown, the make-sure option is
// checked and the palette's edit kind is the file insert. False when declined.
bool Confirm(Definition& d, Services& s, int16_t n) {
    if (!d.Selected_Flag || !s.Parent_Object->Menu_Checked(Menu_Item::Option_Make_sure_Display) ||
        s.Numerical_Input->ComboEdit_ListIndex() != Edit_File_Insert)
        return true;
    Make_Sure_Request request;
    request.Group_Flag = Step_At(d, d.Laser_Data_Target_Point).Group;
    Search_Laser_Data_Group_StartEnd_Point(d, s, d.Laser_Data_Target_Point, request.Group_Start_Point,
                                           request.Group_End_Point, d.EditGroup_code[Edit_File_Insert]);
    request.Set_Start_Point = d.Read_Laser_Data[1].Start_mm;
    request.Set_End_Point = d.Read_Laser_Data[static_cast<std::size_t>(n)].End_mm;
    return Make_Sure_Display_SureMessage(d, s, request);
}

// A reference line on each axis through the point, by the reference-line
// panel's own add commands, which check the text and tell the operator when
// a line cannot be added.
void Add_Reference_Lines_Through(Services& s, const Coordinates_Type& point) {
    Parent_Object_Type& p = *s.Parent_Object;
    p.Set_TextBasicLine_Text(Reference_Axis::X, General_Number(point.X));
    p.Set_TextBasicLine_Text(Reference_Axis::Y, General_Number(point.Y));
    p.BasicLine_Process(Reference_Axis::X, "BasicLine_Addition_X");
    p.BasicLine_Process(Reference_Axis::Y, "BasicLine_Addition_Y");
}

// The open dialog and the read leave the main window active. A refusal
// after them gives the focus back to the palette, as its other refusals
// do: to the file insert's own box, the row showing where the file goes.
void Focus_Palette(Services& s) {
    if (s.Numerical_Input) s.Numerical_Input->Focus_Box(Reference_Axis::X, NifCoordinates_Index);
}

// Opens a gap of n steps after the target and copies the read steps into
// it: their groups numbered on above the job's, measured from the newest
// reference lines (the ones just added through the insertion point).
void Copy_Read_Steps(Definition& d, int16_t n, int16_t g) {
    const int16_t t = d.Laser_Data_Target_Point;
    const auto first = d.Laser_Data.begin() + t + 1;
    const auto last = d.Laser_Data.begin() + d.Laser_Data_Counter + 1;
    std::move_backward(first, last, last + n);

    const Index_Type newest{d.BasicLineX_Counter, d.BasicLineY_Counter};
    for (int16_t i = 1; i <= n; ++i) {
        Laser_Data_Type& step = Step_At(d, static_cast<int16_t>(t + i));
        step = d.Read_Laser_Data[static_cast<std::size_t>(i)];
        // The group numbers were checked to stay within range.
        if (step.Group != 0) step.Group = static_cast<int16_t>(step.Group + d.Laser_Data_Group_Counter);
        step.Base_Index.Base = newest;
        step.Sub_Operation.Sub_Base_Index.Base = newest;
        step.Selected = false;
    }
    d.Laser_Data_Counter = static_cast<int16_t>(d.Laser_Data_Counter + n);
    d.Laser_Data_Trace_Point = static_cast<int16_t>(d.Laser_Data_Trace_Point + n);
    d.Laser_Data_Group_Counter = static_cast<int16_t>(d.Laser_Data_Group_Counter + g);
}

// A neighbour whose point was moved onto the inserted steps may now start
// where it ends; a cut there would pierce the sheet at one point. The step
// after the block is looked at first, so that the one before keeps its
// index; the target (the block's last step) is kept by the removal.
void Remove_Empty_Seam_Steps(Definition& d, Services& s, int16_t n) {
    const int16_t last_inserted = d.Laser_Data_Target_Point;
    if (last_inserted < d.Laser_Data_Counter)
        Check_Delete_Same_Start_End(d, s, static_cast<int16_t>(last_inserted + 1));
    Check_Delete_Same_Start_End(d, s, static_cast<int16_t>(d.Laser_Data_Target_Point - n));
}

// Room for the file's steps and for a joining move at each seam, and
// group numbers for them. The group numbers the steps will carry follow
// the counter. When they would pass the 16-bit range, the job's groups are
// first numbered 1..k again (same grouping, order kept); only a job and file
// needing more numbers than the range holds are refused, with the operator
// told.
bool Room_For_Steps(Definition& d, Services& s, int16_t n, int16_t g) {
    if (n > Max_Laser_Data || d.Laser_Data_Counter + n + 2 > Max_Laser_Data) {
        Max_Data_Error_Message(d, s);
        return false;
    }
    int32_t file_groups = g;
    for (int16_t i = 1; i <= n; ++i)
        file_groups = std::max<int32_t>(file_groups, d.Read_Laser_Data[static_cast<std::size_t>(i)].Group);
    if (!Make_Room_For_Group_Numbers(d, file_groups)) {
        Single_To_Integer_Error_Message(d, s, static_cast<float>(file_groups + d.Laser_Data_Group_Counter));
        return false;
    }
    return true;
}

// Steps the program could not carry where they would go, told before
// anything changes, naming the file's step or the job's: a program end
// among the file's steps with steps after it (later steps of the file, or
// the job's after the insertion point) would leave them unmachined and
// undrawn once the program is read back; and a parameter entry they would
// break, by a step of the editor's own inside one (a joining move at a seam
// too) or an entry of the file's that takes in the job's steps. True when
// refused.
bool Refuse_Read_Steps(Definition& d, Services& s, int16_t n, const std::string& file_name) {
    const int16_t target = d.Laser_Data_Target_Point;
    const bool steps_follow = target < d.Laser_Data_Counter;
    const std::span<const Laser_Data_Type> read_steps(d.Read_Laser_Data.data() + 1, static_cast<std::size_t>(n));
    if (Refuse_Steps_Past_Program_End(d, s, *s.Numerical_Input, -1, target, steps_follow, read_steps, file_name))
        return true;
    Region_Seams seams{Step_At(d, target).End_mm, std::nullopt};
    if (steps_follow) seams.After_Start = Step_At(d, static_cast<int16_t>(target + 1)).Start_mm;
    const auto fault =
        Find_Parameter_Entry_Break(d, static_cast<int16_t>(target + 1), {}, read_steps, steps_follow, seams);
    if (!fault) return false;
    Report_Parameter_Entry_Break(d, s, *fault);
    Focus_Palette(s);
    return true;
}

}  // namespace

bool FileInsert_one_Laser_Data(Definition& d, Services& s) {
    Trace_Scope trace(d, s, File_Insert_Label, "Exit Function");

    // Steps past the program's end would never run: refused before a file
    // is asked for.
    if (Refuse_Steps_Past_Program_End(d, s, *s.Numerical_Input, -1, d.Laser_Data_Target_Point, false)) {
        trace.Exit("End Function");
        return true;
    }
    const std::optional<std::string> file_name = Choose_File(d, s);
    if (!file_name) {
        trace.Exit("End Function");
        return true;
    }
    const Wait_Cursor_Guard wait(s.Parent_Object);

    // The file goes to the read buffer first; the job is not touched until
    // the steps are known to fit.
    int16_t n = 0;
    int16_t g = 0;
    if (!s.Data_Files->File_Read_Marvok_Data(false, *file_name, n, g)) {
        // Unreadable: the reader has told the operator, and left its note
        // on the status bar. Nothing to insert, nothing to join.
        Focus_Palette(s);
        d.Dialog_Result_Flag = true;
        return true;
    }
    // The read is over: its note leaves the status bar, as after opening a
    // file, whatever becomes of the steps read.
    EraseComment_of_StatusBar(d, s);
    if (n <= 0) {
        d.Dialog_Result_Flag = true;
        return true;
    }
    const int16_t target = d.Laser_Data_Target_Point;
    if (Refuse_Read_Steps(d, s, n, *file_name)) {
        trace.Exit("End Function");
        return true;
    }
    if (!Room_For_Steps(d, s, n, g)) {
        Focus_Palette(s);
        return true;
    }

    const Coordinates_Type first_start = d.Read_Laser_Data[1].Start_mm;
    const Coordinates_Type last_end = d.Read_Laser_Data[static_cast<std::size_t>(n)].End_mm;
    const bool breaks_group = d.EditGroup_code[Edit_File_Insert] == 0 && Step_At(d, target).Selected &&
                              target != 0 && target != d.Laser_Data_Counter;
    // A joining move must also lie on the work area, or storing it would be
    // refused half-way through the insert. Where the reader places the tool
    // is judged with the file's steps read after the insertion point.
    const std::span<const Laser_Data_Type> read_steps(d.Read_Laser_Data.data() + 1, static_cast<std::size_t>(n));
    std::optional<Seam_Tool_Knowledge> known;
    auto known_about = [&]() -> const Seam_Tool_Knowledge& {
        if (!known)
            known = Tool_Known_About(d, s, static_cast<int16_t>(target + 1), target, Edited_Block::Brought, read_steps);
        return *known;
    };
    switch (Check_Insert_Seams(d, s, first_start, last_end, d.EditEndPointAdjust_code[Edit_File_Insert],
                               d.EditStartPointAdjust_code[Edit_File_Insert], breaks_group,
                               /*joining_on_work=*/true, Has_Path(d.Read_Laser_Data[1].Operation), known_about)) {
    case Seam_Check::Bad_Code: return false;
    case Seam_Check::Off_Work:
    case Seam_Check::Unplaced:
        Focus_Palette(s);
        return true;
    case Seam_Check::Closable: break;
    }
    if (!Confirm(d, s, n)) {
        d.Dialog_Result_Flag = true;
        return true;
    }

    // From here on the steps go in.
    Add_Reference_Lines_Through(s, Step_At(d, target).End_mm);
    if (breaks_group) Unpack_Group(d, s, target);
    if (!Compensate_End_Adjust(d, s, first_start, d.EditEndPointAdjust_code[Edit_File_Insert])) return false;
    Copy_Read_Steps(d, n, g);
    s.Parent_Object->Form_Resize();

    d.Laser_Data_Target_Point = static_cast<int16_t>(d.Laser_Data_Target_Point + n);
    if (d.Laser_Data_Target_Point < d.Laser_Data_Counter &&
        !Compensate_Start_Adjust(d, s, d.EditStartPointAdjust_code[Edit_File_Insert]))
        return false;

    Remove_Empty_Seam_Steps(d, s, n);

    // The blocks after the new steps depend on what now precedes them.
    Regenerate_NC_Blocks(d, s);
    Move_Display_Selected_Laser_Data(d, s, "this");
    d.Dialog_Result_Flag = true;
    return true;
}

}  // namespace marvok
