// The record types of a laser job: one step of the job and the small
// records it is built from.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace marvok {

// X and Y in millimetres, rounded to three decimals where they are computed.
struct Coordinates_Type {
    float X = 0.0f;
    float Y = 0.0f;
    bool operator==(const Coordinates_Type&) const = default;
};

// An X and a Y reference-line index; -1 means no line.
struct Index_Type {
    int16_t X = 0;
    int16_t Y = 0;
    bool operator==(const Index_Type&) const = default;
};

// Per reference line and axis: whether the line is drawn on the work area.
struct Bool_Index_Type {
    bool X = false;
    bool Y = false;
    bool operator==(const Bool_Index_Type&) const = default;
};

// Three option codes of an operation; -1 means no option.
struct Option_Type {
    std::array<int16_t, 3> Option_Code{};
    bool operator==(const Option_Type&) const = default;
};

inline constexpr Option_Type Empty_Option{{-1, -1, -1}};

// The reference lines that each input point of a step is measured from.
struct Base_Index_Type {
    Index_Type Base;
    Index_Type Start;
    Index_Type End;
    Index_Type Center1;
    Index_Type Center2;
    bool operator==(const Base_Index_Type&) const = default;
};

// The shape a step was created as when one input produced several steps.
// Index + Displacement_Pointer is the group's defining step.
struct Sub_Operation_Type {
    int16_t Sub_Operation_Code = 0;
    Option_Type Sub_Option_Code;
    int16_t Displacement_Pointer = 0;
    Base_Index_Type Sub_Base_Index;
    bool operator==(const Sub_Operation_Type&) const = default;
};

// One step of the job. Field order is the order of the job file.
struct Laser_Data_Type {
    bool CodeDirectInput = false;        // the step is typed NC code
    std::string CodeDirectStrings;       // the step's NC block, or the typed code
    bool ReferenceDirectInput = false;   // the step is reference text
    std::string ReferenceDirectStrings;
    int16_t Operation = 0;
    Option_Type Option;
    Coordinates_Type Start_mm;
    Coordinates_Type End_mm;
    Coordinates_Type Center_mm;
    float Radius_mm = 0.0f;
    Base_Index_Type Base_Index;
    int16_t ForwardingSpeed = 0;         // 0 = none
    Sub_Operation_Type Sub_Operation;
    int16_t Group = 0;                   // 0 = none
    bool Hide_DraftMode = false;         // not drawn in drawing-view mode
    bool Selected = false;               // belongs to the selected group
    bool operator==(const Laser_Data_Type&) const = default;
};

// Operation codes.
enum Operation_Code : int16_t {
    Op_Straight_Move = 0,
    Op_Straight_Cut = 1,
    Op_Circle = 2,
    Op_Arc_CCW = 3,
    Op_Arc_CW = 4,
    Op_Long_Hole = 5,
    Op_Circle_Cut = 6,
    Op_Code_Direct = 7,
    Op_Reference = 8,
};

inline constexpr int Operation_Count = 9;

// Whether a step is drawn with a path: a figure, not typed code or
// reference text kept with none.
inline bool Has_Path(int16_t operation) { return operation >= Op_Straight_Move && operation <= Op_Circle_Cut; }
inline constexpr int Edit_Kind_Count = 5;

// Edit kinds.
enum Edit_Kind : int16_t {
    Edit_Delete = 0,
    Edit_Move = 1,
    Edit_Modify = 2,
    Edit_Insert = 3,
    Edit_File_Insert = 4,
};

// The names the operator sees, indexed by operation code and edit kind.
inline constexpr std::array<const char*, Operation_Count> Operation_Names{
    "直線移動", "直線加工", "円加工", "円弧加工(反時計回り)", "円弧加工(時計回り)",
    "長穴加工", "円切削加工", "ｺｰﾄﾞ直接入力", "ﾘﾌｧﾚﾝｽ入力"};

inline constexpr std::array<const char*, Edit_Kind_Count> Edit_Kind_Names{
    "削除", "移動", "変形/確認", "挿入", "ﾌｧｲﾙの挿入"};

// Numeric-input error codes shared by the text checks, the engine and the
// message procedures.
enum Numeric_Error_Code : int16_t {
    Numeric_OK = 0,
    Numeric_No_Value = -1,
    Numeric_Not_Digit = -2,
    Numeric_Formula = -3,
    Numeric_Decimal_Point = -4,
    Numeric_Not_Positive = -5,
    Numeric_Arc_Center = -6,
    Numeric_Slot_Centers_Coincide = -7,
    Numeric_Slot_Not_Computable = -8,
    Numeric_Out_Of_Range = -9,
    Numeric_Bad_Reference_Line = -10,
};

}  // namespace marvok
