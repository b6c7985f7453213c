// The File menu's commands, the switch between the data design mode and the
// drawing view, and the drawing-view visibility of a step.
#include <algorithm>

#include "common/ports/data_file_services.h"
#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "engine/edits/undo_ring.h"
#include "files/auto_backup.h"
#include "main_window/commands/shortcut_hint.h"
#include "main_window/commands/window_commands.h"

namespace marvok {

namespace {

void Write_BackUp(Definition& d, Services& s) {
    if (s.Data_Files) s.Data_Files->BakuUp_Write();
    else BakuUp_Write(d, s);
}

}  // namespace

void Window_Commands::mnu_File_C_Item_Click(int16_t index) {
    Trace_Scope trace(d_, s_, "Marvok:mnu_File_C_Item_Click");
    if (index >= 0 && index < static_cast<int16_t>(d_.ShortCutKeyFile.size())) {
        const auto& names = commands_.Names().ToolBar_Button_Name[static_cast<std::size_t>(Button_Group::File)];
        const std::string name = static_cast<std::size_t>(index) < names.size() ? names[static_cast<std::size_t>(index)] : "";
        Show_Shortcut_Hint(d_, s_, name, d_.ShortCutKeyFile[static_cast<std::size_t>(index)]);
    }
    File_Operation(index);
}

void Window_Commands::File_Operation(int16_t index) {
    Trace_Scope trace(d_, s_, "Marvok:File_Operation");
    switch (index) {
    case 0: files_.File_New(); break;
    case 1: files_.File_Open(); break;
    case 2:
        Write_BackUp(d_, s_);
        files_.File_OverWrite();
        break;
    case 3:
        Write_BackUp(d_, s_);
        files_.File_Save();
        break;
    default:
        Write_BackUp(d_, s_);
        Programming_Error_Message(d_, s_, Checkpoint_Label("Marvok:File_Operation", 1), "", "Indexの設定");
        return;
    }
    // No File button stays pressed; which of them may be used is kept.
    if (Parent_Object_Type* p = s_.Parent_Object) {
        const uint32_t mask = static_cast<uint32_t>(p->ToolBar_Mask(ToolBar_Group::File));
        p->Set_ToolBar_Mask(ToolBar_Group::File, static_cast<int32_t>(mask & 0xFFFF0000u));
    }
}

void Window_Commands::mnu_Mode_Design_Click() {
    Trace_Scope trace(d_, s_, "Marvok:mnu_Mode_Design_Click");
    Parent_Object_Type* p = s_.Parent_Object;
    if (!p || p->ToolBarModeDesign()) return;
    p->Set_ToolBarModeDesign(true);
    host_.Load_DesignMode_Variable();
    // The availability was worked out while the view still showed every
    // step; with the design's trace point back it is worked out again.
    p->Display_ToolBar();
    p->Form_Resize();
}

void Window_Commands::mnu_Mode_Draft_Click() {
    Trace_Scope trace(d_, s_, "Marvok:mnu_Mode_Draft_Click");
    Parent_Object_Type* p = s_.Parent_Object;
    if (!p) return;
    // Entered from the design mode, its state is kept once; in the view the
    // command only draws the view again.
    if (p->ToolBarModeDesign()) {
        host_.Save_DesignMode_Variable();
        p->Set_ToolBarModeDesign(false);
    }
    Redraw_Draft();
}

void Window_Commands::Redraw_Draft() {
    Draft_Chain_Values chain;
    if (d_.Laser_Data_Counter != 0) Draw_Draft(d_, s_, host_.FreeArea_Height(), chain);
    chain_ = chain;
    if (s_.Parent_Object) s_.Parent_Object->Form_Resize();
    if (Drawing_Surface* picture = host_.Draft_Picture()) Draw_Draft_BasicLineCoordinates(d_, s_, *picture, chain_);
}

void Window_Commands::Mode_Design_Draft_Change() {
    Trace_Scope trace(d_, s_, "Marvok:Mode_Design_Draft_Change");
    const auto& keys = commands_.Names().ToolBar_Button_Key[static_cast<std::size_t>(Button_Group::Mode)];
    const std::string key = keys.empty() || keys[0].empty() ? std::string("Mode_Design_Draft") : keys[0];
    if (commands_.State().Pressed(Control_Kind::Button, key)) mnu_Mode_Design_Click();
    else mnu_Mode_Draft_Click();
}

void Window_Commands::popupmnu_Graph_Hide_DraftMode_Item_Click(int16_t step) {
    Trace_Scope trace(d_, s_, "Marvok:popupmnu_Graph_Hide_DraftMode_Item_Click");
    Parent_Object_Type* p = s_.Parent_Object;
    // The step found under the pointer may lie outside the job by now (an
    // undo or a delete by key since): then nothing changes.
    const int16_t counter = std::min<int16_t>(d_.Laser_Data_Counter, Max_Laser_Data);
    if (step < 1 || step > counter) return;
    if (s_.Data_Files) s_.Data_Files->Wait_AutoBackUp();
    else Wait_AutoBackUp(d_, s_);
    Laser_Data_Type& data = d_.Laser_Data[static_cast<std::size_t>(step)];
    data.Hide_DraftMode = !data.Hide_DraftMode;
    d_.Saved_Flag = false;
    Write_Undo_Data(d_, s_);
    const bool design = !p || p->ToolBarModeDesign();
    if (!design) {
        // The view keeps every group unusable: the availability the snapshot
        // earned is what the design mode gets back.
        commands_.Saved_ToolBar_Group_Mask[Mask_Slot(ToolBar_Group::Undo)] = p->ToolBar_Mask(ToolBar_Group::Undo);
        p->Set_ToolBar_Mask(ToolBar_Group::Undo, 0);
    }
    if (p) p->Set_BackUpTimer_Enabled(p->AutoBackUp);
    if (!design) mnu_Mode_Draft_Click();
}

}  // namespace marvok
