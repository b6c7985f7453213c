#include "support/working_windows.h"

#include <cmath>

#include "common/number_format.h"
#include "common/number_texts.h"
#include "engine/basic_line_addition.h"
#include "engine/basic_line_drawing.h"
#include "engine/group_search.h"
#include "engine/reference_line_texts.h"
#include "engine/selection.h"

namespace marvok::testing {


// ---- The main window ----------------------------------------------------------------

bool Working_Parent_Object::Menu_Enabled(Menu_Item item) const {
    if (item != Menu_Item::Edit_Select_Next) return Fake_Parent_Object::Menu_Enabled(item);
    int16_t start = 0, end = 0;
    const int16_t kind = palette_.ComboEdit_ListIndex();
    const int16_t mode = kind >= 0 && kind < Edit_Kind_Count ? d_.EditGroup_code[static_cast<std::size_t>(kind)] : 0;
    Search_Laser_Data_Group_StartEnd_Point(d_, s_, d_.Laser_Data_Target_Point, start, end, mode);
    return end < d_.Laser_Data_Trace_Point;
}

void Working_Parent_Object::Trace_Operation(int16_t index) {
    Fake_Parent_Object::Trace_Operation(index);
    trace_.Trace_Operation(index);
}

void Working_Parent_Object::mnu_Edit_C_Item_Click(int16_t index) {
    Fake_Parent_Object::mnu_Edit_C_Item_Click(index);
    palette_.Set_ComboEdit_ListIndex(index);
}

void Working_Parent_Object::mnu_Edit_Select_C_Item_Click(int16_t index) {
    Fake_Parent_Object::mnu_Edit_Select_C_Item_Click(index);
    marvok::Change_Select_Data(d_, s_, index);
}

void Working_Parent_Object::Set_ComboBasicLine_ListIndex(Reference_Axis axis, int16_t index) {
    Fake_Parent_Object::Set_ComboBasicLine_ListIndex(axis, index);
    panel_.ComboBasicLine_Click(axis);
}

}  // namespace marvok::testing
