/*
 * Shows the numerical input palette and turns the operator's input into calls on its model.
 * Build_Controls creates the controls once; Show_Model then copies layout, texts, lists and
 * enabled states onto them and can be repeated at will. Typed text and picks go to the model
 * through signals, while focus and key events of the coordinate boxes first pass eventFilter and
 * Box_Event, where the model may drop or replace a character. The window is registered with the
 * model as view and as palette window from constructor to destructor, so the model must outlive
 * it.
 */
#include "numeric_input/ui/numerical_input_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "common/ui/focus_helpers.h"
#include "common/ui/image_surface.h"
#include "common/ui/number_box_guard.h"
#include "common/ui/qt_form_window.h"
#include "numeric_input/ui/palette_window_geometry.h"

namespace marvok {

namespace design = numerical_input_design;

namespace {

QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString Q(const char* text) { return QString::fromUtf8(text); }

// Top counts only for a visible control; a hidden one keeps its old place until a layout shows it
// again.
void Place_Stacked(QWidget* w, const Stacked_Place& place, int left, int width, int height) {
    if (place.Visible) Set_Twip_Geometry(w, left, place.Top, width, height);
    w->setHidden(!place.Visible);
}

QComboBox* Make_List(QGroupBox* frame, const QString& tool_tip) {
    auto* list = new QComboBox(frame);
    list->setToolTip(tool_tip);
    Set_Twip_Geometry(list, design::List_Left, design::List_Top, design::List_Width, design::List_Height);
    return list;
}

QLabel* Make_Label(QGroupBox* frame, const char* caption, int left, const QString& tool_tip) {
    auto* label = new QLabel(Q(caption), frame);
    label->setToolTip(tool_tip);
    Set_Twip_Geometry(label, left, design::Label_Top, design::Label_Width, design::Label_Height);
    return label;
}

}  // namespace

Numerical_Input_Window::Numerical_Input_Window(Definition& d, Services& s, Numerical_Input_Form& model,
                                               QWidget* main_window)
    : QWidget(main_window, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                               Qt::MSWindowsFixedSizeDialogHint),
      d_(d), s_(s), model_(model) {
    setWindowTitle(Q(design::Caption));
    Use_Palette_Font(*this);
    // The controls must exist before the model learns of its view, so that a call coming back from
    // the model finds them. Show_Model comes last and gives the stacked controls their real tops,
    // which are 0 until then.
    Build_Controls();
    model_.Set_View(this);
    model_.Set_Palette_Window(Palette_Form::Numerical_Input, this);
    Show_Model();
}

// Takes back both registrations, so the model keeps no pointer to a deleted window.
Numerical_Input_Window::~Numerical_Input_Window() {
    model_.Set_View(nullptr);
    model_.Set_Palette_Window(Palette_Form::Numerical_Input, nullptr);
}

void Numerical_Input_Window::Build_Controls() {
    // Makes a test for one option switch, named by a pointer to member. The switch is read each
    // time the test runs, so a changed option works without rebuilding the window; with no
    // Parent_Object the switch counts as off.
    const auto switch_on = [this](bool Parent_Object_Type::*member) {
        return [this, member] { return s_.Parent_Object != nullptr && s_.Parent_Object->*member; };
    };

    // Stacked controls keep their left edge and size; the layout word only
    // moves them up or down.
    const auto stacked = [](QWidget* w, int left, int width, int height) { Set_Twip_Geometry(w, left, 0, width, height); };

    frame_edit_ = new QGroupBox(Q(design::Edit_Caption), this);
    frame_edit_->setToolTip(Q(design::Edit_Tool_Tip));
    stacked(frame_edit_, design::Frame_Left, design::Frame_Width, design::Frame_Height);
    combo_edit_ = Make_List(frame_edit_, Q(design::Edit_Tool_Tip));
    // The items stand in the order of the name table, so the index handed to the model on a pick
    // is the position in that table.
    for (const char* name : Edit_Kind_Names) combo_edit_->addItem(Q(name));
    frame_operation_ = new QGroupBox(Q(design::Operation_Caption), this);
    frame_operation_->setToolTip(Q(design::Operation_Tool_Tip));
    stacked(frame_operation_, design::Frame_Left, design::Frame_Width, design::Frame_Height);
    combo_operation_ = Make_List(frame_operation_, Q(design::Operation_Tool_Tip));
    for (const char* name : Operation_Names) combo_operation_->addItem(Q(name));

    // A pick in a list sets its index, which runs the choice's handler.
    connect(combo_edit_, &QComboBox::activated, this,
            [this](int index) { model_.Set_ComboEdit_ListIndex(static_cast<int16_t>(index)); });
    connect(combo_operation_, &QComboBox::activated, this,
            [this](int index) { model_.Set_ComboOperation_ListIndex(static_cast<int16_t>(index)); });
    for (QComboBox* list : {combo_edit_, combo_operation_}) {
        new Drop_Down_On_Focus(list, switch_on(&Parent_Object_Type::ComboAutomaticDropDown_by_GotFocus_Support));
        // Brings the key presses of the two lists to eventFilter, which handles Enter there.
        list->installEventFilter(this);
    }

    // All rows are created up front, whatever the current layout needs; Show_Model only shows,
    // hides and moves them, so the pointers in rows_ stay valid as long as the window lives.
    for (int16_t row = 0; row < Nif_Row_Count; ++row) {
        Row& r = rows_[static_cast<std::size_t>(row)];
        const QString tip = Q(design::Row_Tool_Tips[static_cast<std::size_t>(row)]);
        r.Frame = new QGroupBox(this);
        // Set before the boxes are made, because Make_Box copies the tool tip from the frame.
        r.Frame->setToolTip(tip);
        stacked(r.Frame, design::Frame_Left, design::Frame_Width, design::Frame_Height);
        r.LabX = Make_Label(r.Frame, "X", design::LabX_Left, tip);
        r.X = Make_Box(r.Frame, Reference_Axis::X, row);
        r.LabY = Make_Label(r.Frame, "Y", design::LabY_Left, tip);
        r.Y = Make_Box(r.Frame, Reference_Axis::Y, row);
    }

    cmd_cancel_ = new QPushButton(Q(design::Cancel_Caption), this);
    cmd_cancel_->setToolTip(Q(design::Cancel_Tool_Tip));
    cmd_ok_ = new QPushButton(Q(design::OK_Caption), this);
    cmd_ok_->setToolTip(Q(design::OK_Tool_Tip));
    stacked(cmd_cancel_, design::Cancel_Left, design::Button_Width, design::Button_Height);
    stacked(cmd_ok_, design::OK_Left, design::Button_Width, design::Button_Height);
    // Enter on a button that has the focus presses it, as Space does; a
    // button outside a dialog does not do that by itself.
    cmd_ok_->setAutoDefault(true);
    cmd_cancel_->setAutoDefault(true);
    connect(cmd_ok_, &QPushButton::clicked, this, [this] { model_.cmdOK_Click(); });
    connect(cmd_cancel_, &QPushButton::clicked, this, [this] { model_.cmdCancel_Click(); });

    // Tab order follows the stacking: lists, then each row's X and Y, then
    // the buttons.
    QWidget* previous = combo_edit_;
    // Links each control to the one given before it and then remembers it. The first call joins
    // combo_edit_ to combo_operation_, the second joins combo_operation_ to the X box of row 0,
    // and so on, so the order of the calls is the tab order.
    const auto chain = [&previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    chain(combo_operation_);
    for (const Row& r : rows_) {
        chain(r.X);
        chain(r.Y);
    }
    chain(cmd_cancel_);
    chain(cmd_ok_);
}

// Makes one coordinate box. Its handlers capture axis and row by value, so each box reports under
// its own place in the model.
QComboBox* Numerical_Input_Window::Make_Box(QGroupBox* frame, Reference_Axis axis, int16_t row) {
    auto* box = new QComboBox(frame);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // No completion from the list: the box shows exactly what was typed,
    // which is what the palette holds and OK checks.
    box->setCompleter(nullptr);
    box->setToolTip(frame->toolTip());
    Use_Palette_Box_Font(*box);
    Set_Twip_Geometry(box, axis == Reference_Axis::X ? design::X_Left : design::Y_Left, design::Box_Top,
                      model_.Box_Width(axis, row), design::Box_Height);
    // What the operator types or picks goes straight into the palette.
    connect(box->lineEdit(), &QLineEdit::textEdited, this,
            [this, axis, row](const QString& text) { model_.Set_Coordinate_Text(axis, row, text.toStdString()); });
    // Picking an item from the list does not raise the line edit's textEdited signal, so picks
    // need this second connection.
    connect(box, &QComboBox::activated, this, [this, box, axis, row](int) {
        model_.Set_Coordinate_Text(axis, row, box->currentText().toStdString());
    });
    // An editable combo box takes the focus on behalf of its line edit and passes keys on to it,
    // so a filter on the box sees a key before the line edit can insert it.
    box->installEventFilter(this);
    new Number_Box_Guard(box, box->lineEdit(), [this] {
        return s_.Parent_Object != nullptr && s_.Parent_Object->NumericalInputForm_Key_Support;
    });
    return box;
}

QComboBox* Numerical_Input_Window::Box(Reference_Axis axis, int16_t row) const {
    // A row outside the table gives null, which Focus_Box checks before it uses the result.
    if (row < 0 || row >= Nif_Row_Count) return nullptr;
    return axis == Reference_Axis::X ? X(row) : Y(row);
}

// ---- Showing the model --------------------------------------------------------------------

void Numerical_Input_Window::Show_Box(QComboBox* box, Reference_Axis axis, int16_t row, bool row_enabled) {
    const QString text = Q(model_.Coordinate_Text(axis, row));
    QStringList items;
    for (const std::string& item : model_.Reference_List(axis, row)) items.push_back(Q(item));
    QStringList shown;
    for (int i = 0; i < box->count(); ++i) shown.push_back(box->itemText(i));
    // The list is refilled only when it differs from the model's. Adding items to an empty combo
    // box makes the first one current and puts it in the edit field; index -1 clears that again,
    // and the step after this block restores the palette's own text.
    if (shown != items) {
        box->clear();
        box->addItems(items);
        box->setCurrentIndex(-1);
    }
    // Setting a text moves the cursor to its end. Skipping an equal text keeps the cursor in place
    // when the model is shown again while the operator edits in the middle of a number.
    if (box->currentText() != text) box->setEditText(text);
    box->setHidden(!model_.Box_Visible(axis, row));
    box->setEnabled(row_enabled);
}

// Brings the controls in line with the model's present state. It takes the layout once at the
// start, so the whole pass works from one consistent arrangement.
void Numerical_Input_Window::Show_Model() {
    const Numerical_Input_Layout layout = model_.Layout();
    // An index outside the list becomes -1, which shows no selection: with 5 entries, 4 stays 4,
    // while 5 and -3 both give -1.
    const auto list_index = [](int16_t index, int count) { return index >= 0 && index < count ? index : -1; };
    // Setting the index from code does not raise the activated signal, so showing the model does
    // not run the choice's handler again.
    combo_edit_->setCurrentIndex(list_index(model_.ComboEdit_ListIndex(), combo_edit_->count()));
    combo_operation_->setCurrentIndex(list_index(model_.ComboOperation_ListIndex(), combo_operation_->count()));

    Place_Stacked(frame_edit_, layout.FrameEdit, design::Frame_Left, design::Frame_Width, design::Frame_Height);
    combo_edit_->setEnabled(layout.ComboEdit_Enabled);
    Place_Stacked(frame_operation_, layout.frameOperation, design::Frame_Left, design::Frame_Width,
                  design::Frame_Height);
    combo_operation_->setEnabled(layout.ComboOperation_Enabled);

    for (int16_t row = 0; row < Nif_Row_Count; ++row) {
        const Row& r = rows_[static_cast<std::size_t>(row)];
        const bool enabled = layout.Row_Enabled[static_cast<std::size_t>(row)];
        r.Frame->setTitle(Q(model_.Frame_Caption(row)));
        Place_Stacked(r.Frame, layout.Frame[static_cast<std::size_t>(row)], design::Frame_Left, design::Frame_Width,
                      design::Frame_Height);
        r.Frame->setEnabled(enabled);
        for (QLabel* label : {r.LabX, r.LabY}) {
            label->setHidden(!model_.Label_Visible(row));
            label->setEnabled(enabled);
        }
        Show_Box(r.X, Reference_Axis::X, row, enabled);
        Show_Box(r.Y, Reference_Axis::Y, row, enabled);
    }

    Place_Stacked(cmd_cancel_, layout.cmdCancel, design::Cancel_Left, design::Button_Width, design::Button_Height);
    Place_Stacked(cmd_ok_, layout.cmdOK, design::OK_Left, design::Button_Width, design::Button_Height);
    // The layout gives the outer height, whereas setFixedSize takes the size without title bar and
    // border, so the non-client part is subtracted first.
    setFixedSize(Layout_Pixels(design::Client_Width), Layout_Pixels(layout.Height - design::Non_Client_Height));
}

// ---- Focus and stacking ---------------------------------------------------------------------

void Numerical_Input_Window::Focus_Box(Reference_Axis axis, int16_t row) {
    QComboBox* box = Box(axis, row);
    // The focus cannot enter a hidden palette or a hidden or greyed box.
    if (box == nullptr || !Shown_And_Enabled() || !box->isVisible() || !box->isEnabled()) return;
    // Reached only when the box can really take the focus; in the other cases the request is
    // dropped, not kept for later.
    Focus_Faulty_Box(box);
}

void Numerical_Input_Window::Take_Focus() {
    if (!Shown_And_Enabled()) return;
    activateWindow();
    // focusWidget remembers the control that last had the focus in this window, so the operator
    // returns to where the work stopped.
    QWidget* target = focusWidget();
    if (target == nullptr || !target->isVisible() || !target->isEnabled()) {
        target = combo_edit_;
        // The layout may hide or grey the first list, in which case the search goes on along the
        // tab order. It may find nothing, hence the null check before setFocus.
        if (!target->isVisible() || !target->isEnabled()) target = Next_Tab_Widget(target);
    }
    if (target != nullptr) target->setFocus(Qt::OtherFocusReason);
}

bool Numerical_Input_Window::Shown_And_Enabled() const { return isVisible() && isEnabled(); }

void Numerical_Input_Window::Place_On_Top(bool on_top) { Set_Window_On_Top(this, on_top); }

void Numerical_Input_Window::Send_Tab() { Send_Tab_In(*this); }

// The model's Form_Unload decides what the close box does. The event is ignored so that Qt does
// not close the window on its own.
void Numerical_Input_Window::closeEvent(QCloseEvent* event) {
    model_.Form_Unload(*this);
    event->ignore();
}

// Only presses that no child control has taken arrive here, such as those on the bare window area.
void Numerical_Input_Window::mousePressEvent(QMouseEvent* event) {
    model_.ShowHint_by_numerical_input_form();
    QWidget::mousePressEvent(event);
}

// ---- Position and size ---------------------------------------------------------------------

float Numerical_Input_Window::Measure_twip(Form_Measure measure) const {
    const QRect frame = frameGeometry();
    // The place as it is given back at the next start: the client area's.
    const QPoint place = Client_Position(*this);
    // Top and Left come from the client area, Height and Width from the outer frame. Width leaves
    // the switch for the return at the end, which also covers a value outside the cases.
    switch (measure) {
    case Form_Measure::Top: return static_cast<float>(Twips_Of_Pixels(place.y()));
    case Form_Measure::Left: return static_cast<float>(Twips_Of_Pixels(place.x()));
    case Form_Measure::Height: return static_cast<float>(Twips_Of_Pixels(frame.height()));
    case Form_Measure::Width: break;
    }
    return static_cast<float>(Twips_Of_Pixels(frame.width()));
}

void Numerical_Input_Window::Set_Measure_twip(Form_Measure measure, float twips) {
    Set_Palette_Position_twip(*this, measure, twips);
}

// ---- Enter in the two lists ------------------------------------------------------------------

namespace {

// The character code a key press types, as the palette's key handlers take
// it (13 Enter, 27 Esc, 8 Backspace); -1 for a key that types nothing or
// that comes with Ctrl or Alt (those belong to the shortcuts).
int Key_Ascii(const QKeyEvent& key) {
    // Shift and the keypad flag are not in the mask, so shifted characters and the keys of the
    // numeric pad go on to the handlers.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return -1;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    default: break;
    }
    const QString text = key.text();
    // A typed "5" gives 53. Empty text, text of more than one UTF-16 unit and control characters
    // such as Tab give -1, so the caller leaves those keys to Qt.
    if (text.size() != 1 || !text.at(0).isPrint()) return -1;
    // Characters beyond the first 32767 codes are no digits either; they
    // stay out of the 16-bit code.
    return text.at(0).unicode() <= 0x7FFF ? text.at(0).unicode() : 0x7FFF;
}

// Focus that comes and goes with the list's popup or with another window
// is no move between controls.
bool Moves_Between_Controls(const QFocusEvent& focus) {
    return focus.reason() != Qt::PopupFocusReason && focus.reason() != Qt::ActiveWindowFocusReason;
}

}  // namespace

// Handles the events of one coordinate box. True swallows the event, and false lets the box go on
// with its normal handling.
bool Numerical_Input_Window::Box_Event(QComboBox* box, Reference_Axis axis, int16_t row, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn: {
        // Closing the box's own popup also brings a FocusIn; without this test it would count as a
        // new arrival and could open the list again.
        if (!Moves_Between_Controls(*static_cast<QFocusEvent*>(event))) return false;
        const Numerical_Input_Form::Box_Focus_Actions actions = model_.Box_GotFocus(axis, row);
        QPointer<QComboBox> target = box;
        // After the box's own focus handling, which places the cursor.
        QTimer::singleShot(0, box, [target, actions] {
            // By the time the timer fires, the box may be gone or the focus may have moved on;
            // selecting or dropping down then would disturb another control.
            if (!target || !target->hasFocus()) return;
            if (actions.Select_All) target->lineEdit()->selectAll();
            if (actions.Drop_Down && target->count() > 0) target->showPopup();
        });
        return false;
    }
    case QEvent::FocusOut:
        // The same test as on arrival, so the model is not told of a departure when only the popup
        // opens or another window comes to the front.
        if (Moves_Between_Controls(*static_cast<QFocusEvent*>(event))) model_.Box_LostFocus(axis, row);
        return false;
    case QEvent::KeyPress: {
        const int ascii = Key_Ascii(*static_cast<QKeyEvent*>(event));
        if (ascii < 0) return false;
        // The handler can change this variable, and its value afterwards decides: 0 drops the key,
        // an unchanged value lets the box type it as usual, and a different value is typed in its
        // place.
        auto key = static_cast<int16_t>(ascii);
        model_.Box_KeyPress(axis, row, key);
        if (key == 0) return true;  // dropped
        if (key != ascii) {
            // The model changed the character: type that one instead.
            box->lineEdit()->insert(QString(QChar(static_cast<char16_t>(key))));
            model_.Set_Coordinate_Text(axis, row, box->currentText().toStdString());
            return true;
        }
        return false;
    }
    case QEvent::InputMethod:
        // Composed text is no digit: the key filter refuses it as well.
        return s_.Parent_Object != nullptr && s_.Parent_Object->NumericalInputForm_Key_Support;
    default: return false;
    }
}

// Finds the row and axis of the watched box by comparing pointers and hands the event to
// Box_Event. What remains is Enter in the two lists; other events go to the base class.
bool Numerical_Input_Window::eventFilter(QObject* watched, QEvent* event) {
    for (int16_t row = 0; row < Nif_Row_Count; ++row) {
        const Row& r = rows_[static_cast<std::size_t>(row)];
        if (watched == r.X) return Box_Event(r.X, Reference_Axis::X, row, event);
        if (watched == r.Y) return Box_Event(r.Y, Reference_Axis::Y, row, event);
    }
    if (event->type() == QEvent::KeyPress && (watched == combo_edit_ || watched == combo_operation_)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // With the option off or no Parent_Object, Enter falls through to the list's normal
        // handling.
        if (enter && s_.Parent_Object != nullptr && s_.Parent_Object->MoveFocus_by_ReturnKey_Support) {
            // The namespace is needed because the member Send_Tab, which takes no argument, hides
            // the free function of that name.
            marvok::Send_Tab(static_cast<QWidget*>(watched));
            return true;  // no beep, no character
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace marvok
