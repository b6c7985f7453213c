/*
 * Presents a Qt widget as a form measured in twips and keeps a list of the figures drawn over it.
 * Drawing calls go through Surface(), which makes the layer on demand; figures are stored with the
 * pen settings of the moment, and paintEvent replays them in order, so later ones cover earlier
 * ones. The owner and placement functions work on the client-area position, which is read before a
 * change that disturbs it and put back afterwards.
 */
#include "common/ui/qt_form_window.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "common/ui/image_surface.h"

namespace marvok {

namespace {

QPointF Pixel_Point(double x_twip, double y_twip) { return {x_twip / Twips_Per_Pixel, y_twip / Twips_Per_Pixel}; }

double Degrees(double radians) { return radians * 180.0 / 3.14159265358979323846; }

}  // namespace

// Halves go up, towards positive infinity: 2.5 pixels gives 3 and -2.5 gives -2, where
// Layout_Pixels gives -3.
int Pixels_Of_Twips(double twips) { return static_cast<int>(std::floor(twips / Twips_Per_Pixel + 0.5)); }

int Layout_Pixels(int twips) { return static_cast<int>(std::lround(static_cast<double>(twips) / Twips_Per_Pixel)); }

void Set_Twip_Geometry(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(Layout_Pixels(left), Layout_Pixels(top), Layout_Pixels(width), Layout_Pixels(height));
}

// ---- Drawing layer -------------------------------------------------------------

Form_Drawing_Layer::Form_Drawing_Layer(QWidget* form) : QWidget(form) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(form->rect());
    // Qt does not resize a plain child with its parent, so the layer follows the form by watching
    // its resize events.
    form->installEventFilter(this);
    raise();
    show();
}

bool Form_Drawing_Layer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

// Stamps the current pen settings into the figure, so a later change of mode, style or width
// affects what is drawn next and not what is already stored. The list grows until Cls empties it.
void Form_Drawing_Layer::Add(Figure figure) {
    figure.Mode = mode_;
    figure.Style = style_;
    figure.Width = width_;
    figures_.push_back(figure);
    update();
}

void Form_Drawing_Layer::Line(double x1, double y1, double x2, double y2, Colour_Value colour) {
    Add({true, x1, y1, x2, y2, 0, 0, colour});
}

void Form_Drawing_Layer::Circle(double x, double y, double radius, Colour_Value colour) {
    Add({false, x, y, radius, 0, 0, 0, colour});
}

void Form_Drawing_Layer::Arc(double x, double y, double radius, Colour_Value colour, double start_angle,
                             double end_angle) {
    Add({false, x, y, radius, 0, start_angle, end_angle, colour});
}

void Form_Drawing_Layer::Clear(Colour_Value back_colour) {
    if (QWidget* form = parentWidget()) {
        QPalette palette = form->palette();
        palette.setColor(form->backgroundRole(), QColor::fromRgb(Image_Surface::Rgb_Of(back_colour)));
        form->setPalette(palette);
        form->setAutoFillBackground(true);
    }
    Cls();
}

void Form_Drawing_Layer::Point(double x, double y, Colour_Value colour) {
    Figure figure{true, x, y, x, y, 0, 0, colour};
    // Is_Line is set as well, but paintEvent tests Is_Point first, so no line is drawn for a
    // point.
    figure.Is_Point = true;
    Add(figure);
}

void Form_Drawing_Layer::Cls() {
    figures_.clear();
    update();
}

void Form_Drawing_Layer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Figure& f : figures_) {
        const QColor colour =
            f.Mode == Draw_Mode::Blackness ? QColor(Qt::black) : QColor::fromRgb(Image_Surface::Rgb_Of(f.Colour));
        QPen pen(colour);
        pen.setWidth(f.Width);
        // Dash-dot holds for a pen of width 1; a wider pen or another style draws solid.
        pen.setStyle(f.Width == 1 && f.Style == Draw_Style::Dash_Dot ? Qt::DashDotLine : Qt::SolidLine);
        if (f.Is_Point) {
            pen.setCapStyle(Qt::SquareCap);
            painter.setPen(pen);
            painter.drawPoint(Pixel_Point(f.X1, f.Y1));
            continue;
        }
        painter.setPen(pen);
        if (f.Is_Line) {
            painter.drawLine(Pixel_Point(f.X1, f.Y1), Pixel_Point(f.X2, f.Y2));
            continue;
        }
        const double r = f.X2 / Twips_Per_Pixel;
        const QRectF box(Pixel_Point(f.X1, f.Y1) - QPointF(r, r), QSizeF(2 * r, 2 * r));
        // Qt takes sixteenths of a degree. The span is brought above 0 and up to one full turn:
        // from 3pi/2 to pi/2 the difference is -pi, which becomes pi, or 2880 sixteenths. Equal
        // angles give 0, which becomes 2pi, or 5760, the whole circle.
        double span = std::fmod(f.End_Angle - f.Start_Angle, 2 * 3.14159265358979323846);
        if (span <= 0) span += 2 * 3.14159265358979323846;
        painter.drawArc(box, static_cast<int>(std::lround(Degrees(f.Start_Angle) * 16)),
                        static_cast<int>(std::lround(Degrees(span) * 16)));
    }
}

// ---- A window as the helpers see it ----------------------------------------------

std::string Qt_Form_Window::hWnd_Text() const {
    // Asking a window that has none for its handle would create one.
    if (!window_->testAttribute(Qt::WA_WState_Created)) return "0";
    return std::to_string(static_cast<unsigned long long>(window_->effectiveWinId()));
}

Window_State Qt_Form_Window::State() const { return Window_State_Of(window_); }

double Qt_Form_Window::Width_twip() const { return Twips_Of_Pixels(window_->frameGeometry().width()); }

double Qt_Form_Window::Height_twip() const { return Twips_Of_Pixels(window_->frameGeometry().height()); }

// move() places the frame of a top-level window, so the coordinate that stays must come from
// frameGeometry(); the client area's x would shift the window by the frame's left margin.
void Qt_Form_Window::Set_Top_twip(int32_t top) { window_->move(window_->frameGeometry().x(), Pixels_Of_Twips(top)); }

void Qt_Form_Window::Set_Left_twip(int32_t left) {
    window_->move(Pixels_Of_Twips(left), window_->frameGeometry().y());
}

Drawing_Surface& Qt_Form_Window::Surface() {
    // The window owns the layer as its child and deletes it, while layer_ and window_ are plain
    // pointers: this object must not be used after the window is gone.
    if (layer_ == nullptr) layer_ = new Form_Drawing_Layer(window_);
    return *layer_;
}

// ---- Sizes, owners and window order ---------------------------------------------

Window_State Window_State_Of(const QWidget* window) {
    if (window->isMinimized()) return Window_State::Minimized;
    if (window->isMaximized()) return Window_State::Maximized;
    return Window_State::Normal;
}

double Inner_Width_twip(const QWidget* window) { return Twips_Of_Pixels(window->width()); }

double Inner_Height_twip(const QWidget* window) { return Twips_Of_Pixels(window->height()); }

namespace {
QSize Screen_Size(const QWidget* window) {
    const QScreen* screen = window != nullptr ? window->screen() : nullptr;
    return screen != nullptr ? screen->geometry().size() : QSize();
}
}  // namespace

double Screen_Width_twip(const QWidget* window) { return Twips_Of_Pixels(Screen_Size(window).width()); }

double Screen_Height_twip(const QWidget* window) { return Twips_Of_Pixels(Screen_Size(window).height()); }

void Set_Owner_Window(QWidget* window, QWidget* owner) {
    // Position and visibility are read first, since setParent hides the window and may lose its
    // place.
    const QPoint at = Client_Position(*window);
    const bool visible = window->isVisible();
    window->setParent(owner, window->windowFlags() | Qt::Tool);
    Move_Client_To(*window, at);
    if (visible) window->show();
}

void Clear_Owner_Window(QWidget* window) {
    const QPoint at = Client_Position(*window);
    const bool visible = window->isVisible();
    // The type bits must be cleared before Window is set: Qt::Tool contains the Window bit, so
    // or-ing alone would leave a tool window.
    window->setParent(nullptr, (window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
    Move_Client_To(*window, at);
    if (visible) window->show();
}

QPoint Client_Position(const QWidget& window) { return window.geometry().topLeft(); }

void Move_Client_To(QWidget& window, QPoint at) {
    // A window that was never given a size still takes its layout's size
    // when it is shown.
    const bool resized = window.testAttribute(Qt::WA_Resized);
    // setGeometry places the client area, where move() would place the frame. It also sets
    // WA_Resized, hence the restoring line after it.
    window.setGeometry(QRect(at, window.size()));
    window.setAttribute(Qt::WA_Resized, resized);
}

QPoint On_Screen_Place(const QRect& frame, const QRect& area) {
    // The outer max lets the left edge win when the frame is too wide. In an area from 0, 1000
    // wide, a frame at 900 and 300 wide goes to 700; one 1200 wide gives -200 and then 0.
    const int x = std::max(area.left(), std::min(frame.left(), area.left() + area.width() - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.top() + area.height() - frame.height()));
    return {x, y};
}

void Keep_On_Screen(QWidget& window, const QWidget* frame_like) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    // The frame's margins around the client area.
    QMargins margins;
    // Before the window is shown its own frame is unknown, so the other window's is measured; with
    // neither visible the margins stay zero.
    const QWidget* framed = window.isVisible() ? &window : frame_like;
    if (framed != nullptr && framed->isVisible()) {
        const QRect outer = framed->frameGeometry(), inner = framed->geometry();
        margins = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                           outer.bottom() - inner.bottom());
    }
    const QRect frame = window.geometry().marginsAdded(margins);
    const QPoint place = On_Screen_Place(frame, screen->availableGeometry());
    // The shift found for the frame is applied to the client corner. With a top margin of 30 and
    // the client top at 10, the frame top is -20; in an area starting at 0 the shift is 20 and the
    // client top becomes 30.
    if (place != frame.topLeft()) Move_Client_To(window, window.geometry().topLeft() + (place - frame.topLeft()));
}

void Set_Window_On_Top(QWidget* window, bool on_top) {
    if (on_top) {
        window->raise();
    } else {
        window->lower();
    }
}

}  // namespace marvok
