#include "options/ui/qt_option_dialogs.h"

#include "numeric_input/ui/origin_set_dialog.h"
#include "options/ui/backup_setting_dialog.h"
#include "options/ui/edit_details_option_dialog.h"
#include "options/ui/marvok_setting_dialog.h"
#include "options/ui/nc_details_option_dialog.h"
#include "options/ui/soundfile_select_dialog.h"
#include "options/ui/worksize_setting_dialog.h"

namespace marvok {

void Qt_Option_Dialogs::Show_BackUp_Setting() {
    BackUp_Setting_Model model(d_, s_);
    BackUp_Setting_Dialog dialog(d_, s_, model, main_window_);
    dialog.Form_Load();
    Run_Dialog(Runner, dialog);
}

void Qt_Option_Dialogs::Show_WorkSize_Setting() {
    WorkSize_Setting_Model model(d_, s_);
    WorkSize_Setting_Dialog dialog(d_, s_, model, main_window_);
    dialog.Form_Load();
    Run_Dialog(Runner, dialog);
}

void Qt_Option_Dialogs::Show_Edit_Details_Option(int16_t tab) {
    Edit_Details_Option_Model model(d_, s_);
    Edit_Details_Option_Dialog dialog(d_, s_, model, main_window_);
    model.Set_Tab(tab);
    dialog.Form_Load();
    Run_Dialog(Runner, dialog);
}

void Qt_Option_Dialogs::Show_Marvok_Setting() {
    Marvok_Setting_Model model(d_, s_);
    Marvok_Setting_Dialog dialog(d_, s_, model, main_window_);
    dialog.Form_Load();
    Run_Dialog(Runner, dialog);
}

void Qt_Option_Dialogs::Show_NC_Details_Option(int16_t tab) {
    NC_Details_Option_Model model(d_, s_);
    NC_Details_Option_Dialog dialog(d_, s_, model, main_window_);
    model.Set_Tab(tab);
    dialog.Form_Load();
    Run_Dialog(Runner, dialog);
}

// ---- Origin ----------------------------------------------------------------------

void Qt_Option_Dialogs::Show_Origin_Set_Form() {
    Origin_Set_Form_Model model(d_, s_);
    Origin_Set_Dialog dialog(d_, s_, model, main_window_);
    dialog.Form_Load();
    Run_Dialog(Runner, dialog);
}

// ---- Sounds ---------------------------------------------------------------------

void Qt_Option_Dialogs::Show_SoundFile_Select() {
    SoundFile_Select_Model model(d_, s_);
    SoundFile_Select_Dialog dialog(d_, s_, model, main_window_);
    dialog.Form_Load();
    Run_Dialog(Runner, dialog);
}

}  // namespace marvok
