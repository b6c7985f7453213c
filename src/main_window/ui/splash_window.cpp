/*
 * Shows the start-up's progress in a frameless window and passes the user's keys and the timer's
 * ticks to the form, which makes the decisions. The form calls back through the Splash_View
 * methods: it arms or stops the timer, asks for repaints and has the main window made. Show_Model
 * copies the form's whole state into the controls, so the widgets hold no state of their own that
 * matters. The main window factory and the component test runner are supplied from outside and
 * must be set before the form needs them.
 */
#include "main_window/ui/splash_window.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include "main_window/ui/component_test_windows.h"
#include "main_window/ui/load_warning_dialog.h"

namespace marvok {

// The form receives this view before the labels and the progress bar exist, so its constructor may
// keep the reference but must not call Show_Model or Repaint_Process.
Splash_Window::Splash_Window(Definition& d, Services& s)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), form_(d, s, *this) {
    setObjectName("Splash");
    setWindowTitle("Marvok");
    // Without a focus policy setFocus() has no effect, and Arm_Timer relies on it to get keys
    // here.
    setFocusPolicy(Qt::StrongFocus);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    auto* frame = new QFrame(this);
    frame->setObjectName("SplashFrame");
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(2);
    outer->addWidget(frame);

    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(24, 18, 24, 14);
    layout->setSpacing(8);
    auto* title = new QLabel("Marvok", frame);
    title->setObjectName("imageTitle");
    QFont title_font = title->font();
    title_font.setPointSize(title_font.pointSize() * 3);
    title_font.setBold(true);
    title->setFont(title_font);
    title->setStyleSheet("color: #1f3f8f;");
    layout->addWidget(title);
    auto* name = new QLabel(QString::fromUtf8("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成"), frame);
    name->setObjectName("labProgramName");
    QFont name_font = name->font();
    name_font.setPointSize(name_font.pointSize() + 4);
    name->setFont(name_font);
    layout->addWidget(name);

    auto* version_row = new QHBoxLayout();
    auto* version_caption = new QLabel("Version", frame);
    version_caption->setObjectName("lab_Version_");
    lab_version_ = new QLabel(frame);
    lab_version_->setObjectName("lab_Version");
    version_row->addWidget(version_caption);
    version_row->addWidget(lab_version_);
    version_row->addStretch();
    layout->addLayout(version_row);
    layout->addSpacing(12);

    lab_process_ = new QLabel(frame);
    lab_process_->setObjectName("labSplashProcess");
    layout->addWidget(lab_process_);
    progress_ = new QProgressBar(frame);
    progress_->setObjectName("SplashProgressBar");
    progress_->setTextVisible(false);
    layout->addWidget(progress_);
    lab_skip_ = new QLabel(frame);
    lab_skip_->setObjectName("lab_Reg_Get_Skip");
    layout->addWidget(lab_skip_);

    // The timer repeats: after Arm_Timer the form gets a tick at each interval until Stop_Timer is
    // called.
    timer_.setSingleShot(false);
    connect(&timer_, &QTimer::timeout, this, [this] { form_.SplashTimer_Timer(); });
    setMinimumWidth(460);
    // Must follow the creation of all controls, since it writes to every one that the form feeds.
    Show_Model();
}

void Splash_Window::Show_Model() {
    lab_process_->setText(QString::fromStdString(form_.Process_Text()));
    // Until the checks end the stage shows in the splash's own colour.
    lab_process_->setStyleSheet(form_.Process_Text_System_Colour() ? QString() : QString("color: #000080;"));
    lab_version_->setText(QString::fromStdString(form_.Version_Text()));
    // The range goes first because QProgressBar ignores a value outside it: with 0..10 still in
    // force, a new value of 20 would be dropped.
    progress_->setRange(form_.Progress_Min(), form_.Progress_Max());
    progress_->setValue(form_.Progress_Bar_Value());
    lab_skip_->setText(QString::fromStdString(form_.Skip_Label_Text()));
    lab_skip_->setStyleSheet(form_.Skip_Label_Chosen() ? QString("color: rgb(0, 128, 0);") : QString());
    // The hint's room is kept while it is hidden, so the splash never jumps.
    QSizePolicy policy = lab_skip_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    lab_skip_->setSizePolicy(policy);
    lab_skip_->setVisible(form_.Skip_Label_Visible());
}

// Start-up work may keep the event loop from running, so both controls are drawn immediately
// instead of being scheduled with update().
void Splash_Window::Repaint_Process() {
    lab_process_->repaint();
    progress_->repaint();
}

void Splash_Window::Set_Wait_Cursor() { setCursor(Qt::WaitCursor); }

void Splash_Window::Centre_On_Screen() {
    // Fits the size to the contents first, as the centring below uses rect(). Without a screen the
    // window keeps its position.
    adjustSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // For an available area of 1920 x 1040 at the origin and a splash of 460 x 200, the centres
    // (959, 519) and (229, 99) give a top left of (730, 420).
    move(area.center() - rect().center());
}

void Splash_Window::Arm_Timer(int interval_ms) {
    // Starting a running timer restarts it with the new interval. The window is then activated and
    // focused so that key presses reach keyPressEvent.
    timer_.start(interval_ms);
    activateWindow();
    setFocus();
}

void Splash_Window::Stop_Timer() { timer_.stop(); }

void Splash_Window::Show_Load_Warning(Marvok_Load_Warning& warning) {
    Load_Warning_Dialog dialog(warning, this);
    // exec() returns only after the dialog has closed, so the start-up waits for the answer.
    dialog.exec();
}

void Splash_Window::Show_Main_Window() {
    if (factory_) factory_();
}

void Splash_Window::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Only a single ASCII character reaches the form: "S" arrives as 83, while arrow keys, which
    // have no text, and kana do not. The base class sees the event in either case.
    if (text.size() == 1 && text.at(0).unicode() < 0x80) form_.Form_KeyPress(static_cast<int16_t>(text.at(0).unicode()));
    QWidget::keyPressEvent(event);
}

void Splash_Window::Run_Component_Tests() { Run_Component_Test_Windows(Component_Test_Runner); }

}  // namespace marvok
