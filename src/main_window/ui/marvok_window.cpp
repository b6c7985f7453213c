/*
 * Builds the main window and stands between Qt and the command objects. Clicks, timers and window
 * events go out to those objects, which call back through the host methods here to change widgets.
 * The state of menu items and buttons takes one road: it is written to the command state, whose
 * listener passes it to the actions. The constructor makes the widgets, menus and toolbars before
 * it sets that listener, and Start must follow, since resizes are ignored until it has shown the
 * window. Palettes are borrowed from palettes_ and may be parented to the window, so they are
 * detached before it is destroyed.
 */
#include "main_window/ui/marvok_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/ports/palette_services.h"
#include "common/ui/keyed_status_bar.h"
#include "common/ui/qt_form_window.h"
#include "common/ui/shortcut_event_filter.h"
#include "common/ui/tool_window_adapters.h"
#include "common/ui/work_area_view.h"
#include "files/auto_backup.h"
#include "engine/edits/delete_laser_data.h"
#include "engine/view/selection.h"
#include "main_window/commands/menu_catalogue.h"
#include "main_window/commands/menu_commands.h"
#include "main_window/ui/menu_command_binding.h"
#include "main_window/start_end/operation_log.h"
#include "main_window/ui/side_panel.h"
#include "main_window/ui/status_pictures.h"

namespace marvok {

namespace {

// The slot indexes both bar_visible_ and bar_align_. Show_Bars uses 0 and 1 directly, so the
// numbers must stay the same in both places.
std::size_t Bar_Slot(Main_Bar bar) { return bar == Main_Bar::MarvokCoolBar ? 0 : 1; }

// The palette behind an owned window, when it is one.
bool Palette_Of(Owned_Window window, Palette_Form& form) {
    // form is written only when the result is true. Callers pass an uninitialised variable and
    // must test the result before reading it.
    switch (window) {
    case Owned_Window::Operation_Option: form = Palette_Form::Operation_Option; return true;
    case Owned_Window::Operation_Arrangements: form = Palette_Form::Operation_Arrangements; return true;
    case Owned_Window::Numerical_Input: form = Palette_Form::Numerical_Input; return true;
    case Owned_Window::Coordinates: form = Palette_Form::Coordinates; return true;
    default: return false;
    }
}

// The pixel size of the window when it first opens: large, but within the screen.
QSize Opening_Size(const QWidget* window) {
    // On a screen with 1280 by 800 available, 95 per cent is 1216 by 760, so the window opens at
    // 1200 by 760. Without a screen it stays 1200 by 840.
    QSize size(1200, 840);
    if (const QScreen* screen = window->screen()) size = size.boundedTo(screen->availableGeometry().size() * 0.95);
    return size;
}

}  // namespace

// The members are initialised in the order the class declares them, not in the order of this list.
// Several receive the window itself while its widget pointers are still unset, so their
// constructors must not call back into methods that use widgets.
Marvok::Marvok(Definition& d, Services& s, Palette_Windows& palettes, Splash_Form* splash, std::ostream& err)
    : QWidget(nullptr), d_(d), s_(s), palettes_(palettes), form_(d, s, *this, splash, err), file_commands_(d, s),
      marvok_commands_(d, s, *this), window_commands_(d, s, marvok_commands_, file_commands_, *this),
      trace_(d, s, marvok_commands_), pointer_(d, s, *this), side_model_(d, s, marvok_commands_),
      entry_(d, s, marvok_commands_, side_model_, *this) {
    form_.Set_Commands(&marvok_commands_);
    setObjectName("Marvok");
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    menu_bar_ = new QMenuBar(this);
    layout_->setMenuBar(menu_bar_);

    cool_bar_ = new QWidget(this);
    cool_bar_->setObjectName("MarvokCoolBar");
    auto* cool_layout = new QHBoxLayout(cool_bar_);
    cool_layout->setContentsMargins(2, 2, 2, 2);
    // The bar has its full height from the start, so that the first layout,
    // which runs before the start-up sets that height, leaves the whole
    // toolbar clear of the side panel and the work area.
    cool_bar_->setMinimumHeight(MarvokCoolBar_Height_twip / Twips_Per_Pixel);
    toolbar_ = new QToolBar(cool_bar_);
    toolbar_->setObjectName("MarvokToolbar");
    toolbar_->setIconSize(QSize(16, 16));
    cool_layout->addWidget(toolbar_);
    cool_layout->addStretch();

    // The client area below the menu bar: the bars, the side panel and the
    // work area are placed in it by the work-area layout, in twips.
    client_ = new QWidget(this);
    client_->setObjectName("Marvok_Client");
    layout_->addWidget(client_, 1);
    // The bar was made as a child of the window; it moves into the client area so that it is
    // placed in the same coordinates as the side panel and the work area.
    cool_bar_->setParent(client_);
    side_panel_ = new Side_Panel(client_);
    side_panel_->setFixedWidth(210);
    work_area_ = new Work_Area_View(client_);
    work_area_->setObjectName("picContainer");
    work_area_->Container()->setObjectName("picPicture");
    // The view shows the same picture_ that is handed to the work-area window below, so both must
    // go on using this one object.
    work_area_->Set_Surface(&picture_);

    status_bar_ = new Keyed_Status_Bar(client_);
    status_bar_->setObjectName("MarvokStatusBar");
    status_bar_->setSizeGripEnabled(false);
    for (const QString& key : Status_Picture_Keys()) status_bar_->Set_Image(key, Status_Picture(key));
    for (const char* panel : {"XMouse_mm", "YMouse_mm", "GridRate", "WorkSize"}) status_bar_->Add_Panel(panel);
    status_bar_->Add_Panel("Marvok_comment", true);
    // Needs both bars, so it cannot come before the status bar is made.
    Show_Bars();
    work_area_window_ = std::make_unique<Qt_Work_Area_Window>(Work_Area_Window_Parts{
        this, client_, cool_bar_, toolbar_, status_bar_, side_panel_, work_area_, &picture_});
    progress_ = std::make_unique<Graph_Draw_Progress_Host>(this, s_);
    // No layout has run yet, so the scroll bar's preferred width is taken instead of its present
    // one.
    progress_->Set_VScrollbar_Width_px(work_area_->VScrollbar()->sizeHint().width());

    // Menus and toolbars come before the listener because Apply_Control finds its targets in the
    // maps they fill. A state that arrived earlier would find no action and be lost to the
    // widgets.
    Build_Menus();
    Build_Toolbars();
    // From here on every state the commands write reaches the widgets.
    marvok_commands_.State().Set_Listener([this](Control_Kind kind, const std::string& key, const Control_State& state) {
        Apply_Control(kind, key, state);
    });
    marvok_commands_.State().Set_Arrangement_Listener([this] { Arrange_MarvokToolbar(); });
    Build_Commands();
    Build_Work_Area_Behaviour();
    Build_Window_Commands();

    // Every key-down of the window and its palettes reaches the shortcut dispatcher.
    shortcut_filter_ = new Shortcut_Event_Filter(d_, s_, this);
    // This covers the main window; Load_Window adds each palette when it is loaded.
    shortcut_filter_->Watch(this);

    // The interval is one minute in milliseconds. The timer is not started here but by
    // Set_BackUpTimer_Enabled.
    backup_timer_.setInterval(60000);
    // Each tick counts the automatic backup's interval down by a minute.
    connect(&backup_timer_, &QTimer::timeout, this, [this] { file_commands_.BackUpTimer_Timer(); });
    wait_timer_.setSingleShot(true);
    connect(&wait_timer_, &QTimer::timeout, this, [this] { form_.Wait_numerical_input_form_Display_Timer_Timer(); });
}

Marvok::~Marvok() {
    // The override cursor belongs to the whole application, so without this the wait cursor would
    // outlast the window.
    if (waiting_) QApplication::restoreOverrideCursor();
    // The palettes outlive the window: they are given back before it goes.
    delete tool_tip_.data();
    for (Owned_Window w : {Owned_Window::Operation_Option, Owned_Window::Operation_Arrangements,
                           Owned_Window::Numerical_Input, Owned_Window::Coordinates}) {
        // A QWidget deletes its children when it is destroyed, which would leave palettes_ with
        // dead widgets. Palettes that are not parented to this window are left alone. The flags
        // are passed along because setParent without them would reset the window type.
        if (QWidget* widget = Owned_Widget(w); widget && widget->parentWidget() == this) {
            widget->setParent(nullptr, widget->windowFlags());
        }
    }
}

// To be called after construction. Form_Initialize runs first, then the window is sized and
// centred while started_ is still false, so these resizes do not reach Form_Resize.
void Marvok::Start() {
    form_.Form_Initialize();
    resize(Opening_Size(this));
    // For a 1200 by 760 window on an available area of 1280 by 800 at the origin, the centres are
    // (639, 399) and (599, 379), so the window moves to (40, 20).
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    // The window goes on the screen before its first resize finishes the
    // start-up and shows the palettes: a window manager keeps an owned
    // window above its owner only when the owner was there first.
    show();
    // Set before the direct call, so that a resize set off by Form_Resize itself is handled like
    // any later one.
    started_ = true;
    form_.Form_Resize();
}

// ---- Menus -------------------------------------------------------------------------------------

void Marvok::Build_Menus() {
    // The catalogue must list a menu before its entries, since the parent is looked up among the
    // menus already made and at() throws for one that is missing. Only a menu may have an empty
    // parent: a separator or an item uses the pointer without a test.
    for (const Menu_Entry& e : Menu_Catalogue()) {
        QMenu* parent = e.Parent.empty() ? nullptr : menus_.at(e.Parent);
        const QString caption = QString::fromStdString(e.Caption);
        QAction* action = nullptr;
        switch (e.Kind) {
        case Menu_Entry_Kind::Menu: {
            QMenu* menu = parent ? parent->addMenu(caption) : menu_bar_->addMenu(caption);
            menu->setObjectName(QString::fromStdString(e.Key));
            menus_[e.Key] = menu;
            // A menu is represented by its own action, so enabling or hiding it by key works as
            // for an item.
            action = menu->menuAction();
            break;
        }
        case Menu_Entry_Kind::Separator: action = parent->addSeparator(); break;
        case Menu_Entry_Kind::Item: {
            action = parent->addAction(caption);
            action->setCheckable(e.Checkable);
            action->setChecked(e.Checked);
            const std::string key = e.Key;
            connect(action, &QAction::triggered, this, [this, key] { Click_Menu_Item(key); });
            // The wrapper lets other code handle the check without knowing Qt; Menu_Item_Object
            // hands it out, and the window keeps ownership.
            if (e.Checkable) checked_items_[e.Key] = std::make_unique<Qt_Checked_Menu_Item>(action);
            break;
        }
        }
        action->setObjectName(QString::fromStdString(e.Key));
        action->setEnabled(e.Enabled);
        // Separators are filed as well, so a state can hide one by its key.
        actions_[e.Key] = action;
    }
}

// Fills the table that Click_Menu_Item reads. A later entry for a key replaces an earlier one, so
// the order around Bind matters: what is set after it wins over what it may have set for the same
// key.
void Marvok::Build_Commands() {
    Set_Menu_Command("mnu_Tools_BackUp_Read_Item", [this] { file_commands_.BackUp_Read(); });
    Set_Menu_Command("mnu_File_End_Item", [this] { form_.mnu_File_End_Item_Click(); });
    Set_Menu_Command("mnu_File_End_RegNoSave_Item", [this] { form_.mnu_File_End_RegNoSave_Item_Click(); });
    Set_Menu_Command("mnu_Tools_WriteLogFile_Item", [this] { mnu_Tools_WriteLogFile_Item_Click(d_, s_); });
    Set_Menu_Command("mnu_Tools_DisplayLogFile_Item", [this] { mnu_Tools_DisplayLogFile_Item_Click(d_, s_); });
    Set_Menu_Command("mnu_Tools_ClearLogFile_Item", [this] { mnu_Tools_ClearLogFile_Item_Click(d_, s_); });
    Set_Menu_Command("mnu_Tools_WriteManagementLogFile_Item",
                     [this] { mnu_Tools_WriteManagementLogFile_Item_Click(d_, s_); });
    menu_binding_ = std::make_unique<Menu_Command_Binding>(d_, s_, *this);
    menu_binding_->Bind();
    // The work area's popup acts on the step the pointer found at the press.
    Set_Menu_Command("popupmnu_Graph_Select_Item",
                     [this] { popupmnu_Graph_Select_Item_Click(d_, s_, pointer_.Target_Point_on_MousePointer); });
    Set_Menu_Command("popupmnu_Graph_Hide_DraftMode_Item", [this] {
        window_commands_.popupmnu_Graph_Hide_DraftMode_Item_Click(pointer_.Target_Point_on_MousePointer);
    });
    // The index is captured by value, so the three commands keep 0, 1 and 2 after the loop has
    // ended.
    for (int16_t i = 0; i < 3; ++i)
        Set_Menu_Command(Menu_Array_Key("popupmnu_Graph_Edit_Select_C_Item", i),
                         [this, i] { popupmnu_Graph_Edit_Select_C_Item_Click(d_, s_, *menu_binding_, i); });
}

// The key is not checked against the menus; one that matches no item is stored but no click will
// reach it.
void Marvok::Set_Menu_Command(const std::string& key, std::function<void()> command) {
    commands_[key] = std::move(command);
}

// With a checked item, Qt's click unchecks it, the line below checks it again, and the command
// then starts from the state the user saw. setChecked does not send triggered, so this does not
// call itself. An item without a command simply keeps its check.
void Marvok::Click_Menu_Item(const std::string& key) {
    // Qt has already toggled a checkable item: its command (or the state it
    // shows) decides the check, so the toggle is taken back first.
    if (QAction* action = Menu_Action(key); action && action->isCheckable()) action->setChecked(!action->isChecked());
    const auto it = commands_.find(key);
    if (it != commands_.end() && it->second) it->second();
}

QAction* Marvok::Menu_Action(const std::string& key) const {
    const auto it = actions_.find(key);
    return it == actions_.end() ? nullptr : it->second;
}

// The action is asked first, as it is what the user sees; the command state answers for a key that
// has no action. Menu_Enabled works the same way.
bool Marvok::Menu_Checked(Menu_Item item) const {
    const std::string key = Menu_Item_Key(item);
    if (const QAction* action = Menu_Action(key)) return action->isChecked();
    return marvok_commands_.State().Pressed(Control_Kind::Menu_Item, key);
}

void Marvok::Set_Menu_Checked(Menu_Item item, bool checked) { Set_Menu_Checked(std::string(Menu_Item_Key(item)), checked); }

bool Marvok::Menu_Enabled(Menu_Item item) const {
    const std::string key = Menu_Item_Key(item);
    if (const QAction* action = Menu_Action(key)) return action->isEnabled();
    return marvok_commands_.State().Enabled(Control_Kind::Menu_Item, key);
}

void Marvok::Set_Menu_Enabled(Menu_Item item, bool enabled) { Set_Menu_Enabled(std::string(Menu_Item_Key(item)), enabled); }

// Menu items are set through the command state, which the actions follow.
void Marvok::Set_Menu_Enabled(const std::string& key, bool enabled) {
    // Nothing is written to the action here. It changes when the state's listener calls
    // Apply_Control, so a call made before the constructor sets the listener would not show.
    marvok_commands_.State().Set_Enabled(Control_Kind::Menu_Item, key, enabled);
}

void Marvok::Set_Menu_Checked(const std::string& key, bool checked) {
    marvok_commands_.State().Set_Pressed(Control_Kind::Menu_Item, key, checked);
}

// Gives null for an item that is not checkable as well as for an unknown key. The object lives as
// long as the window, so callers must not delete it.
Checked_Menu_Item* Marvok::Menu_Item_Object(const std::string& key) {
    const auto it = checked_items_.find(key);
    return it == checked_items_.end() ? nullptr : it->second.get();
}

// ---- Parent_Object_Type ------------------------------------------------------------------------

// The getters are const to their callers but write their trace lines.
int32_t Marvok::ToolBar_Mask(ToolBar_Group group) const {
    // Casting the const away is valid as long as the window itself is not created as a const
    // object. ToolBarModeDesign depends on the same condition.
    return const_cast<Marvok_Commands&>(marvok_commands_).ToolBar_Mask(group);
}

void Marvok::Set_ToolBar_Mask(ToolBar_Group group, int32_t mask) { marvok_commands_.Set_ToolBar_Mask(group, mask); }

bool Marvok::ToolBarModeDesign() const { return const_cast<Marvok_Commands&>(marvok_commands_).ToolBarModeDesign(); }

// The marvok:: prefix is needed: inside the class the plain name finds this member, which hides
// the free function. The same holds for the other forwarding methods that share a name with one.
void Marvok::mnu_Edit_C_Item_Click(int16_t index) { marvok::mnu_Edit_C_Item_Click(d_, s_, *menu_binding_, index); }

void Marvok::mnu_Edit_Select_C_Item_Click(int16_t index) {
    marvok::mnu_Edit_Select_C_Item_Click(d_, s_, *menu_binding_, index);
}

void Marvok::Undo(int16_t index) { Undo_and_Redraw(d_, s_, index); }

void Marvok::Change_Select_Data(int16_t index) { marvok::Change_Select_Data(d_, s_, index); }

void Marvok::Laser_Data_DeleteBack() { marvok::Laser_Data_DeleteBack(d_, s_); }

void Marvok::Start_Up_Finished() {
    // Uses the binding without a test, so it must come after Build_Commands. The signal is sent
    // last, so its receivers find the shortcut texts renewed.
    menu_binding_->Renew_Shortcut_Texts();
    emit Start_Up_Has_Finished();
}

void Marvok::Close_Help_Viewer() {
    // The test covers a call that comes before Build_Commands has made the binding.
    if (menu_binding_) menu_binding_->Close_Help_Viewer();
}

void Marvok::Write_LogFile(const std::string& message_title, const std::string& message) {
    marvok::Write_LogFile(d_, s_, message_title, message);
}

// ---- The file commands -------------------------------------------------------------------------

void Marvok::mnu_File_C_Item_Click(int16_t index) { window_commands_.mnu_File_C_Item_Click(index); }

void Marvok::File_Operation(int16_t index) { window_commands_.File_Operation(index); }

void Marvok::Set_BackUpTimer_Enabled(bool enabled) {
    // Starting a timer that already runs begins its minute again, so enabling it repeatedly puts
    // off the next tick.
    if (enabled) backup_timer_.start();
    else backup_timer_.stop();
}

void Marvok::Set_Focus() {
    // Keyboard focus takes effect in the active window, so the window asks to be activated first.
    activateWindow();
    setFocus();
}

// The result is used without a test by the methods below, so the side panel must have both lists
// under these names.
QComboBox* Marvok::Combo(Reference_Axis axis) const {
    return side_panel_->List(axis == Reference_Axis::X ? "ComboBasicLineX" : "ComboBasicLineY");
}

std::string Marvok::TextBasicLine_Text(Reference_Axis axis) const {
    const QLineEdit* text = axis == Reference_Axis::X ? side_panel_->TextBasicLineX() : side_panel_->TextBasicLineY();
    return text->text().toStdString();
}

void Marvok::Set_TextBasicLine_Text(Reference_Axis axis, const std::string& text) {
    QLineEdit* box = axis == Reference_Axis::X ? side_panel_->TextBasicLineX() : side_panel_->TextBasicLineY();
    box->setText(QString::fromStdString(text));
}

void Marvok::ComboBasicLine_Clear(Reference_Axis axis) { Combo(axis)->clear(); }

void Marvok::ComboBasicLine_AddItem(Reference_Axis axis, const std::string& name, int16_t index) {
    QComboBox* combo = Combo(axis);
    // Keeps the position within what the list accepts: with three items, -1 inserts at the front
    // and 7 appends at the end.
    combo->insertItem(std::clamp<int>(index, 0, combo->count()), QString::fromStdString(name));
}

void Marvok::Set_ComboBasicLine_ListIndex(Reference_Axis axis, int16_t index) {
    // Set from code, the list runs its click handler as a choice would.
    {
        // Blocks the list's own signals so that the handler is not run twice. Qt also sends no
        // index change when the index stays the same, which is why the handler is called directly
        // below.
        const QSignalBlocker quiet(Combo(axis));
        Combo(axis)->setCurrentIndex(index);
    }
    // Called after the blocker is gone, so changes the handler makes to the list send their
    // signals again.
    side_model_.ComboBasicLine_Click(axis);
}

int16_t Marvok::ComboBasicLine_ListIndex(Reference_Axis axis) const {
    // Gives -1 when nothing is chosen, as an empty list does.
    return static_cast<int16_t>(Combo(axis)->currentIndex());
}

// Signals are not blocked here: removing the current item or one before it can change the index,
// and Qt reports that to whatever is connected.
void Marvok::ComboBasicLine_RemoveItem(Reference_Axis axis, int16_t index) { Combo(axis)->removeItem(index); }

void Marvok::ComboBasicLine_Set_List(Reference_Axis axis, int16_t index, const std::string& name) {
    Combo(axis)->setItemText(index, QString::fromStdString(name));
}

Window_State Marvok::Main_Window_State() const {
    // Minimized is tested first because a window minimized from the maximized state can carry both
    // flags.
    if (isMinimized()) return Window_State::Minimized;
    if (isMaximized()) return Window_State::Maximized;
    return Window_State::Normal;
}

double Marvok::Screen_Width_twip() const {
    const QScreen* s = screen();
    // Measures the whole screen, including what a task bar covers, unlike the available area used
    // for the opening size. The factor is a double, so the product is not limited to the range of
    // an int. Without a screen the result is 0.
    return s ? s->geometry().width() * static_cast<double>(Twips_Per_Pixel) : 0;
}

double Marvok::Screen_Height_twip() const {
    const QScreen* s = screen();
    return s ? s->geometry().height() * static_cast<double>(Twips_Per_Pixel) : 0;
}

int32_t Marvok::Picture_Left_twip() const { return work_area_->Picture_Left_twip(); }
void Marvok::Set_Picture_Left_twip(int32_t left) { work_area_->Set_Picture_Left_twip(left); }
int32_t Marvok::Picture_Top_twip() const { return work_area_->Picture_Top_twip(); }
void Marvok::Set_Picture_Top_twip(int32_t top) { work_area_->Set_Picture_Top_twip(top); }
int32_t Marvok::Container_Width_twip() const { return work_area_->Container_Width_twip(); }
int32_t Marvok::Container_Height_twip() const { return work_area_->Container_Height_twip(); }

Scroll_Bar_Values Marvok::Scroll_Bar(Scroll_Axis axis) const {
    const QScrollBar* bar = axis == Scroll_Axis::Horizontal ? work_area_->HScrollbar() : work_area_->VScrollbar();
    return {bar->minimum(), bar->maximum(), bar->value()};
}

// Qt limits the value to the bar's range, so Scroll_Bar may read back a different one. Signals are
// not blocked, so a changed value is reported as when the user scrolls.
void Marvok::Set_Scroll_Bar_Value(Scroll_Axis axis, int32_t value) {
    (axis == Scroll_Axis::Horizontal ? work_area_->HScrollbar() : work_area_->VScrollbar())->setValue(value);
}

void Marvok::Set_Comment(const std::string& text, const std::string& picture_key) {
    status_bar_->Set_Panel("Marvok_comment", QString::fromStdString(text), QString::fromStdString(picture_key));
}

void Marvok::Set_Wait_Cursor(bool waiting) {
    // Qt stacks override cursors, so every set needs one restore. Called with true, true and
    // false, this sets once and restores once; without the test one wait cursor would remain.
    if (waiting == waiting_) return;
    waiting_ = waiting;
    if (waiting) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

void Marvok::Set_DisplayBasicLine(int16_t value) {
    DisplayBasicLine = value;
    marvok_commands_.Show_DisplayBasicLine(value);
}

// Returns the wish and not the widget's visibility, which is false while the window itself is not
// shown.
bool Marvok::Bar_Visible(Main_Bar bar) const { return bar_visible_[Bar_Slot(bar)]; }

void Marvok::Set_Bar_Visible(Main_Bar bar, bool visible) {
    bar_visible_[Bar_Slot(bar)] = visible;
    Show_Bars();
}

int16_t Marvok::Bar_Align(Main_Bar bar) const { return bar_align_[Bar_Slot(bar)]; }

void Marvok::Set_Bar_Align(Main_Bar bar, int16_t align) {
    // The next redraw docks the bar at its edge.
    bar_align_[Bar_Slot(bar)] = align;
}

void Marvok::Show_Bars() {
    // Where they go is the redraw's layout; here they are only shown or hidden.
    cool_bar_->setVisible(bar_visible_[0]);
    status_bar_->setVisible(bar_visible_[1]);
}

// ---- Marvok_View ---------------------------------------------------------------------------------

void Marvok::Set_Caption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void Marvok::Own_Splash() {
    // The splash stays above the window, where it was, while the start-up runs.
    if (!splash_window_) return;
    // setParent hides a widget and can lose its position, so both are read first and put back
    // afterwards.
    const bool visible = splash_window_->isVisible();
    const QPoint place = splash_window_->pos();
    splash_window_->setParent(this, splash_window_->windowFlags() | Qt::Tool);
    splash_window_->move(place);
    if (visible) splash_window_->show();
    splash_window_->raise();
}

void Marvok::Set_Window_Enabled(bool enabled) {
    setEnabled(enabled);
    // An owned window keeps taking input while its owner is disabled: the
    // splash and the boxes over it stay usable during the start-up.
    if (splash_window_ && splash_window_->parentWidget() == this) splash_window_->setEnabled(true);
}

void Marvok::Unload_Splash() {
    // Released by the window before it goes.
    if (splash_window_ && splash_window_->parentWidget() == this)
        splash_window_->setParent(nullptr, splash_window_->windowFlags());
    // The splash has already been detached, so whatever the callback does with it no longer
    // concerns a child of this window. If no callback is set, the detaching is all that happens.
    if (unload_splash_) unload_splash_();
}

// Null has two meanings here: the window is not a palette, or the palette is not loaded. Callers
// treat both as nothing to do.
QWidget* Marvok::Owned_Widget(Owned_Window window) const {
    Palette_Form form;
    return Palette_Of(window, form) ? palettes_.Palette_Widget(form) : nullptr;
}

// Loads palettes and the tool tip; other windows are passed over, since the viewers come from the
// menu binding. A palette is watched once it exists, so that shortcuts work while it has the
// focus. A tool tip already there is kept.
void Marvok::Load_Window(Owned_Window window) {
    Palette_Form form;
    if (Palette_Of(window, form)) {
        palettes_.Load_Palette(form);
        shortcut_filter_->Watch(palettes_.Palette_Widget(form));
    } else if (window == Owned_Window::ToolTip && !tool_tip_) {
        tool_tip_ = new marvok::ToolTip();
    }
}

QWidget* Marvok::Viewer_Widget(Owned_Window window) const {
    if (!menu_binding_) return nullptr;
    if (window == Owned_Window::NC_Viewer) return menu_binding_->NC_Viewer_Window();
    if (window == Owned_Window::Debug_Viewer) return menu_binding_->Debug_Viewer_Window();
    return nullptr;
}

void Marvok::Unload_Window(Owned_Window window) {
    // No play step may refresh a palette that is going.
    Stop_Trace();
    Palette_Form form;
    // palettes_ does the unloading because it owns the palettes; deleting the widget here would
    // bypass it. The tool tip is deleted directly, since Load_Window made it without a parent, and
    // tool_tip_ then becomes null, which Window_Loaded relies on.
    if (Palette_Of(window, form)) palettes_.Unload_Palette(form);
    else if (window == Owned_Window::ToolTip) delete tool_tip_.data();
    // A viewer closes as its close box closes it, which gives it up.
    else if (QWidget* viewer = Viewer_Widget(window)) viewer->close();
}

bool Marvok::Window_Loaded(Owned_Window window) const {
    if (window == Owned_Window::ToolTip) return !tool_tip_.isNull();
    return Owned_Widget(window) != nullptr || Viewer_Widget(window) != nullptr;
}

// Attaches a window to this one or sets it free, keeping its place and visibility. The tool tip
// handles its owner itself; a window that is not loaded is ignored.
void Marvok::Set_Window_Owned(Owned_Window window, bool owned) {
    if (window == Owned_Window::ToolTip) {
        if (tool_tip_) tool_tip_->Set_Owner(owned ? this : nullptr);
        return;
    }
    QWidget* widget = Owned_Widget(window);
    if (!widget) widget = Viewer_Widget(window);
    if (!widget) return;
    // Read before setParent, which hides the widget. The place is that of the client area, so a
    // change of frame does not shift the contents.
    const bool visible = widget->isVisible();
    const QPoint place = Client_Position(*widget);
    // The window flags must be passed in: without them the widget would be embedded in the main
    // window as an ordinary child. Qt::Tool is added whether the window is owned or not.
    widget->setParent(owned ? this : nullptr, widget->windowFlags() | Qt::Tool);
    Move_Client_To(*widget, place);
    if (visible) widget->show();
}

Tool_Window* Marvok::Palette_Window(Owned_Window palette) {
    Palette_Form form;
    return Palette_Of(palette, form) ? palettes_.Palette_Tool_Window(form) : nullptr;
}

void Marvok::Set_Status_Panel_Picture(const std::string& panel_key, const std::string& picture_key) {
    const QString panel = QString::fromStdString(panel_key);
    // The counterpart of Set_Status_Panel_Text: the present text is read back, because Set_Panel
    // would otherwise replace it along with the picture.
    status_bar_->Set_Panel(panel, status_bar_->Panel_Text(panel), QString::fromStdString(picture_key));
}

// Replaces the whole list. Qt makes the first item current when it is added to an empty list, so a
// caller that wants another choice must set the index afterwards. An unknown control is ignored.
void Marvok::Set_Side_Panel_List(const std::string& control, const std::vector<std::string>& items) {
    QComboBox* list = side_panel_->List(QString::fromStdString(control));
    if (!list) return;
    list->clear();
    for (const std::string& item : items) list->addItem(QString::fromStdString(item));
}

// The five lists named here go through their own setters; for the two reference lines that runs
// the handler even when the index stays the same. Another list is set directly, where Qt reports
// only a real change, and an unknown name does nothing.
void Marvok::Set_Side_Panel_ListIndex(const std::string& control, int16_t index) {
    // Setting a list's index from code runs its click handler.
    if (control == "ComboDisplayGraphMethod") Set_ComboDisplayGraphMethod_ListIndex(index);
    else if (control == "ComboDisplayBasicLineMethod") Set_ComboDisplayBasicLineMethod_ListIndex(index);
    else if (control == "ComboSelectMethod") Set_ComboSelectMethod_ListIndex(index);
    else if (control == "ComboBasicLineX") Set_ComboBasicLine_ListIndex(Reference_Axis::X, index);
    else if (control == "ComboBasicLineY") Set_ComboBasicLine_ListIndex(Reference_Axis::Y, index);
    else if (QComboBox* list = side_panel_->List(QString::fromStdString(control))) list->setCurrentIndex(index);
}

void Marvok::Set_CoolBar_Height_twip(int32_t height) {
    // The division drops a part of a pixel, and a negative height becomes 0. This is a lower
    // limit, so the layout may still make the bar taller.
    cool_bar_->setMinimumHeight(std::max(0, height / Twips_Per_Pixel));
}

// ---- Events ------------------------------------------------------------------------------------

void Marvok::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The resize inside show() comes before the window is on the screen;
    // Start runs the first one itself once it is.
    if (started_) form_.Form_Resize();
}

void Marvok::showEvent(QShowEvent* event) {
    // Runs on each show, including the one in Start, so the minimum size is applied before the
    // first Form_Resize.
    QWidget::showEvent(event);
    // The frame's size is known once the window is shown.
    work_area_window_->Apply_Minimum_Size();
}

void Marvok::closeEvent(QCloseEvent* event) {
    // Refuses the event so that Qt does not hide the window itself; whether it closes is left to
    // Close_Request. A call to close() takes the same path, so it does not close the window
    // directly either.
    event->ignore();
    Close_Request();
}

}  // namespace marvok
