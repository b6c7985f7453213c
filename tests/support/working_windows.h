// The main window as far as commands that drive it in code need it to work:
// selecting groups, choosing the edit kind and the reference lines, and
// tracing to the end. The palette is the real one. Calls are recorded as by
// the plain fake.
#pragma once

#include "main_window/toolbars/marvok_commands.h"
#include "main_window/commands/side_panel_model.h"
#include "main_window/work_area/trace_operation.h"
#include "main_window/commands/menu_commands.h"
#include "support/fakes.h"

namespace marvok::testing {

// The command names the menu commands' hints show; nothing else of the window.
class Named_Command_Host : public Menu_Command_Host {
public:
    Named_Command_Host();
    const Toolbar_Names& Command_Names() const override { return names_; }
    void Open_NC_Viewer() override {}
    void Open_Debug_Viewer() override {}
    void Show_Help_Page(const std::string&) override {}
    void Show_Version() override {}
    void Renew_Shortcut_Texts() override {}

private:
    Toolbar_Names names_;
};

class Working_Parent_Object : public Fake_Parent_Object {
public:
    Working_Parent_Object(Definition& d, Services& s, Numerical_Input_Services& palette)
        : d_(d), s_(s), palette_(palette), commands_(d, s, host_), panel_(d, s, commands_), trace_(d, s, commands_) {}
    // The next-group item is enabled while a group follows the target among
    // the drawn steps.
    bool Menu_Enabled(Menu_Item item) const override;
    // The main window's own trace command.
    void Trace_Operation(int16_t index) override;
    void mnu_Edit_C_Item_Click(int16_t index) override;
    void mnu_Edit_Select_C_Item_Click(int16_t index) override;
    // The engine's commands as the real window runs them (recorded as well).
    void Undo(int16_t index) override;
    void Change_Select_Data(int16_t index) override;
    void Laser_Data_DeleteBack() override;
    // The combo box's click handler, the side panel's own.
    void Set_ComboBasicLine_ListIndex(Reference_Axis axis, int16_t index) override;
    Marvok_Commands& Commands() { return commands_; }
    Side_Panel_Model& Panel() { return panel_; }

private:
    // The command rules' window: no trace timer runs, the palettes stay.
    struct Quiet_Host : Command_Host {
        bool TraceTimer_Enabled() const override { return false; }
        void Display_GridRate() override {}
        void Display_WorkSize() override {}
        void Set_Palette_Enabled(Owned_Window, bool) override {}
        void Set_Palette_Visible(Owned_Window, bool) override {}
        Tool_Window* Palette_Window(Owned_Window) override { return nullptr; }
        Checked_Menu_Item* Menu_Item_Object(const std::string&) override { return nullptr; }
        void Set_Status_Panel_Text(const std::string&, const std::string&) override {}
        void Set_Status_Panel_ToolTip(const std::string&, const std::string&) override {}
    };
    Definition& d_;
    Services& s_;
    Numerical_Input_Services& palette_;
    Quiet_Host host_;
    Marvok_Commands commands_;
    Side_Panel_Model panel_;
    Trace_Playback trace_;
    Named_Command_Host menu_host_;
};

}  // namespace marvok::testing
