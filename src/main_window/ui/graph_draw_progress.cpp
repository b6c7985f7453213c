/*
 * Draws a small progress window for long graph drawing and manages its life for the main window.
 * Graph_Draw_Progress_Host makes a new window in Show, passes label and percentage updates to it,
 * and removes it in Unload; an update or Unload with no window open does nothing. Changes to the
 * texts and the percentage are painted at once with repaint(), since a busy drawing loop would
 * leave queued paints waiting.
 */
#include "main_window/ui/graph_draw_progress.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "common/ui/image_surface.h"
#include "common/ui/qt_form_window.h"

namespace marvok {

namespace {

// Twips of the window's layout, as pixels.
int Px(int twips) { return twips / Twips_Per_Pixel; }

constexpr int Window_Width_twip = 7335;
constexpr int Window_Height_twip = 735;
constexpr int Label_Height_twip = 195;
// The window sits this far above the bottom of the screen.
constexpr int Screen_Bottom_Gap_twip = 600;

QLabel* Label_At(QWidget* parent, int left, int top, int width, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(Px(left), Px(top), Px(width), Px(Label_Height_twip));
    QFont font = label->font();
    // One pixel less than the label's height, so the text fits inside it.
    font.setPixelSize(Px(Label_Height_twip) - 1);
    label->setFont(font);
    return label;
}

}  // namespace

GraphDrawProgress::GraphDrawProgress(QWidget* main_window, int vscrollbar_width_px)
    : QWidget(main_window, Qt::Tool),
      label_(Label_At(this, 120, 120, 3375, QString())),
      number_(Label_At(this, 3480, 120, 375, QStringLiteral("0"))),
      percent_(Label_At(this, 3900, 120, 615, QStringLiteral("% 終了"))),
      bar_(new QProgressBar(this)) {
    // Leaves the keyboard focus where it is when the window appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(Px(Window_Width_twip), Px(Window_Height_twip));
    number_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bar_->setGeometry(Px(120), Px(360), Px(7095), Px(255));
    bar_->setTextVisible(false);
    bar_->setRange(0, 100);
    bar_->setValue(0);
    // Has to follow setFixedSize, because Place works from width() and height().
    Place(main_window, vscrollbar_width_px);
}

void GraphDrawProgress::Place(QWidget* main_window, int vscrollbar_width_px) {
    if (main_window != nullptr && main_window->isMaximized()) {
        // The lower right of the main window, clear of its vertical bar.
        const int top = main_window->height() - height();
        // The gap is 1.2 times the bar's width, rounded down: a 17-pixel bar gives 20.4, so 20
        // pixels. These are main-window coordinates until mapToGlobal converts them.
        const int left =
            main_window->width() - width() - static_cast<int>(std::floor(1.2 * vscrollbar_width_px));
        move(main_window->mapToGlobal(QPoint(left, top)));
        Keep_On_Screen(*this);
        return;
    }
    const QScreen* screen = main_window != nullptr ? main_window->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
    // Adding area.x() and area.y() keeps the window on the chosen screen when that screen does not
    // start at 0, 0.
    move(area.x() + area.width() - width(), area.y() + area.height() - height() - Px(Screen_Bottom_Gap_twip));
    Keep_On_Screen(*this);
}

void GraphDrawProgress::Set_GraphProgressBar(int16_t rate) {
    if (rate < 0) {
        number_->hide();
        percent_->hide();
        bar_->setValue(bar_->minimum());
        return;
    }
    // The callers' rounding can pass a little over 100.
    const int shown = std::min<int>(rate, 100);
    // A repeated percentage returns before any repaint, so a loop may report every step at little
    // cost.
    if (shown == shown_number_) return;
    shown_number_ = shown;
    number_->show();
    percent_->show();
    number_->setText(QString::number(shown));
    // The callers' loops give the event queue no turn: paint now.
    number_->repaint();
    ++number_repaints_;
    // Multiplies before dividing, because the division is in integers: 100 * 37 / 100 is 37, while
    // 37 / 100 first would give 0.
    bar_->setValue((bar_->maximum() - bar_->minimum()) * shown / 100);
    bar_->repaint();
}

void GraphDrawProgress::paintEvent(QPaintEvent*) {
    // 256 grey bands from white at the top to black at the bottom.
    QPainter painter(this);
    // At least 1, since h divides below. With h = 50, row 0 is white, row 25 gives k = 128 and
    // grey 127, and row 49 gives k = 250 and grey 5.
    const int h = std::max(1, height());
    for (int y = 0; y < h; ++y) {
        const int k = std::min(255, y * 256 / h);
        painter.fillRect(0, y, width(), 1, QColor(255 - k, 255 - k, 255 - k));
    }
}

// ---- The main window's side ------------------------------------------------------------

Graph_Draw_Progress_Host::Graph_Draw_Progress_Host(QWidget* main_window, Services& s)
    : main_window_(main_window), s_(s) {}

// Has to run before the main window deletes its child windows, or window_ would be freed twice.
Graph_Draw_Progress_Host::~Graph_Draw_Progress_Host() { delete window_; }

void Graph_Draw_Progress_Host::Show(const std::string& label) {
    // A second Show replaces the window instead of reusing it, so position and percentage start
    // afresh with the current scroll bar width.
    delete window_;
    window_ = new GraphDrawProgress(main_window_, vscrollbar_width_px_);
    window_->LabGraphDrawProgress()->setText(QString::fromStdString(label));
    window_->show();
    window_->raise();
    window_->repaint();
}

void Graph_Draw_Progress_Host::Set_Label(const std::string& label) {
    if (window_ == nullptr) return;
    window_->LabGraphDrawProgress()->setText(QString::fromStdString(label));
    window_->LabGraphDrawProgress()->repaint();
}

void Graph_Draw_Progress_Host::Set_Bar(int16_t rate) {
    if (window_ != nullptr) window_->Set_GraphProgressBar(rate);
}

void Graph_Draw_Progress_Host::Unload() {
    if (window_ == nullptr) return;
    delete window_;
    window_ = nullptr;
    // Reached only when a window was really removed, and after it is gone, so an Unload with
    // nothing open leaves the focus alone.
    if (s_.Numerical_Input != nullptr) s_.Numerical_Input->NumericalInputForm_SetAlwaysFocus();
}

}  // namespace marvok
