// What the operator may do next: the masks recomputed from the job, the
// selection and the trace position, and the window carried into and out of
// trace playback and the drawing view.
#include <string>

#include "common/logs/management_log.h"
#include "main_window/toolbars/marvok_commands.h"

namespace marvok {

namespace {

constexpr uint32_t Bit(int i) { return uint32_t{1} << i; }
// A group's mask holds two bits for each button: bit i for pressed, bit 16 + i for enabled.
// Trace_Ahead, index 3, is thus enabled by bit 19, 0x00080000.
constexpr uint32_t Pressed_Half = 0x0000FFFFu;
constexpr uint32_t Enabled_Half = 0xFFFF0000u;

// EditSelect, Trace and DeleteBack buttons.
constexpr int Select_Back = 0, Select_Clear = 1, Select_Ahead = 2;
// Index 2 has no name because no rule below changes that button on its own; the ready-made Trace
// masks replace the whole group.
constexpr int Trace_Start = 0, Trace_Back = 1, Trace_Ahead = 3, Trace_Play = 4, Trace_End = 5;

// The ten menus that trace playback disables (only the Trace menu stays).
constexpr std::initializer_list<const char*> Menus_Off_While_Playing{
    "mnu_Files", "mnu_Mode", "mnu_Display", "mnu_Grid",   "mnu_WorkSize",
    "mnu_Edit",  "mnu_Process", "mnu_Option", "mnu_Tools", "mnu_Help"};

// The fifteen menus and items that the drawing view disables.
constexpr std::initializer_list<const char*> Menus_Off_In_Drawing_View{
    "mnu_Files",
    "mnu_Display_Toolbar_Item",
    "mnu_Display_Statusbar_Item",
    "mnu_Display_Numerical_input_Item",
    "mnu_Display_Operation_option_Item",
    "mnu_Display_Coordinates_Item",
    "mnu_Display_Operation_arrangements_Item",
    "mnu_Grid",
    "mnu_WorkSize",
    "mnu_Edit",
    "mnu_Process",
    "mnu_Option",
    "mnu_Trace",
    "mnu_Tools",
    "mnu_Help"};

constexpr Owned_Window Palettes[] = {Owned_Window::Operation_Option, Owned_Window::Operation_Arrangements,
                                     Owned_Window::Numerical_Input, Owned_Window::Coordinates};

// Ties a palette to the menu item whose check mark decides whether it is shown again after the
// drawing view.
struct Palette_Item {
    Owned_Window Palette;
    const char* Menu_Key;
};
constexpr Palette_Item Palette_Items[] = {
    {Owned_Window::Operation_Option, "mnu_Display_Operation_option_Item"},
    {Owned_Window::Operation_Arrangements, "mnu_Display_Operation_arrangements_Item"},
    {Owned_Window::Numerical_Input, "mnu_Display_Numerical_input_Item"},
    {Owned_Window::Coordinates, "mnu_Display_Coordinates_Item"},
};

}  // namespace

// Reads the group's present mask, lets the given function alter it and writes the result back, so
// bits the function leaves alone survive. The work is done unsigned because bit 31 is the sign bit
// of the stored int32_t.
void Marvok_Commands::Change_Mask(ToolBar_Group group, const std::function<uint32_t(uint32_t)>& change) {
    const uint32_t now = static_cast<uint32_t>(ToolBar_Mask(group));
    Set_ToolBar_Mask(group, static_cast<int32_t>(change(now)));
}

void Marvok_Commands::Set_Button_Enabled(const std::string& key, bool enabled) {
    state_.Set_Enabled(Control_Kind::Button, key, enabled);
}

void Marvok_Commands::Set_Menus_Enabled(const std::initializer_list<const char*>& keys, bool enabled) {
    for (const char* key : keys) state_.Set_Enabled(Control_Kind::Menu_Item, key, enabled);
}

void Marvok_Commands::Set_Palettes_Enabled(bool enabled) {
    for (Owned_Window p : Palettes) host_.Set_Palette_Enabled(p, enabled);
}

bool Marvok_Commands::Trace_Search_Selected() {
    Trace_Scope trace(d_, s_, "Marvok:Trace_Search_Selected", "End Function");
    if (!d_.Selected_Flag) return false;
    // Only elements up to the trace point count, and index 0 is not looked at. The second limit
    // keeps the index inside the array: trace point 5 with 4 entries stops at 3, and an empty
    // array gives -1, so the loop does not run.
    const int last = std::min<int>(d_.Laser_Data_Trace_Point, static_cast<int>(d_.Laser_Data.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        if (d_.Laser_Data[static_cast<std::size_t>(i)].Selected) return true;
    }
    return false;
}

// Clears both halves of the three masks, so no button in them is pressed or enabled until
// Display_ToolBar works out the real state.
void Marvok_Commands::Initialize_ToolBar() {
    Trace_Scope trace(d_, s_, "Marvok:Initialize_ToolBar");
    Set_ToolBar_Mask(ToolBar_Group::EditSelect, 0);
    Set_ToolBar_Mask(ToolBar_Group::DeleteBack, 0);
    Set_ToolBar_Mask(ToolBar_Group::Trace, 0);
}

// Recomputes the masks from the element count, trace point, target point and selection. It mostly
// alters the present masks rather than building new ones, so callers that restore saved masks must
// do so before calling it. The order inside matters too: later steps correct bits that earlier
// ones set.
void Marvok_Commands::Display_ToolBar() {
    Trace_Scope trace(d_, s_, "Marvok:Display_ToolBar");
    Numerical_Input_Services* palette = s_.Numerical_Input;
    const auto frames = [&](const std::function<uint32_t(uint32_t)>& change) {
        if (!palette) return;
        palette->Set_DisplayFrames(static_cast<int32_t>(change(static_cast<uint32_t>(palette->DisplayFrames()))));
    };
    const auto force_insert = [&] {
        if (palette) palette->Set_ComboEdit_ListIndex(Edit_Insert);
    };
    // Disables a whole group without releasing its pressed buttons: 0x00030001 becomes 0x00000001.
    const auto keep_pressed = [&](ToolBar_Group g) { Change_Mask(g, [](uint32_t m) { return m & Pressed_Half; }); };

    if (d_.Laser_Data_Counter == 0) {
        // An empty job: nothing to select, edit, delete or trace.
        d_.Selected_Flag = false;
        keep_pressed(ToolBar_Group::EditSelect);
        force_insert();
        frames([](uint32_t f) { return f & ~Frames_Edit_Frame_Shown; });
        keep_pressed(ToolBar_Group::Edit);
        keep_pressed(ToolBar_Group::DeleteBack);
        keep_pressed(ToolBar_Group::Trace);
    } else {
        const int16_t trace_point = d_.Laser_Data_Trace_Point;
        const int16_t target = d_.Laser_Data_Target_Point;
        // The job has elements but the trace stands before the first, so there is nothing to
        // select or delete and the trace can only go forward.
        if (trace_point == 0) {
            keep_pressed(ToolBar_Group::EditSelect);
            keep_pressed(ToolBar_Group::DeleteBack);
            Change_Mask(ToolBar_Group::Trace, [](uint32_t m) {
                m &= ~(Bit(16 + Trace_Start) | Bit(16 + Trace_Back));
                return m | Bit(16 + Trace_Ahead) | Bit(16 + Trace_Play) | Bit(16 + Trace_End);
            });
        } else {
            // Switched on provisionally; the check of the target point near the end takes it off
            // again when the target is 0 or less.
            Change_Mask(ToolBar_Group::EditSelect, [](uint32_t m) { return m | Bit(16 + Select_Back); });
            if (d_.Selected_Flag) {
                Change_Mask(ToolBar_Group::EditSelect, [](uint32_t m) { return m | Bit(16 + Select_Clear); });
                if (target < trace_point)
                    Change_Mask(ToolBar_Group::EditSelect, [](uint32_t m) { return m | Bit(16 + Select_Ahead); });
                else if (target == 0)
                    Change_Mask(ToolBar_Group::EditSelect, [](uint32_t m) { return m & ~Bit(16 + Select_Back); });
                else
                    Change_Mask(ToolBar_Group::EditSelect, [](uint32_t m) { return m & ~Bit(16 + Select_Ahead); });
            } else {
                Change_Mask(ToolBar_Group::EditSelect, [](uint32_t m) { return m & ~Bit(16 + Select_Clear); });
            }
            Change_Mask(ToolBar_Group::DeleteBack, [](uint32_t m) { return m | Bit(16); });
            // Both ready-made masks replace the group entirely, pressed half included. With the
            // timer off and the trace at the last element, for example 10 of 10, the forward
            // buttons are then taken out of the idle mask.
            if (host_.TraceTimer_Enabled()) {
                Set_ToolBar_Mask(ToolBar_Group::Trace, Trace_Mask_Playing);
            } else {
                Set_ToolBar_Mask(ToolBar_Group::Trace, Trace_Mask_Idle);
                if (trace_point == d_.Laser_Data_Counter)
                    Change_Mask(ToolBar_Group::Trace, [](uint32_t m) {
                        return m & ~(Bit(16 + Trace_Ahead) | Bit(16 + Trace_Play) | Bit(16 + Trace_End));
                    });
            }
        }

        // Editing needs a selected element within the traced part; Selected_Flag alone is not
        // enough, as the selected elements may lie beyond the trace point.
        if (Trace_Search_Selected()) {
            Change_Mask(ToolBar_Group::Edit, [](uint32_t m) { return m | Enabled_Half; });
            frames([](uint32_t f) { return f | Frames_Edit_Frame_Shown | Frames_Edit_List_Enabled; });
        } else {
            force_insert();
            keep_pressed(ToolBar_Group::Edit);
            frames([](uint32_t f) { return f & ~Frames_Edit_List_Enabled; });
            // While part of the job is hidden the frame stays, its list locked on insert.
            const bool all_drawn = trace_point == d_.Laser_Data_Counter;
            frames([all_drawn](uint32_t f) {
                return all_drawn ? f & ~Frames_Edit_Frame_Shown : f | Frames_Edit_Frame_Shown;
            });
        }
        // Final limits for the target point, applied whichever branch ran above. With trace point
        // 5, target 0 drops Select_Back, target 5 drops Select_Ahead, and target 3 drops neither.
        if (target <= 0) Change_Mask(ToolBar_Group::EditSelect, [](uint32_t m) { return m & ~Bit(16 + Select_Back); });
        if (target >= trace_point)
            Change_Mask(ToolBar_Group::EditSelect, [](uint32_t m) { return m & ~Bit(16 + Select_Ahead); });
    }

    // On in every state computed here. This undoes the disabling done for playback, since
    // Display_ToolBar_with_Trace_Pause does not enable these two by itself.
    Set_Button_Enabled("Mode_Design_Draft", true);
    Set_Button_Enabled("Display_Resize", true);
    // Read only now because the steps above may have forced the list to insert, and the caption
    // must name the kind in force. An index outside the table, such as -1, gives an empty caption.
    const int16_t kind = palette ? palette->ComboEdit_ListIndex() : int16_t{Edit_Insert};
    const std::string caption =
        kind >= 0 && kind < Edit_Kind_Count ? std::string(Edit_Kind_Names[static_cast<std::size_t>(kind)]) : std::string();
    state_.Set_Caption(Control_Kind::Side_Control, "labelSelectMethod_Edit", caption);
}

void Marvok_Commands::Display_ToolBar_with_Trace_Play() {
    Trace_Scope trace(d_, s_, "Marvok:Display_ToolBar_with_Trace_Play");
    // The masks are saved before they are cleared. Saved_ToolBar_Group_Mask is shared with the
    // drawing view, so each save needs its matching restore first; a second call in between would
    // overwrite the saved masks with the playback ones.
    for (std::size_t i = 0; i < 7; ++i) Saved_ToolBar_Group_Mask[i] = ToolBar_Mask(All_Mask_Groups[i]);
    for (std::size_t i = 0; i < 7; ++i) Set_ToolBar_Mask(All_Mask_Groups[i], 0);
    // Set after the clearing loop, which would otherwise wipe it if the group is among those
    // seven.
    Set_ToolBar_Mask(ToolBar_Group::Trace, Trace_Mask_Playing);
    for (const char* key : {"Mode_Design_Draft", "Display_Resize", "GridRate_Up", "GridRate_Down", "WorkSize_Down",
                            "WorkSize_Up"})
        Set_Button_Enabled(key, false);
    Set_FrameSelectMethodEnabled(false);
    Set_FrameBasicLineEnabled(false);
    Set_Menus_Enabled(Menus_Off_While_Playing, false);
    state_.Set_AllowCustomize(false);
    Set_Palettes_Enabled(false);
}

// Leaves playback in the reverse direction. The trace timer must already be off, because
// Display_ToolBar writes the playing mask again while it runs. With the timer off and a trace
// point other than 0 it replaces the paused mask with the idle one.
void Marvok_Commands::Display_ToolBar_with_Trace_Pause() {
    Trace_Scope trace(d_, s_, "Marvok:Display_ToolBar_with_Trace_Pause");
    for (std::size_t i = 0; i < 7; ++i) Set_ToolBar_Mask(All_Mask_Groups[i], Saved_ToolBar_Group_Mask[i]);
    Set_ToolBar_Mask(ToolBar_Group::Trace, Trace_Mask_Paused);
    Display_ToolBar();
    host_.Display_GridRate();
    host_.Display_WorkSize();
    Set_FrameSelectMethodEnabled(true);
    Set_FrameBasicLineEnabled(true);
    Set_Menus_Enabled(Menus_Off_While_Playing, true);
    state_.Set_AllowCustomize(true);
    Set_Palettes_Enabled(true);
}

void Marvok_Commands::Display_ToolBar_with_Mode_Design() {
    Trace_Scope trace(d_, s_, "Marvok:Display_ToolBar_with_Mode_Design");
    // Restores the eight masks saved on entering the drawing view, then lets Display_ToolBar adapt
    // them to the job as it is now.
    for (std::size_t i = 0; i < 8; ++i) Set_ToolBar_Mask(All_Mask_Groups[i], Saved_ToolBar_Group_Mask[i]);
    Display_ToolBar();
    host_.Display_GridRate();
    host_.Display_WorkSize();
    Set_FrameSelectMethodEnabled(true);
    Set_FrameGraphEnabled(true);
    Set_FrameBasicLineEnabled(true);
    Set_Menus_Enabled(Menus_Off_In_Drawing_View, true);
    state_.Set_Visible(Control_Kind::Popup_Item, "popupmnu_Graph_dividedline4_Item", false);
    state_.Set_Visible(Control_Kind::Popup_Item, "popupmnu_Graph_ClipboardCopy_Item", false);

    for (const Palette_Item& p : Palette_Items) {
        // The check mark is the record of whether the palette was open; a missing menu item counts
        // as unchecked.
        Checked_Menu_Item* item = host_.Menu_Item_Object(p.Menu_Key);
        const bool checked = item && item->Checked();
        host_.Set_Palette_Visible(p.Palette, checked);
        // The switch object is shared by the palettes, so both targets are set anew on each pass
        // before ChkMenuDispForm is called; otherwise they would still be those of the previous
        // palette.
        d_.Tool_Window_Switch.Set_TargetMenuItem(d_, s_, item);
        d_.Tool_Window_Switch.Set_TargetForm(d_, s_, host_.Palette_Window(p.Palette));
        d_.Tool_Window_Switch.ChkMenuDispForm(d_, s_);
        // Only the numerical input palette affects the focus. When shown, it takes the focus if
        // that behaviour is supported; when hidden, the focus goes to Parent_Object.
        if (p.Palette != Owned_Window::Numerical_Input) continue;
        if (checked) {
            if (s_.Parent_Object && s_.Parent_Object->NumericalInputForm_AlwaysSetFocus_Support && s_.Numerical_Input)
                s_.Numerical_Input->NumericalInputForm_SetFocus();
        } else if (s_.Parent_Object) {
            s_.Parent_Object->Set_Focus();
        }
    }
    host_.Set_Status_Panel_ToolTip("GridRate", "縮小率");
    host_.Set_Status_Panel_ToolTip("WorkSize", "加工領域のｻｲｽﾞ");
}

void Marvok_Commands::Display_ToolBar_with_Mode_Draft() {
    Trace_Scope trace(d_, s_, "Marvok:Display_ToolBar_with_Mode_Draft");
    for (std::size_t i = 0; i < 8; ++i) Saved_ToolBar_Group_Mask[i] = ToolBar_Mask(All_Mask_Groups[i]);
    for (std::size_t i = 0; i < 8; ++i) Set_ToolBar_Mask(All_Mask_Groups[i], 0);
    // Mode_Design_Draft and Display_Resize are not in this list, unlike the one for playback.
    for (const char* key : {"GridRate_Up", "GridRate_Down", "WorkSize_Down", "WorkSize_Up"})
        Set_Button_Enabled(key, false);
    Set_FrameSelectMethodEnabled(false);
    Set_FrameGraphEnabled(false);
    Set_FrameBasicLineEnabled(false);
    Set_Menus_Enabled(Menus_Off_In_Drawing_View, false);
    state_.Set_Visible(Control_Kind::Popup_Item, "popupmnu_Graph_dividedline4_Item", true);
    state_.Set_Visible(Control_Kind::Popup_Item, "popupmnu_Graph_ClipboardCopy_Item", true);
    // Hides the palettes without touching their menu check marks, which
    // Display_ToolBar_with_Mode_Design reads to show the right ones again.
    for (Owned_Window p : Palettes) host_.Set_Palette_Visible(p, false);
    host_.Set_Status_Panel_Text("GridRate", "");
    host_.Set_Status_Panel_Text("WorkSize", "図面表示ﾓｰﾄﾞ");
    host_.Set_Status_Panel_ToolTip("GridRate", "");
    host_.Set_Status_Panel_ToolTip("WorkSize", "");
}

}  // namespace marvok
