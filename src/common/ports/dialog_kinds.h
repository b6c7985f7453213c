// The modal dialogs that stand on the one settings dialog frame, and what the
// run remembers of each: whether its window instance is kept between
// showings, and where it was when it last closed.
#pragma once

#include <cstdint>

namespace marvok {

enum class Dialog_Kind : int16_t {
    BackUp_Setting,
    WorkSize_Setting,
    Edit_Details_Option,
    Details_Option,
    Marvok_Setting,
    NC_Details_Option,
    SoundFile_Select,
    Origin_Set_Form,
    BasicLine_AdditionEdit,
    Make_Sure_BasicLine_Edit,
};
inline constexpr int Dialog_Kind_Count = 10;

// Positions are twips, held for the run only (never stored), and kept in the
// 16-bit range.
struct Dialog_Form_Place {
    bool Instance_Alive = false;
    int16_t Position_Top = 0;
    int16_t Position_Left = 0;
};

}  // namespace marvok
