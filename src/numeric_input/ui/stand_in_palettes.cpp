/*
 * Provides simple tool windows for the palettes, each with a name, caption and starting size
 * chosen by its form. The settings then read and change the window one measure at a time in twips,
 * and closing it hides it so that it can be shown again with its state kept.
 */
#include "numeric_input/ui/stand_in_palettes.h"

#include <QCloseEvent>

#include <algorithm>
#include <cmath>

#include "common/ui/image_surface.h"

namespace marvok {

namespace {

// The clamp keeps huge settings values within int after the division; halves round away from zero.
int Pixels(float twips) {
    return static_cast<int>(std::lround(std::clamp(twips, -1.0e8f, 1.0e8f) / Twips_Per_Pixel));
}

// Each stand-in's width and height in twips until the settings size it.
QSize Initial_Size(Palette_Form form) {
    // At 15 twips a pixel, 3345 by 3300 becomes 223 by 220 pixels. Numerical_Input leaves the
    // switch and takes the size at the end.
    switch (form) {
    case Palette_Form::Operation_Option: return {Pixels(3345), Pixels(3300)};
    case Palette_Form::Coordinates: return {Pixels(3345), Pixels(1800)};
    case Palette_Form::Operation_Arrangements: return {Pixels(7500), Pixels(2565)};
    case Palette_Form::Numerical_Input: break;
    }
    return {Pixels(3600), Pixels(5400)};
}

const char* Object_Name(Palette_Form form) {
    switch (form) {
    case Palette_Form::Numerical_Input: return "numerical_input_form";
    case Palette_Form::Operation_Option: return "operation_option_form";
    case Palette_Form::Coordinates: return "coordinates_form";
    case Palette_Form::Operation_Arrangements: return "operation_arrangements_form";
    }
    return "";
}

}  // namespace

const char* Palette_Caption(Palette_Form form) {
    switch (form) {
    case Palette_Form::Numerical_Input: return "数値入力";
    case Palette_Form::Operation_Option: return "加工ｵﾌﾟｼｮﾝ";
    case Palette_Form::Coordinates: return "座標";
    case Palette_Form::Operation_Arrangements: return "操作手順";
    }
    return "";
}

// As a tool window with a parent it stays above the main window and is destroyed with it.
Stand_In_Palette_Window::Stand_In_Palette_Window(Palette_Form form, QWidget* main_window)
    : QWidget(main_window, Qt::Tool), form_(form) {
    setObjectName(Object_Name(form));
    setWindowTitle(QString::fromUtf8(Palette_Caption(form)));
    resize(Initial_Size(form));
}

// This changes the stacking order once and sets no lasting flag, so other windows can cover a
// raised palette later.
void Stand_In_Palette_Window::Set_OnTop(bool on_top) {
    if (on_top) raise();
    else lower();
}

float Stand_In_Palette_Window::Measure_twip(Form_Measure measure) const {
    const QRect frame = frameGeometry();
    switch (measure) {
    case Form_Measure::Top: return static_cast<float>(frame.top() * Twips_Per_Pixel);
    case Form_Measure::Left: return static_cast<float>(frame.left() * Twips_Per_Pixel);
    case Form_Measure::Height: return static_cast<float>(frame.height() * Twips_Per_Pixel);
    case Form_Measure::Width: break;
    }
    return static_cast<float>(frame.width() * Twips_Per_Pixel);
}

void Stand_In_Palette_Window::Set_Measure_twip(Form_Measure measure, float twips) {
    const int pixels = Pixels(twips);
    switch (measure) {
    // pos() and move() both count the window frame, as frameGeometry() does in Measure_twip, so a
    // position is read and set on the same basis. The other coordinate is passed back unchanged.
    case Form_Measure::Top: move(pos().x(), pixels); break;
    case Form_Measure::Left: move(pixels, pos().y()); break;
    // At least one pixel is kept, so a zero or negative setting cannot collapse the window.
    case Form_Measure::Height: resize(width(), std::max(1, pixels)); break;
    case Form_Measure::Width: resize(std::max(1, pixels), height()); break;
    }
}

void Stand_In_Palette_Window::Set_Focus() {
    // A hidden palette is not brought up by a focus request. For a visible one the window is
    // activated first, because keyboard focus takes effect in the active window.
    if (!isVisible()) return;
    activateWindow();
    setFocus();
}

void Stand_In_Palette_Window::closeEvent(QCloseEvent* event) {
    // A palette stays loaded: closing only hides it.
    event->ignore();
    hide();
}

}  // namespace marvok
