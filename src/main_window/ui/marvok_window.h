// The main window `Marvok`: the menu bar built from the menu catalogue, the
// cool bar with the main toolbar, the side panel beside the work area, and
// the status bar with its keyed panels. It is the program's Parent_Object
// and the window side of its model (Marvok_Form): start-up, redraw, exit
// and the end process run in the model.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"
#include "common/ui/image_surface.h"
#include "common/ui/palette_windows.h"
#include "files/file_commands.h"
#include "main_window/commands/basic_line_entry.h"
#include "main_window/toolbars/marvok_commands.h"
#include "main_window/marvok_form.h"
#include "main_window/marvok_view.h"
#include "main_window/work_area/pointer_move.h"
#include "main_window/commands/side_panel_model.h"
#include "main_window/work_area/trace_operation.h"
#include "main_window/commands/window_commands.h"
#include "main_window/ui/graph_draw_progress.h"
#include "main_window/ui/qt_work_area_window.h"
#include "main_window/ui/tool_tip.h"

class QAction;
class QComboBox;
class QDialog;
class QLineEdit;
class QMenu;
class QMenuBar;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace marvok {

class Keyed_Status_Bar;
class Menu_Command_Binding;
class Qt_Checked_Menu_Item;
class Shortcut_Event_Filter;
class Side_Panel;
class Work_Area_View;

class Marvok : public QWidget,
               public Parent_Object_Type,
               public Marvok_View,
               public Command_Host,
               public Pointer_Status_Bar,
               public Basic_Line_Box_Host,
               public Window_Commands_Host {
    Q_OBJECT
public:
    Marvok(Definition& d, Services& s, Palette_Windows& palettes, Splash_Form* splash, std::ostream& err);
    ~Marvok() override;

    Marvok_Form& Form() { return form_; }
    // The command state the toolbars, menus and side panel are bound to.
    Marvok_Commands& Commands() { return marvok_commands_; }
    // The creation handler, then the window is shown: Qt's first resize,
    // inside show(), finishes the start-up.
    void Start();
    // What unloading the splash does (the splash belongs to whoever made it).
    void Set_Unload_Splash(std::function<void()> unload) { unload_splash_ = std::move(unload); }
    // The splash window, which the window owns while its start-up runs.
    void Set_Splash_Window(QWidget* splash) { splash_window_ = splash; }
    // The window's close handler, as closing the window runs it: the close
    // itself never happens, File > Exit runs instead.
    void Close_Request() { form_.Form_Unload(); }

    // ---- Menus -----------------------------------------------------------------------
    // The command behind a menu item's key; an item without one does nothing.
    void Set_Menu_Command(const std::string& key, std::function<void()> command);
    // Runs an item as a click does (a checkable item keeps its check).
    void Click_Menu_Item(const std::string& key);
    QAction* Menu_Action(const std::string& key) const;
    QMenuBar* Menu_Bar() const { return menu_bar_; }
    Menu_Command_Binding& Menu_Commands() { return *menu_binding_; }

    // ---- Toolbars ------------------------------------------------------------------------
    // A toolbar button's action by its key (main and reference-line toolbars),
    // and its button on the toolbar (nullptr while it is off the toolbar).
    QAction* Toolbar_Action(const std::string& key) const;
    QToolButton* Toolbar_Tool_Button(const std::string& key) const;
    // What a main-toolbar click runs after the toolbar has pressed or
    // released its buttons; nothing until the commands exist.
    void Set_Toolbar_Command(std::function<void(const std::string& key)> command) {
        toolbar_command_ = std::move(command);
    }

    // ---- The window's parts, by their names ----------------------------------------------
    QWidget* MarvokCoolBar() const { return cool_bar_; }
    QToolBar* MarvokToolbar() const { return toolbar_; }
    Keyed_Status_Bar* MarvokStatusBar() const { return status_bar_; }
    Side_Panel* SidePanel() const { return side_panel_; }
    Work_Area_View* WorkArea() const { return work_area_; }
    // The client area below the menu bar, where the layout places the parts.
    QWidget* Client() const { return client_; }
    Qt_Work_Area_Window& Work_Area_Parts() { return *work_area_window_; }
    // The progress window while one is shown, and the tool-tip while loaded.
    GraphDrawProgress* Progress_Window() const { return progress_->Window(); }
    marvok::ToolTip* Tool_Tip() const { return tool_tip_; }
    Image_Surface& picPicture() { return picture_; }
    QTimer& BackUpTimer() { return backup_timer_; }
    QTimer& Wait_numerical_input_form_Display_Timer() { return wait_timer_; }

    // ---- Parent_Object_Type --------------------------------------------------------------
    int32_t Picture_Width_twip() const override { return picture_.Width_twip(); }
    int32_t Picture_Height_twip() const override { return picture_.Height_twip(); }
    int32_t ToolBar_Mask(ToolBar_Group group) const override;
    void Set_ToolBar_Mask(ToolBar_Group group, int32_t mask) override;
    bool ToolBarModeDesign() const override;
    void Set_ToolBarModeDesign(bool flag) override { marvok_commands_.Set_ToolBarModeDesign(flag); }
    bool Menu_Checked(Menu_Item item) const override;
    void Set_Menu_Checked(Menu_Item item, bool checked) override;
    bool Menu_Enabled(Menu_Item item) const override;
    void Set_Menu_Enabled(Menu_Item item, bool enabled) override;
    void Display_ToolBar() override { marvok_commands_.Display_ToolBar(); }
    bool Trace_Search_Selected() override { return marvok_commands_.Trace_Search_Selected(); }
    void Trace_Operation(int16_t index) override { trace_.Trace_Operation(index); }
    // New, Open, Save and Save As by their index (0 to 3); the last two
    // write a backup first.
    void File_Operation(int16_t index) override;
    void Form_Resize() override { form_.Form_Resize(); }
    void mnu_Edit_C_Item_Click(int16_t index) override;
    void mnu_Edit_Select_C_Item_Click(int16_t index) override;
    void Write_LogFile(const std::string& message_title, const std::string& message) override;
    [[noreturn]] void Marvok_End_Process() override {
        Stop_Trace();
        form_.Marvok_End_Process();
    }
    void Set_BackUpTimer_Enabled(bool enabled) override;
    bool BackUpTimer_Enabled() const override { return backup_timer_.isActive(); }
    void Set_Focus() override;
    // Undo and redo redraw the work area, as the menu command does.
    void Undo(int16_t index) override;
    void Change_Select_Data(int16_t index) override;
    void Laser_Data_DeleteBack() override;
    std::string TextBasicLine_Text(Reference_Axis axis) const override;
    void ComboBasicLine_Clear(Reference_Axis axis) override;
    void ComboBasicLine_AddItem(Reference_Axis axis, const std::string& name, int16_t index) override;
    void Set_ComboBasicLine_ListIndex(Reference_Axis axis, int16_t index) override;
    int16_t ComboBasicLine_ListIndex(Reference_Axis axis) const override;
    void ComboBasicLine_RemoveItem(Reference_Axis axis, int16_t index) override;
    void ComboBasicLine_Set_List(Reference_Axis axis, int16_t index, const std::string& name) override;
    void Set_TextBasicLine_Text(Reference_Axis axis, const std::string& text) override;
    Window_State Main_Window_State() const override;
    double Inner_Width_twip() const override { return width() * static_cast<double>(Twips_Per_Pixel); }
    double Inner_Height_twip() const override { return height() * static_cast<double>(Twips_Per_Pixel); }
    double Screen_Width_twip() const override;
    double Screen_Height_twip() const override;
    int32_t Picture_Left_twip() const override;
    void Set_Picture_Left_twip(int32_t left) override;
    int32_t Picture_Top_twip() const override;
    void Set_Picture_Top_twip(int32_t top) override;
    int32_t Container_Width_twip() const override;
    int32_t Container_Height_twip() const override;
    Scroll_Bar_Values Scroll_Bar(Scroll_Axis axis) const override;
    void Set_Scroll_Bar_Value(Scroll_Axis axis, int32_t value) override;
    void Set_Comment(const std::string& text, const std::string& picture_key) override;
    void Show_GraphDrawProgress(const std::string& label) override { progress_->Show(label); }
    void Set_GraphDrawProgress_Label(const std::string& label) override { progress_->Set_Label(label); }
    void Set_GraphProgressBar(int16_t rate) override { progress_->Set_Bar(rate); }
    void Unload_GraphDrawProgress() override { progress_->Unload(); }
    void Set_Wait_Cursor(bool waiting) override;
    bool BasicLine_Process(Reference_Axis axis, const std::string& key) override {
        return entry_.BasicLine_Process(axis, key);
    }
    void Set_DisplayBasicLine(int16_t value) override;
    bool Bar_Visible(Main_Bar bar) const override;
    void Set_Bar_Visible(Main_Bar bar, bool visible) override;
    int16_t Bar_Align(Main_Bar bar) const override;
    void Set_Bar_Align(Main_Bar bar, int16_t align) override;
    std::string MarvokToolbar_Layout() const override { return marvok_commands_.State().Layout_Text(); }
    void Restore_MarvokToolbar_Layout(const std::string& layout) override;
    bool MarvokToolbar_AllowCustomize() const override { return marvok_commands_.State().AllowCustomize(); }
    void TitleBar_Display() override { form_.TitleBar_Display(); }
    void Initialize_ToolBar() override { marvok_commands_.Initialize_ToolBar(); }
    void Evacuate_NCSetting_Renewed_by_File_Read() override {
        file_commands_.Evacuate_NCSetting_Renewed_by_File_Read();
    }

    // ---- The file commands -------------------------------------------------------------
    // A File menu item (0 New, 1 Open, 2 Save, 3 Save As).
    void mnu_File_C_Item_Click(int16_t index) override;
    File_Commands& File_Commands_Object() { return file_commands_; }

    // ---- Marvok_View ------------------------------------------------------------------
    void Set_Caption(const std::string& caption) override;
    void Set_Window_Enabled(bool enabled) override;
    void Own_Splash() override;
    void Unload_Splash() override;
    Drawing_Surface* Work_Area_Picture() override { return &picture_; }
    Work_Area_Window& Work_Area_Layout() override { return *work_area_window_; }
    void Load_Window(Owned_Window window) override;
    void Unload_Window(Owned_Window window) override;
    bool Window_Loaded(Owned_Window window) const override;
    void Set_Window_Owned(Owned_Window window, bool owned) override;
    Tool_Window* Palette_Window(Owned_Window palette) override;
    void Close_Help_Viewer() override;
    Checked_Menu_Item* Menu_Item_Object(const std::string& key) override;
    void Set_Menu_Enabled(const std::string& key, bool enabled) override;
    void Set_Menu_Checked(const std::string& key, bool checked) override;
    void Set_Status_Panel_Picture(const std::string& panel_key, const std::string& picture_key) override;
    void Set_Side_Panel_List(const std::string& control, const std::vector<std::string>& items) override;
    void Set_Side_Panel_ListIndex(const std::string& control, int16_t index) override;
    void Set_CoolBar_Height_twip(int32_t height) override;
    void Set_BackUpTimer_Interval(int interval_ms) override { backup_timer_.setInterval(interval_ms); }
    void Arm_Wait_Timer(int interval_ms) override { wait_timer_.start(interval_ms); }
    void Stop_Wait_Timer() override { wait_timer_.stop(); }
    // The settings are read by now: the menus show their Ctrl keys.
    void Start_Up_Finished() override;

    // ---- Command_Host ------------------------------------------------------------------
    // The trace timer and the scale displays come with the trace and the layout.
    bool TraceTimer_Enabled() const override { return trace_.TraceTimer_Enabled(); }
    void Display_GridRate() override;
    void Display_WorkSize() override;
    void Set_Palette_Enabled(Owned_Window palette, bool enabled) override;
    void Set_Palette_Visible(Owned_Window palette, bool visible) override;
    void Set_Status_Panel_Text(const std::string& panel_key, const std::string& text) override;
    void Set_Status_Panel_ToolTip(const std::string& panel_key, const std::string& tip) override;

    // ---- The work area's pointer, trace playback and the side panel ----------------------
    Trace_Playback& Trace() { return trace_; }
    QTimer& TraceTimer() { return trace_timer_; }
    Work_Area_Pointer& Pointer() { return pointer_; }
    Side_Panel_Model& Side_Panel_Behaviour() { return side_model_; }
    Basic_Line_Entry& Line_Entry() { return entry_; }
    QMenu* popupmnu_Graph() const { return popup_; }
    // How the popup menu is shown (at the pointer until replaced; tests look at it instead).
    void Set_Popup_Runner(std::function<void(QMenu*)> runner) { popup_runner_ = std::move(runner); }
    void popupmnu_Graph_ClipboardCopy_Item_Click();
    int16_t ComboDisplayGraphMethod_ListIndex() const override;
    void Set_ComboDisplayGraphMethod_ListIndex(int16_t index) override;
    int16_t ComboDisplayBasicLineMethod_ListIndex() const override;
    void Set_ComboDisplayBasicLineMethod_ListIndex(int16_t index) override;
    int16_t ComboSelectMethod_ListIndex() const override;
    void Set_ComboSelectMethod_ListIndex(int16_t index) override;
    bool labelSelectMethod_Edit_Visible() const override;
    void Set_labelSelectMethod_Edit_Visible(bool visible) override;
    // Pointer_Status_Bar (its setter is Command_Host's).
    std::string Status_Panel_Text(const std::string& panel_key) const override;
    // Basic_Line_Box_Host
    void Focus_Box(Reference_Axis axis) override;
    void Select_All(Reference_Axis axis) override;
    void Select_Start(Reference_Axis axis) override;
    void Send_Tab() override;
    // ---- The window's own commands: toolbar, File, Mode, Display, scale, work size ----
    Window_Commands& Window_Commands_Object() { return window_commands_; }
    void Run_Menu_Command(const std::string& menu_key) override;
    int32_t FreeArea_Height() const override { return const_cast<Marvok_Form&>(form_).Layout().FreeArea.FreeArea_Height; }
    void Save_DesignMode_Variable() override { form_.Save_DesignMode_Variable(); }
    void Load_DesignMode_Variable() override { form_.Load_DesignMode_Variable(); }
    Drawing_Surface* Draft_Picture() override { return &picture_; }
    void Open_Popup_Menu(const std::string& popup_key) override;
    void Customize_MarvokToolbar() override;
    // A bar's popup menu by its key ("popupmnu_Toolbar", "popupmnu_Statusbar").
    QMenu* Popup_Menu(const std::string& popup_key) const;
    // Runs the toolbar's customise dialog in place of its own modal loop and
    // says whether it was accepted (tests drive the dialog through it).
    void Set_Customise_Runner(std::function<bool(QDialog&)> runner) { customise_runner_ = std::move(runner); }

signals:
    void Start_Up_Has_Finished();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Build_Menus();
    void Build_Toolbars();
    QAction* Make_Button(const Toolbar_Button& button, QToolBar* toolbar);
    void Arrange_MarvokToolbar();
    void Apply_Control(Control_Kind kind, const std::string& key, const Control_State& state);
    // An item of a popup menu by its key, once that popup is built.
    QAction* Popup_Action(const std::string& key) const;
    void Build_Commands();
    void Build_Work_Area_Behaviour();
    void Build_Popup_Menu();
    void Open_Popup_Menu();
    void Stop_Trace();
    void Show_Side_List_Index(const char* list_name, int16_t index);
    QLineEdit* Line_Box(Reference_Axis axis) const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Build_Window_Commands();
    void Build_Bar_Popups();
    void Show_Bars();
    QWidget* Owned_Widget(Owned_Window window) const;
    // The NC viewer's or the step debug viewer's window while it is loaded.
    QWidget* Viewer_Widget(Owned_Window window) const;
    QComboBox* Combo(Reference_Axis axis) const;

    Definition& d_;
    Services& s_;
    Palette_Windows& palettes_;
    Marvok_Form form_;
    Job_File_Commands file_commands_;
    Marvok_Commands marvok_commands_;
    Window_Commands window_commands_;
    std::map<std::string, QMenu*> popups_;
    std::function<bool(QDialog&)> customise_runner_;
    std::function<void()> unload_splash_;
    QPointer<QWidget> splash_window_;
    bool started_ = false;

    QMenuBar* menu_bar_;
    QVBoxLayout* layout_;
    QWidget* cool_bar_;
    QToolBar* toolbar_;
    QWidget* client_;
    Side_Panel* side_panel_;
    Work_Area_View* work_area_;
    Keyed_Status_Bar* status_bar_;
    Image_Surface picture_;
    Shortcut_Event_Filter* shortcut_filter_;
    std::unique_ptr<Qt_Work_Area_Window> work_area_window_;
    std::unique_ptr<Graph_Draw_Progress_Host> progress_;
    QPointer<marvok::ToolTip> tool_tip_;
    QTimer backup_timer_;
    QTimer wait_timer_;

    std::map<std::string, QAction*> actions_;
    std::map<std::string, QMenu*> menus_;
    std::map<std::string, std::unique_ptr<Qt_Checked_Menu_Item>> checked_items_;
    std::map<std::string, std::function<void()>> commands_;
    // Toolbar buttons' actions by key, and the main toolbar's separators.
    std::map<std::string, QAction*> button_actions_;
    std::vector<QAction*> separators_;
    std::function<void(const std::string&)> toolbar_command_;
    std::array<bool, 2> bar_visible_{true, true};
    std::array<int16_t, 2> bar_align_{1, 2};
    bool waiting_ = false;

    // The work area's pointer, trace playback and the side panel.
    Trace_Playback trace_;
    QTimer trace_timer_;
    Work_Area_Pointer pointer_;
    Side_Panel_Model side_model_;
    Basic_Line_Entry entry_;
    QMenu* popup_ = nullptr;
    std::function<void(QMenu*)> popup_runner_;
    // The Edit, Process, Option, Tools and Help commands and what they open.
    std::unique_ptr<Menu_Command_Binding> menu_binding_;
};

}  // namespace marvok
