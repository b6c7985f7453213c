// The main window's command state as a model: the eight toolbar group masks
// and the mode (`ToolBarFile` … `ToolBarTrace`, `ToolBarModeDesign`), the
// rules that recompute what the operator may do next (`Initialize_ToolBar`,
// `Display_ToolBar` and the trace and mode procedures), the properties with
// effects on the menus and the side panel, and the toolbars' set-up stages.
// Everything it shows goes to a Command_State the window binds to; what it
// asks of the window goes through Command_Host.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"
#include "common/tool_window_switch.h"
#include "main_window/toolbars/command_state.h"
#include "main_window/marvok_view.h"
#include "main_window/toolbars/toolbar_catalogue.h"

namespace marvok {

// What the command rules ask of the main window.
class Command_Host {
public:
    virtual ~Command_Host() = default;
    // Whether the trace timer runs (a trace is playing).
    virtual bool TraceTimer_Enabled() const = 0;
    // The scale and work-size displays: their buttons, menu items and
    // status-bar texts.
    virtual void Display_GridRate() = 0;
    virtual void Display_WorkSize() = 0;
    // A palette window: usable or not (it stays shown), shown or hidden.
    virtual void Set_Palette_Enabled(Owned_Window palette, bool enabled) = 0;
    virtual void Set_Palette_Visible(Owned_Window palette, bool visible) = 0;
    // A palette and its Display menu item, for the tool-window switch.
    virtual Tool_Window* Palette_Window(Owned_Window palette) = 0;
    virtual Checked_Menu_Item* Menu_Item_Object(const std::string& key) = 0;
    // A status-bar panel's text and tool tip, by the panel's key.
    virtual void Set_Status_Panel_Text(const std::string& panel_key, const std::string& text) = 0;
    virtual void Set_Status_Panel_ToolTip(const std::string& panel_key, const std::string& tip) = 0;
};

// "DisplayFrames" bits of the numerical input palette that the rules write.
inline constexpr uint32_t Frames_Edit_Frame_Shown = 0x80000000u;
inline constexpr uint32_t Frames_Edit_List_Enabled = 0x40000000u;

// Whole Trace masks the rules write.
inline constexpr int32_t Trace_Mask_Playing = 0x40010;                          // pause enabled, play pressed
inline constexpr int32_t Trace_Mask_Idle = 0x3B0000;                            // all but pause enabled
inline constexpr int32_t Trace_Mask_Paused = static_cast<int32_t>(0xFFFBFFEFu);  // all but those two bits

class Marvok_Commands {
public:
    Marvok_Commands(Definition& d, Services& s, Command_Host& host) : d_(d), s_(s), host_(host) {}

    Command_State& State() { return state_; }
    const Command_State& State() const { return state_; }
    Toolbar_Names& Names() { return names_; }
    const Toolbar_Names& Names() const { return names_; }

    // ---- Group masks and the mode ----------------------------------------------------
    // The mask stored last (0 before the first set); the controls are not read back.
    int32_t ToolBar_Mask(ToolBar_Group group);
    // Stores the mask and presses, checks, enables and disables the group's
    // buttons, menu items (and, for EditSelect, popup items) by it.
    void Set_ToolBar_Mask(ToolBar_Group group, int32_t mask);
    // The check of "mnu_Mode_Design".
    bool ToolBarModeDesign();
    // Sets the mode button and the two Mode items, then runs the new mode's
    // display procedure, also when the mode does not change.
    void Set_ToolBarModeDesign(bool flag);
    // The masks saved while a trace plays or the drawing view is shown, in
    // the order File, Undo, EditSelect, Edit, DeleteBack, Coordinates,
    // Operation, Trace.
    std::array<int32_t, 8> Saved_ToolBar_Group_Mask{};
    // Saves all eight (the end of start-up).
    void Save_ToolBar_Group_Masks();

    // ---- The command rules -------------------------------------------------------------
    void Initialize_ToolBar();
    void Display_ToolBar();
    void Display_ToolBar_with_Trace_Play();
    void Display_ToolBar_with_Trace_Pause();
    void Display_ToolBar_with_Mode_Design();
    void Display_ToolBar_with_Mode_Draft();
    // True when a step among 1 to the trace point is selected (and the
    // selection flag is set).
    bool Trace_Search_Selected();

    // ---- Properties with effects ---------------------------------------------------------
    // The Option menu's reference-line display items: the chosen one checked
    // and disabled, the others unchecked and enabled.
    void Show_DisplayBasicLine(int16_t value);
    bool FrameSelectMethodEnabled() const { return frame_select_; }
    void Set_FrameSelectMethodEnabled(bool flag);
    bool FrameGraphEnabled() const { return frame_graph_; }
    void Set_FrameGraphEnabled(bool flag);
    bool FrameBasicLineEnabled() const { return frame_basic_line_; }
    void Set_FrameBasicLineEnabled(bool flag);

    // ---- Set-up ----------------------------------------------------------------------------
    // The toolbars' stages of start-up, reported through `splash` (stage
    // text and progress word) with a box in debug mode after steps 3, 5 and 8.
    void Set_Up_Toolbars(const std::function<void(const std::string&, const std::string&)>& splash);

private:
    void Apply_Mask(ToolBar_Group group, int32_t mask);
    void Set_Button_Enabled(const std::string& key, bool enabled);
    void Set_Menus_Enabled(const std::initializer_list<const char*>& keys, bool enabled);
    void Change_Mask(ToolBar_Group group, const std::function<uint32_t(uint32_t)>& change);
    void Set_Palettes_Enabled(bool enabled);
    void Basic_Line_Side(Reference_Axis axis, bool flag);

    Definition& d_;
    Services& s_;
    Command_Host& host_;
    Command_State state_;
    Toolbar_Names names_;
    std::array<int32_t, 8> masks_{};
    bool frame_select_ = false;
    bool frame_graph_ = false;
    bool frame_basic_line_ = false;
};

// The slot of a group in the mask arrays.
std::size_t Mask_Slot(ToolBar_Group group);

}  // namespace marvok
