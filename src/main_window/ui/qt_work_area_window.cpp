/*
 * Carries out the work-area layout's requests on the Qt widgets, turning its twips into pixels on
 * the way in and pixels into twips on the way out. Sizes of bars and panel are answered from size
 * hints, the layout computes from them, and its rectangles come back through Place_Docked,
 * Set_Viewport and Place_Scroll_Bar. The window's outer size includes the frame while Qt resizes
 * without it, so the frame's share is deducted on each resize. The widgets are borrowed through
 * parts_; what is kept here is the status bar's set height and the buttons' enabled states.
 */
#include "main_window/ui/qt_work_area_window.h"

#include <QAction>
#include <QToolBar>

#include <algorithm>

#include "common/ui/image_surface.h"
#include "common/ui/keyed_status_bar.h"
#include "common/ui/work_area_view.h"
#include "main_window/work_area/full_redraw.h"

namespace marvok {

namespace {

// Rounds down and turns a negative size into 0, so a placed part never gets larger than its twips.
// At 15 twips to a pixel, 100 twips give 6 here and 7 in Pixels_Up.
int Pixels(int32_t twips) { return std::max(0, twips) / Twips_Per_Pixel; }

// The position keeps its sign, so a part can lie left of or above the client area; only the size
// is held at 0 or more.
QRect Pixel_Rect(const Twip_Rect& r) {
    return {r.Left / Twips_Per_Pixel, r.Top / Twips_Per_Pixel, Pixels(r.Width), Pixels(r.Height)};
}

// The smallest whole number of pixels that holds the twips.
int Pixels_Up(int32_t twips) { return (std::max(0, twips) + Twips_Per_Pixel - 1) / Twips_Per_Pixel; }

}  // namespace

// Copies the struct of pointers, not the widgets, which must outlive this object. View is used at
// once and must not be null.
Qt_Work_Area_Window::Qt_Work_Area_Window(const Work_Area_Window_Parts& parts) : parts_(parts) {
    // The view spans the client area beneath the bars and the side panel.
    parts_.View->lower();
}

// Qt knows the frame only once the window system has decorated the window; before that the
// difference is zero and outer and client sizes count as equal.
QSize Qt_Work_Area_Window::Frame_Extra() const {
    const QWidget* w = parts_.Window;
    return w->frameGeometry().size() - w->size();
}

void Qt_Work_Area_Window::Apply_Minimum_Size() {
    const QSize extra = Frame_Extra();
    // Qt's minimum size excludes the frame. At 15 twips to a pixel, an outer minimum of 1000 twips
    // rounds up to 67 pixels, and a frame taking 8 leaves 59 to set.
    parts_.Window->setMinimumSize(std::max(0, Pixels_Up(Main_Window_Min_Width_twip) - extra.width()),
                                  std::max(0, Pixels_Up(Main_Window_Min_Height_twip) - extra.height()));
}

bool Qt_Work_Area_Window::Button_Enabled(const std::string& key) const {
    const auto it = buttons_.find(key);
    // Answers from the remembered states, not from the action, so it also works for a key without
    // a button or with no toolbar at all.
    return it == buttons_.end() || it->second;
}

// ---- The window -------------------------------------------------------------------------------

int32_t Qt_Work_Area_Window::Form_Height_twip() const {
    return parts_.Window->frameGeometry().height() * Twips_Per_Pixel;
}

void Qt_Work_Area_Window::Set_Form_Height_twip(int32_t height) {
    QWidget* w = parts_.Window;
    // Rounding up means the height read back can exceed the one set: at 15 twips to a pixel, 1000
    // becomes 67 pixels and reads as 1005. At least one client pixel remains however small the
    // request.
    w->resize(w->width(), std::max(1, Pixels_Up(height) - Frame_Extra().height()));
}

int32_t Qt_Work_Area_Window::Form_Width_twip() const {
    return parts_.Window->frameGeometry().width() * Twips_Per_Pixel;
}

void Qt_Work_Area_Window::Set_Form_Width_twip(int32_t width) {
    QWidget* w = parts_.Window;
    w->resize(std::max(1, Pixels_Up(width) - Frame_Extra().width()), w->height());
}

Client_Area_twip Qt_Work_Area_Window::Client_Area() const {
    const QWidget* c = parts_.Client;
    // Height stands before width here. The cast comes first so that the product is formed in
    // double.
    return {0.0, 0.0, static_cast<double>(c->height()) * Twips_Per_Pixel,
            static_cast<double>(c->width()) * Twips_Per_Pixel};
}

// ---- Docked bars and the side panel ---------------------------------------------------------------

QWidget* Qt_Work_Area_Window::Bar_Widget(Main_Bar bar) const {
    return bar == Main_Bar::MarvokCoolBar ? parts_.CoolBar : static_cast<QWidget*>(parts_.StatusBar);
}

int32_t Qt_Work_Area_Window::Bar_Height_twip(Main_Bar bar) const {
    // A height set through Set_StatusBar_Height_twip wins while it is positive; 0 or less falls
    // back to the size hint.
    if (bar == Main_Bar::MarvokStatusBar && status_bar_height_twip_ > 0) return status_bar_height_twip_;
    const QWidget* w = Bar_Widget(bar);
    // Uses the wished size instead of the current geometry, so the answer does not depend on where
    // the last layout put the bar.
    return std::max(w->sizeHint().height(), w->minimumHeight()) * Twips_Per_Pixel;
}

int32_t Qt_Work_Area_Window::Bar_Width_twip(Main_Bar bar) const {
    const QWidget* w = Bar_Widget(bar);
    return std::max(w->sizeHint().width(), w->minimumWidth()) * Twips_Per_Pixel;
}

void Qt_Work_Area_Window::Set_StatusBar_Height_twip(int32_t height) { status_bar_height_twip_ = height; }

int32_t Qt_Work_Area_Window::Side_Panel_Width_twip() const {
    const QWidget* panel = parts_.Side_Panel;
    // isHidden() is true for a panel hidden on its own account, but not for one whose window is
    // merely not visible yet. A layout made before the window shows therefore still reserves the
    // panel's width.
    if (panel == nullptr || panel->isHidden()) return 0;
    return std::max(panel->sizeHint().width(), panel->minimumWidth()) * Twips_Per_Pixel;
}

void Qt_Work_Area_Window::Place_Docked(const Docked_Layout& layout) {
    // A bar that is not shown keeps its place; it takes nothing.
    if (layout.CoolBar.Width > 0 || layout.CoolBar.Height > 0) parts_.CoolBar->setGeometry(Pixel_Rect(layout.CoolBar));
    if (layout.StatusBar.Width > 0 || layout.StatusBar.Height > 0)
        parts_.StatusBar->setGeometry(Pixel_Rect(layout.StatusBar));
    // Only the width decides here: a hidden panel reports 0 and keeps its old geometry.
    if (parts_.Side_Panel && layout.Side_Panel.Width > 0) parts_.Side_Panel->setGeometry(Pixel_Rect(layout.Side_Panel));
    parts_.View->setGeometry(parts_.Client->rect());
    parts_.View->lower();
}

// repaint() draws at once, whereas update() would wait for the event loop.
void Qt_Work_Area_Window::Refresh_StatusBar() { parts_.StatusBar->repaint(); }

// ---- The work area ----------------------------------------------------------------------------------

void Qt_Work_Area_Window::Set_Viewport(const Twip_Rect& viewport) {
    // The view takes top, left, height, width, unlike Pixel_Rect's left, top, width, height;
    // swapped arguments would still compile.
    parts_.View->Place_Container_twip(viewport.Top, viewport.Left, viewport.Height, viewport.Width);
}

int32_t Qt_Work_Area_Window::Scroll_Bar_Thickness_twip(Scroll_Axis axis) const {
    // A horizontal bar's thickness is its height, a vertical one's its width. The size hint serves
    // even while the bar is hidden.
    if (axis == Scroll_Axis::Horizontal) return parts_.View->HScrollbar()->sizeHint().height() * Twips_Per_Pixel;
    return parts_.View->VScrollbar()->sizeHint().width() * Twips_Per_Pixel;
}

void Qt_Work_Area_Window::Set_Scroll_Bar_Visible(Scroll_Axis axis, bool visible) {
    (axis == Scroll_Axis::Horizontal ? parts_.View->HScrollbar() : parts_.View->VScrollbar())->setVisible(visible);
}

void Qt_Work_Area_Window::Place_Scroll_Bar(Scroll_Axis axis, const Twip_Rect& rect) {
    parts_.View->Place_Scroll_Bar_twip(axis == Scroll_Axis::Horizontal ? Qt::Horizontal : Qt::Vertical, rect.Top,
                                       rect.Left, rect.Height, rect.Width);
}

void Qt_Work_Area_Window::Set_Scroll_Bar_Range(Scroll_Axis axis, const Scroll_Range_twip& range) {
    QScrollBar* bar = axis == Scroll_Axis::Horizontal ? parts_.View->HScrollbar() : parts_.View->VScrollbar();
    // The range must come before the value, because Qt clamps a value to the range in force. Going
    // from 0..100 to 0..500 with value 300, the reverse order would stop at 100.
    bar->setRange(range.Min, range.Max);
    bar->setPageStep(range.LargeChange);
    bar->setSingleStep(range.SmallChange);
    // The picture is then moved by the value read back from the bar, which is clamped, and against
    // the scroll direction: value 300 puts its edge at -300.
    bar->setValue(range.Value);
    // The picture follows the value even when the value did not change.
    if (axis == Scroll_Axis::Horizontal) parts_.View->Set_Picture_Left_twip(-bar->value());
    else parts_.View->Set_Picture_Top_twip(-bar->value());
}

void Qt_Work_Area_Window::Set_Picture_Size_twip(int32_t width, int32_t height) {
    Image_Surface& picture = *parts_.Picture;
    // Resizes only on a real change, so a layout that repeats the same size leaves the surface
    // alone.
    if (width != picture.Width_twip() || height != picture.Height_twip()) picture.Resize_twip(width, height, 0xFFFFFF);
}

Drawing_Surface& Qt_Work_Area_Window::Picture() { return *parts_.Picture; }

// ---- Scale and work-size displays -------------------------------------------------------------------

void Qt_Work_Area_Window::Set_Button_Enabled(const std::string& key, bool enabled) {
    // Recorded before the toolbar check, so Button_Enabled gives the right answer without a
    // toolbar.
    buttons_[key] = enabled;
    if (parts_.Toolbar == nullptr) return;
    const QString name = QString::fromStdString(key);
    for (QAction* action : parts_.Toolbar->actions()) {
        if (action->objectName() == name) action->setEnabled(enabled);
    }
}

void Qt_Work_Area_Window::Set_Panel_Text(const std::string& key, const std::string& text) {
    const QString panel = QString::fromStdString(key);
    // Set_Panel takes text and picture together, so the panel's present picture key is passed back
    // to change the text alone.
    parts_.StatusBar->Set_Panel(panel, QString::fromStdString(text), parts_.StatusBar->Panel_Picture_Key(panel));
}

// ---- Start-up ------------------------------------------------------------------------------------------

void Qt_Work_Area_Window::Set_SplashProgressBar(const std::string& text, const std::string& step) {
    // Calling an empty std::function throws, hence the test; with no handler the stage is skipped.
    if (On_Splash) On_Splash(text, step);
}

void Qt_Work_Area_Window::Form_Initialize2() {
    if (On_Form_Initialize2) On_Form_Initialize2();
}

}  // namespace marvok
