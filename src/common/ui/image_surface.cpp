/*
 * Draws shapes and text into an image in memory, taking places and sizes in twips. Lines, circles,
 * arcs and dots are written by raster_ straight into the pixels of image_, while text goes through
 * a QPainter. A shape call keeps a fixed order: Detach points the raster at the image's current
 * pixels, the raster draws, and Changed tells the listener, if one is set.
 */
#include "common/ui/image_surface.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace marvok {

namespace {

double Pixels(double twips) { return twips / Twips_Per_Pixel; }

// Printing and measuring both take their font from here, so that Text_Extent agrees with what
// Print_Text draws.
QFont Picture_Font() {
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Rounds up, so that a started pixel still belongs to the image: at 15 twips to a pixel, 31 twips
// would give (31 + 14) / 15 = 3.
int Whole_Pixels(int32_t twips) { return twips <= 0 ? 0 : (twips + Twips_Per_Pixel - 1) / Twips_Per_Pixel; }

}  // namespace

Image_Surface::Image_Surface() { Resize_twip(0, 0, 0xFFFFFF); }

void Image_Surface::Resize_twip(int32_t width_twip, int32_t height_twip, Colour_Value back_colour) {
    width_twip_ = width_twip < 0 ? 0 : width_twip;
    height_twip_ = height_twip < 0 ? 0 : height_twip;
    image_ = QImage(Whole_Pixels(width_twip_), Whole_Pixels(height_twip_), QImage::Format_RGB32);
    // The row step is passed in 32-bit pixels, hence the division by 4. An image without area has
    // no pixels, and the raster gets null.
    raster_.Attach(image_.isNull() ? nullptr : reinterpret_cast<uint32_t*>(image_.bits()), image_.width(),
                   image_.height(), image_.isNull() ? 0 : static_cast<int>(image_.bytesPerLine() / 4));
    // A new QImage holds undefined pixels until it is filled.
    Clear(back_colour);
}

void Image_Surface::Clear(Colour_Value back_colour) {
    if (!image_.isNull()) image_.fill(Rgb_Of(back_colour));
    Changed();
}

QRgb Image_Surface::Rgb_Of(Colour_Value colour) {
    if (Is_System_Colour(colour)) {
        const QPalette palette = QGuiApplication::palette();
        // The low byte of a system colour is its index; an index other than these two takes the
        // window text colour.
        switch (colour & 0xFF) {
            case System_Colour_Button_Shadow:
                return palette.color(QPalette::Dark).rgb();
            case System_Colour_3D_Highlight:
                return palette.color(QPalette::Light).rgb();
            default:
                return palette.color(QPalette::WindowText).rgb();
        }
    }
    const uint32_t value = static_cast<uint32_t>(colour);
    // Red is in the lowest byte of a colour value, the reverse of QRgb: 0x0000FF becomes qRgb(255,
    // 0, 0).
    return qRgb(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

Raster_Pen Image_Surface::Pen_For(Colour_Value colour) const {
    // Works on a copy, so the pen's other settings carry over and pen_ keeps its own colour.
    Raster_Pen pen = pen_;
    pen.Rgb = Rgb_Of(colour) & 0x00FFFFFFu;
    return pen;
}

void Image_Surface::Detach() {
    // If the image's data is shared with a copy, the non-const bits() gives image_ its own pixels
    // at a new address. Drawing through the old address would change the copy instead.
    if (!image_.isNull()) raster_.Move_Bits(reinterpret_cast<uint32_t*>(image_.bits()));
}

void Image_Surface::Changed() {
    if (changed_) changed_();
}

void Image_Surface::Line(double x1, double y1, double x2, double y2, Colour_Value colour) {
    Detach();
    raster_.Line(Pixels(x1), Pixels(y1), Pixels(x2), Pixels(y2), Pen_For(colour));
    Changed();
}

void Image_Surface::Circle(double x, double y, double radius, Colour_Value colour) {
    Detach();
    raster_.Circle(Pixels(x), Pixels(y), Pixels(radius), Pen_For(colour));
    Changed();
}

void Image_Surface::Arc(double x, double y, double radius, Colour_Value colour, double start_angle,
                        double end_angle) {
    Detach();
    raster_.Arc(Pixels(x), Pixels(y), Pixels(radius), start_angle, end_angle, Pen_For(colour));
    Changed();
}

void Image_Surface::Point(double x, double y, Colour_Value colour) {
    Detach();
    raster_.Dot(Pixels(x), Pixels(y), Pen_For(colour));
    Changed();
}

void Image_Surface::Print_Text(double left, double top, const std::string& text, Colour_Value colour) {
    if (image_.isNull() || text.empty()) return;
    Detach();
    {
        // The painter lives in its own block so that it has finished before the listener is told
        // and may read the image.
        QPainter painter(&image_);
        const QFont font = Picture_Font();
        painter.setFont(font);
        painter.setPen(QColor(Rgb_Of(colour)));
        const QFontMetrics metrics(font);
        // drawText places the baseline, so the ascent is added to make `top` the upper edge of the
        // text.
        painter.drawText(QPointF(Pixels(left), Pixels(top) + metrics.ascent()), QString::fromStdString(text));
    }
    Changed();
}

// The height is that of the font, whatever the text: an empty text has no width but full height.
Text_Extent_twip Image_Surface::Text_Extent(const std::string& text) const {
    const QFontMetrics metrics(Picture_Font());
    return {static_cast<double>(metrics.horizontalAdvance(QString::fromStdString(text))) * Twips_Per_Pixel,
            static_cast<double>(metrics.height()) * Twips_Per_Pixel};
}

}  // namespace marvok
