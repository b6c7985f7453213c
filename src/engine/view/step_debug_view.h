// The texts of the step debug viewer ("Marvok Debug"): every field of one
// chosen step, the record counters, one pair of reference lines, the origin,
// the palette's choices, the work size, the selection flag and the automatic
// backup state; and the reading of its two free-text number boxes. The
// window only shows what is built here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// ---- Text forms ---------------------------------------------------------------
// Plain: the general number text, no leading blank.
std::string Debug_Plain_Text(float value);
std::string Debug_Plain_Text(int16_t value);
// Sign-padded: a blank in place of the sign when the value is not negative.
std::string Debug_Sign_Padded_Text(float value);
std::string Debug_Sign_Padded_Text(int16_t value);

// ---- The number boxes ------------------------------------------------------------
// The box's leading decimal number (sign, digits, one point), leading blanks
// skipped; 0 for a text without a number.
double Debug_Box_Number(std::string_view text);
// The box's number as an index: nearest integer, ties to the even one, held
// within 0..max_index.
int16_t Debug_Box_Index(std::string_view text, int16_t max_index);
// The text a change of the box must put in its place: the limit (plain form)
// when the number is above it, "0" when below 0; nothing while in range.
std::optional<std::string> Debug_Box_Clamped_Text(std::string_view text, int16_t limit);
// What an up-down click writes into its box: the box's index moved by one
// step (+1 up, -1 down) within 0..maximum, in plain form.
std::string Debug_UpDown_Text(std::string_view box_text, int16_t maximum, int step);
// The highest record the record box may hold: Laser_Data_Counter.
int16_t Debug_Record_Limit(const Definition& d);
// The highest reference line the line box may hold: the greater line
// counter, and never below 0 (with no lines at all the box rests on 0).
int16_t Debug_BasicLine_Limit(const Definition& d);

// ---- Layout of the values --------------------------------------------------------
// A frame of the viewer: its name, caption and the frame it sits in (empty
// for the window itself).
struct Debug_View_Frame {
    std::string_view Name;
    std::string_view Caption;
    std::string_view Parent;
};

// One shown value: the frame it stands in, its caption label and the name of
// the value label at its right; Unit is a label after the value ("’" for
// minutes) or empty.
struct Debug_View_Row {
    std::string_view Frame;
    std::string_view Caption;
    std::string_view Label;
    std::string_view Unit;
};

inline constexpr std::string_view Debug_View_Caption = "Marvok Debug";
// The frame whose caption names the reference line shown.
inline constexpr std::string_view Debug_BasicLine_Frame = "frameBasicLineCoordinates";

inline constexpr std::array<Debug_View_Frame, 22> Debug_View_Frames{{
    {"frameLaserData", "Laser Data (No)", ""},
    {"frameCode", "Gcode/Mcode", "frameLaserData"},
    {"frameReference", "Reference", "frameLaserData"},
    {"frameOperation", "Operation", "frameLaserData"},
    {"frameOption", "Option", "frameLaserData"},
    {"frameForwardingSpeed", "ForwardingSpeed", "frameLaserData"},
    {"frameOthers", "Others", "frameLaserData"},
    {"frameCoordinates", "Coordinates", "frameLaserData"},
    {"frameBasicLineIndex", "BasicLine Index", "frameCoordinates"},
    {"frameSubOperation", "Sub Operation", "frameLaserData"},
    {"frameSubBasicLineIndex", "BasicLine Index", "frameSubOperation"},
    {"frameBasicLine", "Basic Line", ""},
    {"frameBasicLineOriginAbsoluteCoordinates", "Origin Abs Coordinates", "frameBasicLine"},
    {"frameBasicLineCenterCoordinates", "Center Coordinates", "frameBasicLine"},
    {"frameAssistLine", "Assist Line", "frameBasicLine"},
    {"frameBasicLineCounter", "Basic Line Counter", "frameAssistLine"},
    {"frameBasicLineCoordinates", "", "frameAssistLine"},
    {"frameCounterPointer", "Counter/Pointer", ""},
    {"frameOperationCode", "Operation_code", ""},
    {"frameFlags", "Flags", ""},
    {"frameBackUp", "BackUp", ""},
    {"frameWorkSize", "Work Size", ""},
}};

inline constexpr int Debug_View_Row_Count = 64;

inline constexpr std::array<Debug_View_Row, Debug_View_Row_Count> Debug_View_Rows{{
    {"frameCode", "CodeDirectInput", "lab_CodeDirectInput", ""},
    {"frameCode", "CodeDirectStrings", "lab_CodeDirectStrings", ""},
    {"frameReference", "ReferenceDirectInput", "lab_ReferenceDirectInput", ""},
    {"frameReference", "ReferenceDirectStrings", "lab_ReferenceDirectStrings", ""},
    {"frameOperation", "Operation", "lab_Operation", ""},
    {"frameOption", "Option_code(0)", "lab_Option_code_0", ""},
    {"frameOption", "Option_code(1)", "lab_Option_code_1", ""},
    {"frameOption", "Option_code(2)", "lab_Option_code_2", ""},
    {"frameCoordinates", "Start_mm.X", "lab_Start_X", ""},
    {"frameCoordinates", "Start_mm.Y", "lab_Start_Y", ""},
    {"frameCoordinates", "End_mm.X", "lab_End_X", ""},
    {"frameCoordinates", "End_mm.Y", "lab_End_Y", ""},
    {"frameCoordinates", "Center_mm.X", "lab_Center_X", ""},
    {"frameCoordinates", "Center_mm.Y", "lab_Center_Y", ""},
    {"frameCoordinates", "Radius_mm", "lab_Radius", ""},
    {"frameBasicLineIndex", "Index.Base.X", "lab_Base_Index_X", ""},
    {"frameBasicLineIndex", "Index.Start.X", "lab_Start_Index_X", ""},
    {"frameBasicLineIndex", "Index.End.X", "lab_End_Index_X", ""},
    {"frameBasicLineIndex", "Index.Center1.X", "lab_Center1_Index_X", ""},
    {"frameBasicLineIndex", "Index.Center2.X", "lab_Center2_Index_X", ""},
    {"frameBasicLineIndex", "Index.Base.Y", "lab_Base_Index_Y", ""},
    {"frameBasicLineIndex", "Index.Start.Y", "lab_Start_Index_Y", ""},
    {"frameBasicLineIndex", "Index.End.Y", "lab_End_Index_Y", ""},
    {"frameBasicLineIndex", "Index.Center1.Y", "lab_Center1_Index_Y", ""},
    {"frameBasicLineIndex", "Index.Center2.Y", "lab_Center2_Index_Y", ""},
    {"frameSubOperation", "Operation", "lab_Sub_Operation", ""},
    {"frameSubOperation", "Option_code(0)", "lab_Sub_Option_code_0", ""},
    {"frameSubOperation", "Option_code(1)", "lab_Sub_Option_code_1", ""},
    {"frameSubOperation", "Option_code(2)", "lab_Sub_Option_code_2", ""},
    {"frameSubOperation", "Displacement", "lab_Displacement", ""},
    {"frameSubBasicLineIndex", "Index.Base.X", "lab_Sub_Base_Index_X", ""},
    {"frameSubBasicLineIndex", "Index.Start.X", "lab_Sub_Start_Index_X", ""},
    {"frameSubBasicLineIndex", "Index.End.X", "lab_Sub_End_Index_X", ""},
    {"frameSubBasicLineIndex", "Index.Center1.X", "lab_Sub_Center1_Index_X", ""},
    {"frameSubBasicLineIndex", "Index.Center2.X", "lab_Sub_Center2_Index_X", ""},
    {"frameSubBasicLineIndex", "Index.Base.Y", "lab_Sub_Base_Index_Y", ""},
    {"frameSubBasicLineIndex", "Index.Start.Y", "lab_Sub_Start_Index_Y", ""},
    {"frameSubBasicLineIndex", "Index.End.Y", "lab_Sub_End_Index_Y", ""},
    {"frameSubBasicLineIndex", "Index.Center1.Y", "lab_Sub_Center1_Index_Y", ""},
    {"frameSubBasicLineIndex", "Index.Center2.Y", "lab_Sub_Center2_Index_Y", ""},
    {"frameForwardingSpeed", "ForwardingSpeed", "lab_ForwardingSpeed", ""},
    {"frameOthers", "Group", "lab_Group", ""},
    {"frameOthers", "Selected", "lab_Selected", ""},
    {"frameOthers", "Hide_DraftMode", "lab_Hide_DraftMode", ""},
    {"frameCounterPointer", "Laser_Data_Counter", "lab_Laser_Data_Counter_No", ""},
    {"frameCounterPointer", "Laser_Data_Target_Point", "lab_Laser_Data_Target_Point_No", ""},
    {"frameCounterPointer", "Laser_Data_Trace_Point", "lab_Laser_Data_Trace_Point_No", ""},
    {"frameBasicLineOriginAbsoluteCoordinates", "X", "lab_BasicLineOrigin_X", ""},
    {"frameBasicLineOriginAbsoluteCoordinates", "Y", "lab_BasicLineOrigin_Y", ""},
    {"frameBasicLineCenterCoordinates", "X", "lab_BasicLineCenter_X", ""},
    {"frameBasicLineCenterCoordinates", "Y", "lab_BasicLineCenter_Y", ""},
    {"frameBasicLineCounter", "X", "lab_BasicLine_Counter_X", ""},
    {"frameBasicLineCounter", "Y", "lab_BasicLine_Counter_Y", ""},
    {"frameBasicLineCoordinates", "X", "lab_BasicLine_X", ""},
    {"frameBasicLineCoordinates", "Y", "lab_BasicLine_Y", ""},
    {"frameOperationCode", "Operation_code", "lab_Operation_code", ""},
    {"frameOperationCode", "Edit_Operation_code", "lab_Edit_Operation_code", ""},
    {"frameFlags", "Selected_Flag", "lab_Selected_Flag", ""},
    {"frameBackUp", "AutoBackUp", "lab_AutoBackUp", ""},
    {"frameBackUp", "Time(interval)", "lab_Time_interval", "’"},
    {"frameBackUp", "Time(remainder)", "lab_Time_remainder", "’"},
    {"frameBackUp", "Now_AutoBackUp", "lab_Now_AutoBackUp", ""},
    {"frameWorkSize", "Horizontal(X)", "lab_WorkSize_Horizontal", ""},
    {"frameWorkSize", "Vertical(Y)", "lab_WorkSize_Vertical", ""},
}};

// ---- The view ----------------------------------------------------------------------
// What the viewer reads outside the shared state: the palette's choices and
// the main window's backup state.
struct Debug_View_Sources {
    int16_t Operation_code = -1;       // ComboOperation.ListIndex
    int16_t Edit_Operation_code = -1;  // ComboEdit.ListIndex
    bool AutoBackUp = false;
    int16_t AutoBackUpTime = 0;
    int16_t AutoBackUpTimeCounter = 0;
    bool NowAutoBackUp = false;
};

Debug_View_Sources Read_Debug_View_Sources(const Services& s);

struct Debug_View {
    int16_t Record_No = 0;             // n, the step shown
    int16_t BasicLine_No = 0;          // m, the reference line shown
    int16_t Record_UpDown_Max = 0;     // the record up-down's maximum
    int16_t BasicLine_UpDown_Max = 0;  // the line up-down's maximum
    std::string BasicLine_Caption;     // caption of the reference line's frame
    // The text of each value label, in the order of Debug_View_Rows.
    std::array<std::string, Debug_View_Row_Count> Texts;

    // The text of the value label with that name; empty for an unknown name.
    const std::string& Text(std::string_view label) const;
};

// The whole view for the numbers standing in the record box and the
// reference-line box, taken as they are (without clamping to the counters).
Debug_View Build_Debug_View(const Definition& d, const Debug_View_Sources& sources,
                            std::string_view record_box_text, std::string_view basic_line_box_text);

}  // namespace marvok
