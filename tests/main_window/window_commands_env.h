// The main window's own commands on fakes: the command state of
// Command_Env, a parent whose mode and masks are that state's (as the real
// window's are), the recording file commands and a recording window host.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "main_window/commands/window_commands.h"
#include "main_window/command_test_env.h"
#include "main_window/commands/menu_catalogue.h"
#include "support/fakes.h"
#include "support/recording_surface.h"

namespace marvok::testing {

// The four overrides pass each read and write on to commands_ and keep no copy, so code that asks
// the parent and code that asks the commands see one state. They do not call Fake_Parent_Object,
// so its own handling of these four does not run; the rest of the fake works unchanged.
class Commands_Parent : public Fake_Parent_Object {
public:
    explicit Commands_Parent(Marvok_Commands& commands) : commands_(commands) {}
    int32_t ToolBar_Mask(ToolBar_Group g) const override { return commands_.ToolBar_Mask(g); }
    void Set_ToolBar_Mask(ToolBar_Group g, int32_t mask) override { commands_.Set_ToolBar_Mask(g, mask); }
    bool ToolBarModeDesign() const override { return commands_.ToolBarModeDesign(); }
    void Set_ToolBarModeDesign(bool flag) override { commands_.Set_ToolBarModeDesign(flag); }

private:
    // Held by reference and not owned: the commands have to outlive this parent.
    Marvok_Commands& commands_;
};

class Fake_Window_Commands_Host : public Window_Commands_Host {
public:
    // Asks the parent on each call instead of storing a flag, so a pointer handed out earlier
    // still shows the present state.
    struct Parent_Check : Checked_Menu_Item {
        const Parent_Object_Type* Parent = nullptr;
        Menu_Item Item = Menu_Item::Display_Toolbar;
        bool Checked() const override { return Parent->Menu_Checked(Item); }
    };
    struct Palette : Tool_Window {
        bool Visible = false;
        void Set_Visible(bool visible) override { Visible = visible; }
        void Set_OnTop(bool) override {}
    };

    void Run_Menu_Command(const std::string& key) override { Calls.push_back("Run_Menu_Command(" + key + ")"); }
    int32_t FreeArea_Height() const override { return Free_Height; }
    void Save_DesignMode_Variable() override { Calls.push_back("Save_DesignMode_Variable"); }
    void Load_DesignMode_Variable() override { Calls.push_back("Load_DesignMode_Variable"); }
    Drawing_Surface* Draft_Picture() override { return Picture; }
    // The first request for a palette creates it hidden, and std::map keeps its address valid when
    // further palettes are added.
    Tool_Window* Palette_Window(Owned_Window palette) override { return &Palettes[palette]; }
    // The four keys in the list give an item. Parent and Item are written again on each hit,
    // before the pointer is returned, since Checked() follows Parent without a null test; another
    // key gives nullptr and adds no entry to Checks.
    Checked_Menu_Item* Menu_Item_Object(const std::string& key) override {
        for (Menu_Item item : {Menu_Item::Display_Numerical_input, Menu_Item::Display_Operation_option,
                               Menu_Item::Display_Coordinates, Menu_Item::Display_Operation_arrangements}) {
            if (key == Menu_Item_Key(item)) {
                Checks[key].Parent = Parent;
                Checks[key].Item = item;
                return &Checks[key];
            }
        }
        return nullptr;
    }
    void Open_Popup_Menu(const std::string& key) override { Calls.push_back("Open_Popup_Menu(" + key + ")"); }
    void Customize_MarvokToolbar() override { Calls.push_back("Customize_MarvokToolbar"); }

    const Parent_Object_Type* Parent = nullptr;
    int32_t Free_Height = 5000;
    Drawing_Surface* Picture = nullptr;
    std::vector<std::string> Calls;
    std::map<std::string, Parent_Check> Checks;
    std::map<Owned_Window, Palette> Palettes;
};

struct Window_Commands_Env : Command_Env {
    Commands_Parent Mode_Parent{Commands};
    Fake_File_Commands Files;
    Fake_Window_Commands_Host Window_Host;
    // Built last, as its initialiser uses the members declared above it; reordering them would
    // hand over objects not yet constructed.
    Window_Commands Window{*D, S, Commands, Files, Window_Host};

    Window_Commands_Env() {
        S.Parent_Object = &Mode_Parent;
        Window_Host.Parent = &Mode_Parent;
        Window_Host.Picture = &Surface;
        Commands.Set_Up_Toolbars([](const std::string&, const std::string&) {});
        // Start-up leaves the window in the design mode with the mode button pressed.
        Commands.Set_ToolBarModeDesign(true);
        State().Set_Pressed(Control_Kind::Button, "Mode_Design_Draft", true);
        Commands.Save_ToolBar_Group_Masks();
        // Set-up itself goes through the fakes, so what it recorded is dropped here and a test
        // finds just the calls of its own.
        Host.Calls.clear();
        Mode_Parent.Calls.clear();
        Numerical_Input.Calls.clear();
        // Button sounds are tested on their own.
        Mode_Parent.SoundOn = false;
    }
    Fake_Parent_Object& P() { return Mode_Parent; }
};

}  // namespace marvok::testing
