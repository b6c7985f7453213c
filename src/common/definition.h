// The state the program shares for the whole run: the record list, its
// counters, the reference lines, the code tables, the NC output settings,
// the switches the engine reads and the stored settings. The application owns one instance (on the
// heap: it is large) and hands it by reference; tests make their own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/ports/dialog_kinds.h"
#include "common/laser_data_types.h"
#include "common/geometry/picture_draw.h"
#include "common/program_version.h"
#include "common/tool_window_switch.h"
#include "common/ports/undo_snapshot.h"

namespace marvok {

inline constexpr int Max_Laser_Data = 3000;
inline constexpr int Max_BasicLine = 128;
inline constexpr int Max_Code_Table = 128;
// No key produces this code, so a shortcut entry holding it has no key.
inline constexpr int16_t ShortCutKey_None = 64;

// A stored setting whose text its key could not take: the key and the text.
struct Refused_Setting_Note {
    std::string Key;
    std::string Stored_Text;
    bool operator==(const Refused_Setting_Note&) const = default;
};

struct Definition {
    // ---- Record list -----------------------------------------------------
    // Element 0 is the processing origin; steps are 1..Laser_Data_Counter.
    std::array<Laser_Data_Type, Max_Laser_Data + 1> Laser_Data{};
    // Read buffer of the job-file reader (elements 1..n).
    std::array<Laser_Data_Type, Max_Laser_Data + 1> Read_Laser_Data{};
    int16_t Laser_Data_Counter = 0;
    int16_t Laser_Data_Target_Point = 0;  // the step being edited
    int16_t Laser_Data_Trace_Point = 0;   // the last step drawn
    int16_t Laser_Data_Group_Counter = 0; // the last group number given out

    // ---- Origin, scale and work area ---------------------------------------
    Coordinates_Type Origin_mm;  // from the lower-left corner of the work area
    float Twip_per_mm = 52.0f;
    int16_t Twip_per_mm_org = 52;
    float GridRate = 1.0f;
    float PI = 3.14159274f;  // 4 * atan(1) held as a float
    float WorkSize_mm = 500.0f;
    Coordinates_Type Draft_Area_Start_mm;
    Coordinates_Type Draft_Area_End_mm;
    int16_t Mouse_Search_Range = 52;

    // ---- Reference lines ----------------------------------------------------
    std::array<Coordinates_Type, Max_BasicLine + 1> BasicLine_mm{};
    std::array<Bool_Index_Type, Max_BasicLine + 1> BasicLine_Attribute{};
    int16_t BasicLineX_Counter = -1;
    int16_t BasicLineY_Counter = -1;
    int16_t BasicLineX_Index = 0;
    int16_t BasicLineY_Index = 0;

    // ---- Edit state ------------------------------------------------------------
    bool Dialog_Result_Flag = false;
    bool Selected_Flag = false;
    bool Undo_Enabled_Flag = true;
    bool Saved_Flag = true;
    bool Operation_Changed_Flag = false;
    // The job has a file name (kept in every undo snapshot with Saved_Flag).
    bool File_Name_Set_Flag = false;

    // Per edit kind (delete, move, modify, insert, file insert).
    std::array<int16_t, Edit_Kind_Count> EditGroup_code{1, 1, 1, 0, 0};
    std::array<int16_t, Edit_Kind_Count> EditEndPointAdjust_code{2, 2, 2, 1, 1};
    std::array<int16_t, Edit_Kind_Count> EditStartPointAdjust_code{2, 2, 2, 1, 1};
    // Only element 0 (delete) is a setting: 0 the step before the gap is
    // adjusted, 1 the step after it.
    std::array<int16_t, Edit_Kind_Count> EditDeleteAdjust_code{0, 2, 2, 1, 1};

    // ---- The make-sure item held off during an edit --------------------------
    // Edits that must not ask (delete-last, removal of empty steps) switch
    // mnu_Option_Make_sure_Display_Item off while they run. The depth counts
    // the holds in force; the check the item had before the outermost hold
    // is kept here, so that the end of the program can put it back before
    // the settings are recorded.
    int16_t Make_Sure_Hold_Depth = 0;
    bool Make_Sure_Held_Checked = false;

    // ---- Reference-line move --------------------------------------------------
    // Per axis the position of the line chosen in the main window; the
    // palette shows plain-number coordinates relative to it.
    Coordinates_Type BasicLine_Base_mm;
    // True while a line move writes the main window's reference-line panel
    // or rewrites one group; the panel's text boxes ignore their focus loss.
    bool BasicLine_Edit_Flag = false;
    // The answer of the line-move question: "Move", "AllMove", "NoMove",
    // "AllNoMove", or empty before an answer.
    std::string Make_Sure_BasicLine_Edit_Return_code;
    // The edit settings of one kind held at 1 while a line move walks the
    // groups (see edit_codes_hold.h): the depth of the holds in force, the
    // kind, and its end adjust, start adjust and group codes as found.
    int16_t Edit_Codes_Hold_Depth = 0;
    int16_t Edit_Codes_Held_Kind = 0;
    std::array<int16_t, 3> Edit_Codes_Held{};

    // ---- Reference-line choice and the numerical input palette's refill --------
    // Per axis the position of the line chosen before the latest change of
    // that axis's choice in the main window.
    Coordinates_Type BasicLine_Selected_mm;
    // False only while the main window's reference-line change refills the
    // palette: the refill then leaves the main window's line choice alone,
    // which would otherwise run that change again.
    bool BasicLineX_Not_Selected_Flag = true;
    bool BasicLineY_Not_Selected_Flag = true;

    // ---- Start-up, end and trace switches ----------------------------------
    bool Parent_Object_Set_Flag = false;
    bool Marvok_Initialized_Flag = false;
    bool Error_Occurred_Flag = false;
    bool LogFile_Write_Enabled_Flag = false;
    bool ManagementLogFile_Open_Flag = false;
    bool ManagementLogFile = false;
    int16_t TAB_indent = 0;
    bool Windows9x_Flag = false;
    // The running program's version, as shown in titles and log heads.
    std::string Program_Version = Program_Version_Text();

    // ---- Viewers ----------------------------------------------------------------
    bool Program_Debug_Flag = false;
    bool NC_Data_Indication_Flag = false;
    // The step debug viewer's remembered position, in twips.
    int16_t Program_Debug_Position_Top = 0;
    int16_t Program_Debug_Position_Left = 0;
    // The NC viewer's remembered position, in twips.
    int16_t NC_Data_Indication_form_Position_Top = 0;
    int16_t NC_Data_Indication_form_Position_Left = 0;

    // ---- Sounds -----------------------------------------------------------------
    bool Button_Wave_SoundOn = true;
    std::string Button_Wave_FileName;
    // The edit confirmation window's question sound.
    bool Question_Wave_SoundOn = true;
    std::string Question_Wave_FileName;
    // Set while a missing sound file is being reported, so that the report's
    // own button sound cannot report itself again without end.
    bool Missing_Sound_Report_Active = false;

    // ---- Selection sounds --------------------------------------------------------
    bool Select_Wave_SoundOn = true;
    std::string Select_Wave_FileName;
    bool SelectClear_Wave_SoundOn = true;
    std::string SelectClear_Wave_FileName;

    // ---- Sounds of the other events -----------------------------------------------
    // With the sounds above (and Complete below) the eleven events of the
    // sound settings. The end event's file is kept under a name of its own.
    bool Marvok_Start_Wave_SoundOn = false;
    std::string Marvok_Start_Wave_FileName;
    bool Marvok_End_Wave_SoundOn = false;
    std::string Marvok_End_WaveFile_Name;
    bool Delete_Wave_SoundOn = true;
    std::string Delete_Wave_FileName;
    bool Move_Wave_SoundOn = true;
    std::string Move_Wave_FileName;
    bool Edit_Wave_SoundOn = true;
    std::string Edit_Wave_FileName;
    bool Insert_Wave_SoundOn = true;
    std::string Insert_Wave_FileName;
    // The folder of the sounds that come with the program; the default sound
    // files are found in it.
    std::string WaveFile_Path;

    // ---- Ctrl-key shortcuts -------------------------------------------------------
    // Virtual key codes of the keys pressed with Ctrl, letters as their
    // upper-case character codes; ShortCutKey_None (64) leaves an entry without
    // a key. Each action table follows the button order of its toolbar group.
    std::array<int16_t, 3> ShortCutKeyFocus{81, 87, 69};             // Q main window, W numerical input, E options
    std::array<int16_t, 4> ShortCutKeyFile{78, 79, 83, 65};          // N new, O open, S save over, A save as
    std::array<int16_t, 2> ShortCutKeyUndo{85, 82};                  // U undo, R redo
    std::array<int16_t, 3> ShortCutKeyEditSelect{67, 86, 66};        // C back, V clear, B ahead
    std::array<int16_t, Edit_Kind_Count> ShortCutKeyEdit{64, 64, 64, 64, 64};  // the edit kinds: none
    std::array<int16_t, 1> ShortCutKeyDeleteBack{68};                // D
    std::array<int16_t, 9> ShortCutKeyOperation{64, 64, 64, 64, 64, 64, 64, 64, 64};  // operations 0..8: none
    std::array<int16_t, 6> ShortCutKeyTrace{70, 71, 72, 74, 75, 76}; // F start, G back, H pause, J ahead, K play, L end

    // ---- Menu-bound tool-window switch ------------------------------------------
    // The one switch that shows or hides a palette with its Display menu item;
    // re-bound before every use.
    ChkMenuAndDispForm Tool_Window_Switch;

    // ---- Drawing of steps on the work area -----------------------------------
    // The one drawing primitive; the main window gives it the work-area
    // picture at start-up.
    PictureDraw PictureDraw_Object;
    // Colours (0x00BBGGRR) of selected steps, straight moves and every other
    // drawn step in design mode.
    int32_t SelectedColor = 0xFF2F20;
    int32_t NOPColor = 0x707080;
    int32_t OPColor = 0xFFFF00;

    // ---- NC code tables and their role indexes ------------------------------
    std::array<std::string, Max_Code_Table + 1> GCord_Table{};
    std::array<std::string, Max_Code_Table + 1> MCord_Table{};
    int16_t G00_Index = 0;
    int16_t G01_Index = 1;
    int16_t G02_Index = 2;
    int16_t G03_Index = 3;
    int16_t G09_Index = 6;
    int16_t G12_Index = 9;
    int16_t G13_Index = 10;
    int16_t G22_Index = 16;
    int16_t G23_Index = 17;
    int16_t G40_Index = 23;
    int16_t G41_Index = 24;
    int16_t G42_Index = 25;
    int16_t G90_Index = 45;
    int16_t G91_Index = 46;
    int16_t G92_Index = 47;
    int16_t Agroup_Gcode_Default_Index = 1;
    int16_t Absolute_Value_Mode_Default_Index = 45;
    int16_t M86_Index = 27;
    int16_t M87_Index = 28;

    // ---- NC modal state and beam codes ------------------------------------
    std::string Agroup_Gcode;
    bool Absolute_Value_Mode = true;
    Coordinates_Type Coordinate_Starting_Point;
    bool Now_BeamON = false;
    std::string BeamON_NC_Code;
    std::string BeamOFF_NC_Code;

    // ---- NC output settings ---------------------------------------------------
    bool Process_Start_Write_at_nc = true;
    std::string Process_Start = "M66;\r\nG90;\r\nF500;\r\nG92X0.Y0.Z0.;";
    bool Process_End_Write_at_nc = true;
    std::string Process_End = "M75;\r\nM99;\r\nM67;\r\nM02;\r\n%;";
    bool UseGCordAndSubProgramNoWithBeamOnOff = true;
    std::string MetalBeamON = "L9100";
    std::string MetalBeamOFF = "L9101";
    std::string PlasticBeamON = "L9105";
    std::string PlasticBeamOFF = "L9106";
    std::string SequenceNoWord = "N";
    bool WriteSequenceNo = false;
    int16_t SequenceNoPlace = 4;
    std::string ReferenceBlockWord = "(";
    std::string BlockDeleteWord = "/";
    bool AddSequenceNoToReferenceBlock = false;
    bool AddSequenceNoToBlockDelete = true;

    // ---- Undo ring ---------------------------------------------------------
    // Sixteen snapshots of the whole job in slots 1..16; slot 0 is written
    // only while the ring is empty. Slot storage is fixed for the whole run
    // and reused, so a snapshot allocates nothing beyond the records' texts.
    std::array<Undo_Snapshot_Header_Type, Undo_Slot_Count + 1> Undo_Snapshot_Header{};
    std::array<std::array<Laser_Data_Type, Max_Laser_Data + 1>, Undo_Slot_Count + 1> Undo_Laser_Data{};
    std::array<std::array<Coordinates_Type, Max_BasicLine + 1>, Undo_Slot_Count + 1> Undo_BasicLine_mm{};
    // Ring position (1 = oldest) to slot number; position 0 holds slot 0.
    std::array<int16_t, Undo_Slot_Count + 1> Undo_Data_Alocation_Table{};
    int16_t Undo_Data_Alocation_Table_Counter = 0;  // the current position; 0 = empty ring
    int16_t Undo_Data_Alocation_Table_Last_No = 0;  // the highest position redo may reach
    int16_t Undo_Data_Alocation_Slot_No = 0;        // the slot handed out last

    // ---- Job data file and NC program file --------------------------------
    // Whether the job file carries, and a new-job read takes over, the start
    // and end texts and the beam codes.
    bool Process_Start_Load_from_mk3 = false;
    bool Process_Start_Save_at_mk3 = true;
    bool Process_End_Load_from_mk3 = false;
    bool Process_End_Save_at_mk3 = true;
    bool BeamONOFF_Load_from_mk3 = false;
    bool BeamONOFF_Save_at_mk3 = true;
    // The largest work size the operator may set (2000 or 600 mm).
    float Max_WorkSize_Limit_mm = 600.0f;
    // Reference lines that go with Read_Laser_Data (counters: highest index).
    std::array<Coordinates_Type, Max_BasicLine + 1> Read_BasicLine_mm{};
    int16_t Read_BasicLineX_Counter = 0;
    int16_t Read_BasicLineY_Counter = 0;
    bool Complete_Wave_SoundOn = true;
    std::string Complete_Wave_FileName;

    // ==== Settings kept in the settings store =====================================
    // Every setting has its key, kind, default and group switch in one table
    // (src/files/settings_keys.h); the members below are the ones only the
    // settings give a value. Initial values are the built-in defaults.

    // ---- Start-up values --------------------------------------------------------
    // 1 when the previous start failed while the main window initialised.
    int16_t Marvok_Terminate_Value = 0;
    // 0: show the load warning at start on the Windows 9x family; 1: do not.
    int16_t Marvok_Load_Warning_Value = 0;
    // Read the stored settings at this start (else take the built-in defaults).
    bool Initial_Reg_Get = true;
    // The version of the program that last wrote the store (0 until read).
    int16_t Stored_Major = 0;
    int16_t Stored_Minor = 0;
    int16_t Stored_Revision = 0;

    // ---- Recording at exit ------------------------------------------------------
    // Write the settings to the store at the end of the run.
    bool Quit_Reg_Save = true;

    // ---- Group switches -----------------------------------------------------------
    // Whether each group of settings is read from the store at start-up (off:
    // the group takes its built-in defaults). In their fixed order.
    bool Reg_ShortCutKey = true;
    bool Reg_CoolBar = true;
    bool Reg_StatusBar = true;
    bool Reg_HScrollbar = true;
    bool Reg_VScrollbar = true;
    bool Reg_NumericalInputForm = true;
    bool Reg_OperationOptionForm = true;
    bool Reg_CoordinatesForm = true;
    bool Reg_OperationArrangementsForm = true;
    bool Reg_OPCircleProcessOption = true;
    bool Reg_OPArcProcessOption = true;
    bool Reg_OPLongCircleProcessOption = true;
    bool Reg_OPTruthCircleProcessOption = true;
    bool Reg_GridRate = false;
    bool Reg_WorkSize = false;
    bool Reg_OriginCoordinates = false;
    bool Reg_ProcessMetal = true;
    bool Reg_ProcessStartEnd = true;
    bool Reg_BeamOnOff = true;
    bool Reg_SequenceNo = true;
    bool Reg_ReferenceBlock = true;
    bool Reg_BlockDelete = true;
    bool Reg_AddSequenceNoToReferenceBlockAndBlockDelete = false;
    bool Reg_GCordMCord = true;
    bool Reg_EditDatails = true;
    bool Reg_Trace = true;
    bool Reg_GraphDrawColor = true;
    bool Reg_MakeSureMessage = true;
    bool Reg_Sound = true;
    bool Reg_SoundFile = true;
    bool Reg_DisplayBasicLine = true;
    bool Reg_OriginSetting = true;
    bool Reg_AutoBackUp = true;
    bool Reg_LogFile = false;
    bool Reg_ManagementLogFile = false;

    // ---- Work-area scroll bars ------------------------------------------------------
    // The horizontal bar at the top (1) or bottom (2), the vertical bar at the
    // left (3) or right (4).
    int16_t HScrollbar_Align = 2;
    int16_t VScrollbar_Align = 4;

    // ---- Trace playback ---------------------------------------------------------------
    int16_t TraceGroup_code = 0;
    int16_t TraceSpeed_value = 1000;  // milliseconds per played step
    int16_t TraceBackGroup_code = 0;
    int16_t TraceAheadGroup_code = 0;

    // ---- Work-area drawing: grid display and colours ---------------------------------
    // Grid display: 0 none, 1 lines, 2 points.
    int16_t Details_Option_Graph_Display = 1;
    // Colours (0x00BBGGRR); those of the steps are above.
    int32_t GraphBackColor = 0xFFFFFF;
    int32_t GridColor1 = 0xFFFFC0;
    int32_t GridColor5 = 0xFFFF80;
    int32_t GridColor10 = 0xFFFF40;
    int32_t OriginColor = 0xFF0000;
    int32_t CenterLineColor = 0x10FF00;
    int32_t AssistLineColor = 0x108000;

    // ---- Origin dialog ------------------------------------------------------------------
    // Its remembered choices.
    int16_t Origin_MoveSet = 1;
    int16_t Origin_DisplacementCoordinatesSet = 0;

    // ==== Start-up and shut-down of the main window ===================================

    // ---- Start-up state --------------------------------------------------------------
    // The run is in debug mode (offered after an abnormal end of the last run).
    bool Debug_Mode_Flag = false;
    // The main window's resize handler may work: from the splash until the
    // end process.
    bool Resize_Enabled_Flag = true;
    // The end was asked for by a signal (SIGTERM, SIGINT, SIGHUP): nobody may
    // be at the screen, so a warning of the end goes to the operation log and
    // standard error instead of a box that would hold the end up.
    bool End_Requested_By_Signal = false;
    // Guard of the cool bar's height handler.
    bool CoolBar_HeightChanged_Flag = false;
    std::string Program_Version_MajorMinor = Program_Version_MajorMinor_Text();

    // ---- Folders and files of the run --------------------------------------------------
    // Folders end in "/". The program's own folder holds the writable files
    // (Log/, BackUp/); the explanation texts, the help pages and the sounds
    // come with the program and are only read.
    std::string Program_Path;
    std::string Log_Path;
    std::string BackUp_Path;
    std::string Help_Path;
    std::string Arrangements_Path;
    std::string LogFile_Path;            // the operation log
    std::string ManagementLogFile_Path;  // the trace log
    std::string BackUp_File_Path;
    std::string Help_File_Path;
    std::string Arrangements_File_Path;
    // The folder the program's sounds folder lies in.
    std::string Windows_Directory;
    // The editor that shows the logs and job files, and whether one was found.
    std::string Notepad_Path;
    bool Notepad_Exist_Flag = false;

    // ---- The job and its file -----------------------------------------------------------
    // A job file read replaced settings, and no new job has been started since.
    bool Data_Read_Flag = false;

    // ---- Work-area scaling and the full redraw ------------------------------------------
    // A job reaching past the largest work size is reported once: the job
    // (its file path and title) that was last reported, while it is set.
    bool WorkSize_Overflow_Reported = false;
    std::string WorkSize_Overflow_Job;

    // ---- Stored settings refused at start-up -----------------------------------------
    // Each stored text that did not fit its key took the key's default; the
    // notes wait here until the operation log is open to receive them.
    std::vector<Refused_Setting_Note> Refused_Settings;

    // ---- Option dialogs ------------------------------------------------------
    // Per dialog kind: whether its instance is kept, and its remembered Top
    // and Left (see dialog_kinds.h).
    std::array<Dialog_Form_Place, Dialog_Kind_Count> Dialog_Form_Places{};
    Dialog_Form_Place& Dialog_Place(Dialog_Kind kind) { return Dialog_Form_Places[static_cast<int>(kind)]; }
    // Set by a settings dialog's OK when the main window must lay itself out
    // or rescale again; the dialog clears it itself, the opener reads it.
    bool Setting_Changed_Flag = false;
    // The bounds of WorkSize_mm the job allows, computed by the main window
    // before the work-size dialog opens and after a behaviour change.
    float Min_WorkSize_mm = 25.0f;
    float Max_WorkSize_mm = 600.0f;

    // ==== File commands, automatic backup and the settings a file read replaced ====
    // (Data_Read_Flag above makes New and the end of the program offer to put
    // back the kept copies below; BackUp_File_Path is the backup's file.)
    // A failed backup write has been reported; the next failure stays quiet
    // until a backup succeeds again.
    bool BackUp_Failure_Reported = false;
    // Copies of the settings a file read may replace, as they were at
    // start-up (the NC settings: as last confirmed in the NC output dialog).
    bool Evacuated_Setting_4 = false;           // Max_WorkSize_2000mm_Support
    float Evacuated_WorkSize_mm = 500.0f;       // WorkSize_mm
    float Evacuated_Setting_2 = 600.0f;         // Max_WorkSize_mm
    float Evacuated_Setting_3 = 25.0f;          // Min_WorkSize_mm
    Coordinates_Type Evacuated_Origin_mm;       // Origin_mm
    struct Evacuated_NC_Setting_Type {
        bool Process_Start_Load_from_mk3 = false;
        bool Process_Start_Save_at_mk3 = true;
        bool Process_Start_Write_at_nc = true;
        std::string Process_Start;
        bool Process_End_Load_from_mk3 = false;
        bool Process_End_Save_at_mk3 = true;
        bool Process_End_Write_at_nc = true;
        std::string Process_End;
        bool BeamONOFF_Load_from_mk3 = false;
        bool BeamONOFF_Save_at_mk3 = true;
        bool UseGCordAndSubProgramNoWithBeamOnOff = true;
        std::string MetalBeamON;
        std::string MetalBeamOFF;
        std::string PlasticBeamON;
        std::string PlasticBeamOFF;
        bool operator==(const Evacuated_NC_Setting_Type&) const = default;
    };
    Evacuated_NC_Setting_Type Evacuated_NC_Setting;
};

}  // namespace marvok
