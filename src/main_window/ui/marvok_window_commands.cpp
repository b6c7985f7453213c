// The main window's own commands bound to its menus, its bars' popup menus
// and its bars' mouse and size events; the rules live in Window_Commands.
#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QToolBar>

#include "common/ui/keyed_status_bar.h"
#include "main_window/commands/menu_catalogue.h"
#include "main_window/ui/customise_dialog.h"
#include "main_window/ui/marvok_window.h"
#include "main_window/work_area/work_area_scaling.h"

namespace marvok {

namespace {

// Mouse presses and double-clicks on a bar and height changes of the cool
// bar, passed on without being consumed.
class Bar_Event_Filter : public QObject {
public:
    // The filter belongs to its parent, so nobody has to delete it by hand. The three callbacks
    // are called as they are, without a check for an empty function, so each must be set. Only
    // resized_object has its height watched, whatever else the filter is installed on.
    Bar_Event_Filter(QObject* parent, std::function<void(QObject*, int16_t)> pressed,
                     std::function<void(QObject*)> double_clicked, std::function<void()> height_changed,
                     QObject* resized_object)
        : QObject(parent), pressed_(std::move(pressed)), double_clicked_(std::move(double_clicked)),
          height_changed_(std::move(height_changed)), resized_object_(resized_object) {}

    // Qt delivers a quick second press as a double-click event in place of a press, so a
    // double-click runs pressed_ once, for its first press, and then double_clicked_.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The button becomes a number for the command rules: 1 for left, Mouse_Button_Right
            // for right, and 4 for the middle button and any further one.
            const int16_t button = mouse->button() == Qt::LeftButton    ? int16_t{1}
                                   : mouse->button() == Qt::RightButton ? Mouse_Button_Right
                                                                        : int16_t{4};
            pressed_(watched, button);
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            double_clicked_(watched);
        } else if (event->type() == QEvent::Resize && watched == resized_object_) {
            const auto* resize = static_cast<QResizeEvent*>(event);
            // A change of width alone is dropped: going from 800x28 to 900x28 reports nothing,
            // from 800x28 to 800x56 it does. An invalid old size has height -1 and therefore
            // counts as a change.
            if (resize->oldSize().height() != resize->size().height()) height_changed_();
        }
        // False lets the bar handle the event itself, so its buttons still react to the click.
        return false;
    }

private:
    std::function<void(QObject*, int16_t)> pressed_;
    std::function<void(QObject*)> double_clicked_;
    std::function<void()> height_changed_;
    // Used only for comparison with the watched object, never dereferenced.
    QObject* resized_object_;
};

// One row of a bar's popup menu. Key becomes the action's object name, and both the handler and
// the enabled state are looked up by it.
struct Popup_Entry {
    const char* Popup;
    const char* Key;
    const char* Caption;  // empty for a separator
};

// Rows of one popup appear in the menu in this order. A new row with a caption also needs a
// handler under the same key in Build_Bar_Popups, where a missing one throws.
constexpr Popup_Entry Bar_Popup_Entries[] = {
    {"popupmnu_Toolbar", "popupmnu_Toolbar_Display_Item", "ﾂｰﾙﾊﾞｰの非表示(&H)"},
    {"popupmnu_Toolbar", "popupmnu_Toolbar_dividedline_Item", ""},
    {"popupmnu_Toolbar", "popupmnu_Toolbar_Customize_Item", "ﾂｰﾙﾊﾞｰの変更(&C)..."},
    {"popupmnu_Toolbar", "popupmnu_Toolbar_Details_Item", "ﾂｰﾙﾊﾞｰの詳細設定(&D)..."},
    {"popupmnu_Statusbar", "popupmnu_Statusbar_Display_Item", "ｽﾃｰﾀｽﾊﾞｰの非表示(&H)"},
    {"popupmnu_Statusbar", "popupmnu_Statusbar_dividedline_Item", ""},
    {"popupmnu_Statusbar", "popupmnu_Statusbar_Details_Item", "ｽﾃｰﾀｽﾊﾞｰの詳細設定(&D)..."},
};

}  // namespace

// Run this once per window: a second call would append the popup items again and install a second
// filter, so one mouse press would be reported twice.
void Marvok::Build_Window_Commands() {
    // The stored commands keep this reference. It names a member of the window, declared before
    // the maps and functions that hold the commands, so it is destroyed after them.
    Window_Commands& w = window_commands_;
    // The index is captured by value because the loop variable is gone by the time the item is
    // clicked.
    for (int16_t i = 0; i < 4; ++i)
        Set_Menu_Command(Menu_Array_Key("mnu_File_C_Item", i), [&w, i] { w.mnu_File_C_Item_Click(i); });
    Set_Menu_Command("mnu_Mode_Design", [&w] { w.mnu_Mode_Design_Click(); });
    Set_Menu_Command("mnu_Mode_Draft", [&w] { w.mnu_Mode_Draft_Click(); });
    Set_Menu_Command("mnu_Display_Toolbar_Item", [&w] { w.mnu_Display_Toolbar_Item_Click(); });
    Set_Menu_Command("mnu_Display_Statusbar_Item", [&w] { w.mnu_Display_Statusbar_Item_Click(); });
    Set_Menu_Command("mnu_Display_Numerical_input_Item", [&w] { w.mnu_Display_Numerical_input_Item_Click(); });
    Set_Menu_Command("mnu_Display_Operation_option_Item", [&w] { w.mnu_Display_Operation_option_Item_Click(); });
    Set_Menu_Command("mnu_Display_Coordinates_Item", [&w] { w.mnu_Display_Coordinates_Item_Click(); });
    Set_Menu_Command("mnu_Display_Operation_arrangements_Item",
                     [&w] { w.mnu_Display_Operation_arrangements_Item_Click(); });
    Set_Menu_Command("mnu_Display_Resize_Item", [&w] { w.mnu_Display_Resize_Item_Click(); });
    for (int16_t i = 0; i < 4; ++i)
        Set_Menu_Command(Menu_Array_Key("mnu_GridRate_C_Item", i), [&w, i] { w.mnu_GridRate_C_Item_Click(i); });
    for (int16_t i = 0; i < 2; ++i)
        Set_Menu_Command(Menu_Array_Key("mnu_WorkSize_UpDown_C_Item", i),
                         [&w, i] { w.mnu_WorkSize_UpDown_C_Item_Click(i); });
    Set_Menu_Command("mnu_WorkSize_Setting_Item", [&w] { w.mnu_WorkSize_Setting_Item_Click(); });

    // A main-toolbar click, after the toolbar pressed or released its buttons.
    Set_Toolbar_Command([&w](const std::string& key) { w.MarvokToolbar_ButtonClick(key); });
    // An exit cancelled in the drawing view draws the view again.
    form_.Set_Draft_Redraw([&w] { w.mnu_Mode_Draft_Click(); });

    Build_Bar_Popups();
    auto* filter = new Bar_Event_Filter(
        this,
        [this, &w](QObject* watched, int16_t button) {
            // The cool bar and the toolbar share one press handler; only the status bar has its
            // own.
            if (watched == status_bar_) w.MarvokStatusBar_MouseDown(button);
            else w.MarvokCoolbar_MouseDown(button);
        },
        [this, &w](QObject* watched) {
            // A double-click on the cool bar or the status bar reaches this callback too and is
            // ignored.
            if (watched == toolbar_) w.MarvokToolbar_DblClick();
        },
        [&w] { w.MarvokCoolBar_HeightChanged(); }, cool_bar_);
    cool_bar_->installEventFilter(filter);
    toolbar_->installEventFilter(filter);
    status_bar_->installEventFilter(filter);
}

void Marvok::Build_Bar_Popups() {
    Window_Commands& w = window_commands_;
    // Separators have no handler here, since the loop below leaves them before it looks one up.
    const std::map<std::string, std::function<void()>> handlers{
        {"popupmnu_Toolbar_Display_Item", [&w] { w.popupmnu_Toolbar_Display_Item_Click(); }},
        {"popupmnu_Toolbar_Customize_Item", [&w] { w.popupmnu_Toolbar_Customize_Item_Click(); }},
        {"popupmnu_Toolbar_Details_Item", [&w] { w.popupmnu_Toolbar_Details_Item_Click(); }},
        {"popupmnu_Statusbar_Display_Item", [&w] { w.popupmnu_Statusbar_Display_Item_Click(); }},
        {"popupmnu_Statusbar_Details_Item", [&w] { w.popupmnu_Statusbar_Details_Item_Click(); }},
    };
    for (const Popup_Entry& e : Bar_Popup_Entries) {
        // A reference to the map's slot: the first row of a popup finds a null pointer there and
        // creates the menu, and its later rows add to that same menu. So popupmnu_Toolbar is
        // created once for its four rows.
        QMenu*& menu = popups_[e.Popup];
        if (!menu) {
            menu = new QMenu(this);
            menu->setObjectName(e.Popup);
        }
        if (*e.Caption == '\0') {
            menu->addSeparator()->setObjectName(e.Key);
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(e.Caption));
        action->setObjectName(e.Key);
        // A copy, because the map of handlers ends with this method while the connection lives on.
        // A key without a handler throws std::out_of_range here, during the build.
        const auto handler = handlers.at(e.Key);
        connect(action, &QAction::triggered, this, [handler] { handler(); });
    }
}

// Looks up with find, so asking for an unknown key gives nullptr and adds no empty entry.
QMenu* Marvok::Popup_Menu(const std::string& popup_key) const {
    const auto it = popups_.find(popup_key);
    return it == popups_.end() ? nullptr : it->second;
}

// Enabled states are fetched at each opening rather than pushed on change, so a command only has
// to update the command state. An unknown key opens nothing.
void Marvok::Open_Popup_Menu(const std::string& popup_key) {
    QMenu* menu = Popup_Menu(popup_key);
    if (!menu) return;
    // The items take the states the commands gave them.
    for (QAction* action : menu->actions()) {
        const std::string key = action->objectName().toStdString();
        action->setEnabled(marvok_commands_.State().Enabled(Control_Kind::Popup_Item, key));
    }
    // popup() returns at once; the chosen item runs later through its triggered signal.
    menu->popup(QCursor::pos());
}

// The dialog edits its own model, and the toolbar's arrangement is replaced only after acceptance;
// a cancelled dialog sets nothing.
void Marvok::Customize_MarvokToolbar() {
    Customise_Dialog dialog(marvok_commands_.State().Arrangement(), this);
    // With a runner set, exec() is not called and the runner's result alone decides.
    const bool accepted = customise_runner_ ? customise_runner_(dialog) : dialog.exec() == QDialog::Accepted;
    if (accepted) marvok_commands_.State().Set_Arrangement(dialog.Model().Arrangement());
}

// Calls the stored command directly, without going through the QAction, so neither the item's
// enabled state nor its check mark is looked at or changed here.
void Marvok::Run_Menu_Command(const std::string& menu_key) {
    const auto it = commands_.find(menu_key);
    // The second test covers a key registered with an empty function, whose call would throw.
    if (it != commands_.end() && it->second) it->second();
}

// The qualifier is needed: inside the class the plain name finds this member, which takes no
// arguments, and not the free function.
void Marvok::Display_GridRate() { marvok::Display_GridRate(d_, s_, *work_area_window_); }

void Marvok::Display_WorkSize() { marvok::Display_WorkSize(d_, s_, *work_area_window_); }

}  // namespace marvok
