/*
 * Opens the settings dialogs for the main window's commands. Each method only names a model and
 * window pair; one template then builds both on the stack, loads them and hands the window to the
 * runner. The definition, the services, the parent window and the runner are shared by all the
 * calls, while a model lives for one call only, so a setting that must outlast its dialog has to
 * leave the model before the call returns.
 */
#include "options/ui/qt_option_dialogs.h"

#include "numeric_input/ui/origin_set_dialog.h"
#include "options/ui/backup_setting_dialog.h"
#include "options/ui/details_option_dialog.h"
#include "options/ui/edit_details_option_dialog.h"
#include "options/ui/marvok_setting_dialog.h"
#include "options/ui/nc_details_option_dialog.h"
#include "options/ui/soundfile_select_dialog.h"
#include "options/ui/worksize_setting_dialog.h"

#include <optional>

namespace marvok {

namespace {

// A dialog's model and window built anew, the model set to the tab asked
// for when there is one, loaded and run.
template <class Model, class Dialog>
void Show(Definition& d, Services& s, QWidget* main_window, const Dialog_Runner& runner,
          std::optional<int16_t> tab = std::nullopt) {
    // Declared before the dialog, which is built on a reference to it: locals are destroyed in
    // reverse order, so the window is gone before its model.
    Model model(d, s);
    Dialog dialog(d, s, model, main_window);
    // Set before the load, so that the model already knows the tab when Form_Load first shows it.
    if (tab) model.Set_Tab(*tab);
    dialog.Form_Load();
    Run_Dialog(runner, dialog);
}

}  // namespace

void Qt_Option_Dialogs::Show_BackUp_Setting() {
    Show<BackUp_Setting_Model, BackUp_Setting_Dialog>(d_, s_, main_window_, Runner);
}

void Qt_Option_Dialogs::Show_WorkSize_Setting() {
    Show<WorkSize_Setting_Model, WorkSize_Setting_Dialog>(d_, s_, main_window_, Runner);
}

void Qt_Option_Dialogs::Show_Edit_Details_Option(int16_t tab) {
    Show<Edit_Details_Option_Model, Edit_Details_Option_Dialog>(d_, s_, main_window_, Runner, tab);
}

void Qt_Option_Dialogs::Show_Marvok_Setting() {
    Show<Marvok_Setting_Model, Marvok_Setting_Dialog>(d_, s_, main_window_, Runner);
}

void Qt_Option_Dialogs::Show_NC_Details_Option(int16_t tab) {
    Show<NC_Details_Option_Model, NC_Details_Option_Dialog>(d_, s_, main_window_, Runner, tab);
}

// ---- Origin ----------------------------------------------------------------------

void Qt_Option_Dialogs::Show_Origin_Set_Form() {
    Show<Origin_Set_Form_Model, Origin_Set_Dialog>(d_, s_, main_window_, Runner);
}

// ---- Sounds ---------------------------------------------------------------------

void Qt_Option_Dialogs::Show_SoundFile_Select() {
    Show<SoundFile_Select_Model, SoundFile_Select_Dialog>(d_, s_, main_window_, Runner);
}

// ---- Display details ------------------------------------------------------------

void Qt_Option_Dialogs::Show_Details_Option(int16_t tab) {
    Show<Details_Option_Model, Details_Option_Dialog>(d_, s_, main_window_, Runner, tab);
}

}  // namespace marvok
