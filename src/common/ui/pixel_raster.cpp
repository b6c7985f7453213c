#include "common/ui/pixel_raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace marvok {

namespace {

// Coordinates further out than this are brought in by clipping first, so
// that a stray value cannot make a figure walk millions of pixels.
constexpr double Far_Limit = 65536.0;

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

// Liang-Barsky: cuts the segment to the square |x|, |y| <= limit. False when
// nothing of it lies inside.
bool Clip_Far(double& x0, double& y0, double& x1, double& y1, double limit) {
    const double dx = x1 - x0, dy = y1 - y0;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 + limit, limit - x0, y0 + limit, limit - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) {
            t0 = std::max(t0, r);
        } else {
            t1 = std::min(t1, r);
        }
        if (t0 > t1) return false;
    }
    const double nx0 = x0 + t0 * dx, ny0 = y0 + t0 * dy;
    x1 = x0 + t1 * dx;
    y1 = y0 + t1 * dy;
    x0 = nx0;
    y0 = ny0;
    return true;
}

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
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
    bool end_cut = false;
    if (std::max({std::fabs(x0), std::fabs(y0), std::fabs(x1), std::fabs(y1)}) > Far_Limit) {
        const double ex = x1, ey = y1;
        if (!Clip_Far(x0, y0, x1, y1, Far_Limit)) return;
        end_cut = x1 != ex || y1 != ey;
    }
    int x = Round_Pixel(x0), y = Round_Pixel(y0);
    const int xe = Round_Pixel(x1), ye = Round_Pixel(y1);
    path_.clear();
    const int dx = std::abs(xe - x), dy = -std::abs(ye - y);
    const int sx = x < xe ? 1 : -1, sy = y < ye ? 1 : -1;
    int err = dx + dy;
    while (x != xe || y != ye) {
        path_.push_back({x, y});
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
    // A line cut short far outside the picture keeps its last pixel there.
    if (end_cut) path_.push_back({x, y});
    Emit(pen);
}

void Pixel_Raster::Circle_Path(int r) {
    // One octant by the midpoint rule, from straight up (0, r) towards 45°.
    octant_.clear();
    int x = 0, y = r, decision = 1 - r;
    while (x <= y) {
        octant_.push_back({x, y});
        if (decision < 0) {
            decision += 2 * x + 3;
        } else {
            decision += 2 * (x - y) + 5;
            --y;
        }
        ++x;
    }
    // The eight mirror images, counter-clockwise from 0° (Y upwards here).
    ring_.clear();
    const int n = static_cast<int>(octant_.size());
    auto add = [this](int px, int py) {
        const Point p{px, py};
        if (ring_.empty() || !(ring_.back() == p)) ring_.push_back(p);
    };
    for (int i = 0; i < n; ++i) add(octant_[i].Y, octant_[i].X);
    for (int i = n - 1; i >= 0; --i) add(octant_[i].X, octant_[i].Y);
    for (int i = 0; i < n; ++i) add(-octant_[i].X, octant_[i].Y);
    for (int i = n - 1; i >= 0; --i) add(-octant_[i].Y, octant_[i].X);
    for (int i = 0; i < n; ++i) add(-octant_[i].Y, -octant_[i].X);
    for (int i = n - 1; i >= 0; --i) add(-octant_[i].X, -octant_[i].Y);
    for (int i = 0; i < n; ++i) add(octant_[i].X, -octant_[i].Y);
    for (int i = n - 1; i >= 0; --i) add(octant_[i].Y, -octant_[i].X);
    while (ring_.size() > 1 && ring_.back() == ring_.front()) ring_.pop_back();
}

void Pixel_Raster::Circle(double cx, double cy, double radius, const Raster_Pen& pen) {
    Arc(cx, cy, radius, 0.0, 0.0, pen);
}

void Pixel_Raster::Arc(double cx, double cy, double radius, double start_angle, double end_angle,
                       const Raster_Pen& pen) {
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(radius) || radius < 0.0) return;
    if (!std::isfinite(start_angle) || !std::isfinite(end_angle)) return;
    const int x = Round_Pixel(cx), y = Round_Pixel(cy), r = Round_Pixel(radius);
    // A circle wholly outside the picture (or absurdly large) draws nothing.
    const int reach = r + pen.Width;
    if (radius > Far_Limit || x + reach < 0 || y + reach < 0 || x - reach >= width_ || y - reach >= height_) return;
    Circle_Path(r);

    const double two_pi = 2.0 * 3.14159265358979323846;
    double sweep = std::fmod(end_angle - start_angle, two_pi);
    if (sweep < 0.0) sweep += two_pi;
    path_.clear();
    if (sweep == 0.0) {
        for (const Point& p : ring_) path_.push_back({x + p.X, y - p.Y});
        Emit(pen);
        return;
    }
    const double sx = std::cos(start_angle), sy = std::sin(start_angle);
    const double ex = std::cos(end_angle), ey = std::sin(end_angle);
    // Directions within a millionth of a radian of an end count as on it,
    // so an end at a quarter turn keeps its pixel despite rounding of the
    // angle.
    auto inside = [&](const Point& p) {
        const double tolerance = 1e-6 * std::hypot(static_cast<double>(p.X), static_cast<double>(p.Y));
        const double from_start = sx * p.Y - sy * p.X;  // > 0: left of the start ray
        const double to_end = p.X * ey - p.Y * ex;      // > 0: right of the end ray
        if (sweep <= two_pi / 2.0) return from_start >= -tolerance && to_end >= -tolerance;
        // More than half a turn: inside unless strictly within the gap.
        return !(from_start < -tolerance && to_end < -tolerance);
    };
    const std::size_t n = ring_.size();
    std::vector<uint8_t>& member = arc_member_;
    member.assign(n, 0);
    std::size_t first = n;
    for (std::size_t i = 0; i < n; ++i) member[i] = inside(ring_[i]) ? 1 : 0;
    // Begin where the arc begins, so a dash pattern runs along it.
    for (std::size_t i = 0; i < n; ++i) {
        if (member[i] && !member[(i + n - 1) % n]) {
            first = i;
            break;
        }
    }
    if (first == n) first = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = (first + k) % n;
        if (member[i]) path_.push_back({x + ring_[i].X, y - ring_[i].Y});
    }
    Emit(pen);
}

void Pixel_Raster::Put(int x, int y, const Raster_Pen& pen) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint32_t& pixel = bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_) + static_cast<std::size_t>(x)];
    switch (pen.Mode) {
        case Draw_Mode::Xor_Pen: {
            const int32_t index = y * width_ + x;
            uint8_t& seen = touched_[static_cast<std::size_t>(index)];
            if (seen) return;
            seen = 1;
            touched_list_.push_back(index);
            pixel ^= pen.Rgb & 0x00FFFFFFu;
            break;
        }
        case Draw_Mode::Blackness:
            pixel = 0xFF000000u;
            break;
        case Draw_Mode::Copy_Pen:
            pixel = 0xFF000000u | (pen.Rgb & 0x00FFFFFFu);
            break;
    }
}

void Pixel_Raster::Emit(const Raster_Pen& pen) {
    if (bits_ == nullptr) return;
    const int width = std::max(1, pen.Width);
    const bool dashed = width == 1 && pen.Style == Draw_Style::Dash_Dot;
    if (width == 1) {
        int position = 0;
        for (const Point& p : path_) {
            if (!dashed || Dash_On(position)) Put(p.X, p.Y, pen);
            ++position;
        }
    } else {
        // A round brush as wide as the pen, centred on each stroke pixel.
        const int low = -(width - 1) / 2, high = width / 2;
        const double centre = (low + high) / 2.0, reach2 = (width / 2.0) * (width / 2.0) + 1e-9;
        brush_.clear();
        for (int dy = low; dy <= high; ++dy)
            for (int dx = low; dx <= high; ++dx)
                if ((dx - centre) * (dx - centre) + (dy - centre) * (dy - centre) <= reach2) brush_.push_back({dx, dy});
        for (const Point& p : path_)
            for (const Point& b : brush_) Put(p.X + b.X, p.Y + b.Y, pen);
    }
    for (int32_t index : touched_list_) touched_[static_cast<std::size_t>(index)] = 0;
    touched_list_.clear();
}

}  // namespace marvok
