// Every port the logic reaches, gathered in one bundle handed to whoever
// needs it. A port not yet set is null; the application sets them all.
#pragma once

#include "common/ports/basic_line_addition_edit_question.h"
#include "common/ports/basic_line_move_question.h"
#include "common/ports/data_file_services.h"
#include "common/logs/log_service.h"
#include "common/ports/make_sure_port.h"
#include "common/ports/option_dialogs_port.h"
#include "common/ports/palette_services.h"
#include "common/ports/parent_object.h"
#include "common/ports/platform_info.h"
#include "common/ports/ports.h"
#include "common/ports/run_ports.h"
#include "common/ports/settings_store.h"
#include "common/ports/tool_tip_port.h"

namespace marvok {

struct Services {
    Message_Box_Port* Messages = nullptr;
    Clock_Port* Clock = nullptr;
    Program_End_Port* Program_End = nullptr;
    Log_Service* Log = nullptr;
    Parent_Object_Type* Parent_Object = nullptr;
    Data_File_Services* Data_Files = nullptr;
    Viewer_Port* Viewers = nullptr;
    Sound_Player_Port* Sound = nullptr;
    // System questions (the Windows family, a hosted run); null means the
    // fixed Linux answers.
    Platform_Info_Port* Platform_Info = nullptr;
    // ---- Selection, trace stepping and coordinate texts ----------------------
    Numerical_Input_Services* Numerical_Input = nullptr;  // the palettes
    Step_Drawing_Port* Step_Drawing = nullptr;
    Undo_Snapshot_Port* Undo_Snapshot = nullptr;
    Work_Area_Scroll_Port* Work_Area_Scroll = nullptr;
    // ---- Edit confirmation ----------------------------------------------------
    Make_Sure_Port* Make_Sure = nullptr;
    // ---- File insert -----------------------------------------------------------
    File_Chooser_Port* File_Chooser = nullptr;
    // ---- Reference-line move ---------------------------------------------------
    Basic_Line_Move_Question_Port* Basic_Line_Move_Question = nullptr;
    // ---- Settings store ----------------------------------------------------------
    Settings_Store* Settings = nullptr;
    // ---- Start-up and shut-down ----------------------------------------------------
    Log_File_Port* Log_Files = nullptr;
    Instance_Lock_Port* Instance_Lock = nullptr;
    Process_Port* Processes = nullptr;
    // The explanation palette's texts.
    Operation_Arrangements_Texts* Arrangements = nullptr;
    // ---- Option dialogs -----------------------------------------------------------
    Option_Dialogs_Port* Option_Dialogs = nullptr;
    // ---- Reference-line entry: add or change -------------------------------------
    // Asked by the side panel once a typed line position differs.
    Basic_Line_Addition_Edit_Question_Port* Basic_Line_Addition_Edit_Question = nullptr;
    // ---- Tool tip ----------------------------------------------------------------
    // The tool-tip window the colour sample names its elements in.
    Tool_Tip_Port* Tool_Tip = nullptr;
};

}  // namespace marvok
