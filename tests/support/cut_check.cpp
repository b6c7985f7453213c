#include "support/cut_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "support/program_lines.h"

namespace marvok::testing {

namespace {

// The program holds thousandths and the steps single-precision numbers:
// a point written from a step lies within half a thousandth of it, give or
// take the step's own rounding.
constexpr double End_Tolerance_mm = 0.0015;
constexpr double Centre_Tolerance_mm = 0.002;

bool Near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

bool Same_Point(Coordinates_Type a, Coordinates_Type b) { return a.X == b.X && a.Y == b.Y; }

// A number as a reader wants it: up to four decimals, no trailing zeros.
std::string Mm(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string Point(double x, double y) { return "(" + Mm(x) + ", " + Mm(y) + ")"; }
std::string Point(const Replayed_Point& p) { return Point(p.X_mm(), p.Y_mm()); }

const char* Turn(int motion) { return motion == 2 ? "CW" : motion == 3 ? "CCW" : "unknown-turn"; }

// The move's shape, without its line and beam.
std::string Shape_Text(const Replayed_Move& m) {
    const std::string centre =
        m.Centre_X && m.Centre_Y ? Point(*m.Centre_X, *m.Centre_Y) : std::string("no known centre");
    if (m.Circle_Cut)
        return std::string(Turn(m.Motion)) + " circle cut about " + Point(m.Start) + " radius " +
               (m.Radius ? Mm(*m.Radius) : std::string("unknown"));
    switch (m.Motion) {
        case 0: return "rapid " + Point(m.Start) + " to " + Point(m.End);
        case 1: return "line " + Point(m.Start) + " to " + Point(m.End);
        default:
            if (m.Start == m.End) return std::string(Turn(m.Motion)) + " circle from " + Point(m.Start) + " about " + centre;
            return std::string(Turn(m.Motion)) + " arc " + Point(m.Start) + " to " + Point(m.End) + " about " + centre;
    }
}

bool Matches(const Replayed_Move& m, const Drawn_Cut& c) {
    if (m.Circle_Cut != c.Circle_Cut || m.Motion != c.Motion) return false;
    const bool start = Near(m.Start.X_mm(), c.Start_X, End_Tolerance_mm) && Near(m.Start.Y_mm(), c.Start_Y, End_Tolerance_mm);
    if (c.Circle_Cut) return start && m.Radius && Near(*m.Radius, c.Radius, End_Tolerance_mm);
    if (!start || !Near(m.End.X_mm(), c.End_X, End_Tolerance_mm) || !Near(m.End.Y_mm(), c.End_Y, End_Tolerance_mm))
        return false;
    if (c.Motion == 1) return true;
    return m.Centre_X && m.Centre_Y && Near(*m.Centre_X, c.Centre_X, Centre_Tolerance_mm) &&
           Near(*m.Centre_Y, c.Centre_Y, Centre_Tolerance_mm);
}

// Two moves alike: the same kind and turn, the same ends, centre and
// radius within the tolerances.
bool Same_Move(const Replayed_Move& a, const Replayed_Move& b) {
    auto near = [](std::optional<double> p, std::optional<double> q, double tolerance) {
        return p.has_value() == q.has_value() && (!p || Near(*p, *q, tolerance));
    };
    return a.Motion == b.Motion && a.Circle_Cut == b.Circle_Cut &&
           Near(a.Start.X_mm(), b.Start.X_mm(), End_Tolerance_mm) && Near(a.Start.Y_mm(), b.Start.Y_mm(), End_Tolerance_mm) &&
           Near(a.End.X_mm(), b.End.X_mm(), End_Tolerance_mm) && Near(a.End.Y_mm(), b.End.Y_mm(), End_Tolerance_mm) &&
           near(a.Centre_X, b.Centre_X, Centre_Tolerance_mm) && near(a.Centre_Y, b.Centre_Y, Centre_Tolerance_mm) &&
           near(a.Radius, b.Radius, End_Tolerance_mm);
}

// The turn a circle or a circle cut keeps in its first option.
int Circle_Turn(const Laser_Data_Type& step) {
    const int16_t turn = step.Option.Option_Code[0];
    return turn == 0 ? 3 : turn == 1 ? 2 : 0;
}

}  // namespace

std::vector<Drawn_Cut> Drawn_Cuts(const Definition& d) {
    std::vector<Drawn_Cut> cuts;
    for (int16_t i = 1; i <= d.Laser_Data_Counter; ++i) {
        const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        Drawn_Cut cut;
        cut.Step = i;
        cut.Start_X = step.Start_mm.X;
        cut.Start_Y = step.Start_mm.Y;
        cut.End_X = step.End_mm.X;
        cut.End_Y = step.End_mm.Y;
        cut.Centre_X = step.Center_mm.X;
        cut.Centre_Y = step.Center_mm.Y;
        switch (step.Operation) {
            case Op_Straight_Cut:
                if (Same_Point(step.Start_mm, step.End_mm)) continue;
                cut.Motion = 1;
                break;
            case Op_Arc_CCW:
            case Op_Arc_CW:
                if (Same_Point(step.Start_mm, step.End_mm) && Same_Point(step.Start_mm, step.Center_mm)) continue;
                cut.Motion = step.Operation == Op_Arc_CCW ? 3 : 2;
                break;
            case Op_Circle:
                // Round from its start to its start again.
                if (Same_Point(step.Start_mm, step.Center_mm)) continue;
                cut.Motion = Circle_Turn(step);
                cut.End_X = cut.Start_X;
                cut.End_Y = cut.Start_Y;
                break;
            case Op_Circle_Cut:
                // From the point the tool stands on, its centre, and back.
                if (!(step.Radius_mm > 0.0f)) continue;
                cut.Circle_Cut = true;
                cut.Motion = Circle_Turn(step);
                cut.End_X = cut.Centre_X = cut.Start_X;
                cut.End_Y = cut.Centre_Y = cut.Start_Y;
                cut.Radius = step.Radius_mm;
                break;
            default: continue;
        }
        cuts.push_back(cut);
    }
    return cuts;
}

std::vector<Replayed_Move> Where_The_Program_Cuts(const std::string& program_text, std::string_view on_code,
                                                  std::string_view off_code, Semicolon_Reading reading,
                                                  bool follow_jumps_once) {
    NC_Replayer machine(Program_Lines(program_text));
    machine.Follow_Beam(on_code, off_code);
    machine.Read_Semicolons_As(reading);
    machine.Follow_Jumps_Once(follow_jumps_once);
    machine.Follow_Program();
    return machine.Moves();
}

std::string Move_Text(const Replayed_Move& move) {
    return "line " + std::to_string(move.Line + 1) + ": " + (move.Lit ? "lit " : "dark ") + Shape_Text(move);
}

std::string Cut_Text(const Drawn_Cut& cut) {
    const std::string start = Point(cut.Start_X, cut.Start_Y), centre = Point(cut.Centre_X, cut.Centre_Y);
    std::string shape;
    if (cut.Circle_Cut) shape = std::string(Turn(cut.Motion)) + " circle cut about " + centre + " radius " + Mm(cut.Radius);
    else if (cut.Motion == 1) shape = "line " + start + " to " + Point(cut.End_X, cut.End_Y);
    else if (cut.Start_X == cut.End_X && cut.Start_Y == cut.End_Y)
        shape = std::string(Turn(cut.Motion)) + " circle from " + start + " about " + centre;
    else shape = std::string(Turn(cut.Motion)) + " arc " + start + " to " + Point(cut.End_X, cut.End_Y) + " about " + centre;
    return "step " + std::to_string(cut.Step) + ": " + shape;
}

std::vector<std::string> Check_Cuts(const Definition& d, const std::string& program_text, Semicolon_Reading reading,
                                    bool follow_jumps_once) {
    const std::vector<std::string> lines = Program_Lines(program_text);
    const std::vector<Replayed_Move> moves =
        Where_The_Program_Cuts(program_text, d.BeamON_NC_Code, d.BeamOFF_NC_Code, reading, follow_jumps_once);
    const std::vector<Drawn_Cut> cuts = Drawn_Cuts(d);
    auto where = [&lines](const Replayed_Move& m) {
        return "line " + std::to_string(m.Line + 1) + " `" + (m.Line < lines.size() ? lines[m.Line] : std::string()) + "`";
    };

    std::vector<std::string> problems;
    std::vector<bool> made(cuts.size(), false);
    for (const Replayed_Move& m : moves) {
        if (!m.Lit) continue;
        if (m.Motion == 0) {
            problems.push_back("a rapid made lit at " + where(m) + ": " + Shape_Text(m));
            continue;
        }
        // The first drawn cut it makes that no move has made yet; or one
        // made again.
        std::optional<std::size_t> cut;
        for (std::size_t k = 0; k < cuts.size(); ++k) {
            if (!Matches(m, cuts[k])) continue;
            if (!made[k]) {
                cut = k;
                break;
            }
            if (!cut) cut = k;
        }
        if (cut) made[*cut] = true;
        else problems.push_back("a lit move the job does not draw at " + where(m) + ": " + Shape_Text(m));
    }
    for (std::size_t k = 0; k < cuts.size(); ++k) {
        if (made[k]) continue;
        std::string problem = "a drawn cut no lit move makes: " + Cut_Text(cuts[k]);
        for (const Replayed_Move& m : moves) {
            if (Matches(m, cuts[k])) {
                problem += ", made dark at " + where(m);
                break;
            }
        }
        problems.push_back(problem);
    }
    return problems;
}

std::vector<std::string> Check_Dark_Motions_Kept(const Definition& d, const std::string& read_text,
                                                 const std::string& saved_text, Semicolon_Reading reading,
                                                 bool follow_jumps_once) {
    const std::vector<std::string> lines = Program_Lines(saved_text);
    const std::vector<Replayed_Move> read =
        Where_The_Program_Cuts(read_text, d.BeamON_NC_Code, d.BeamOFF_NC_Code, reading, follow_jumps_once);
    const std::vector<Replayed_Move> saved =
        Where_The_Program_Cuts(saved_text, d.BeamON_NC_Code, d.BeamOFF_NC_Code, reading, follow_jumps_once);
    std::vector<std::string> problems;
    for (const Replayed_Move& m : saved) {
        if (!m.Lit || m.Motion == 0) continue;
        bool dark = false, lit = false;
        for (const Replayed_Move& was : read) {
            if (!Same_Move(m, was)) continue;
            (was.Lit ? lit : dark) = true;
        }
        if (dark && !lit)
            problems.push_back("a motion the program read made dark, lit at line " + std::to_string(m.Line + 1) + " `" +
                               (m.Line < lines.size() ? lines[m.Line] : std::string()) + "`: " + Shape_Text(m));
    }
    return problems;
}

namespace {

// The text in upper case without blanks, as codes are looked for in it.
std::string Squeezed(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c != ' ' && c != '\t') out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return out;
}

bool Holds_Beam_Codes(const Definition& d, const std::string& text) {
    const std::string squeezed = Squeezed(text);
    return (!d.BeamON_NC_Code.empty() && squeezed.find(Squeezed(d.BeamON_NC_Code)) != std::string::npos) ||
           (!d.BeamOFF_NC_Code.empty() && squeezed.find(Squeezed(d.BeamOFF_NC_Code)) != std::string::npos);
}

// Whether a line begins with a sequence number a jump of the program names.
bool Jump_Target_Line(const std::string& line, const std::vector<long>& targets) {
    const std::string text = Squeezed(line);
    if (text.size() < 2 || text[0] != 'N') return false;
    long number = 0;
    std::size_t k = 1;
    for (; k < text.size() && text[k] >= '0' && text[k] <= '9' && k < 10; ++k) number = number * 10 + (text[k] - '0');
    return k > 1 && std::find(targets.begin(), targets.end(), number) != targets.end();
}

}  // namespace

std::vector<std::string> Check_Two_Truths(const Definition& d, const std::string& read_text,
                                          const std::string& saved_text, Semicolon_Reading reading,
                                          bool follow_jumps_once) {
    const std::vector<std::string> saved_lines = Program_Lines(saved_text), read_lines = Program_Lines(read_text);
    const std::vector<Replayed_Move> saved =
        Where_The_Program_Cuts(saved_text, d.BeamON_NC_Code, d.BeamOFF_NC_Code, reading, follow_jumps_once);
    const std::vector<Replayed_Move> read =
        Where_The_Program_Cuts(read_text, d.BeamON_NC_Code, d.BeamOFF_NC_Code, reading, follow_jumps_once);
    const bool own_beam = Holds_Beam_Codes(d, read_text);
    auto read_lit = [own_beam](const Replayed_Move& m) { return own_beam ? m.Lit : m.Motion != 0; };
    auto where = [](const std::vector<std::string>& lines, const Replayed_Move& m) {
        return "line " + std::to_string(m.Line + 1) + " `" + (m.Line < lines.size() ? lines[m.Line] : std::string()) +
               "`";
    };
    const std::vector<Drawn_Cut> cuts = Drawn_Cuts(d);
    std::vector<std::string> problems;
    std::vector<bool> made(cuts.size(), false);
    auto lit_before = [&](const Replayed_Move& m) {
        return std::any_of(read.begin(), read.end(),
                           [&](const Replayed_Move& was) { return read_lit(was) && Same_Move(m, was); });
    };
    for (const Replayed_Move& m : saved) {
        if (!m.Lit) continue;
        if (m.Motion == 0) {
            // The words after a ";" and a called body are written as the
            // program wrote them, and run with the beam it gave them.
            if (!(m.After_Semicolon_Or_In_Body && own_beam && lit_before(m)))
                problems.push_back("a rapid made lit at " + where(saved_lines, m) + ": " + Shape_Text(m));
            continue;
        }
        bool drawn = false;
        for (std::size_t k = 0; k < cuts.size(); ++k)
            if (Matches(m, cuts[k])) drawn = made[k] = true;
        if (drawn) continue;
        if (!lit_before(m))
            problems.push_back("a lit move neither drawn nor lit in the program read at " + where(saved_lines, m) +
                               ": " + Shape_Text(m));
    }
    for (std::size_t k = 0; k < cuts.size(); ++k)
        if (!made[k]) problems.push_back("a drawn cut no lit move makes: " + Cut_Text(cuts[k]));
    if (!own_beam) return problems;
    const std::vector<long> targets = Jump_Numbers(read_lines);
    for (const Replayed_Move& was : read) {
        if (!was.Lit || was.Motion == 0) continue;
        if (was.Line < read_lines.size() && Jump_Target_Line(read_lines[was.Line], targets)) continue;
        const bool lit_now =
            std::any_of(saved.begin(), saved.end(), [&](const Replayed_Move& m) { return m.Lit && Same_Move(m, was); });
        if (!lit_now)
            problems.push_back("a motion the program read made lit, dark in the save: " + where(read_lines, was) + ": " +
                               Shape_Text(was));
    }
    return problems;
}

}  // namespace marvok::testing
