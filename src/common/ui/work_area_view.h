// The work area on screen: a viewport (`picContainer`) showing a window onto
// the work-area image (`picPicture`) and two scroll bars whose minimum,
// maximum and value are twips. The picture's Left and Top are 0 or negative,
// minus the scrolled distance; moving a scroll bar moves the picture.
#pragma once

#include <QScrollBar>
#include <QWidget>
#include <cstdint>

#include "common/ui/image_surface.h"

namespace marvok {

class Work_Area_View : public QWidget {
    Q_OBJECT
public:
    explicit Work_Area_View(QWidget* parent = nullptr);

    // The image shown; the view repaints whenever it changes. Not owned.
    void Set_Surface(Image_Surface* surface);
    Image_Surface* Surface() const { return surface_; }

    QWidget* Container() const { return container_; }
    QScrollBar* HScrollbar() const { return h_scrollbar_; }
    QScrollBar* VScrollbar() const { return v_scrollbar_; }

    // Which sides the scroll bars sit on: the horizontal bar at the top or
    // the bottom, the vertical bar at the left or the right.
    void Set_Scroll_Bar_Sides(bool horizontal_on_top, bool vertical_on_left);

    int32_t Picture_Left_twip() const { return picture_left_twip_; }
    void Set_Picture_Left_twip(int32_t left);
    int32_t Picture_Top_twip() const { return picture_top_twip_; }
    void Set_Picture_Top_twip(int32_t top);
    int32_t Container_Width_twip() const { return container_->width() * Twips_Per_Pixel; }
    int32_t Container_Height_twip() const { return container_->height() * Twips_Per_Pixel; }

    // ---- Placed by the main window's layout ------------------------------------
    // Once either is called, the view no longer arranges its parts on a
    // resize: the viewport and each scroll bar stay where these put them, in
    // twips from the view's top-left corner. A negative size counts as none.
    void Place_Container_twip(int32_t top, int32_t left, int32_t height, int32_t width);
    void Place_Scroll_Bar_twip(Qt::Orientation orientation, int32_t top, int32_t left, int32_t height,
                               int32_t width);

signals:
    // Pointer events on the picture, at picture twips (X right, Y down).
    void Picture_Mouse_Down(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int32_t x_twip,
                            int32_t y_twip);
    void Picture_Mouse_Move(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int32_t x_twip,
                            int32_t y_twip);
    void Picture_Mouse_Up(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int32_t x_twip,
                          int32_t y_twip);
    // The pointer left the picture.
    void Picture_Mouse_Leave();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class Work_Area_Container;
    void Arrange();

    Image_Surface* surface_ = nullptr;
    QWidget* container_;
    QScrollBar* h_scrollbar_;
    QScrollBar* v_scrollbar_;
    int32_t picture_left_twip_ = 0;
    int32_t picture_top_twip_ = 0;
    bool horizontal_on_top_ = false;
    bool vertical_on_left_ = false;
    bool placed_by_layout_ = false;
};

}  // namespace marvok
