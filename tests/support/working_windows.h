// The main window as far as commands that drive it in code need it to work:
// selecting groups, choosing the edit kind and the reference lines, and
// tracing to the end. The palette is the real one. Calls are recorded as by
// the plain fake.
#pragma once

#include "main_window/marvok_commands.h"
#include "main_window/side_panel_model.h"
#include "main_window/trace_operation.h"
#include "support/fakes.h"

namespace marvok::testing {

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
};

}  // namespace marvok::testing
