/*
 * Builds the lists and the feed box for each operation once, in one frame per operation, and then
 * only switches which frame is visible. A row number ties a list to its value: three rows belong
 * to each operation. Picks and typed speeds go straight into the form's values, and the listener
 * registered there calls Show_Model to copy the values back into the controls. Enter and Escape
 * are caught by an event filter and offered to the form first. The form and the palette must
 * outlive the window, whose destructor clears each registration.
 */
#include "numeric_input/ui/operation_option_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <algorithm>

#include "common/ui/focus_helpers.h"
#include "common/ui/qt_form_window.h"
#include "numeric_input/ui/palette_window_geometry.h"

namespace marvok {

namespace design = operation_option_design;

namespace {

QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString Q(const char* text) { return QString::fromUtf8(text); }

// Turns the keys the form handles into character codes: 13 for Return and the keypad's Enter, 27
// for Escape. -1 means the key is of no interest here.
int Key_Code_Of(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: return -1;
    }
}

}  // namespace

Operation_Option_Window::Operation_Option_Window(Definition& d, Services& s, Operation_Option_Form& form,
                                                 Numerical_Input_Form& palette, QWidget* main_window)
    : QWidget(main_window, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                               Qt::MSWindowsFixedSizeDialogHint),
      d_(d), s_(s), form_(form), palette_(palette) {
    setWindowTitle(Q(design::Caption));
    Use_Palette_Font(*this);
    // The controls come first: Show_Model and Show_Operation use the arrays without null checks,
    // and once registered the window can be called from outside.
    Build_Controls();
    form_.Set_View(this);
    form_.Values().Set_Window(this);
    form_.Values().Set_Changed_Listener([this] { Show_Model(); });
    palette_.Set_Palette_Window(Palette_Form::Operation_Option, this);
    // The last frame shown sets the height; until one is, the straight cut's.
    Show_Operation(Op_Straight_Cut);
    Show_Model();
}

Operation_Option_Window::~Operation_Option_Window() {
    // The listener captures this window and the others point to it, so all four are cleared before
    // the controls go.
    form_.Set_View(nullptr);
    form_.Values().Set_Window(nullptr);
    form_.Values().Set_Changed_Listener(nullptr);
    palette_.Set_Palette_Window(Palette_Form::Operation_Option, nullptr);
}

void Operation_Option_Window::Build_Controls() {
    Operation_Option_Values& values = form_.Values();
    QWidget* previous = nullptr;
    // Links each control to the one before it, in the order they are made, so Tab runs down a
    // frame's lists to its feed box. The chain goes on across frames; Qt passes over controls in
    // hidden ones.
    const auto chain = [this, &previous](QWidget* next) {
        if (previous != nullptr) setTabOrder(previous, next);
        previous = next;
    };
    for (int16_t op = 0; op < Option_Operation_Count; ++op) {
        const Option_Frame_Layout layout = Lay_Out_Option_Frame(values, op);
        auto* frame = new QGroupBox(Q(Operation_Names[static_cast<std::size_t>(op)]), this);
        frame->setToolTip(Q(design::Tool_Tip));
        Set_Twip_Geometry(frame, design::Frame_Left, design::Frame_Top, design::Frame_Width, layout.Frame_Height);
        frames_[static_cast<std::size_t>(op)] = frame;
        for (int16_t slot = 0; slot < 3; ++slot) {
            // Operation 2 with slot 1 gives row 7. The form, the values and the arrays all use
            // this number.
            const auto row = static_cast<int16_t>(3 * op + slot);
            auto* label = new QLabel(Q(values.Caption(row)), frame);
            auto* list = new QComboBox(frame);
            labels_[static_cast<std::size_t>(row)] = label;
            lists_[static_cast<std::size_t>(row)] = list;
            label->setToolTip(Q(design::Tool_Tip));
            // Rows 3 and 4, the first two lists of operation 1, keep the plain tool tip even if
            // Escape_Clears_Option holds for them.
            list->setToolTip(Q(Escape_Clears_Option(row) && row != 3 && row != 4 ? design::Escape_Tool_Tip
                                                                                 : design::Tool_Tip));
            // A row that is not visible still gets its label and list, so the arrays hold no null
            // pointer for Show_Model to trip over. It gets no items, no connections and no place
            // in the Tab order.
            if (!values.Visible(row)) {
                label->hide();
                list->hide();
                continue;
            }
            for (const std::string& item : values.Items(row)) list->addItem(Q(item));
            // Each list stands just below its caption: laid over the
            // caption's last pixels it would hide the bottom of the glyphs.
            const int label_top = layout.Label_Top[static_cast<std::size_t>(slot)];
            // If a caption started at 1000 and were 200 high, a list meant for 1150 would move
            // down to 1200, while one meant for 1250 would stay.
            const int list_top = std::max(layout.List_Top[static_cast<std::size_t>(slot)],
                                          label_top + design::Label_Height);
            Set_Twip_Geometry(label, design::Label_Left, label_top, design::Label_Width, design::Label_Height);
            Set_Twip_Geometry(list, design::List_Left, list_top,
                              design::List_Width, design::List_Height);
            // A pick in the list is the operator's choice; nothing else reacts.
            connect(list, &QComboBox::activated, this,
                    [this, row](int index) { form_.Values().Set_ListIndex(row, static_cast<int16_t>(index)); });
            // The form is asked through a function, not once at construction, so its answer may
            // change while the window lives.
            new Drop_Down_On_Focus(list, [this] { return form_.ComboOption_GotFocus_Drops_Down(); });
            // Routes the list's key presses through eventFilter before the list sees them.
            list->installEventFilter(this);
            chain(list);
        }
        auto* feed_label = new QLabel(Q(design::Feed_Caption), frame);
        auto* feed = new QLineEdit(frame);
        feed_labels_[static_cast<std::size_t>(op)] = feed_label;
        feeds_[static_cast<std::size_t>(op)] = feed;
        feed_label->setToolTip(Q(design::Feed_Caption_Tool_Tip));
        feed->setToolTip(Q(design::Feed_Tool_Tip));
        Set_Twip_Geometry(feed, design::Feed_Left, layout.Feed_Top, design::Feed_Width, design::Feed_Height);
        Set_Twip_Geometry(feed_label, design::Feed_Label_Left, layout.Feed_Label_Top, design::Feed_Label_Width,
                          design::Feed_Label_Height);
        // The feed box is made for each operation, even where the layout does not want it, so
        // feeds_ can be indexed by operation without a null check.
        feed->setHidden(!layout.Feed_Visible);
        feed_label->setHidden(!layout.Feed_Visible);
        // textEdited reports typing only. The setText in Show_Model does not raise it, so showing
        // a value never writes it back.
        connect(feed, &QLineEdit::textEdited, this,
                [this, op](const QString& text) { form_.Values().Set_TextForwardingSpeed(op, text.toStdString()); });
        feed->installEventFilter(this);
        if (layout.Feed_Visible) chain(feed);
    }
}

// ---- Showing the values -----------------------------------------------------------------

void Operation_Option_Window::Show_Model() {
    const Operation_Option_Values& values = form_.Values();
    for (int16_t row = 0; row < Option_Row_Count; ++row) {
        QComboBox* list = lists_[static_cast<std::size_t>(row)];
        const int16_t index = values.ListIndex(row);
        // Setting the index from code does not raise activated, so the values are not written
        // again from here.
        if (list->currentIndex() != index) list->setCurrentIndex(index);
        list->setEnabled(values.Enabled(row));
    }
    for (int16_t op = 0; op < Option_Operation_Count; ++op) {
        QLineEdit* feed = feeds_[static_cast<std::size_t>(op)];
        const QString text = Q(values.TextForwardingSpeed(op));
        // setText moves the cursor to the end. Skipping it when the text already matches lets the
        // operator type in the middle of a number while the values report changes.
        if (feed->text() != text) feed->setText(text);
    }
}

void Operation_Option_Window::Show_Operation(int16_t operation) {
    // These two operations show no options, so the whole window goes. They are tested before the
    // range check, which would otherwise return early if their numbers lie outside the frames.
    if (operation == Op_Code_Direct || operation == Op_Reference) {
        hide();
        for (QGroupBox* frame : frames_) frame->hide();
        return;
    }
    // An unknown operation leaves the present frame and size as they are.
    if (operation < 0 || operation >= Option_Operation_Count) return;
    for (QGroupBox* frame : frames_) frame->hide();
    // This shows the frame within the window, not the window itself: a hidden palette stays hidden
    // until Set_Visible or another caller shows it.
    frames_[static_cast<std::size_t>(operation)]->show();
    const Option_Frame_Layout layout = Lay_Out_Option_Frame(form_.Values(), operation);
    // Frames differ in height, so the fixed size is set anew for each operation, again without the
    // title bar and borders.
    setFixedSize(Layout_Pixels(design::Window_Width - design::Non_Client_Width),
                 Layout_Pixels(layout.Window_Height - design::Non_Client_Height));
}

// ---- Focus and stacking ------------------------------------------------------------------------

void Operation_Option_Window::Set_Focus() {
    if (!isVisible() || !isEnabled()) return;
    activateWindow();
    // focusWidget remembers the control that last had the focus in this window, so the operator
    // returns to it. It may sit in a frame hidden since, hence the checks that follow.
    QWidget* target = focusWidget();
    if (target == nullptr || !target->isVisible() || !target->isEnabled()) {
        // The first control of the frame shown that can take the focus.
        for (QComboBox* list : lists_)
            if (list->isVisible() && list->isEnabled()) {
                target = list;
                break;
            }
        // If no list qualified, target can still be the stale control, so it is tested again and
        // dropped before the feed boxes are tried.
        if (target == nullptr || !target->isVisible() || !target->isEnabled()) {
            target = nullptr;
            // isVisible is false for a box in a hidden frame, and one frame is shown at a time, so
            // at most one box matches and the loop needs no break.
            for (QLineEdit* feed : feeds_)
                if (feed->isVisible() && feed->isEnabled()) target = feed;
        }
    }
    if (target != nullptr) target->setFocus(Qt::OtherFocusReason);
}

void Operation_Option_Window::Focus_Feed_Speed(int16_t operation) {
    // Must come before the array access, which does no range check of its own.
    if (operation < 0 || operation >= Option_Operation_Count) return;
    QLineEdit* feed = feeds_[static_cast<std::size_t>(operation)];
    // A hidden palette or box cannot take the focus.
    if (!isVisible() || !isEnabled() || !feed->isVisible() || !feed->isEnabled()) return;
    Focus_Faulty_Box(feed);
}

void Operation_Option_Window::Place_On_Top(bool on_top) { Set_Window_On_Top(this, on_top); }

void Operation_Option_Window::Send_Tab() { Send_Tab_In(*this); }

void Operation_Option_Window::closeEvent(QCloseEvent* event) {
    form_.Form_Unload(*this);
    // Without this Qt would carry out the close itself after Form_Unload has run.
    event->ignore();
}

void Operation_Option_Window::mousePressEvent(QMouseEvent* event) {
    form_.ShowHint_by_operation_option_form();
    QWidget::mousePressEvent(event);
}

// ---- Position ----------------------------------------------------------------------------------

float Operation_Option_Window::Measure_twip(Form_Measure measure) const {
    return Palette_Measure_twip(*this, measure, design::Non_Client_Width, design::Non_Client_Height);
}

void Operation_Option_Window::Set_Measure_twip(Form_Measure measure, float twips) {
    // Only the position helper is called, because Show_Operation fixes the size to suit the frame.
    Set_Palette_Position_twip(*this, measure, twips);
}

// ---- Keys --------------------------------------------------------------------------------------

bool Operation_Option_Window::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shift is not in the list, so Shift with Enter counts as Enter. Combinations with the other
    // modifiers go on to the control untouched.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const int code = Key_Code_Of(*key);
    if (code < 0) return false;
    // Starts as 13 or 27, so it can be 0 at the end only if a form handler cleared it to say the
    // key is used up. Enter in lists_[7], for example, calls ComboOption_KeyPress with row 7 and
    // 13; if the value stays 13, the list still receives the key.
    auto ascii = static_cast<int16_t>(code);
    for (int16_t row = 0; row < Option_Row_Count; ++row)
        if (watched == lists_[static_cast<std::size_t>(row)]) form_.ComboOption_KeyPress(row, ascii);
    for (int16_t op = 0; op < Option_Operation_Count; ++op)
        if (watched == feeds_[static_cast<std::size_t>(op)]) form_.TextForwardingSpeed_KeyPress(op, ascii);
    return ascii == 0;  // Enter that moved on is used up
}

}  // namespace marvok
