/*
 * Drives a settings dialog from loading to closing, calling its pages and the derived dialog's own
 * steps in a fixed order around the frame's. OK, Cancel and the close box all end in Close, which
 * sets closed_; that flag then turns further presses away until Form_Load clears it.
 */
#include "options/settings_dialog_model.h"

#include "common/logs/management_log.h"

namespace marvok {

void Settings_Dialog_Model::Form_Load(Dialog_Form& form) {
    Before_Frame_Load();
    Dialog_Frame_Load(d_, s_, kind_, form);
    Trace_Scope trace(d_, s_, Dialog_Label(kind_, "Form_Load"));
    // Resetting both lets the same model be loaded again after it has closed.
    closed_ = false;
    refusal_.reset();
    Before_Load();
    for (int i = 0; i < Page_Count(); ++i) Page(i).Load();
    After_Load();
    loaded_ = true;
}

bool Settings_Dialog_Model::cmdOK_Click(Dialog_Form& form) {
    // A second OK after closing still answers true; a disabled OK on an open dialog answers false.
    if (closed_ || !OK_Enabled()) return closed_;
    Trace_Scope trace(d_, s_, Dialog_Label(kind_, "cmdOK_Click"));
    if (!Button_Sound_Last()) Dialog_Button_Sound(d_, s_);
    refusal_.reset();
    for (int i = 0; i < Page_Count(); ++i) {
        std::optional<Page_Refusal> refusal = Page(i).Check();
        if (!refusal) continue;
        // A page does not know its own index, so the dialog fills it in.
        refusal->Page = i;
        if (refusal->Show_Message) refusal->Show_Message();
        refusal_ = std::move(refusal);
        trace.Exit();
        return false;
    }
    Before_Commit();
    if (!Carry_Out()) {
        trace.Exit();
        return false;
    }
    // Reached once every check and Carry_Out have passed, so a refusal cannot leave some pages
    // written and others not.
    for (int i = 0; i < Page_Count(); ++i) Page(i).Commit();
    Close(form);
    After_OK();
    Dialog_Focus_Palette(d_, s_, kind_, Dialog_Close::OK);
    return true;
}

void Settings_Dialog_Model::cmdCancel_Click(Dialog_Form& form) {
    if (closed_) return;
    Trace_Scope trace(d_, s_, Dialog_Label(kind_, "cmdCancel_Click"));
    Before_Cancel();
    // Cancel sounds here even when Button_Sound_Last holds, as that concerns OK and the defaults.
    Dialog_Button_Sound(d_, s_);
    Close(form);
    After_Close();
    Dialog_Focus_Palette(d_, s_, kind_, Dialog_Close::Cancel);
}

void Settings_Dialog_Model::Form_Unload(Dialog_Form& form) {
    // Does nothing when OK or Cancel has already closed the dialog, so the closing steps run once.
    if (closed_) return;
    Close(form);
    After_Close();
    Dialog_Focus_Palette(d_, s_, kind_, Dialog_Close::Close_Box);
}

void Settings_Dialog_Model::cmdFixed_Click() {
    if (closed_ || !Fixed_Enabled()) return;
    Trace_Scope trace(d_, s_, Dialog_Label(kind_, "cmdFixed_Click"));
    if (!Button_Sound_Last()) Dialog_Button_Sound(d_, s_);
    Defaults_Of_Tab(tab_);
}

void Settings_Dialog_Model::Defaults_Of_Tab(int tab) {
    // A tab without a page of its own is ignored.
    if (tab >= 0 && tab < Page_Count()) Page(tab).Defaults();
}

void Settings_Dialog_Model::Close(Dialog_Form& form) {
    Trace_Scope trace(d_, s_, Dialog_Label(kind_, "Form_Unload"));
    // Set before the steps below, so a close request arriving during them returns at once.
    closed_ = true;
    Before_Unload();
    Dialog_Frame_Unload(d_, s_, kind_, form);
}

}  // namespace marvok
