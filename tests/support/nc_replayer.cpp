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

int64_t Thousandths(const std::string& number) {
    return std::llround(std::strtod(number.c_str(), nullptr) * 1000.0);
}

}  // namespace

Replayed_Block NC_Replayer::Block(std::string_view line) {
    Replayed_Block result;
    result.Start = result.End = position_;
    result.Motion = motion_;
    std::size_t first = 0;
    while (first < line.size() && (line[first] == ' ' || line[first] == '\t')) ++first;
    if (first < line.size() && line[first] == '/') return result;

    bool dwell = false, set_starting_point = false, circle_cut = false;
    std::optional<int64_t> x, y, i, j, r;
    for (const Word& w : Words(line)) {
        if (w.Letter == 'G') {
            const int g = std::atoi(w.Number.c_str());
            if (g >= 0 && g <= 3) motion_ = g;
            else if (g == 90) incremental_ = false;
            else if (g == 91) incremental_ = true;
            else if (g == 92) set_starting_point = true;
            else if (g == 4) dwell = true;
            else if (g == 12 || g == 13) circle_cut = true;
        } else if (w.Letter == 'X') {
            x = Thousandths(w.Number);
        } else if (w.Letter == 'Y') {
            y = Thousandths(w.Number);
        } else if (w.Letter == 'I') {
            i = Thousandths(w.Number);
        } else if (w.Letter == 'J') {
            j = Thousandths(w.Number);
        } else if (w.Letter == 'R') {
            r = Thousandths(w.Number);
        }
    }
    result.Motion = motion_;
    if (dwell || circle_cut) return result;
    if (set_starting_point) {
        if (x) offset_.X = position_.X - *x;
        if (y) offset_.Y = position_.Y - *y;
        return result;
    }
    if (!x && !y) return result;  // a full circle, or nothing that moves

    Replayed_Point end = position_;
    if (x) end.X = *x + (incremental_ ? position_.X : offset_.X);
    if (y) end.Y = *y + (incremental_ ? position_.Y : offset_.Y);
    result.End = end;
    result.Moved = !(end == position_);

    if (motion_ == 2 || motion_ == 3) {
        const double sx = position_.X_mm(), sy = position_.Y_mm(), ex = end.X_mm(), ey = end.Y_mm();
        if (i || j) {
            result.Centre_X = sx + (i ? static_cast<double>(*i) / 1000.0 : 0.0);
            result.Centre_Y = sy + (j ? static_cast<double>(*j) / 1000.0 : 0.0);
        } else if (r) {
            // The centre lies on the chord's normal; left of the way from
            // start to end for a counter-clockwise arc of at most half a
            // turn, right of it for a clockwise one, the other side for more
            // than half a turn.
            const double radius = std::fabs(static_cast<double>(*r) / 1000.0);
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
