/*
 * Shows an image through a scrollable viewport and turns mouse positions into image coordinates. A
 * scroll bar's value, negated, becomes the picture's offset, and a changed offset requests a
 * repaint; the viewport reads the view's surface and offsets directly. The link runs one way:
 * setting the offset does not move the bar. The view arranges viewport and bars itself until a
 * layout call places one of them.
 */
#include "common/ui/work_area_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace marvok {

// The viewport: paints the picture at its (negative) position and reports
// the pointer in picture twips.
class Work_Area_Container : public QWidget {
public:
    explicit Work_Area_Container(Work_Area_View* view) : QWidget(view), view_(view) {
        setMouseTracking(true);
        // Qt no longer erases the background first, so paintEvent must cover the whole rectangle,
        // which its fill does even without a surface.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Dark));
        if (view_->surface_ != nullptr) {
            painter.drawImage(QPoint(view_->picture_left_twip_ / Twips_Per_Pixel,
                                     view_->picture_top_twip_ / Twips_Per_Pixel),
                              view_->surface_->Image());
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint p = Twips(event);
        emit view_->Picture_Mouse_Down(event->button(), event->modifiers(), p.x(), p.y());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        const QPoint p = Twips(event);
        // No single button causes a move, so the set of those held is passed on; with mouse
        // tracking it may be empty.
        emit view_->Picture_Mouse_Move(event->buttons(), event->modifiers(), p.x(), p.y());
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPoint p = Twips(event);
        emit view_->Picture_Mouse_Up(event->button(), event->modifiers(), p.x(), p.y());
    }
    void leaveEvent(QEvent* event) override {
        QWidget::leaveEvent(event);
        emit view_->Picture_Mouse_Leave();
    }

private:
    QPoint Twips(const QMouseEvent* event) const {
        const QPoint at = event->position().toPoint();
        // Subtracting the negative offset adds the scrolled distance: with the picture's left at
        // -300, pixel 0 reports 300. Nothing is clipped, so a drag beyond the viewport can report
        // points outside the picture.
        return {at.x() * Twips_Per_Pixel - view_->picture_left_twip_,
                at.y() * Twips_Per_Pixel - view_->picture_top_twip_};
    }
    Work_Area_View* view_;
};

Work_Area_View::Work_Area_View(QWidget* parent)
    : QWidget(parent),
      container_(new Work_Area_Container(this)),
      h_scrollbar_(new QScrollBar(Qt::Horizontal, this)),
      v_scrollbar_(new QScrollBar(Qt::Vertical, this)) {
    // An empty range holds both values at 0 until a range is set.
    for (QScrollBar* bar : {h_scrollbar_, v_scrollbar_}) bar->setRange(0, 0);
    // The picture follows the bar, also while the thumb is dragged.
    connect(h_scrollbar_, &QScrollBar::valueChanged, this, [this](int value) { Set_Picture_Left_twip(-value); });
    connect(v_scrollbar_, &QScrollBar::valueChanged, this, [this](int value) { Set_Picture_Top_twip(-value); });
}

void Work_Area_View::Set_Surface(Image_Surface* surface) {
    // The old surface's handler captures this view, so it is removed before the pointer is
    // replaced. Pass null before the surface is destroyed, since painting and the next call here
    // both use the plain pointer.
    if (surface_ != nullptr) surface_->Set_Changed_Handler(nullptr);
    surface_ = surface;
    if (surface_ != nullptr) surface_->Set_Changed_Handler([this] { container_->update(); });
    container_->update();
}

void Work_Area_View::Set_Scroll_Bar_Sides(bool horizontal_on_top, bool vertical_on_left) {
    horizontal_on_top_ = horizontal_on_top;
    vertical_on_left_ = vertical_on_left;
    Arrange();
}

void Work_Area_View::Set_Picture_Left_twip(int32_t left) {
    if (left == picture_left_twip_) return;
    picture_left_twip_ = left;
    container_->update();
}

void Work_Area_View::Set_Picture_Top_twip(int32_t top) {
    if (top == picture_top_twip_) return;
    picture_top_twip_ = top;
    container_->update();
}

void Work_Area_View::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Arrange();
}

namespace {

QRect Pixel_Rect(int32_t top, int32_t left, int32_t height, int32_t width) {
    return {left / Twips_Per_Pixel, top / Twips_Per_Pixel, std::max(0, width) / Twips_Per_Pixel,
            std::max(0, height) / Twips_Per_Pixel};
}

}  // namespace

void Work_Area_View::Place_Container_twip(int32_t top, int32_t left, int32_t height, int32_t width) {
    // Nothing resets this flag, so placing one part leaves the others where they last were until
    // they are placed too.
    placed_by_layout_ = true;
    container_->setGeometry(Pixel_Rect(top, left, height, width));
}

void Work_Area_View::Place_Scroll_Bar_twip(Qt::Orientation orientation, int32_t top, int32_t left, int32_t height,
                                           int32_t width) {
    placed_by_layout_ = true;
    QScrollBar* bar = orientation == Qt::Horizontal ? h_scrollbar_ : v_scrollbar_;
    bar->setGeometry(Pixel_Rect(top, left, height, width));
}

void Work_Area_View::Arrange() {
    if (placed_by_layout_) return;
    const int bar_h = h_scrollbar_->sizeHint().height();
    const int bar_w = v_scrollbar_->sizeHint().width();
    // The corner where the bars meet stays uncovered. For a 400 by 300 view with bars 16 thick and
    // the default sides, the viewport is 384 by 284, the horizontal bar sits at y 284 and the
    // vertical one at x 384.
    const int inner_w = std::max(0, width() - bar_w);
    const int inner_h = std::max(0, height() - bar_h);
    const int left = vertical_on_left_ ? bar_w : 0;
    const int top = horizontal_on_top_ ? bar_h : 0;
    container_->setGeometry(left, top, inner_w, inner_h);
    h_scrollbar_->setGeometry(left, horizontal_on_top_ ? 0 : inner_h, inner_w, bar_h);
    v_scrollbar_->setGeometry(vertical_on_left_ ? 0 : inner_w, top, bar_w, inner_h);
}

}  // namespace marvok
