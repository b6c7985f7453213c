// The layout of the job data file (extension mk3): section heads, item
// names, the width that names are padded to, the version this program
// writes and the version limits of the reader. The writer and the reader
// both take their names from here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/program_version.h"

namespace marvok::job_file {

// Item names are padded with blanks to this width before their TABs.
inline constexpr std::size_t Item_Name_Width = 33;

// The version written into [Version]: the running program's.
inline constexpr int16_t Version_Major = Program_Major;
inline constexpr int16_t Version_Minor = Program_Minor;
inline constexpr int16_t Version_Revision = Program_Revision;

// Version numbers as the reader forms them (major "." minor revision).
inline constexpr float Oldest_Readable_Version = 0.3067f;  // older files are refused
inline constexpr float Hide_DraftMode_Version = 0.33f;     // older files lack "[.Hide DraftMode]"
inline constexpr float Direct_Input_Version = 0.36f;       // older files lack the typed-code items

// Section heads, in the order written.
inline constexpr const char* Section_Version = "[Version]";
inline constexpr const char* Section_UseGCord = "[UseGCordAndSubProgramNoWithBeamOnOff]";
inline constexpr const char* Section_Metal_Beam = "[Metal BeamON/OFF]";
inline constexpr const char* Section_Plastic_Beam = "[Plastic BeamON/OFF]";
inline constexpr const char* Section_Process_Start = "[Process Start]";
inline constexpr const char* Section_Process_End = "[Process End]";
inline constexpr const char* Section_Material = "[Material Metal/Plastic]";
inline constexpr const char* Section_WorkSize = "[WorkSize]";
inline constexpr const char* Section_Origin = "[Origin]";
inline constexpr const char* Section_BasicLine = "[BasicLine]";
inline constexpr const char* Section_Laser_Data = "[Laser Data]";

// Items of the sections other than [Laser Data].
inline constexpr const char* Item_Major = "[.Major]";
inline constexpr const char* Item_Minor = "[.Minor]";
inline constexpr const char* Item_Revision = "[.Revision]";
inline constexpr const char* Item_Use = "[.Use]";
inline constexpr const char* Item_Metal_BeamON = "[.Metal BeamON]";
inline constexpr const char* Item_Metal_BeamOFF = "[.Metal BeamOFF]";
inline constexpr const char* Item_Plastic_BeamON = "[.Plastic BeamON]";
inline constexpr const char* Item_Plastic_BeamOFF = "[.Plastic BeamOFF]";
inline constexpr const char* Item_Process_Line_Number = "[.Process Line Number]";
inline constexpr const char* Item_Material_Metal = "[.Material Metal]";
inline constexpr const char* Item_Max_WorkSize_2000mm = "[.Max_WorkSize_2000mm_Support]";
inline constexpr const char* Item_Absolute = "[.Absolute]";
inline constexpr const char* Item_X_Counter = "[.X Counter]";
inline constexpr const char* Item_Y_Counter = "[.Y Counter]";
inline constexpr const char* Item_Origin = "[.Origin]";
inline constexpr const char* Item_Center = "[.Center]";
inline constexpr const char* Item_Assist = "[.Assist]";
inline constexpr const char* Item_Laser_Data_Counter = "[.Laser Data Counter]";

// The items of one record, in the order written. The option lines are
// written three times each (elements 0, 1, 2).
enum class Record_Item : int {
    Laser_Data,
    CodeDirectInput,
    CodeDirectStrings,
    ReferenceDirectInput,
    ReferenceDirectStrings,
    Operation,
    Option,
    Start,
    End,
    Center,
    Radius,
    Base_Base,
    Base_Start,
    Base_End,
    Base_Center1,
    Base_Center2,
    ForwardingSpeed,
    Sub_Operation,
    Sub_Option,
    Displacement,
    Sub_Base_Base,
    Sub_Base_Start,
    Sub_Base_End,
    Sub_Base_Center1,
    Sub_Base_Center2,
    Group,
    Hide_DraftMode,
    Selected,
    Count
};

inline constexpr std::array<const char*, static_cast<int>(Record_Item::Count)> Record_Item_Names{
    "[.Laser Data]",
    "[.CodeDirectInput]",
    "[.CodeDirectStrings]",
    "[.ReferenceDirectInput]",
    "[.ReferenceDirectStrings]",
    "[.Operation]",
    "[.Option]",
    "[.Start]",
    "[.End]",
    "[.Center]",
    "[.Radius]",
    "[.Base.Base]",
    "[.Base.Start]",
    "[.Base.End]",
    "[.Base.Center1]",
    "[.Base.Center2]",
    "[.ForwardingSpeed]",
    "[.Sub-Operation.Sub-Operation]",
    "[.Sub-Operation.Sub-Option]",
    "[.Sub-Operation.Displacement]",
    "[.Sub-Operation.Sub-Base.Base]",
    "[.Sub-Operation.Sub-Base.Start]",
    "[.Sub-Operation.Sub-Base.End]",
    "[.Sub-Operation.Sub-Base.Center1]",
    "[.Sub-Operation.Sub-Base.Center2]",
    "[.Group]",
    "[.Hide DraftMode]",
    "[.Selected]",
};

inline const char* Name_Of(Record_Item item) { return Record_Item_Names[static_cast<int>(item)]; }

}  // namespace marvok::job_file
