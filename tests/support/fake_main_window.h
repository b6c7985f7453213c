// Fakes of the main window's own window side and of the splash window, for
// tests of the start-up and the end on the models alone. Each records every
// call in order; a test may hook a call to act (or to throw) while it runs.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "main_window/marvok_view.h"
#include "main_window/commands/menu_catalogue.h"
#include "main_window/start_end/splash_form.h"
#include "support/fake_tool_window.h"
#include "support/fake_work_area_window.h"
#include "support/fakes.h"
#include "support/recording_surface.h"

namespace marvok::testing {

// Turns window requests into log text or stored values that a test can read back. Fake_Marvok_View
// passes its logged requests through Record, which runs the test's hook and then adds the entry;
// only after that does the override change its state. Its menu, panel, side-list, toolbar-height
// and backup-timer setters bypass Record and keep just the latest value. Menu checks come from the
// parent object given to the constructor, which must outlive the view. Fake_Splash_View logs first
// and runs its hooks afterwards.
inline const char* Owned_Window_Name(Owned_Window w) {
    switch (w) {
    case Owned_Window::Operation_Option: return "operation_option_form";
    case Owned_Window::Operation_Arrangements: return "operation_arrangements_form";
    case Owned_Window::Numerical_Input: return "numerical_input_form";
    case Owned_Window::Coordinates: return "coordinates_form";
    case Owned_Window::ToolTip: return "ToolTip";
    case Owned_Window::NC_Viewer: return "NC_Data_Indication_form";
    case Owned_Window::Debug_Viewer: return "Program_Debug";
    }
    // Reached only by a value outside the cases above; the log then shows an empty window name.
    return "";
}

// A menu item of the fake main window: its check is the one the fake
// Parent_Object keeps for it.
class Parent_Menu_Item : public Checked_Menu_Item {
public:
    Parent_Menu_Item(const Fake_Parent_Object& parent, Menu_Item item) : parent_(parent), item_(item) {}
    // Nothing is cached here: the parent is asked at each call, so a check set through the view's
    // Set_Menu_Checked does not show up.
    bool Checked() const override { return parent_.Menu_Checked(item_); }

private:
    const Fake_Parent_Object& parent_;
    Menu_Item item_;
};

class Fake_Marvok_View : public Marvok_View {
public:
    explicit Fake_Marvok_View(Fake_Parent_Object& parent) : Work_Area(parent, Picture), parent_(parent) {
        // Relies on the menu values running from 0 without gaps up to File_End_RegNoSave; an item
        // numbered after it would get no entry, and Menu_Item_Object would return null for its
        // key.
        for (int i = 0; i <= static_cast<int>(Menu_Item::File_End_RegNoSave); ++i) {
            const auto item = static_cast<Menu_Item>(i);
            // If two items shared a key, emplace would keep the first and drop the second.
            items_.emplace(Menu_Item_Key(item), Parent_Menu_Item(parent_, item));
        }
    }

    void Set_Caption(const std::string& caption) override {
        Record("Set_Caption(" + caption + ")");
        Caption = caption;
    }
    void Set_Window_Enabled(bool enabled) override {
        Record(std::string("Set_Window_Enabled(") + (enabled ? "True" : "False") + ")");
        Window_Enabled = enabled;
    }
    void Own_Splash() override { Record("Own_Splash"); }
    void Unload_Splash() override { Record("Unload_Splash"); }
    Drawing_Surface* Work_Area_Picture() override { return &Picture; }
    Work_Area_Window& Work_Area_Layout() override { return Work_Area; }
    void Load_Window(Owned_Window window) override {
        Record(std::string("Load_Window(") + Owned_Window_Name(window) + ")");
        Loaded[window] = true;
    }
    void Unload_Window(Owned_Window window) override {
        Record(std::string("Unload_Window(") + Owned_Window_Name(window) + ")");
        // The entry stays with false rather than being erased, so a test can tell a window that
        // was unloaded from one never touched.
        Loaded[window] = false;
    }
    bool Window_Loaded(Owned_Window window) const override {
        // Looks up with find because operator[] would insert an entry and cannot be used in a
        // const method; a window never loaded counts as not loaded.
        const auto it = Loaded.find(window);
        return it != Loaded.end() && it->second;
    }
    void Set_Window_Owned(Owned_Window window, bool owned) override {
        // For the tooltip window and true, the entry reads "Set_Window_Owned(ToolTip, True)";
        // tests that compare the log depend on this exact text.
        Record(std::string("Set_Window_Owned(") + Owned_Window_Name(window) + ", " + (owned ? "True" : "False") + ")");
        Owned[window] = owned;
    }
    // Creates the palette on its first request, so the result is never null. Map nodes do not
    // move, so the pointer stays valid as other palettes are added.
    Tool_Window* Palette_Window(Owned_Window palette) override { return &Palettes[palette]; }
    void Close_Help_Viewer() override { Record("Close_Help_Viewer"); }
    Checked_Menu_Item* Menu_Item_Object(const std::string& key) override {
        const auto it = items_.find(key);
        return it == items_.end() ? nullptr : &it->second;
    }
    void Set_Menu_Enabled(const std::string& key, bool enabled) override { Menu_Enabled[key] = enabled; }
    void Set_Menu_Checked(const std::string& key, bool checked) override { Menu_Checked[key] = checked; }
    void Set_Status_Panel_Picture(const std::string& panel_key, const std::string& picture_key) override {
        Panel_Pictures[panel_key] = picture_key;
    }
    void Set_Side_Panel_List(const std::string& control, const std::vector<std::string>& items) override {
        Side_Lists[control] = items;
    }
    void Set_Side_Panel_ListIndex(const std::string& control, int16_t index) override { Side_Index[control] = index; }
    void Set_CoolBar_Height_twip(int32_t height) override { CoolBar_Height = height; }
    void Set_BackUpTimer_Interval(int interval_ms) override { BackUpTimer_Interval = interval_ms; }
    void Arm_Wait_Timer(int interval_ms) override {
        Record("Arm_Wait_Timer(" + std::to_string(interval_ms) + ")");
        // No timer runs here: the flag stays set until Stop_Wait_Timer, and the interval is kept
        // only in the log text.
        Wait_Timer_Armed = true;
    }
    void Stop_Wait_Timer() override {
        Record("Stop_Wait_Timer");
        Wait_Timer_Armed = false;
    }
    void Start_Up_Finished() override { Record("Start_Up_Finished"); }

    std::vector<std::string> Calls;
    // Runs with each recorded call, before it takes effect.
    std::function<void(const std::string&)> On_Call;
    std::string Caption;
    bool Window_Enabled = true;
    // Must stay declared before Work_Area, whose constructor receives it, since members are built
    // in declaration order.
    Recording_Surface Picture;
    // The work area's parts; the picture's size goes to the fake parent.
    Fake_Work_Area_Window Work_Area;
    std::map<Owned_Window, bool> Loaded;
    std::map<Owned_Window, bool> Owned;
    std::map<Owned_Window, Fake_Tool_Window> Palettes;
    std::map<std::string, bool> Menu_Enabled;
    std::map<std::string, bool> Menu_Checked;
    std::map<std::string, std::string> Panel_Pictures;
    std::map<std::string, std::vector<std::string>> Side_Lists;
    std::map<std::string, int16_t> Side_Index;
    int32_t CoolBar_Height = 0;
    int BackUpTimer_Interval = 0;
    bool Wait_Timer_Armed = false;

private:
    void Record(const std::string& call) {
        // A hook that throws leaves neither a log entry nor a state change. Calls the hook itself
        // makes to the view are logged before the one that triggered it, and they run the hook
        // again.
        if (On_Call) On_Call(call);
        Calls.push_back(call);
    }
    Fake_Parent_Object& parent_;
    std::map<std::string, Parent_Menu_Item> items_;
};

class Fake_Splash_View : public Splash_View {
public:
    // Counted apart from Calls, so a test comparing the call order need not allow for refreshes.
    void Show_Model() override { ++Refreshes; }
    void Repaint_Process() override { ++Repaints; }
    void Set_Wait_Cursor() override { Wait_Cursor = true; }
    void Centre_On_Screen() override { Calls.push_back("Centre_On_Screen"); }
    void Arm_Timer(int interval_ms) override { Calls.push_back("Arm_Timer(" + std::to_string(interval_ms) + ")"); }
    void Stop_Timer() override { Calls.push_back("Stop_Timer"); }
    void Run_Component_Tests() override { Calls.push_back("Run_Component_Tests"); }
    void Show_Load_Warning(Marvok_Load_Warning& warning) override {
        Calls.push_back("Show_Load_Warning");
        // The entry is already logged, so it remains even if the hook throws. With no hook set,
        // the warning goes back to the caller untouched.
        if (On_Load_Warning) On_Load_Warning(warning);
    }
    void Show_Main_Window() override {
        Calls.push_back("Show_Main_Window");
        if (On_Show_Main_Window) On_Show_Main_Window();
    }
    std::vector<std::string> Calls;
    int Refreshes = 0;
    int Repaints = 0;
    bool Wait_Cursor = false;
    // The operator's answer in the load warning.
    std::function<void(Marvok_Load_Warning&)> On_Load_Warning;
    std::function<void()> On_Show_Main_Window;
};

}  // namespace marvok::testing
