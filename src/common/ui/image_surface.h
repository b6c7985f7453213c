// The work area's backing store: an RGB32 image measured in twips, 15 twips
// to a pixel, drawn into directly without antialiasing. A widget shows it;
// the drawing primitive and the engine draw on it through Drawing_Surface.
#pragma once

#include <QImage>
#include <QRgb>
#include <functional>

#include "common/geometry/drawing_surface.h"
#include "common/ui/pixel_raster.h"

namespace marvok {

// Twips of one pixel on the screen.
inline constexpr int Twips_Per_Pixel = 15;

class Image_Surface : public Drawing_Surface {
public:
    Image_Surface();

    // A new image of the size in twips (whole pixels, rounded up), filled
    // with the colour. The pen keeps its settings.
    void Resize_twip(int32_t width_twip, int32_t height_twip, Colour_Value back_colour);

    const QImage& Image() const { return image_; }
    int32_t Width_twip() const { return width_twip_; }
    int32_t Height_twip() const { return height_twip_; }

    // Called after every change of the image, for the widget showing it.
    void Set_Changed_Handler(std::function<void()> handler) { changed_ = std::move(handler); }

    // A colour of the program (0x00BBGGRR, or a desktop colour reference) as
    // the image holds it.
    static QRgb Rgb_Of(Colour_Value colour);

    Draw_Mode DrawMode() const override { return pen_.Mode; }
    void Set_DrawMode(Draw_Mode mode) override { pen_.Mode = mode; }
    Draw_Style DrawStyle() const override { return pen_.Style; }
    void Set_DrawStyle(Draw_Style style) override { pen_.Style = style; }
    int16_t DrawWidth() const override { return static_cast<int16_t>(pen_.Width); }
    void Set_DrawWidth(int16_t pixels) override { pen_.Width = pixels < 1 ? 1 : pixels; }

    void Line(double x1, double y1, double x2, double y2, Colour_Value colour) override;
    void Circle(double x, double y, double radius, Colour_Value colour) override;
    void Arc(double x, double y, double radius, Colour_Value colour, double start_angle, double end_angle) override;
    // Fills the whole image with the colour.
    void Clear(Colour_Value back_colour) override;
    void Point(double x, double y, Colour_Value colour) override;
    // Text in the program's user-interface font, without antialiasing.
    void Print_Text(double left, double top, const std::string& text, Colour_Value colour) override;
    Text_Extent_twip Text_Extent(const std::string& text) const override;

private:
    Raster_Pen Pen_For(Colour_Value colour) const;
    // Makes the image's pixels our own again when a copy of it shares them.
    void Detach();
    void Changed();

    QImage image_;
    int32_t width_twip_ = 0;
    int32_t height_twip_ = 0;
    Raster_Pen pen_;
    Pixel_Raster raster_;
    std::function<void()> changed_;
};

}  // namespace marvok
