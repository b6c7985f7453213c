/*
 * Test main window whose commands change the job as well as being recorded. Each overridden
 * command first calls the plain fake, then hands the same arguments to the engine's function, the
 * trace playback or the side panel. These all work on the one Definition and Services given at
 * construction, so a later command or menu query sees what an earlier one left there.
 */
#include "support/working_windows.h"

#include <cmath>

#include "common/numbers/number_format.h"
#include "common/numbers/number_texts.h"
#include "engine/reference_lines/basic_line_addition.h"
#include "engine/reference_lines/basic_line_drawing.h"
#include "engine/edits/delete_laser_data.h"
#include "engine/inserts/group_search.h"
#include "engine/reference_lines/reference_line_texts.h"
#include "engine/view/selection.h"

namespace marvok::testing {


// ---- The main window ----------------------------------------------------------------

bool Working_Parent_Object::Menu_Enabled(Menu_Item item) const {
    if (item != Menu_Item::Edit_Select_Next) return Fake_Parent_Object::Menu_Enabled(item);
    int16_t start = 0, end = 0;
    const int16_t kind = palette_.ComboEdit_ListIndex();
    // A list index outside the edit kinds, such as -1, gives mode 0 without reading the table.
    const int16_t mode = kind >= 0 && kind < Edit_Kind_Count ? d_.EditGroup_code[static_cast<std::size_t>(kind)] : 0;
    Search_Laser_Data_Group_StartEnd_Point(d_, s_, d_.Laser_Data_Target_Point, start, end, mode);
    // The comparison is strict: with the trace point at 40, a group ending at 39 enables the item
    // and one ending at 40 does not.
    return end < d_.Laser_Data_Trace_Point;
}

void Working_Parent_Object::Trace_Operation(int16_t index) {
    Fake_Parent_Object::Trace_Operation(index);
    trace_.Trace_Operation(index);
}

Named_Command_Host::Named_Command_Host() {
    for (int g = 0; g < Button_Group_Count; ++g)
        names_.ToolBar_Button_Name[static_cast<std::size_t>(g)] = Group_Button_Names(static_cast<Button_Group>(g));
    const std::vector<std::string> edit = Group_Button_Names(Button_Group::Edit);
    // Both lengths bound the copy: 5 names for 8 slots would fill slots 0 to 4 and leave the rest
    // as constructed.
    for (std::size_t i = 0; i < names_.Edit_Operation_Name.size() && i < edit.size(); ++i)
        names_.Edit_Operation_Name[i] = edit[i];
    const std::vector<std::string> operation = Group_Button_Names(Button_Group::Operation);
    for (std::size_t i = 0; i < names_.Operation_Name.size() && i < operation.size(); ++i)
        names_.Operation_Name[i] = operation[i];
    names_.DeleteBack_Name = DeleteBack_Name_Text;
}

void Working_Parent_Object::mnu_Edit_C_Item_Click(int16_t index) {
    Fake_Parent_Object::mnu_Edit_C_Item_Click(index);
    // The qualifier is needed: unqualified, the name finds this one-argument member and the call
    // does not compile.
    marvok::mnu_Edit_C_Item_Click(d_, s_, menu_host_, index);
}

void Working_Parent_Object::mnu_Edit_Select_C_Item_Click(int16_t index) {
    Fake_Parent_Object::mnu_Edit_Select_C_Item_Click(index);
    marvok::mnu_Edit_Select_C_Item_Click(d_, s_, menu_host_, index);
}

void Working_Parent_Object::Undo(int16_t index) {
    Fake_Parent_Object::Undo(index);
    Undo_and_Redraw(d_, s_, index);
}

void Working_Parent_Object::Change_Select_Data(int16_t index) {
    Fake_Parent_Object::Change_Select_Data(index);
    marvok::Change_Select_Data(d_, s_, index);
}

void Working_Parent_Object::Laser_Data_DeleteBack() {
    Fake_Parent_Object::Laser_Data_DeleteBack();
    marvok::Laser_Data_DeleteBack(d_, s_);
}

void Working_Parent_Object::Set_ComboBasicLine_ListIndex(Reference_Axis axis, int16_t index) {
    Fake_Parent_Object::Set_ComboBasicLine_ListIndex(axis, index);
    // The handler is given only the axis, so the base call, which takes the index, has to come
    // first.
    panel_.ComboBasicLine_Click(axis);
}

}  // namespace marvok::testing
