/*
 * Carries out the clicks of the main window's menus and of the work area's popup menu. A handler
 * usually opens a trace, shows a hint where the command has one, and passes the work to the
 * engine, a dialog or the host window. The job and its flags are shared through Definition; the
 * windows and dialogs come through Services, where many pointers are tested for null before use,
 * and names and viewers come through Menu_Command_Host. When a command changes settings or the
 * job, the derived values are worked out first, then the viewer is renewed, and the picture is
 * redrawn last.
 */
#include "main_window/commands/menu_commands.h"

#include <cstddef>
#include <optional>

#include "common/logs/error_message.h"
#include "common/file_path_tests.h"
#include "common/logs/management_log.h"
#include "common/sound/wave_sound.h"
#include "common/window_helpers.h"
#include "engine/edits/delete_laser_data.h"
#include "engine/nc/nc_block_regeneration.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/view/selection.h"
#include "engine/edits/undo_ring.h"
#include "files/settings_store_procedures.h"
#include "main_window/start_end/operation_log.h"
#include "main_window/commands/shortcut_hint.h"
#include "main_window/work_area/work_area_scaling.h"
#include "options/details_option.h"

namespace marvok {

namespace {

// The code of entry `index` of a shortcut table; none for an index outside it.
template <std::size_t N>
int16_t Code_Of(const std::array<int16_t, N>& table, int16_t index) {
    // The sign is tested before the cast, since -1 cast to size_t would become a huge number. For
    // a table of 5 codes, the indexes 0 to 4 return an entry, while -1 and 5 return
    // ShortCutKey_None.
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[static_cast<std::size_t>(index)] : ShortCutKey_None;
}

// The name counterpart of Code_Of for lists whose length is known only at run time. An index
// outside the list gives an empty name, so a hint can be asked for without a check by the caller.
std::string Name_Of(const std::vector<std::string>& names, int16_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < names.size() ? names[static_cast<std::size_t>(index)]
                                                                          : std::string();
}

// The same rule for tables of fixed length, where the limit is part of the type.
template <std::size_t N>
std::string Name_Of(const std::array<std::string, N>& names, int16_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? names[static_cast<std::size_t>(index)] : std::string();
}

const std::vector<std::string>& Group_Names(Menu_Command_Host& host, Button_Group group) {
    // The enumerator's value is the index in the name table, so the order of Button_Group and that
    // of the table must agree. The group is not checked, unlike the index of a name.
    return host.Command_Names().ToolBar_Button_Name[static_cast<std::size_t>(group)];
}

// Presses button `index` of a group and keeps which buttons are enabled.
void Press_Group_Button(Services& s, ToolBar_Group group, int16_t index) {
    Parent_Object_Type* p = s.Parent_Object;
    if (p == nullptr) return;
    // The mask is handled as unsigned so that its top bit takes part in the operations below as an
    // ordinary bit.
    const uint32_t mask = static_cast<uint32_t>(p->ToolBar_Mask(group));
    // The low 16 bits say which button is pressed, the high 16 which are enabled. Index 3 gives
    // the bit 0x0008, so a mask of 0x001F0001 becomes 0x001F0008: button 0 is released, button 3
    // pressed, the upper half kept. An index outside 0 to 15 releases all the buttons of the
    // group.
    const uint32_t pressed = index >= 0 && index < 16 ? (1u << index) : 0u;
    p->Set_ToolBar_Mask(group, static_cast<int32_t>((mask & 0xFFFF0000u) | pressed));
}

// The shortcut hint, or the arrow-key hint for a command without a shortcut.
void Hint_Or_Arrow_Hint(Definition& d, Services& s, const std::string& name, int16_t code, const char* arrow_hint) {
    // An empty text from Shortcut_Hint_Text means there is no shortcut to show. Asking it, instead
    // of testing the code here, keeps that decision in one place.
    if (Shortcut_Hint_Text(name, code).empty()) ShowHint_to_StatusBar(d, s, arrow_hint);
    else Show_Shortcut_Hint(d, s, name, code);
}

// Both marks are set from one value, so they can never agree with each other. The job counts as
// changed even if the same material is chosen again. The beam codes are worked out before the
// viewer is renewed, because the viewer would otherwise be filled while the old codes are still in
// place.
void Choose_Material(Definition& d, Services& s, bool metal) {
    Parent_Object_Type* p = s.Parent_Object;
    if (p != nullptr) {
        p->Set_Menu_Checked(Menu_Item::Process_Metal, metal);
        p->Set_Menu_Checked(Menu_Item::Process_Plastic, !metal);
    }
    d.Saved_Flag = false;
    if (p != nullptr) p->TitleBar_Display();
    Set_NCCode_of_BeamONOFF(d, s);
    if (d.NC_Data_Indication_Flag && s.Viewers != nullptr) s.Viewers->Make_NC_Data_Display();
}

// The main switch for sounds lives in the main window; without that window there is no sound.
bool Sound_On(const Services& s) { return s.Parent_Object != nullptr && s.Parent_Object->SoundOn; }

// Two switches must both be on: the main one and the one for button sounds.
void Button_Sound(Definition& d, Services& s) {
    if (Sound_On(s) && d.Button_Wave_SoundOn) WavePlay(d, s, d.Button_Wave_FileName, false);
}

}  // namespace

// ---- Edit menu ------------------------------------------------------------------------------

void Undo_and_Redraw(Definition& d, Services& s, int16_t index) {
    Undo(d, s, index);
    // The engine leaves the picture as it was: without the redraw it would
    // show the old job, and the next exclusive-or erase would draw on it.
    if (s.Parent_Object != nullptr) s.Parent_Object->Form_Resize();
}

void mnu_Undo_C_Item_Click(Definition& d, Services& s, Menu_Command_Host& host, int16_t index) {
    // The trace is a named local object, so its end is reached on every way out of the handler,
    // early returns included.
    Trace_Scope trace(d, s, "Marvok:mnu_Undo_C_Item_Click");
    // The hint takes its name and its code by the same index, so the name table of the group and
    // ShortCutKeyUndo must be in the same order.
    Show_Shortcut_Hint(d, s, Name_Of(Group_Names(host, Button_Group::Undo), index), Code_Of(d.ShortCutKeyUndo, index));
    Undo_and_Redraw(d, s, index);
}

// Also called by the popup menu's handler, so a change here affects both menus. The index goes on
// to Change_Select_Data as it is.
void mnu_Edit_Select_C_Item_Click(Definition& d, Services& s, Menu_Command_Host& host, int16_t index) {
    Trace_Scope trace(d, s, "Marvok:mnu_Edit_Select_C_Item_Click");
    Show_Shortcut_Hint(d, s, Name_Of(Group_Names(host, Button_Group::EditSelect), index),
                       Code_Of(d.ShortCutKeyEditSelect, index));
    Change_Select_Data(d, s, index);
}

void mnu_Edit_C_Item_Click(Definition& d, Services& s, Menu_Command_Host& host, int16_t index) {
    Trace_Scope trace(d, s, "Marvok:mnu_Edit_C_Item_Click");
    // The toolbar button, the hint and the list of the numerical input all follow one index. The
    // button and the hint are still handled when there is no numerical input.
    Press_Group_Button(s, ToolBar_Group::Edit, index);
    Hint_Or_Arrow_Hint(d, s, Name_Of(host.Command_Names().Edit_Operation_Name, index), Code_Of(d.ShortCutKeyEdit, index),
                       "(編集の変更) 数値入力の編集が選択表示されている時に↑↓←→ｷｰでも変更できます");
    if (s.Numerical_Input != nullptr) s.Numerical_Input->Set_ComboEdit_ListIndex(index);
}

void mnu_DeleteBack_C_Item_Click(Definition& d, Services& s, Menu_Command_Host& host, int16_t index) {
    Trace_Scope trace(d, s, "Marvok:mnu_DeleteBack_C_Item_Click");
    // The index only picks the shortcut code for the hint; the deletion itself takes none, as the
    // menu array has one item.
    Show_Shortcut_Hint(d, s, host.Command_Names().DeleteBack_Name, Code_Of(d.ShortCutKeyDeleteBack, index));
    Laser_Data_DeleteBack(d, s);
}

// ---- Process menu ---------------------------------------------------------------------------

void mnu_Process_Metal_Item_Click(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:mnu_Process_Metal_Item_Click");
    Choose_Material(d, s, true);
}

void mnu_Process_Plastic_Item_Click(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:mnu_Process_Plastic_Item_Click");
    Choose_Material(d, s, false);
}

// Works like the edit kinds above, with the operation group. The last of the nine items has index
// 8 and presses the bit 1 << 8, which is 0x0100 and still within the low half of the mask.
void mnu_Process_Operation_C_Item_Click(Definition& d, Services& s, Menu_Command_Host& host, int16_t index) {
    Trace_Scope trace(d, s, "Marvok:mnu_Process_Operation_C_Item_Click");
    Press_Group_Button(s, ToolBar_Group::Operation, index);
    Hint_Or_Arrow_Hint(d, s, Name_Of(host.Command_Names().Operation_Name, index),
                       Code_Of(d.ShortCutKeyOperation, index),
                       "(加工の変更) 数値入力の加工種類が選択表示されている時に↑↓←→ｷｰでも変更できます");
    if (s.Numerical_Input != nullptr) s.Numerical_Input->Set_ComboOperation_ListIndex(index);
}

void mnu_Coordinates_C_Item_Click(Definition& d, Services& s, int16_t index) {
    Trace_Scope trace(d, s, "Marvok:mnu_Coordinates_C_Item_Click");
    // The menu offers only index 0. Any other value can come only from a wrong call, so it is
    // reported as a programming error and no dialog opens.
    if (index != 0) {
        Programming_Error_Message(d, s, Checkpoint_Label("Marvok:mnu_Coordinates_C_Item_Click", 1), "", "Indexの値");
        return;
    }
    if (s.Option_Dialogs == nullptr) return;
    // Cleared before the dialog opens, so that a result left by an earlier dialog cannot cause a
    // redraw after this one is cancelled.
    d.Dialog_Result_Flag = false;
    s.Option_Dialogs->Show_Origin_Set_Form();
    if (d.Dialog_Result_Flag && s.Parent_Object != nullptr) s.Parent_Object->Form_Resize();
}

// ---- Option menu ----------------------------------------------------------------------------

void mnu_Option_NCDetailsSet_C_Item_Click(Definition& d, Services& s, Menu_Command_Host&, int16_t index) {
    Trace_Scope trace(d, s, "Marvok:mnu_Option_NCDetailsSet_C_Item_Click");
    // The dialog's OK runs its own after-steps (the beam codes, the viewer).
    if (s.Option_Dialogs != nullptr) s.Option_Dialogs->Show_NC_Details_Option(index);
}

// Looks up the selection range that belongs to the edit kind now chosen and shows it in the main
// window's list. EditGroup_code is indexed by edit kind and holds the list index to select.
void Show_Edit_Kind_Selection_Range(Definition& d, Services& s) {
    if (s.Parent_Object == nullptr || s.Numerical_Input == nullptr) return;
    const int16_t kind = s.Numerical_Input->ComboEdit_ListIndex();
    // A kind outside the table, such as -1, leaves the list as it is. The focus still goes back to
    // the numerical input below.
    if (kind >= 0 && kind < Edit_Kind_Count)
        s.Parent_Object->Set_ComboSelectMethod_ListIndex(d.EditGroup_code[static_cast<std::size_t>(kind)]);
    s.Numerical_Input->NumericalInputForm_SetAlwaysFocus();
}

void mnu_Option_EditDetailsSet_C_Item_Click(Definition& d, Services& s, int16_t index) {
    Trace_Scope trace(d, s, "Marvok:mnu_Option_EditDetailsSet_C_Item_Click");
    if (s.Option_Dialogs == nullptr) return;
    s.Option_Dialogs->Show_Edit_Details_Option(index);
    // Runs after the dialog has returned, whether or not it was accepted, since no result is asked
    // for here.
    Show_Edit_Kind_Selection_Range(d, s);
}

void mnu_Option_Make_sure_Display_Item_Click(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:mnu_Option_Make_sure_Display_Item_Click");
    Parent_Object_Type* p = s.Parent_Object;
    // The check mark is itself the setting here: it is read, inverted and written back, with no
    // separate flag. A click does not change the mark on its own, so this line flips it exactly
    // once.
    if (p != nullptr) p->Set_Menu_Checked(Menu_Item::Option_Make_sure_Display, !p->Menu_Checked(Menu_Item::Option_Make_sure_Display));
}

void mnu_Option_DisplayBasicLine_C_Item_Click(Definition& d, Services& s, int16_t index) {
    Trace_Scope trace(d, s, "Marvok:mnu_Option_DisplayBasicLine_C_Item_Click");
    // Only the list selection is set; this handler does not touch the check marks of the three
    // items.
    if (s.Parent_Object != nullptr) s.Parent_Object->Set_ComboDisplayBasicLineMethod_ListIndex(index);
}

void mnu_Option_DetailsSet_C_Item_Click(Definition& d, Services& s, Menu_Command_Host& host, int16_t index) {
    Trace_Scope trace(d, s, "Marvok:mnu_Option_DetailsSet_C_Item_Click");
    if (s.Option_Dialogs == nullptr) return;
    Show_Details_Option(d, s, index);
    // The shortcut tab may have changed the keys the menus show.
    host.Renew_Shortcut_Texts();
}

void mnu_Option_Sound_Item_Click(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:mnu_Option_Sound_Item_Click");
    Parent_Object_Type* p = s.Parent_Object;
    if (p == nullptr) return;
    // SoundOn is the setting and the mark follows it. Setting the mark from the new value, instead
    // of inverting it too, brings the two together again if they ever differ.
    p->SoundOn = !p->SoundOn;
    p->Set_Menu_Checked(Menu_Item::Option_Sound, p->SoundOn);
}

void mnu_Option_SoundFile_Item_Click(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:mnu_Option_SoundFile_Item_Click");
    if (s.Option_Dialogs != nullptr) s.Option_Dialogs->Show_SoundFile_Select();
}

void mnu_Option_MarvokSetting_Item_click(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:mnu_Option_MarvokSetting_Item_click");
    if (s.Option_Dialogs == nullptr) return;
    // A cancelled dialog leaves the flag alone: it must not carry an older change.
    d.Setting_Changed_Flag = false;
    s.Option_Dialogs->Show_Marvok_Setting();
    if (!d.Setting_Changed_Flag) return;
    // The limits of the work size come first, then the scale, and the redraw last, so that the
    // picture is drawn with the new values.
    Comput_Max_Min_WorkSize(d, s);
    Comput_Twip_mm_org(d, s);
    if (s.Parent_Object != nullptr) s.Parent_Object->Form_Resize();
}

void mnu_Option_ReturnAllSetting_to_Default_Item_Click(Definition& d, Services& s, Menu_Command_Host& host) {
    Trace_Scope trace(d, s, "Marvok:mnu_Option_ReturnAllSetting_to_Default_Item_Click");
    // Without a message service the question cannot be asked, and then nothing is reset.
    if (s.Messages == nullptr) return;
    const Message_Answer answer =
        s.Messages->Show({std::string(Message_Title_Head) + "各種設定の初期化", "全ての設定を既定値に戻しますか？",
                          Message_Icon::Information, Message_Buttons::Yes_No, Message_Answer::Yes});
    // Yes and No both give the button sound, but only Yes goes on. Any other answer ends the
    // command without a sound.
    if (answer == Message_Answer::No) {
        Button_Sound(d, s);
        return;
    }
    if (answer != Message_Answer::Yes) return;
    // Played before the reset, so the sound switches and the sound file in force until now decide
    // what is heard.
    Button_Sound(d, s);
    Parent_Object_Type* p = s.Parent_Object;
    // Read before Set_Init_Setting, because the reset may overwrite the switch and the old value
    // is needed below for a job with steps.
    const bool had_2000mm = p != nullptr && p->Max_WorkSize_2000mm_Support;
    Set_Init_Setting(d, s);
    if (p != nullptr) {
        // A job with steps may reach past 600 mm: its switch stays, so that it
        // is saved and reopened within the limit it was made under.
        if (d.Laser_Data_Counter > 0) p->Max_WorkSize_2000mm_Support = had_2000mm;
        // The limit is worked out from the switch as it finally stands. With steps present and the
        // switch on before, it is 2000; with no steps, it follows the value the reset gave.
        d.Max_WorkSize_Limit_mm = p->Max_WorkSize_2000mm_Support ? 2000.0f : 600.0f;
    }
    host.Renew_Shortcut_Texts();
    // What is worked out from the code settings goes into the files: the
    // beam codes into every NC program, each step's stored block into the
    // job file. Left as they were, both would keep the old words until the
    // next start.
    Set_NCCode_of_BeamONOFF(d, s);
    // The job is marked as changed only if Regenerate_NC_Blocks returns true, so a reset without
    // that result leaves Saved_Flag alone. The viewer is renewed after this, when both the beam
    // codes and the stored blocks are new.
    if (Regenerate_NC_Blocks(d, s)) {
        d.Saved_Flag = false;
        if (p != nullptr) p->TitleBar_Display();
    }
    if (d.NC_Data_Indication_Flag && s.Viewers != nullptr) s.Viewers->Make_NC_Data_Display();
    // Origin, work size, scale and colours changed under the drawn picture.
    if (p != nullptr) p->Form_Resize();
}

// ---- Tools menu -------------------------------------------------------------------------------

void mnu_Tools_DisplayNCData_Item_Click(Definition& d, Services& s, Menu_Command_Host& host) {
    Trace_Scope trace(d, s, "Marvok:mnu_Tools_DisplayNCData_Item_Click");
    // A raised flag means the NC data is already being shown, so a second click opens no second
    // viewer. It does not close the open one either.
    if (!d.NC_Data_Indication_Flag) host.Open_NC_Viewer();
}

// Follows the same pattern as the NC viewer, with Program_Debug_Flag as the guard.
void mnu_Tools_DebugLaserData_Item_Click(Definition& d, Services& s, Menu_Command_Host& host) {
    Trace_Scope trace(d, s, "Marvok:mnu_Tools_DebugLaserData_Item_Click");
    if (!d.Program_Debug_Flag) host.Open_Debug_Viewer();
}

void mnu_Tools_DisplayLaserData_Item_Click(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:mnu_Tools_DisplayLaserData_Item_Click");
    // Three things are needed: the flag for the editor, a way to choose a file and a way to start
    // a program. If one is missing, the command ends without a message.
    if (!d.Notepad_Exist_Flag || s.File_Chooser == nullptr || s.Processes == nullptr) return;
    const std::string title = std::string(Message_Title_Head) + Data_File_Editor_Title_Words;
    std::string name;
    // Asks again after each name that does not exist, showing an error in between. Only an
    // existing file leaves the loop for the start below; a cancelled or empty choice ends the
    // whole command.
    for (;;) {
        const std::optional<std::string> chosen = s.File_Chooser->Open_File(title, Data_File_Editor_Filter);
        if (!chosen || chosen->empty()) return;
        if (File_Exist(d, s, *chosen)) {
            name = *chosen;
            break;
        }
        File_notfound_Error_Message(d, s, *chosen);
    }
    // The file name is passed as one element of the argument list. If the start fails, the message
    // names the file that could not be opened.
    if (!s.Processes->Start_Detached(d.Notepad_Path, {name}))
        Some_Error_Message(d, s, "", name + "を開くことができませんでした。");
}

void mnu_Tools_BackUp_Setting_Item_Click(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:mnu_Tools_BackUp_Setting_Item_Click");
    if (s.Option_Dialogs != nullptr) s.Option_Dialogs->Show_BackUp_Setting();
}

// ---- Help menu ----------------------------------------------------------------------------------

void mnu_Help_Item_Click(Definition& d, Services& s, Menu_Command_Host& host) {
    Trace_Scope trace(d, s, "Marvok:mnu_Help_Item_Click");
    host.Show_Help_Page(Help_Index_Page);
}

void mnu_HelpOnHelp_Item_Click(Definition& d, Services& s, Menu_Command_Host& host) {
    Trace_Scope trace(d, s, "Marvok:mnu_HelpOnHelp_Item_Click");
    host.Show_Help_Page(Help_On_Help_Page);
}

void mnu_Help_Version_Item_Click(Definition& d, Services& s, Menu_Command_Host& host) {
    Trace_Scope trace(d, s, "Marvok:mnu_Help_Version_Item_Click");
    host.Show_Version();
}

// ---- The work area's popup menu ---------------------------------------------------------------

void popupmnu_Graph_Select_Item_Click(Definition& d, Services& s, int16_t found_step) {
    Trace_Scope trace(d, s, "Marvok:popupmnu_Graph_Select_Item_Click");
    EraseComment_of_StatusBar(d, s);
    // Only a drawn step can be selected: the step may come from a pointer
    // move made before the picture changed.
    if (found_step < 1 || found_step > d.Laser_Data_Trace_Point) return;
    // Steps count from 1. With Laser_Data_Trace_Point at 5, the steps 1 to 5 get here, while 0 and
    // 6 have already returned, with the old selection kept and the status bar comment erased. The
    // target and the flag are both set before the display call, which shows the selection they
    // describe.
    d.Laser_Data_Target_Point = found_step;
    d.Selected_Flag = true;
    Move_Display_Selected_Laser_Data(d, s, "this");
    // The selection sound has its own switch and file, but it is also silent when the main switch
    // is off.
    if (Sound_On(s) && d.Select_Wave_SoundOn) WavePlay(d, s, d.Select_Wave_FileName, false);
}

void popupmnu_Graph_Edit_Select_C_Item_Click(Definition& d, Services& s, Menu_Command_Host& host, int16_t index) {
    Trace_Scope trace(d, s, "Marvok:popupmnu_Graph_Edit_Select_C_Item_Click");
    // The old comment is erased before the menu's handler runs; in the reverse order it would wipe
    // out the hint that handler has just shown.
    EraseComment_of_StatusBar(d, s);
    mnu_Edit_Select_C_Item_Click(d, s, host, index);
}

}  // namespace marvok
