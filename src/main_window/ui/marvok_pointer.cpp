// The main window's work area and side panel at work: the pointer over the
// picture and its popup menu, the trace timer, the side panel's lists and
// the reference-line boxes. The rules are the models'; this binds them to
// the widgets.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBar>

#include "common/ui/focus_helpers.h"
#include "common/ui/number_box_guard.h"
#include "common/ui/keyed_status_bar.h"
#include "common/ui/work_area_view.h"
#include "main_window/commands/menu_catalogue.h"
#include "main_window/ui/marvok_window.h"
#include "main_window/ui/side_panel.h"

namespace marvok {

namespace {

struct Popup_Entry {
    const char* Key;
    const char* Caption;  // nullptr: a separator
    bool Checkable;
};

const Popup_Entry Popup_Entries[] = {
    {"popupmnu_Graph_Select_Item", "選択(&S)", false},
    {"popupmnu_Graph_dividedline1_Item", nullptr, false},
    {"popupmnu_Graph_Edit_Select_C_Item(0)", "選択を戻す(&B)", true},
    {"popupmnu_Graph_Edit_Select_C_Item(1)", "選択解除(&C)", true},
    {"popupmnu_Graph_Edit_Select_C_Item(2)", "選択を進める(&A)", true},
    {"popupmnu_Graph_dividedline2_Item", nullptr, false},
    {"popupmnu_Graph_BasicLine_Item", "数値入力の基準線(&L)", false},
    {"popupmnu_Graph_dividedline3_Item", nullptr, false},
    {"popupmnu_Graph_Hide_DraftMode_Item", Hide_DraftMode_Hide_Caption, false},
    {"popupmnu_Graph_dividedline4_Item", nullptr, false},
    {"popupmnu_Graph_ClipboardCopy_Item", "図面をｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ", false},
};

Reference_Axis Axis_Of(const QObject* box, const Side_Panel* panel) {
    return box == panel->TextBasicLineY() ? Reference_Axis::Y : Reference_Axis::X;
}

// The character code a key press carries, as the box's handler takes it.
int16_t Key_Ascii(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    default: break;
    }
    const QString text = event->text();
    if (text.size() != 1 || text[0].unicode() < 32 || text[0].unicode() > 126) return 0;
    return static_cast<int16_t>(text[0].unicode());
}

}  // namespace

void Marvok::Build_Work_Area_Behaviour() {
    // ---- Trace playback --------------------------------------------------------------
    for (int16_t i = 0; i < 6; ++i)
        Set_Menu_Command(Menu_Array_Key("mnu_Trace_C_Item", i),
                         [this, i] { mnu_Trace_C_Item_Click(d_, s_, marvok_commands_, trace_, i); });
    trace_.Set_Timer_Listener([this](bool enabled, int interval_ms) {
        trace_timer_.setInterval(interval_ms);
        if (enabled) trace_timer_.start();
        else trace_timer_.stop();
    });
    connect(&trace_timer_, &QTimer::timeout, this, [this] { trace_.TraceTimer_Timer(); });

    // ---- The pointer on the picture ----------------------------------------------------
    Build_Popup_Menu();
    for (const char* axis : {"X", "Y"})
        status_bar_->Set_Panel_Minimum_Text(QString(axis) + "Mouse_mm",
                                            QString::fromStdString(Mouse_Readout(axis, -9999.999f)));
    connect(work_area_, &Work_Area_View::Picture_Mouse_Move, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, int32_t x, int32_t y) {
                pointer_.PicPicture_MouseMove(static_cast<float>(x), static_cast<float>(y));
            });
    connect(work_area_, &Work_Area_View::Picture_Mouse_Leave, this, [this] { pointer_.PicPicture_MouseLeave(); });
    connect(work_area_, &Work_Area_View::Picture_Mouse_Down, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, int32_t x, int32_t y) {
                const int16_t code = button == Qt::RightButton ? 2 : button == Qt::LeftButton ? 1 : 4;
                if (pointer_.PicPicture_MouseDown(code, static_cast<float>(x), static_cast<float>(y),
                                                  trace_.TraceTimer_Enabled()))
                    Open_Popup_Menu();
            });
    connect(work_area_, &Work_Area_View::Picture_Mouse_Up, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, int32_t, int32_t) {
                if (button == Qt::LeftButton) pointer_.PicPicture_Click();
            });
    // A click on the window's own client area, where no control lies; the
    // side panel's controls stand on that area too.
    client_->installEventFilter(this);
    side_panel_->installEventFilter(this);

    // ---- The side panel's lists --------------------------------------------------------
    const auto user_choice = [this](const char* name, std::function<void(int)> handler) {
        QComboBox* list = side_panel_->List(name);
        connect(list, qOverload<int>(&QComboBox::activated), this, std::move(handler));
        // The list drops down as it gets the focus while the switch says so.
        new Drop_Down_On_Focus(list, [this] { return ComboAutomaticDropDown_by_GotFocus_Support; });
        list->installEventFilter(this);
    };
    user_choice("ComboSelectMethod", [this](int i) { side_model_.ComboSelectMethod_Click(static_cast<int16_t>(i)); });
    user_choice("ComboDisplayGraphMethod",
                [this](int i) { side_model_.ComboDisplayGraphMethod_Click(static_cast<int16_t>(i)); });
    user_choice("ComboDisplayBasicLineMethod",
                [this](int i) { side_model_.ComboDisplayBasicLineMethod_Click(static_cast<int16_t>(i)); });
    user_choice("ComboBasicLineX", [this](int) { side_model_.ComboBasicLine_Click(Reference_Axis::X); });
    user_choice("ComboBasicLineY", [this](int) { side_model_.ComboBasicLine_Click(Reference_Axis::Y); });
    // The range list follows the edit kind whose name the label shows: a
    // new caption runs the label's change handler, which puts the range on
    // the list.
    side_model_.Set_Range_List_Shows([this](int16_t range) { Show_Side_List_Index("ComboSelectMethod", range); });
    marvok_commands_.State().Set_Listener(
        [this, shown = std::string()](Control_Kind kind, const std::string& key, const Control_State& state) mutable {
            Apply_Control(kind, key, state);
            if (kind == Control_Kind::Side_Control && key == "labelSelectMethod_Edit" && state.Caption != shown) {
                shown = state.Caption;
                side_model_.labelSelectMethod_Edit_Change();
            }
        });

    // ---- The reference-line boxes and toolbars -------------------------------------------
    for (QLineEdit* box : {side_panel_->TextBasicLineX(), side_panel_->TextBasicLineY()}) {
        box->installEventFilter(this);
        // The boxes take only the characters of a number, always.
        new Number_Box_Guard(box, box, {});
    }
    for (Reference_Axis axis : {Reference_Axis::X, Reference_Axis::Y}) {
        for (int i = 0; i < 3; ++i) {
            const std::string key = entry_.Operation_Key(axis, i);
            if (QAction* action = Toolbar_Action(key))
                connect(action, &QAction::triggered, this,
                        [this, axis, key] { entry_.BasicLineToolbar_ButtonClick(axis, key); });
        }
    }
}

void Marvok::Build_Popup_Menu() {
    popup_ = new QMenu(QString::fromUtf8("ｸﾞﾗﾌのﾎﾟｯﾌﾟｱｯﾌﾟﾒﾆｭｰ"), this);
    popup_->setObjectName("popupmnu_Graph");
    for (const Popup_Entry& e : Popup_Entries) {
        QAction* action = e.Caption ? popup_->addAction(QString::fromUtf8(e.Caption)) : popup_->addSeparator();
        action->setObjectName(e.Key);
        const std::string key = e.Key;
        if (e.Caption) {
            action->setCheckable(e.Checkable);
            connect(action, &QAction::triggered, this, [this, key] { Click_Menu_Item(key); });
        }
        actions_[key] = action;
    }
    popup_->actions().front()->setEnabled(false);  // Select, until a step is under the pointer
    Set_Menu_Command("popupmnu_Graph_BasicLine_Item", [this] { pointer_.popupmnu_Graph_BasicLine_Item_Click(); });
    Set_Menu_Command("popupmnu_Graph_ClipboardCopy_Item", [this] { popupmnu_Graph_ClipboardCopy_Item_Click(); });
    // The selection items follow the EditSelect group, the last two the
    // mode: they take the command state's items as they stand now, and every
    // later change reaches them as it is made.
    for (const Popup_Entry& e : Popup_Entries) {
        const std::string key = e.Key;
        if (key.find("Edit_Select") != std::string::npos || key.find("dividedline4") != std::string::npos ||
            key.find("ClipboardCopy") != std::string::npos)
            Apply_Control(Control_Kind::Popup_Item, key, marvok_commands_.State().State(Control_Kind::Popup_Item, key));
    }
}

void Marvok::Open_Popup_Menu() {
    const Graph_Popup_State& p = pointer_.Popup();
    actions_["popupmnu_Graph_Select_Item"]->setEnabled(p.Select_Enabled);
    actions_["popupmnu_Graph_dividedline2_Item"]->setVisible(p.dividedline2_Visible);
    actions_["popupmnu_Graph_BasicLine_Item"]->setVisible(p.BasicLine_Visible);
    actions_["popupmnu_Graph_dividedline3_Item"]->setVisible(p.dividedline3_Visible);
    QAction* hide = actions_["popupmnu_Graph_Hide_DraftMode_Item"];
    hide->setVisible(p.Hide_DraftMode_Visible);
    hide->setText(QString::fromStdString(p.Hide_DraftMode_Caption));
    if (popup_runner_) popup_runner_(popup_);
    else popup_->exec(QCursor::pos());
}

void Marvok::popupmnu_Graph_ClipboardCopy_Item_Click() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) return;
    clipboard->clear();
    clipboard->setImage(picture_.Image());
}

void Marvok::Stop_Trace() {
    if (trace_.TraceTimer_Enabled()) trace_.Set_TraceTimer_Enabled(false);
    trace_timer_.stop();
}

// ---- The side panel's lists as code sets them ----------------------------------------------

// A list set from code shows its new index without reporting a choice; the
// caller runs the list's handler itself.
void Marvok::Show_Side_List_Index(const char* list_name, int16_t index) {
    QComboBox* list = side_panel_->List(list_name);
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(index);
}

int16_t Marvok::ComboDisplayGraphMethod_ListIndex() const {
    return static_cast<int16_t>(side_panel_->List("ComboDisplayGraphMethod")->currentIndex());
}

void Marvok::Set_ComboDisplayGraphMethod_ListIndex(int16_t index) {
    Show_Side_List_Index("ComboDisplayGraphMethod", index);
    side_model_.ComboDisplayGraphMethod_Click(index);
}

int16_t Marvok::ComboDisplayBasicLineMethod_ListIndex() const {
    return static_cast<int16_t>(side_panel_->List("ComboDisplayBasicLineMethod")->currentIndex());
}

void Marvok::Set_ComboDisplayBasicLineMethod_ListIndex(int16_t index) {
    Show_Side_List_Index("ComboDisplayBasicLineMethod", index);
    side_model_.ComboDisplayBasicLineMethod_Click(index);
}

int16_t Marvok::ComboSelectMethod_ListIndex() const {
    return static_cast<int16_t>(side_panel_->List("ComboSelectMethod")->currentIndex());
}

void Marvok::Set_ComboSelectMethod_ListIndex(int16_t index) {
    Show_Side_List_Index("ComboSelectMethod", index);
    side_model_.ComboSelectMethod_Click(index);
}

// The caption of the edit kind: hidden in the drawing view, which always inserts.
bool Marvok::labelSelectMethod_Edit_Visible() const { return !side_panel_->labelSelectMethod_Edit()->isHidden(); }

void Marvok::Set_labelSelectMethod_Edit_Visible(bool visible) {
    side_panel_->labelSelectMethod_Edit()->setVisible(visible);
}

// ---- Pointer_Status_Bar and the boxes' host ----------------------------------------------------

std::string Marvok::Status_Panel_Text(const std::string& panel_key) const {
    return status_bar_->Panel_Text(QString::fromStdString(panel_key)).toStdString();
}

QLineEdit* Marvok::Line_Box(Reference_Axis axis) const {
    return axis == Reference_Axis::X ? side_panel_->TextBasicLineX() : side_panel_->TextBasicLineY();
}

void Marvok::Focus_Box(Reference_Axis axis) {
    Focus_Faulty_Box(Line_Box(axis));
}

void Marvok::Select_All(Reference_Axis axis) {
    Line_Box(axis)->selectAll();
}

void Marvok::Select_Start(Reference_Axis axis) {
    Line_Box(axis)->setCursorPosition(0);
}

void Marvok::Send_Tab() {
    if (QWidget* from = QApplication::focusWidget()) marvok::Send_Tab(from);
}

bool Marvok::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ || watched == side_panel_) {
        auto* area = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            if (mouse->button() == Qt::LeftButton && area->rect().contains(at) && area->childAt(at) == nullptr)
                pointer_.Form_Click();
        }
        return QWidget::eventFilter(watched, event);
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box == nullptr || (box != side_panel_->TextBasicLineX() && box != side_panel_->TextBasicLineY())) {
        // The lists: Enter moves on while the switch says so.
        if (event->type() == QEvent::KeyPress && qobject_cast<QComboBox*>(watched) && MoveFocus_by_ReturnKey_Support &&
            Key_Ascii(static_cast<QKeyEvent*>(event)) == 13) {
            marvok::Send_Tab(static_cast<QWidget*>(watched));
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    const Reference_Axis axis = Axis_Of(box, side_panel_);
    switch (event->type()) {
    case QEvent::FocusIn:
        entry_.TextBasicLine_GotFocus(axis);
        // Qt selects on a Tab arrival only; a click selects all as well.
        QTimer::singleShot(0, box, [box] {
            if (box->hasFocus()) box->selectAll();
        });
        break;
    case QEvent::FocusOut: {
        // Only a move to another control of the program's own windows counts
        // as leaving the box: a box, a dialog, a popup or another program
        // taking the focus does not.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const QWidget* to = QApplication::focusWidget();
        bool own = false;
        if (to && to != box && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            const QWidget* window = to->window();
            own = window == this;
            for (Owned_Window w : {Owned_Window::Numerical_Input, Owned_Window::Operation_Option,
                                   Owned_Window::Coordinates, Owned_Window::Operation_Arrangements})
                own = own || window == Owned_Widget(w);
        }
        if (own) entry_.TextBasicLine_LostFocus(axis);
        break;
    }
    case QEvent::KeyPress: {
        auto* key_event = static_cast<QKeyEvent*>(event);
        if (key_event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break;
        const int16_t ascii = Key_Ascii(key_event);
        if (ascii == 0) {
            // Other characters are refused; keys that type nothing (Tab,
            // arrows, Delete) work as usual.
            const QString text = key_event->text();
            if (!text.isEmpty() && text[0].unicode() >= 32) return true;
            break;
        }
        return entry_.TextBasicLine_KeyPress(axis, ascii) == 0;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace marvok
