/*
 * Binds the items of the Edit, Process, Option, Tools and Help menus to their commands and holds
 * the windows that some of them open. Bind registers the commands with the main window; those that
 * need more than the definition and the services also receive this object. The two viewers exist
 * from construction on, the help window from its first use, and the version window only during its
 * call. While no other viewer port is set, the services point to one owned here, and the
 * destructor takes it back.
 */
#include "main_window/ui/menu_command_binding.h"

#include <QAction>

#include "engine/ui/nc_viewer_window.h"
#include "engine/ui/step_debug_viewer.h"
#include "main_window/commands/menu_catalogue.h"
#include "main_window/commands/shortcut_menu_texts.h"
#include "main_window/ui/help_window.h"
#include "main_window/ui/marvok_window.h"
#include "main_window/ui/version_window.h"

namespace marvok {

// Both viewers are built at once, with the main window passed to them, so the port below can refer
// to them from the start.
Menu_Command_Binding::Menu_Command_Binding(Definition& d, Services& s, Marvok& window)
    : d_(d), s_(s), window_(window), nc_viewer_(std::make_unique<NC_Viewer>(d, s, &window)),
      debug_viewer_(std::make_unique<Step_Debug_Viewer>(d, s, &window)) {
    // The viewers' refreshes reach these viewers unless the program set others.
    if (s_.Viewers == nullptr) {
        // The lambda reaches the NC viewer through this object, so the port must not be used after
        // the binding is gone.
        viewer_port_ = std::make_unique<Viewer_Port_Adapter>(*debug_viewer_, [this] { nc_viewer_->Make_NC_Data_Display(); });
        // The services receive a plain pointer; ownership stays with viewer_port_.
        s_.Viewers = viewer_port_.get();
    }
}

Menu_Command_Binding::~Menu_Command_Binding() {
    // Cleared only if it still points to this port, so a port set by someone else in the meantime
    // stays in place.
    if (viewer_port_ && s_.Viewers == viewer_port_.get()) s_.Viewers = nullptr;
    // The help window is created without being handed a parent, so it is deleted here. If it is
    // already gone the pointer is null and the delete does nothing.
    delete help_.data();
}

// Registers the commands first and sets the shortcut texts last. The commands capture this object,
// so it has to exist for as long as the menu items can run them.
void Menu_Command_Binding::Bind() {
    // Captured by reference below, these names stand for the definition, services and window
    // themselves, so the commands stay valid after Bind returns.
    Definition& d = d_;
    Services& s = s_;
    Marvok& w = window_;
    // Gives items 0 to count - 1 of a menu array the same command, each with its own index: a
    // count of 3 registers indexes 0, 1 and 2. The command is copied into each item, as the
    // parameter ends with the call.
    const auto each = [&w](const char* array_key, int count, auto command) {
        for (int i = 0; i < count; ++i) {
            const int16_t index = static_cast<int16_t>(i);
            w.Set_Menu_Command(Menu_Array_Key(array_key, i), [command, index] { command(index); });
        }
    };
    // ---- Edit -----------------------------------------------------------------------------
    each("mnu_Undo_C_Item", 2, [&d, &s, this](int16_t i) { mnu_Undo_C_Item_Click(d, s, *this, i); });
    each("mnu_Edit_Select_C_Item", 3, [&w](int16_t i) { w.mnu_Edit_Select_C_Item_Click(i); });
    each("mnu_Edit_C_Item", Edit_Kind_Count, [&w](int16_t i) { w.mnu_Edit_C_Item_Click(i); });
    // An array with a single item, so the command only ever gets index 0.
    each("mnu_DeleteBack_C_Item", 1, [&d, &s, this](int16_t i) { mnu_DeleteBack_C_Item_Click(d, s, *this, i); });
    // ---- Process --------------------------------------------------------------------------
    w.Set_Menu_Command("mnu_Process_Metal_Item", [&d, &s] { mnu_Process_Metal_Item_Click(d, s); });
    w.Set_Menu_Command("mnu_Process_Plastic_Item", [&d, &s] { mnu_Process_Plastic_Item_Click(d, s); });
    each("mnu_Process_Operation_C_Item", Operation_Count,
         [&d, &s, this](int16_t i) { mnu_Process_Operation_C_Item_Click(d, s, *this, i); });
    each("mnu_Coordinates_C_Item", 1, [&d, &s](int16_t i) { mnu_Coordinates_C_Item_Click(d, s, i); });
    // ---- Option ---------------------------------------------------------------------------
    for (int16_t tab : {0, 1, 2, 3, 6}) {
        w.Set_Menu_Command(Menu_Array_Key("mnu_Option_NCDetailsSet_C_Item", tab),
                           [&d, &s, this, tab] { mnu_Option_NCDetailsSet_C_Item_Click(d, s, *this, tab); });
    }
    each("mnu_Option_EditDetailsSet_C_Item", Edit_Kind_Count,
         [&d, &s](int16_t i) { mnu_Option_EditDetailsSet_C_Item_Click(d, s, i); });
    w.Set_Menu_Command("mnu_Option_Make_sure_Display_Item", [&d, &s] { mnu_Option_Make_sure_Display_Item_Click(d, s); });
    each("mnu_Option_DisplayBasicLine_C_Item", 3,
         [&d, &s](int16_t i) { mnu_Option_DisplayBasicLine_C_Item_Click(d, s, i); });
    each("mnu_Option_DetailsSet_C_Item", 4,
         [&d, &s, this](int16_t i) { mnu_Option_DetailsSet_C_Item_Click(d, s, *this, i); });
    w.Set_Menu_Command("mnu_Option_Sound_Item", [&d, &s] { mnu_Option_Sound_Item_Click(d, s); });
    w.Set_Menu_Command("mnu_Option_SoundFile_Item", [&d, &s] { mnu_Option_SoundFile_Item_Click(d, s); });
    w.Set_Menu_Command("mnu_Option_MarvokSetting_Item", [&d, &s] { mnu_Option_MarvokSetting_Item_click(d, s); });
    w.Set_Menu_Command("mnu_Option_ReturnAllSetting_to_Default_Item",
                       [&d, &s, this] { mnu_Option_ReturnAllSetting_to_Default_Item_Click(d, s, *this); });
    // ---- Tools ----------------------------------------------------------------------------
    w.Set_Menu_Command("mnu_Tools_DisplayNCData_Item", [&d, &s, this] { mnu_Tools_DisplayNCData_Item_Click(d, s, *this); });
    w.Set_Menu_Command("mnu_Tools_DebugLaserData_Item",
                       [&d, &s, this] { mnu_Tools_DebugLaserData_Item_Click(d, s, *this); });
    w.Set_Menu_Command("mnu_Tools_DisplayLaserData_Item", [&d, &s] { mnu_Tools_DisplayLaserData_Item_Click(d, s); });
    w.Set_Menu_Command("mnu_Tools_BackUp_Setting_Item", [&d, &s] { mnu_Tools_BackUp_Setting_Item_Click(d, s); });
    // ---- Help -----------------------------------------------------------------------------
    w.Set_Menu_Command("mnu_Help_Item", [&d, &s, this] { mnu_Help_Item_Click(d, s, *this); });
    w.Set_Menu_Command("mnu_HelpOnHelp_Item", [&d, &s, this] { mnu_HelpOnHelp_Item_Click(d, s, *this); });
    w.Set_Menu_Command("mnu_Help_Version_Item", [&d, &s, this] { mnu_Help_Version_Item_Click(d, s, *this); });
    Renew_Shortcut_Texts();
}

// Passes on the window's own names by reference, so both use the same set.
const Toolbar_Names& Menu_Command_Binding::Command_Names() const { return window_.Commands().Names(); }

void Menu_Command_Binding::Open_NC_Viewer() { nc_viewer_->mnu_Tools_DisplayNCData_Item_Click(); }

void Menu_Command_Binding::Open_Debug_Viewer() { debug_viewer_->mnu_Tools_DebugLaserData_Item_Click(); }

// Null both before a form exists and after it was released, so a caller needs only one test for a
// usable window. The caller does not own the result.
QWidget* Menu_Command_Binding::NC_Viewer_Window() const {
    NC_Data_Indication_Form* form = nc_viewer_->Form();
    return form && !form->Released() ? form : nullptr;
}

QWidget* Menu_Command_Binding::Debug_Viewer_Window() const {
    Program_Debug* form = debug_viewer_->Form();
    return form && !form->Released() ? form : nullptr;
}

// Creates the help window on first use and shows later pages in the same one. Help_Path is read
// only at creation, so a changed path has no effect while that window exists.
void Menu_Command_Binding::Show_Help_Page(const std::string& page) {
    if (!help_) help_ = new Help_Window(QString::fromStdString(d_.Help_Path));
    help_->Show_Page(QString::fromStdString(page));
}

// The window is local and ends with this call, so a Modal_Runner must be finished with it before
// returning. Form_Load runs first in both cases, so the runner gets a loaded window.
void Menu_Command_Binding::Show_Version() {
    Version version(d_, s_, &window_);
    version.Form_Load();
    if (Modal_Runner) Modal_Runner(version);
    else version.exec();
}

// Builds the texts from the current definition on every call, so it can be run again once the
// settings have changed.
void Menu_Command_Binding::Renew_Shortcut_Texts() {
    for (const auto& [key, text] : Shortcut_Menu_Texts(d_)) {
        // A text whose key has no menu action is skipped.
        if (QAction* action = window_.Menu_Action(key)) action->setText(QString::fromStdString(text));
    }
}

// Closes without deleting or clearing the pointer here; if no help window was ever opened, nothing
// happens.
void Menu_Command_Binding::Close_Help_Viewer() {
    if (help_) help_->close();
}

}  // namespace marvok
