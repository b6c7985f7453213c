// Qt side of the window helpers: a dialog or viewer as Form_Window (state,
// size and position in twips, its own drawing layer), the main window's and
// the screen's sizes in twips, and owner windows and the window order.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "common/ui/image_surface.h"
#include "common/window_helpers.h"

namespace marvok {

// A transparent layer over a window that keeps the lines and circles drawn
// on it and paints them on every repaint, as a form's own drawing does. It
// draws with a plain pen: exclusive-or is not offered on a window.
class Form_Drawing_Layer : public QWidget, public Drawing_Surface {
public:
    explicit Form_Drawing_Layer(QWidget* form);

    Draw_Mode DrawMode() const override { return mode_; }
    void Set_DrawMode(Draw_Mode mode) override { mode_ = mode; }
    Draw_Style DrawStyle() const override { return style_; }
    void Set_DrawStyle(Draw_Style style) override { style_ = style; }
    int16_t DrawWidth() const override { return width_; }
    void Set_DrawWidth(int16_t pixels) override { width_ = pixels < 1 ? 1 : pixels; }
    void Line(double x1, double y1, double x2, double y2, Colour_Value colour) override;
    void Circle(double x, double y, double radius, Colour_Value colour) override;
    void Arc(double x, double y, double radius, Colour_Value colour, double start_angle, double end_angle) override;
    // Forgets everything drawn and gives the form the colour as its
    // background; the form's controls stay above it.
    void Clear(Colour_Value back_colour) override;
    void Point(double x, double y, Colour_Value colour) override;

    // Forgets everything drawn.
    void Cls();

    struct Figure {
        bool Is_Line = true;
        double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // twips; a circle: centre and radius in X2
        double Start_Angle = 0, End_Angle = 0;  // equal: the whole circle
        Colour_Value Colour = 0;
        Draw_Mode Mode = Draw_Mode::Copy_Pen;
        Draw_Style Style = Draw_Style::Solid;
        int16_t Width = 1;
        bool Is_Point = false;  // a point at (X1, Y1)
    };
    const std::vector<Figure>& Figures() const { return figures_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Add(Figure figure);

    std::vector<Figure> figures_;
    Draw_Mode mode_ = Draw_Mode::Copy_Pen;
    Draw_Style style_ = Draw_Style::Solid;
    int16_t width_ = 1;
};

class Qt_Form_Window : public Form_Window {
public:
    // The window is not owned; its drawing layer is made on first use.
    explicit Qt_Form_Window(QWidget* window) : window_(window) {}

    std::string hWnd_Text() const override;
    Window_State State() const override;
    double Width_twip() const override;
    double Height_twip() const override;
    void Set_Top_twip(int32_t top) override;
    void Set_Left_twip(int32_t left) override;
    Drawing_Surface& Surface() override;

private:
    QWidget* window_;
    Form_Drawing_Layer* layer_ = nullptr;
};

// Twips of a pixel count, and the pixel nearest to a twip position.
inline int32_t Twips_Of_Pixels(int pixels) { return pixels * Twips_Per_Pixel; }
int Pixels_Of_Twips(double twips);
// The pixels of a length in twips a window is laid out in: the nearest,
// halves away from zero.
int Layout_Pixels(int twips);
// A control placed and sized in twips.
void Set_Twip_Geometry(QWidget* widget, int left, int top, int width, int height);

Window_State Window_State_Of(const QWidget* window);
// The window's inner (client) size, and the size of the screen it is on.
double Inner_Width_twip(const QWidget* window);
double Inner_Height_twip(const QWidget* window);
double Screen_Width_twip(const QWidget* window);
double Screen_Height_twip(const QWidget* window);

// An owned window stays above its owner and goes with it: it becomes the
// owner's child as a tool window. Clearing the owner makes it a free window
// again; a window keeps its place on the screen either way.
void Set_Owner_Window(QWidget* window, QWidget* owner);
void Clear_Owner_Window(QWidget* window);
// Top or bottom of the window order, without moving or resizing.
void Set_Window_On_Top(QWidget* window, bool on_top);

// A window's place as the program keeps it, in screen pixels: the top-left
// corner of its client area. The frame is the window manager's, and it may
// not be known yet when a place is given (before the window is first
// shown), so the place given and the place read back are both the client
// area's: a window put where it was read stays exactly there.
QPoint Client_Position(const QWidget& window);
void Move_Client_To(QWidget& window, QPoint at);

// Moves a window that the program places itself so that it lies wholly in
// its screen's available area (a window larger than the area keeps its
// top-left corner in it). The frame counts where it is known: the window's
// own once shown, else that of `frame_like` (a window already framed by the
// same window manager), else none.
void Keep_On_Screen(QWidget& window, const QWidget* frame_like = nullptr);
// The place within `area` nearest to `frame`'s: the frame moved, not resized.
QPoint On_Screen_Place(const QRect& frame, const QRect& area);

}  // namespace marvok
