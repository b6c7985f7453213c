/*
 * Builds a fixed palette window with two framed pairs of read-only boxes and keeps them in step
 * with the texts of its form. The constructor registers the window in two places, as listener on
 * those texts and as the Coordinates window of the numerical input palette, and the destructor
 * takes both back. Both objects are held by reference and must therefore outlive the window. Data
 * flows one way: a reported change runs Show_Texts, which copies the four texts into the boxes.
 */
#include "numeric_input/ui/coordinates_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "common/ui/qt_form_window.h"
#include "numeric_input/operation_option_form.h"
#include "numeric_input/ui/palette_window_geometry.h"

namespace marvok {

namespace design = coordinates_design;

namespace {

// A fixed dialog frame, as the option palette's.
constexpr int Non_Client_Width = operation_option_design::Non_Client_Width;
constexpr int Non_Client_Height = operation_option_design::Non_Client_Height;

// The length is passed along, so a zero byte inside the text does not cut it short. The bytes are
// read as UTF-8.
QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString Q(const char* text) { return QString::fromUtf8(text); }

QLineEdit* Make_Box(QGroupBox* frame, int left) {
    auto* box = new QLineEdit(frame);
    box->setReadOnly(true);
    // Taken from the frame, so the frame needs its tool tip before its boxes are made; Make_Frame
    // sees to that.
    box->setToolTip(frame->toolTip());
    Use_Palette_Box_Font(*box);
    box->setTextMargins(0, 0, 0, 0);
    Set_Twip_Geometry(box, left, design::Box_Top, design::Box_Width, design::Box_Height);
    return box;
}

QGroupBox* Make_Frame(QWidget* window, const char* caption, const char* tool_tip, int top) {
    auto* frame = new QGroupBox(Q(caption), window);
    frame->setToolTip(Q(tool_tip));
    Set_Twip_Geometry(frame, design::Frame_Left, top, design::Frame_Width, design::Frame_Height);
    // The X and Y labels never change, so no pointer to them is kept; the frame owns them and
    // deletes them with itself.
    for (auto [text, left] : {std::pair{"X", design::LabX_Left}, std::pair{"Y", design::LabY_Left}}) {
        auto* label = new QLabel(Q(text), frame);
        label->setToolTip(frame->toolTip());
        Set_Twip_Geometry(label, left, design::Label_Top, design::Label_Width, design::Label_Height);
    }
    return frame;
}

}  // namespace

Coordinates_Window::Coordinates_Window(Definition&, Services&, Coordinates_Form& form, Numerical_Input_Form& palette,
                                       QWidget* main_window)
    : QWidget(main_window, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                               Qt::MSWindowsFixedSizeDialogHint),
      form_(form), palette_(palette) {
    setWindowTitle(Q(design::Caption));
    Use_Palette_Font(*this);
    frame_laser_ = Make_Frame(this, design::Laser_Caption, design::Laser_Tool_Tip, design::Laser_Frame_Top);
    x_laser_ = Make_Box(frame_laser_, design::X_Left);
    y_laser_ = Make_Box(frame_laser_, design::Y_Left);
    frame_pointer_ = Make_Frame(this, design::Pointer_Caption, design::Pointer_Tool_Tip, design::Pointer_Frame_Top);
    x_pointer_ = Make_Box(frame_pointer_, design::X_Left);
    y_pointer_ = Make_Box(frame_pointer_, design::Y_Left);
    setFixedSize(Layout_Pixels(design::Client_Width), Layout_Pixels(design::Client_Height));
    // The listener holds a bare this pointer, which is why the destructor has to clear it.
    form_.Texts().Set_Changed_Listener([this] { Show_Texts(); });
    palette_.Set_Palette_Window(Palette_Form::Coordinates, this);
    // Texts set before the listener was in place were not reported to this window, so they are
    // fetched once here.
    Show_Texts();
}

// Without these two calls a later text change, or a call through the palette, would reach a
// deleted window.
Coordinates_Window::~Coordinates_Window() {
    form_.Texts().Set_Changed_Listener(nullptr);
    palette_.Set_Palette_Window(Palette_Form::Coordinates, nullptr);
}

void Coordinates_Window::Show_Texts() {
    const Coordinates_Form_Texts& t = form_.Texts();
    x_laser_->setText(Q(t.XLaserPosition()));
    y_laser_->setText(Q(t.YLaserPosition()));
    x_pointer_->setText(Q(t.XMousePointer()));
    y_pointer_->setText(Q(t.YMousePointer()));
}

void Coordinates_Window::Set_OnTop(bool on_top) { Set_Window_On_Top(this, on_top); }

// Ignoring the event keeps Qt from closing the window by itself, so the object and its
// registrations stay in place and the form's Form_Unload decides what the close box does.
void Coordinates_Window::closeEvent(QCloseEvent* event) {
    form_.Form_Unload(*this);
    event->ignore();
}

float Coordinates_Window::Measure_twip(Form_Measure measure) const {
    return Palette_Measure_twip(*this, measure, Non_Client_Width, Non_Client_Height);
}

void Coordinates_Window::Set_Measure_twip(Form_Measure measure, float twips) {
    Set_Palette_Position_twip(*this, measure, twips);
}

}  // namespace marvok
