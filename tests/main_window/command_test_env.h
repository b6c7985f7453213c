// The main window's command state on fakes: a recording host, the fake
// palette services and the fake parent of Test_Env.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "main_window/toolbars/marvok_commands.h"
#include "support/fakes.h"

namespace marvok::testing {

// Answers the queries of Marvok_Commands from plain fields and logs its display calls. A test sets
// Playing or a menu check first and compares Calls, Panel_Text or Panel_Tip afterwards.
class Fake_Command_Host : public Command_Host {
public:
    struct Menu_Check : Checked_Menu_Item {
        bool Value = false;
        bool Checked() const override { return Value; }
    };
    bool Playing = false;
    // Entries stand in call order. std::to_string writes a bool as 1 or 0, so disabling the
    // palette with enum value 2 gives "Palette_Enabled(2, 0)".
    std::vector<std::string> Calls;  // "Display_GridRate", "Palette_Enabled(2, 0)" ...
    std::map<std::string, Menu_Check> Menu_Checks;
    std::map<std::string, std::string> Panel_Text, Panel_Tip;

    bool TraceTimer_Enabled() const override { return Playing; }
    void Display_GridRate() override { Calls.push_back("Display_GridRate"); }
    void Display_WorkSize() override { Calls.push_back("Display_WorkSize"); }
    void Set_Palette_Enabled(Owned_Window p, bool enabled) override {
        Calls.push_back("Palette_Enabled(" + std::to_string(static_cast<int>(p)) + ", " + std::to_string(enabled) + ")");
    }
    void Set_Palette_Visible(Owned_Window p, bool visible) override {
        Calls.push_back("Palette_Visible(" + std::to_string(static_cast<int>(p)) + ", " + std::to_string(visible) + ")");
    }
    Tool_Window* Palette_Window(Owned_Window) override { return nullptr; }
    // operator[] creates an unchecked entry on the first request, so the result is not null. A
    // std::map does not move its entries on insertion, which keeps pointers handed out earlier
    // valid.
    Checked_Menu_Item* Menu_Item_Object(const std::string& key) override { return &Menu_Checks[key]; }
    void Set_Status_Panel_Text(const std::string& key, const std::string& text) override { Panel_Text[key] = text; }
    void Set_Status_Panel_ToolTip(const std::string& key, const std::string& tip) override { Panel_Tip[key] = tip; }
};

struct Command_Env : Test_Env {
    // Declared before Commands because members are built in declaration order and Commands
    // receives Host in its constructor.
    Fake_Command_Host Host;
    Marvok_Commands Commands{*D, S, Host};

    Command_State& State() { return Commands.State(); }
    bool Pressed(Control_Kind k, const std::string& key) { return State().Pressed(k, key); }
    bool Enabled(Control_Kind k, const std::string& key) { return State().Enabled(k, key); }
    int32_t Mask(ToolBar_Group g) { return Commands.ToolBar_Mask(g); }
    // A job of `count` steps, the first `drawn` of them drawn.
    void Job(int16_t count, int16_t drawn, int16_t target = 0) {
        d().Laser_Data_Counter = count;
        d().Laser_Data_Trace_Point = drawn;
        d().Laser_Data_Target_Point = target;
        // Covers slot 0 up to the slot after the last step: with count 3, indexes 0 to 4. The
        // other fields of the steps keep their values.
        for (int i = 0; i <= count + 1; ++i) d().Laser_Data[static_cast<std::size_t>(i)].Selected = false;
    }
};

}  // namespace marvok::testing
