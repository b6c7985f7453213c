#include "support/nc_replayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace marvok::testing {

namespace {

struct Word {
    char Letter;
    std::string Number;
};

bool Is_Letter(char c) { return c >= 'A' && c <= 'Z'; }

// The block in upper case without blanks, cut into letter-and-number words;
// comments are left out.
std::vector<Word> Words(std::string_view line) {
    std::string text;
    for (char c : line) {
        if (c == ' ' || c == '\t') continue;
        text += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '(') {
            const std::size_t close = text.find(')', i);
            i = close == std::string::npos ? text.size() : close + 1;
        } else if (Is_Letter(c)) {
            Word w{c, {}};
            ++i;
            while (i < text.size() && !Is_Letter(text[i]) && text[i] != '(' && text[i] != ';') w.Number += text[i++];
            words.push_back(w);
        } else {
            ++i;  // ";", "%", "#" and the like
        }
    }
    return words;
}

// A work frame's origin in the machine's coordinates: G54 at the machine's
// origin, each further frame elsewhere.
Replayed_Point Frame_Origin(int frame) { return Replayed_Point::At_mm(150.25 * frame, -75.5 * frame); }

}  // namespace

Replayed_Block NC_Replayer::Block(std::string_view line) {
    Replayed_Block result;
    result.Start = result.End = position_;
    result.Motion = motion_;
    std::size_t first = 0;
    while (first < line.size() && (line[first] == ' ' || line[first] == '\t')) ++first;
    if (first < line.size() && line[first] == '/') return result;

    const double scale = 1e6;  // millionths in a millimetre
    bool dwell = false, set_starting_point = false, circle_cut = false, reference_return = false;
    std::optional<double> x, y, i, j, r;
    // Mode words first: they hold for the values of their whole block.
    for (const Word& w : Words(line)) {
        if (w.Letter != 'G') continue;
        const int g = std::atoi(w.Number.c_str());
        if (g >= 0 && g <= 3) motion_ = g;
        else if (g == 90) incremental_ = false;
        else if (g == 91) incremental_ = true;
        else if (g == 92) set_starting_point = true;
        else if (g == 4) dwell = true;
        else if (g == 12 || g == 13) circle_cut = true;
        else if (g == 28 || g == 30) reference_return = true;
        else if (g == 20 || g == 21) inches_ = g == 20;
        else if (g == 17 || g == 18 || g == 19) xy_plane_ = g == 17;
        else if (g >= 54 && g <= 59) {
            // The absolute values keep their G92 shift and move with the frame.
            const Replayed_Point from = Frame_Origin(frame_), to = Frame_Origin(g - 54);
            shift_.X += to.X - from.X;
            shift_.Y += to.Y - from.Y;
            frame_ = g - 54;
        }
    }
    const double unit = inches_ ? 25.4 : 1.0;
    for (const Word& w : Words(line)) {
        const double value = std::strtod(w.Number.c_str(), nullptr) * unit * scale;
        if (w.Letter == 'X') x = value;
        else if (w.Letter == 'Y') y = value;
        else if (w.Letter == 'I') i = value;
        else if (w.Letter == 'J') j = value;
        else if (w.Letter == 'R') r = value;
    }
    result.Motion = motion_;
    if (dwell || circle_cut) return result;
    if (set_starting_point) {
        if (x) shift_.X = position_.X - std::llround(*x);
        if (y) shift_.Y = position_.Y - std::llround(*y);
        return result;
    }
    if (!x && !y) return result;  // a full circle, or nothing that moves

    if (reference_return) {
        // By way of the point named, to the reference point on each axis named.
        Replayed_Point end = position_;
        const Replayed_Point reference = Replayed_Point::At_mm(Reference_X_mm, Reference_Y_mm);
        if (x) end.X = reference.X;
        if (y) end.Y = reference.Y;
        result.Motion = 0;
        result.End = end;
        result.Moved = !(end == position_);
        position_ = end;
        return result;
    }

    Replayed_Point end = position_;
    if (x) end.X = std::llround(*x) + (incremental_ ? position_.X : shift_.X);
    if (y) end.Y = std::llround(*y) + (incremental_ ? position_.Y : shift_.Y);
    result.End = end;
    result.Moved = !(end == position_);

    if ((motion_ == 2 || motion_ == 3) && xy_plane_) {
        const double sx = position_.X_mm(), sy = position_.Y_mm(), ex = end.X_mm(), ey = end.Y_mm();
        if (i || j) {
            result.Centre_X = sx + (i ? *i / scale : 0.0);
            result.Centre_Y = sy + (j ? *j / scale : 0.0);
        } else if (r) {
            // The centre lies on the chord's normal; left of the way from
            // start to end for a counter-clockwise arc of at most half a
            // turn, right of it for a clockwise one, the other side for more
            // than half a turn.
            const double radius = std::fabs(*r / scale);
            const double dx = ex - sx, dy = ey - sy;
            const double chord = std::hypot(dx, dy);
            const double h = std::sqrt(std::max(0.0, radius * radius - chord * chord / 4.0));
            const bool left = (motion_ == 3) == (*r > 0);
            const double side = left ? 1.0 : -1.0;
            result.Centre_X = (sx + ex) / 2.0 - side * h * dy / chord;
            result.Centre_Y = (sy + ey) / 2.0 + side * h * dx / chord;
        }
    }
    position_ = end;
    return result;
}

}  // namespace marvok::testing
