// The Edit, Process, Option, Tools and Help menu commands of the main window
// and the selection items of the work area's popup menu. Each command is a
// model function: it chooses the edit kind or operation in the palette, moves
// the selection, undoes, opens the settings dialogs on their tab and runs
// their after-steps. What it asks of the window beyond Parent_Object goes
// through Menu_Command_Host.
#pragma once

#include <cstdint>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"
#include "main_window/toolbars/toolbar_catalogue.h"

namespace marvok {

// The help pages, in share/marvok/Help/.
inline constexpr const char* Help_Index_Page = "index.html";
inline constexpr const char* Help_On_Help_Page = "using_help.html";

class Menu_Command_Host {
public:
    virtual ~Menu_Command_Host() = default;
    // The command names the hints show.
    virtual const Toolbar_Names& Command_Names() const = 0;
    // The Tools menu's viewers: opened once each, while closed.
    virtual void Open_NC_Viewer() = 0;
    virtual void Open_Debug_Viewer() = 0;
    // The help window on one of its pages, and the about window (modal).
    virtual void Show_Help_Page(const std::string& page) = 0;
    virtual void Show_Version() = 0;
    // The menu texts that show the Ctrl keys, after the shortcut tables changed.
    virtual void Renew_Shortcut_Texts() = 0;
};

// ---- Edit menu ------------------------------------------------------------------------
// Undo (0) or redo (1) with the hint; the picture is redrawn afterwards.
void mnu_Undo_C_Item_Click(Definition& d, Services& s, Menu_Command_Host& host, int16_t index);
// The engine's undo or redo followed by the redraw of the whole work area,
// so that the picture shows the job as it now stands.
void Undo_and_Redraw(Definition& d, Services& s, int16_t index);
void mnu_Edit_Select_C_Item_Click(Definition& d, Services& s, Menu_Command_Host& host, int16_t index);
void mnu_Edit_C_Item_Click(Definition& d, Services& s, Menu_Command_Host& host, int16_t index);
void mnu_DeleteBack_C_Item_Click(Definition& d, Services& s, Menu_Command_Host& host, int16_t index);

// ---- Process menu -------------------------------------------------------------------------
void mnu_Process_Metal_Item_Click(Definition& d, Services& s);
void mnu_Process_Plastic_Item_Click(Definition& d, Services& s);
void mnu_Process_Operation_C_Item_Click(Definition& d, Services& s, Menu_Command_Host& host, int16_t index);
void mnu_Coordinates_C_Item_Click(Definition& d, Services& s, int16_t index);

// ---- Option menu ----------------------------------------------------------------------------
// The NC output dialog on the tab of the item's index (0, 1, 2, 3 or 6).
void mnu_Option_NCDetailsSet_C_Item_Click(Definition& d, Services& s, Menu_Command_Host& host, int16_t index);
void mnu_Option_EditDetailsSet_C_Item_Click(Definition& d, Services& s, int16_t index);
void mnu_Option_Make_sure_Display_Item_Click(Definition& d, Services& s);
void mnu_Option_DisplayBasicLine_C_Item_Click(Definition& d, Services& s, int16_t index);
void mnu_Option_DetailsSet_C_Item_Click(Definition& d, Services& s, Menu_Command_Host& host, int16_t index);
void mnu_Option_Sound_Item_Click(Definition& d, Services& s);
void mnu_Option_SoundFile_Item_Click(Definition& d, Services& s);
void mnu_Option_MarvokSetting_Item_click(Definition& d, Services& s);
// Every setting back to its default after a Yes, then the whole work area
// redrawn. While the job has steps the 2000 mm switch stays as it is, so the
// job still fits the largest work size it is saved with.
void mnu_Option_ReturnAllSetting_to_Default_Item_Click(Definition& d, Services& s, Menu_Command_Host& host);
// The selection range of the edit kind now chosen in the palette.
void Show_Edit_Kind_Selection_Range(Definition& d, Services& s);

// ---- Tools menu ---------------------------------------------------------------------------
void mnu_Tools_DisplayNCData_Item_Click(Definition& d, Services& s, Menu_Command_Host& host);
void mnu_Tools_DebugLaserData_Item_Click(Definition& d, Services& s, Menu_Command_Host& host);
// A job or NC file chosen by the operator, in the editor. The file reaches
// the editor as one argument, whatever blanks or signs its name holds.
void mnu_Tools_DisplayLaserData_Item_Click(Definition& d, Services& s);
void mnu_Tools_BackUp_Setting_Item_Click(Definition& d, Services& s);

// ---- Help menu ------------------------------------------------------------------------------
void mnu_Help_Item_Click(Definition& d, Services& s, Menu_Command_Host& host);
void mnu_HelpOnHelp_Item_Click(Definition& d, Services& s, Menu_Command_Host& host);
void mnu_Help_Version_Item_Click(Definition& d, Services& s, Menu_Command_Host& host);

// ---- The work area's popup menu -------------------------------------------------------------
// Selects the group of the step the pointer found last (found_step); a step
// outside 1 to the trace point selects nothing.
void popupmnu_Graph_Select_Item_Click(Definition& d, Services& s, int16_t found_step);
void popupmnu_Graph_Edit_Select_C_Item_Click(Definition& d, Services& s, Menu_Command_Host& host, int16_t index);

// The text of the data-file command's dialogs.
inline constexpr const char* Data_File_Editor_Title_Words = "ﾃﾞｰﾀﾌｧｲﾙをｴﾃﾞｨﾀに開く";
inline constexpr const char* Data_File_Editor_Filter =
    "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙ (*.mk3)|*.mk3|ﾚｰｻﾞｰ加工機用NCﾃﾞｰﾀﾌｧｲﾙ (*.NC)|*.NC";

}  // namespace marvok
