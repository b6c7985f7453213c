// A drawing surface that records every figure with the pen it was drawn
// with, for tests of the drawing primitive and of whatever draws through it.
#pragma once

#include <string>
#include <vector>

#include "common/geometry/drawing_surface.h"

namespace marvok::testing {

struct Recorded_Figure {
    enum Kind { Line, Circle, Arc, Point, Clear, Print };
    Kind Figure = Line;
    // Line: (X1, Y1) to (X2, Y2). Circle and arc: centre (X1, Y1), Radius;
    // an arc runs from Start_Angle to End_Angle. Point: (X1, Y1). Clear:
    // the whole picture filled with Colour. Print: Text with its top-left
    // corner at (X1, Y1).
    std::string Text;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double Radius = 0;
    double Start_Angle = 0, End_Angle = 0;
    Colour_Value Colour = 0;
    Draw_Mode Mode = Draw_Mode::Copy_Pen;
    Draw_Style Style = Draw_Style::Solid;
    int16_t Width = 1;
};

class Recording_Surface : public Drawing_Surface {
public:
    Draw_Mode DrawMode() const override { return Mode; }
    void Set_DrawMode(Draw_Mode mode) override {
        Mode = mode;
        ++Pen_Changes;
    }
    Draw_Style DrawStyle() const override { return Style; }
    void Set_DrawStyle(Draw_Style style) override {
        Style = style;
        ++Pen_Changes;
    }
    int16_t DrawWidth() const override { return Width; }
    void Set_DrawWidth(int16_t pixels) override {
        Width = pixels;
        ++Pen_Changes;
    }

    void Line(double x1, double y1, double x2, double y2, Colour_Value colour) override {
        Recorded_Figure f = Pen(Recorded_Figure::Line, colour);
        f.X1 = x1, f.Y1 = y1, f.X2 = x2, f.Y2 = y2;
        Figures.push_back(f);
    }
    void Circle(double x, double y, double radius, Colour_Value colour) override {
        Recorded_Figure f = Pen(Recorded_Figure::Circle, colour);
        f.X1 = x, f.Y1 = y, f.Radius = radius;
        Figures.push_back(f);
    }
    void Arc(double x, double y, double radius, Colour_Value colour, double start_angle,
             double end_angle) override {
        Recorded_Figure f = Pen(Recorded_Figure::Arc, colour);
        f.X1 = x, f.Y1 = y, f.Radius = radius, f.Start_Angle = start_angle, f.End_Angle = end_angle;
        Figures.push_back(f);
    }

    void Clear(Colour_Value back_colour) override { Figures.push_back(Pen(Recorded_Figure::Clear, back_colour)); }
    void Point(double x, double y, Colour_Value colour) override {
        Recorded_Figure f = Pen(Recorded_Figure::Point, colour);
        f.X1 = x, f.Y1 = y;
        Figures.push_back(f);
    }

    void Print_Text(double left, double top, const std::string& text, Colour_Value colour) override {
        Recorded_Figure f = Pen(Recorded_Figure::Print, colour);
        f.X1 = left, f.Y1 = top, f.Text = text;
        Figures.push_back(f);
    }
    // Every character (byte) of a text is Char_Width twips wide.
    Text_Extent_twip Text_Extent(const std::string& text) const override {
        return {Char_Width * static_cast<double>(text.size()), Text_Height};
    }
    double Char_Width = 90;
    double Text_Height = 180;

    Draw_Mode Mode = Draw_Mode::Copy_Pen;
    Draw_Style Style = Draw_Style::Solid;
    int16_t Width = 1;
    int Pen_Changes = 0;
    std::vector<Recorded_Figure> Figures;

private:
    Recorded_Figure Pen(Recorded_Figure::Kind kind, Colour_Value colour) const {
        Recorded_Figure f;
        f.Figure = kind;
        f.Colour = colour;
        f.Mode = Mode;
        f.Style = Style;
        f.Width = Width;
        return f;
    }
};

}  // namespace marvok::testing
