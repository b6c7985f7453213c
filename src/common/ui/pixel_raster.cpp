#include "common/ui/pixel_raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <type_traits>

#include "common/geometry/slot_line_geometry.h"

namespace marvok {

namespace {

// Coordinates further out than this are brought in by clipping first, so
// that a stray value cannot make a figure walk millions of pixels.
constexpr double Far_Limit = 65536.0;

constexpr double Two_Pi = 2.0 * 3.14159265358979323846;

// The dash-dot pattern in pixels: dash, gap, dot, gap.
constexpr std::array<int, 4> Dash_Dot_Pattern{12, 6, 3, 6};
constexpr int Dash_Dot_Period = 12 + 6 + 3 + 6;

bool Dash_On(int position) {
    int p = position % Dash_Dot_Period;
    for (std::size_t i = 0; i < Dash_Dot_Pattern.size(); ++i) {
        if (p < Dash_Dot_Pattern[i]) return i % 2 == 0;
        p -= Dash_Dot_Pattern[i];
    }
    return false;
}

int Round_Pixel(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Cuts the segment to the square |x|, |y| <= limit. False when nothing of it
// lies inside.
bool Clip_Far(double& x0, double& y0, double& x1, double& y1, double limit) {
    double t0 = 0.0, t1 = 1.0;
    if (!Segment_Inside_Square(x0, y0, x1, y1, -limit, limit, t0, t1)) return false;
    const double dx = x1 - x0, dy = y1 - y0;
    const double nx0 = x0 + t0 * dx, ny0 = y0 + t0 * dy;
    x1 = x0 + t1 * dx;
    y1 = y0 + t1 * dy;
    x0 = nx0;
    y0 = ny0;
    return true;
}

// Writes pixels in one pen mode. Wide: the pen spreads each stroke pixel
// across the stroke. Clip: the figure may reach beyond the buffer. Overlaps:
// the spreads of the figure's stroke pixels can overlap (on a circle, where
// the spread turns at each diagonal); a wide exclusive-or pen then remembers
// the pixels of the figure so far and skips any met again.
template <Draw_Mode Mode, bool Wide, bool Clip, bool Overlaps>
struct Plotter {
    static constexpr bool Once = Overlaps && Wide && Mode == Draw_Mode::Xor_Pen;
    uint32_t* bits;
    std::size_t stride;
    unsigned width, height;
    uint32_t rgb;
    int low, high;  // the spread of a wide pen about the stroke pixel
    std::vector<uint8_t>* touched;
    std::vector<int32_t>* touched_list;

    void Pixel(int x, int y) const {
        if constexpr (Clip) {
            if (static_cast<unsigned>(x) >= width || static_cast<unsigned>(y) >= height) return;
        }
        if constexpr (Once) {
            const std::size_t index = static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x);
            uint8_t& seen = (*touched)[index];
            if (seen) return;
            seen = 1;
            touched_list->push_back(static_cast<int32_t>(index));
        }
        uint32_t& pixel = bits[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x)];
        if constexpr (Mode == Draw_Mode::Xor_Pen) {
            pixel ^= rgb;
        } else if constexpr (Mode == Draw_Mode::Blackness) {
            pixel = 0xFF000000u;
        } else {
            pixel = 0xFF000000u | rgb;
        }
    }
    void Stroke(int x, int y, bool x_major) const {
        if constexpr (!Wide) {
            Pixel(x, y);
        } else if (x_major) {
            for (int k = low; k <= high; ++k) Pixel(x, y + k);
        } else {
            for (int k = low; k <= high; ++k) Pixel(x + k, y);
        }
    }
    void Finish() const {
        if constexpr (Once) {
            for (int32_t index : *touched_list) (*touched)[static_cast<std::size_t>(index)] = 0;
            touched_list->clear();
        }
    }
};

// Calls f with the pen mode, the wide-pen switch and the clip switch as
// compile-time values, so the pixel loops carry no tests they do not need.
template <class F>
void With_Plot_Kind(Draw_Mode mode, bool wide, bool clip, F&& f) {
    auto with_clip = [&](auto mode_c, auto wide_c) {
        if (clip) {
            f(mode_c, wide_c, std::true_type{});
        } else {
            f(mode_c, wide_c, std::false_type{});
        }
    };
    auto with_wide = [&](auto mode_c) {
        if (wide) {
            with_clip(mode_c, std::true_type{});
        } else {
            with_clip(mode_c, std::false_type{});
        }
    };
    switch (mode) {
        case Draw_Mode::Xor_Pen:
            with_wide(std::integral_constant<Draw_Mode, Draw_Mode::Xor_Pen>{});
            break;
        case Draw_Mode::Blackness:
            with_wide(std::integral_constant<Draw_Mode, Draw_Mode::Blackness>{});
            break;
        case Draw_Mode::Copy_Pen:
            with_wide(std::integral_constant<Draw_Mode, Draw_Mode::Copy_Pen>{});
            break;
    }
}

// Which directions about a circle's centre an arc keeps.
struct Arc_Range {
    double sx, sy, ex, ey, tolerance;
    bool short_arc;
    bool Inside(int x, int y) const {
        const double from_start = sx * y - sy * x;  // > 0: left of the start ray
        const double to_end = x * ey - y * ex;      // > 0: right of the end ray
        if (short_arc) return from_start >= -tolerance && to_end >= -tolerance;
        // More than half a turn: inside unless strictly within the gap.
        return !(from_start < -tolerance && to_end < -tolerance);
    }
};

}  // namespace

void Pixel_Raster::Attach(uint32_t* bits, int width, int height, int stride_pixels) {
    bits_ = bits;
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    stride_ = stride_pixels;
    touched_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    touched_list_.clear();
}

void Pixel_Raster::Line(double x0, double y0, double x1, double y1, const Raster_Pen& pen) {
    if (bits_ == nullptr) return;
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
    bool keep_end = false;
    if (std::max({std::fabs(x0), std::fabs(y0), std::fabs(x1), std::fabs(y1)}) > Far_Limit) {
        const double ex = x1, ey = y1;
        if (!Clip_Far(x0, y0, x1, y1, Far_Limit)) return;
        // A line cut short far outside the picture keeps its last pixel there.
        keep_end = x1 != ex || y1 != ey;
    }
    const int x = Round_Pixel(x0), y = Round_Pixel(y0), xe = Round_Pixel(x1), ye = Round_Pixel(y1);
    const int width = std::max(1, pen.Width);
    const int reach = width / 2 + 1;
    const bool clip = std::min(x, xe) - reach < 0 || std::min(y, ye) - reach < 0 ||
                      std::max(x, xe) + reach >= width_ || std::max(y, ye) + reach >= height_;
    With_Plot_Kind(pen.Mode, width > 1, clip, [&](auto mode, auto wide, auto clip_c) {
        const Plotter<decltype(mode)::value, decltype(wide)::value, decltype(clip_c)::value, false> plot{
            bits_, static_cast<std::size_t>(stride_), static_cast<unsigned>(width_), static_cast<unsigned>(height_),
            pen.Rgb & 0x00FFFFFFu, -(width - 1) / 2, width / 2, &touched_, &touched_list_};
        Line_With(plot, x, y, xe, ye, keep_end, width == 1 && pen.Style == Draw_Style::Dash_Dot);
    });
}

// Bresenham gives one stroke pixel per column (or row), so even a wide pen's
// spreads never overlap within a line.
template <class Plot>
void Pixel_Raster::Line_With(const Plot& plot, int x, int y, int xe, int ye, bool keep_end, bool dashed) {
    const int dx = std::abs(xe - x), dy = -std::abs(ye - y);
    const int sx = x < xe ? 1 : -1, sy = y < ye ? 1 : -1;
    const bool x_major = dx >= -dy;
    int err = dx + dy;
    int position = 0;
    while (x != xe || y != ye) {
        if (!dashed || Dash_On(position++)) plot.Stroke(x, y, x_major);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    if (keep_end && (!dashed || Dash_On(position))) plot.Stroke(x, y, x_major);
    plot.Finish();
}

void Pixel_Raster::Dot(double x, double y, const Raster_Pen& pen) {
    if (bits_ == nullptr) return;
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (std::fabs(x) > Far_Limit || std::fabs(y) > Far_Limit) return;
    const int px = Round_Pixel(x), py = Round_Pixel(y);
    const int width = std::max(1, pen.Width);
    if (width == 1) {
        // A grid of dots sets a quarter of a million of these in one redraw.
        if (static_cast<unsigned>(px) >= static_cast<unsigned>(width_) ||
            static_cast<unsigned>(py) >= static_cast<unsigned>(height_))
            return;
        uint32_t& pixel = bits_[static_cast<std::size_t>(py) * static_cast<std::size_t>(stride_) +
                                static_cast<std::size_t>(px)];
        switch (pen.Mode) {
            case Draw_Mode::Xor_Pen:
                pixel ^= pen.Rgb & 0x00FFFFFFu;
                break;
            case Draw_Mode::Blackness:
                pixel = 0xFF000000u;
                break;
            case Draw_Mode::Copy_Pen:
                pixel = 0xFF000000u | (pen.Rgb & 0x00FFFFFFu);
                break;
        }
        return;
    }
    const int low = -(width - 1) / 2, high = width / 2;
    With_Plot_Kind(pen.Mode, false, true, [&](auto mode, auto wide, auto clip_c) {
        const Plotter<decltype(mode)::value, decltype(wide)::value, decltype(clip_c)::value, false> plot{
            bits_, static_cast<std::size_t>(stride_), static_cast<unsigned>(width_), static_cast<unsigned>(height_),
            pen.Rgb & 0x00FFFFFFu, 0, 0, &touched_, &touched_list_};
        for (int dy = low; dy <= high; ++dy)
            for (int dx = low; dx <= high; ++dx) plot.Pixel(px + dx, py + dy);
    });
}

void Pixel_Raster::Circle(double cx, double cy, double radius, const Raster_Pen& pen) {
    Arc(cx, cy, radius, 0.0, 0.0, pen);
}

void Pixel_Raster::Arc(double cx, double cy, double radius, double start_angle, double end_angle,
                       const Raster_Pen& pen) {
    if (bits_ == nullptr) return;
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(radius) || radius < 0.0) return;
    if (!std::isfinite(start_angle) || !std::isfinite(end_angle)) return;
    if (radius > Far_Limit || std::fabs(cx) > Far_Limit || std::fabs(cy) > Far_Limit) return;
    const int x = Round_Pixel(cx), y = Round_Pixel(cy), r = Round_Pixel(radius);
    // A circle wholly outside the picture draws nothing.
    const int reach = r + pen.Width;
    if (x + reach < 0 || y + reach < 0 || x - reach >= width_ || y - reach >= height_) return;
    double sweep = std::fmod(end_angle - start_angle, Two_Pi);
    if (sweep < 0.0) sweep += Two_Pi;
    const bool whole = sweep == 0.0;
    const int width = std::max(1, pen.Width);
    const bool clip = x - reach < 0 || y - reach < 0 || x + reach >= width_ || y + reach >= height_;
    With_Plot_Kind(pen.Mode, width > 1, clip, [&](auto mode, auto wide, auto clip_c) {
        const Plotter<decltype(mode)::value, decltype(wide)::value, decltype(clip_c)::value, true> plot{
            bits_, static_cast<std::size_t>(stride_), static_cast<unsigned>(width_), static_cast<unsigned>(height_),
            pen.Rgb & 0x00FFFFFFu, -(width - 1) / 2, width / 2, &touched_, &touched_list_};
        Arc_With(plot, x, y, r, whole, start_angle, end_angle, width == 1 && pen.Style == Draw_Style::Dash_Dot);
    });
}

template <class Plot>
void Pixel_Raster::Arc_With(const Plot& plot, int cx, int cy, int r, bool whole, double start_angle,
                            double end_angle, bool dashed) {
    double sweep = std::fmod(end_angle - start_angle, Two_Pi);
    if (sweep < 0.0) sweep += Two_Pi;
    // Directions within a millionth of a radian of an end count as on it,
    // so an end at a quarter turn keeps its pixel despite rounding of the
    // angle.
    const Arc_Range range{std::cos(start_angle), std::sin(start_angle), std::cos(end_angle), std::sin(end_angle),
                          1e-6 * (r + 1), sweep <= Two_Pi / 2.0};
    auto emit = [&](int px, int py, bool x_major) {
        if (whole || range.Inside(px, py)) plot.Stroke(cx + px, cy - py, x_major);
    };

    if (dashed) {
        // The pattern runs along the stroke from where the arc begins.
        Circle_Ring(r);
        const std::size_t n = ring_.size();
        std::size_t first = 0;
        if (!whole) {
            for (std::size_t i = 0; i < n; ++i) {
                const Point& p = ring_[i];
                const Point& before = ring_[(i + n - 1) % n];
                if (range.Inside(p.X, p.Y) && !range.Inside(before.X, before.Y)) {
                    first = i;
                    break;
                }
            }
        }
        int position = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const Point& p = ring_[(first + k) % n];
            if (!whole && !range.Inside(p.X, p.Y)) continue;
            if (Dash_On(position++)) plot.Stroke(cx + p.X, cy - p.Y, p.X_Major);
        }
        plot.Finish();
        return;
    }

    // One octant and its mirror images. Images coincide only on the axes
    // (x = 0) and on the diagonals (x = y); there each pixel is taken once.
    Circle_Octant(r);
    for (const Point& p : octant_) {
        const int x = p.X, y = p.Y;
        if (x == 0) {
            emit(0, y, true);
            if (y != 0) {
                emit(0, -y, true);
                emit(y, 0, false);
                emit(-y, 0, false);
            }
        } else if (x == y) {
            emit(x, x, true);
            emit(-x, x, true);
            emit(x, -x, true);
            emit(-x, -x, true);
        } else {
            emit(x, y, true);
            emit(-x, y, true);
            emit(x, -y, true);
            emit(-x, -y, true);
            emit(y, x, false);
            emit(-y, x, false);
            emit(y, -x, false);
            emit(-y, -x, false);
        }
    }
    plot.Finish();
}

void Pixel_Raster::Circle_Octant(int r) {
    octant_.clear();
    int x = 0, y = r, decision = 1 - r;
    while (x <= y) {
        octant_.push_back({x, y, true});
        if (decision < 0) {
            decision += 2 * x + 3;
        } else {
            decision += 2 * (x - y) + 5;
            --y;
        }
        ++x;
    }
}

void Pixel_Raster::Circle_Ring(int r) {
    Circle_Octant(r);
    // The eight mirror images in turn, counter-clockwise from 0°; where two
    // meet, the repeated pixel is dropped.
    ring_.clear();
    const int n = static_cast<int>(octant_.size());
    auto add = [this](int px, int py, bool x_major) {
        if (!ring_.empty() && ring_.back().X == px && ring_.back().Y == py) return;
        ring_.push_back({px, py, x_major});
    };
    for (int i = 0; i < n; ++i) add(octant_[i].Y, octant_[i].X, false);
    for (int i = n - 1; i >= 0; --i) add(octant_[i].X, octant_[i].Y, true);
    for (int i = 0; i < n; ++i) add(-octant_[i].X, octant_[i].Y, true);
    for (int i = n - 1; i >= 0; --i) add(-octant_[i].Y, octant_[i].X, false);
    for (int i = 0; i < n; ++i) add(-octant_[i].Y, -octant_[i].X, false);
    for (int i = n - 1; i >= 0; --i) add(-octant_[i].X, -octant_[i].Y, true);
    for (int i = 0; i < n; ++i) add(octant_[i].X, -octant_[i].Y, true);
    for (int i = n - 1; i >= 0; --i) add(octant_[i].Y, -octant_[i].X, false);
    while (ring_.size() > 1 && ring_.back().X == ring_.front().X && ring_.back().Y == ring_.front().Y) ring_.pop_back();
}

}  // namespace marvok
