// The main window's own window side, as its start-up and end procedures
// drive it: what Parent_Object_Type (the services every unit reaches) does
// not already offer. The Qt main window implements both; core tests use a
// recording fake.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/geometry/drawing_surface.h"
#include "common/tool_window_switch.h"
#include "main_window/work_area/work_area_window.h"

namespace marvok {

// The cool bar's height once the window is built (the toolbar's band).
inline constexpr int32_t MarvokCoolBar_Height_twip = 570;

// The windows the main window owns while they are shown: the four palettes,
// the tool-tip window and the two viewers.
enum class Owned_Window {
    Operation_Option,        // operation_option_form
    Operation_Arrangements,  // operation_arrangements_form
    Numerical_Input,         // numerical_input_form
    Coordinates,             // coordinates_form
    ToolTip,
    NC_Viewer,     // NC_Data_Indication_form
    Debug_Viewer,  // Program_Debug
};

class Marvok_View {
public:
    virtual ~Marvok_View() = default;

    // ---- The window ---------------------------------------------------------------
    virtual void Set_Caption(const std::string& caption) = 0;
    // While disabled the window takes no input (from start-up until its end).
    virtual void Set_Window_Enabled(bool enabled) = 0;
    // The splash: owned by the main window and kept on top of it while the
    // start-up runs; then released and unloaded.
    virtual void Own_Splash() = 0;
    virtual void Unload_Splash() = 0;

    // ---- The work area ------------------------------------------------------------
    // The picture the drawing primitive draws on.
    virtual Drawing_Surface* Work_Area_Picture() = 0;
    // The window's parts as the work-area layout and the full redraw place
    // them. Its start-up calls are not used: the form runs those itself.
    virtual Work_Area_Window& Work_Area_Layout() = 0;

    // ---- Owned windows -------------------------------------------------------------
    // Loading creates a window (hidden); unloading destroys it.
    virtual void Load_Window(Owned_Window window) = 0;
    virtual void Unload_Window(Owned_Window window) = 0;
    virtual bool Window_Loaded(Owned_Window window) const = 0;
    // The main window becomes the window's owner, or stops being it.
    virtual void Set_Window_Owned(Owned_Window window, bool owned) = 0;
    // A palette as the Display menu's switch shows and hides it.
    virtual Tool_Window* Palette_Window(Owned_Window palette) = 0;
    // Tells the help viewer to close.
    virtual void Close_Help_Viewer() = 0;

    // ---- Menus, status bar, side panel ----------------------------------------------
    // A menu item by its key, as the Display menu's switch reads its check.
    virtual Checked_Menu_Item* Menu_Item_Object(const std::string& key) = 0;
    virtual void Set_Menu_Enabled(const std::string& key, bool enabled) = 0;
    virtual void Set_Menu_Checked(const std::string& key, bool checked) = 0;
    // The picture of a status-bar panel, by the panel's and the picture's keys.
    virtual void Set_Status_Panel_Picture(const std::string& panel_key, const std::string& picture_key) = 0;
    // A list of the side panel by its control name: its items, and its
    // choice (setting it runs its click handler).
    virtual void Set_Side_Panel_List(const std::string& control, const std::vector<std::string>& items) = 0;
    virtual void Set_Side_Panel_ListIndex(const std::string& control, int16_t index) = 0;
    // The cool bar's height, in twips.
    virtual void Set_CoolBar_Height_twip(int32_t height) = 0;

    // ---- Timers ----------------------------------------------------------------------
    virtual void Set_BackUpTimer_Interval(int interval_ms) = 0;
    // Wait_numerical_input_form_Display_Timer: armed for one tick, or stopped.
    virtual void Arm_Wait_Timer(int interval_ms) = 0;
    virtual void Stop_Wait_Timer() = 0;

    // ---- Start-up ---------------------------------------------------------------------
    // The start-up has finished: the window is up and takes input.
    virtual void Start_Up_Finished() = 0;
};

}  // namespace marvok
