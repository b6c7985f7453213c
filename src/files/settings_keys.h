// Every key of the settings store, in one table: its name, kind, built-in
// default, the group switch that decides whether it is read at start-up,
// who reads it, and where its value lives in memory (a global, a property
// or menu check of the main window, a bar, a palette's position or option
// box). Saving, reading and the built-in defaults all work from this table
// alone. The rows stand in the order they are written at exit.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/definition.h"
#include "common/ports/services.h"
#include "files/setting_texts.h"

namespace marvok {

// Every setting and the start-up values live in section "Startup"; the
// toolbar layout in section "Toolbar" under the key "1".
inline constexpr const char* Settings_Section_Startup = "Startup";
inline constexpr const char* Settings_Section_Toolbar = "Toolbar";
inline constexpr const char* Toolbar_Layout_Key = "1";

// The group switches, numbered in their fixed order (their order in memory
// and in the write order); each is a Boolean global of Definition named
// "Reg_" and the enumerator, stored under that name.
enum class Reg_Switch : int16_t {
    None = 0,
    ShortCutKey = 1,
    CoolBar,
    StatusBar,
    HScrollbar,
    VScrollbar,
    NumericalInputForm,
    OperationOptionForm,
    CoordinatesForm,
    OperationArrangementsForm,
    OPCircleProcessOption,
    OPArcProcessOption,
    OPLongCircleProcessOption,
    OPTruthCircleProcessOption,
    GridRate,
    WorkSize,
    OriginCoordinates,
    ProcessMetal,
    ProcessStartEnd,
    BeamOnOff,
    SequenceNo,
    ReferenceBlock,
    BlockDelete,
    AddSequenceNoToReferenceBlockAndBlockDelete,
    GCordMCord,
    EditDatails,
    Trace,
    GraphDrawColor,
    MakeSureMessage,
    Sound,
    SoundFile,
    DisplayBasicLine,
    OriginSetting,
    AutoBackUp,
    LogFile,
    ManagementLogFile,
};
inline constexpr int Reg_Switch_Count = 35;

// The global of a group switch (not of None).
bool& Reg_Switch_Value(Definition& d, Reg_Switch sw);
bool Reg_Switch_Value(const Definition& d, Reg_Switch sw);

// Who reads a key at start-up: the splash window (start-up values), the
// main window's initialisation (the trace-log and sound settings, before
// everything else), or Reg_GetSetting (all the rest).
enum class Setting_Reader { Splash, Initialisation, Reg_GetSetting };

struct Setting_Key {
    using Value_Of = std::function<Setting_Value(const Definition&, Services&)>;
    using Apply = std::function<void(Definition&, Services&, const Setting_Value&)>;
    using Check = std::function<bool(const Setting_Value&, const Definition&, Services&)>;
    using Condition = std::function<bool(const Definition&, Services&)>;

    const char* Section = Settings_Section_Startup;
    std::string Name;
    Setting_Kind Kind = Setting_Kind::Text;
    // The group switch whose group the key belongs to (None: read whenever
    // its reader runs).
    Reg_Switch Switch = Reg_Switch::None;
    // On a group switch's own key: that switch.
    Reg_Switch Own_Switch = Reg_Switch::None;
    Setting_Reader Read_By = Setting_Reader::Reg_GetSetting;
    // Written with the other settings at the end of a run (all but the
    // abnormal-end marker, which is written alone).
    bool Written_At_Exit = true;
    // Left as it is by the return to the built-in defaults.
    bool Kept_By_Set_Init_Setting = false;

    // The built-in default.
    Value_Of Default;
    // Where the value lives: its present value in memory, and applying a
    // value (with whatever goes with it, such as a menu item's check).
    Value_Of Get;
    Apply Set;
    // Whether the value's receiver can take it, beyond converting to the
    // kind (a range, a list's entries, a place on a screen); empty: any.
    Check Accepts;
    // Whether the value may be applied at all at this moment (the toolbar
    // layout only while the toolbar may be customised); empty: always.
    Condition Read_Allowed;
};

// The table, in write order.
const std::vector<Setting_Key>& Setting_Keys();

// The row of a key, or nullptr.
const Setting_Key* Find_Setting_Key(std::string_view name, std::string_view section = Settings_Section_Startup);

}  // namespace marvok
