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
    return a.Motion == b.Motion && a.Circle_Cut == b.Circle_Cut && a.Other_Axis == b.Other_Axis &&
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

// Whether a line of the program holds one of d's beam codes, in its block
// or after its ";".
bool Holds_Beam_Codes(const Definition& d, const std::string& text) {
    NC_Replayer machine;
    machine.Follow_Beam(d.BeamON_NC_Code, d.BeamOFF_NC_Code);
    const std::vector<std::string> lines = Program_Lines(text);
    return std::any_of(lines.begin(), lines.end(), [&machine](const std::string& line) { return machine.Holds_Beam_Code(line); });
}

// The beam each line of a program that switches none of its own needs, as
// the editor gives a program of its own steps: lit for a feed, dark for a
// rapid or a return, under either reading of ';'; a move of another axis
// alone under a feed keeps the beam, and a line that moves only by words
// after its ";" is dark, as is one that ends the program or jumps and moves
// nothing. Nothing after the program's end or a jump, but for the line
// after an end only one reading of ';' makes: a control that reads on runs
// it dark. After a call of a body elsewhere the beam is unknown, and only a
// step the job draws switches it again.
enum class Need { Any, Lit, Dark };

struct Line_Need {
    Need Beam = Need::Any;
    std::optional<Replayed_Move> Own;  // the line's own move, where it makes one
    bool Beam_Unknown_After = false;
};

// What one line does under one reading of ';'.
struct Line_Run {
    std::optional<Replayed_Move> Own;
    bool Tail = false, Ends = false, Beam_Unknown_After = false;
};

Line_Run Run_Line(NC_Replayer& machine, const std::string& line, std::size_t k, Semicolon_Reading reading) {
    Line_Run run;
    const std::size_t before = machine.Moves().size();
    const int calls_before = machine.Calls_Not_Followed();
    machine.Block(line);
    for (std::size_t m = before; m < machine.Moves().size(); ++m) {
        const Replayed_Move& move = machine.Moves()[m];
        if (move.Line != k) continue;
        if (!move.After_Semicolon_Or_In_Body && !run.Own) run.Own = move;
        run.Tail |= move.After_Semicolon_Or_In_Body;
    }
    run.Ends = machine.Ended() || Jumps(line, reading);
    run.Beam_Unknown_After = machine.Calls_Not_Followed() != calls_before;
    return run;
}

std::vector<Line_Need> Editor_Beam_Needs(const std::vector<std::string>& lines) {
    NC_Replayer blocks(lines), comment(lines);
    comment.Read_Semicolons_As(Semicolon_Reading::Begins_Comment);
    std::vector<Line_Need> needs(lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Line_Run a = Run_Line(blocks, lines[k], k, Semicolon_Reading::Ends_Block);
        const Line_Run b = Run_Line(comment, lines[k], k, Semicolon_Reading::Begins_Comment);
        Line_Need& need = needs[k];
        need.Own = a.Own ? a.Own : b.Own;
        if (need.Own) need.Beam = need.Own->Motion == 0 ? Need::Dark : need.Own->Other_Axis ? Need::Any : Need::Lit;
        else if (a.Tail || (a.Ends && b.Ends)) need.Beam = Need::Dark;
        need.Beam_Unknown_After = a.Beam_Unknown_After || b.Beam_Unknown_After;
        if (a.Ends != b.Ends && k + 1 < lines.size()) needs[k + 1].Beam = Need::Dark;
        if (a.Ends || b.Ends) break;
    }
    return needs;
}

// Whether the job draws the move: a cut, or a straight move of a step.
bool Drawn(const Definition& d, const std::vector<Drawn_Cut>& cuts, const Replayed_Move& move) {
    if (move.Other_Axis) return false;
    if (move.Motion != 0)
        return std::any_of(cuts.begin(), cuts.end(), [&move](const Drawn_Cut& cut) { return Matches(move, cut); });
    for (int16_t i = 1; i <= d.Laser_Data_Counter; ++i) {
        const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        if (step.Operation != Op_Straight_Move || step.ReferenceDirectInput) continue;
        if (Near(move.Start.X_mm(), step.Start_mm.X, End_Tolerance_mm) &&
            Near(move.Start.Y_mm(), step.Start_mm.Y, End_Tolerance_mm) &&
            Near(move.End.X_mm(), step.End_mm.X, End_Tolerance_mm) && Near(move.End.Y_mm(), step.End_mm.Y, End_Tolerance_mm))
            return true;
    }
    return false;
}

// The program with the editor's beam codes put in on lines of their own.
std::string With_Editor_Beam(const Definition& d, const std::string& text) {
    const std::vector<std::string> lines = Program_Lines(text);
    const std::vector<Line_Need> needs = Editor_Beam_Needs(lines);
    const std::vector<Drawn_Cut> cuts = Drawn_Cuts(d);
    enum class Beam { Off, On, Unknown } beam = Beam::Off;
    std::string out;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Line_Need& need = needs[k];
        const bool lit = need.Beam == Need::Lit;
        const bool switches = need.Beam != Need::Any && beam != (lit ? Beam::On : Beam::Off) &&
                              (beam != Beam::Unknown || (need.Own && Drawn(d, cuts, *need.Own)));
        if (switches) {
            beam = lit ? Beam::On : Beam::Off;
            out += (lit ? d.BeamON_NC_Code : d.BeamOFF_NC_Code) + "\r\n";
        }
        out += lines[k];
        if (k + 1 < lines.size()) out += "\r\n";
        if (need.Beam_Unknown_After) beam = Beam::Unknown;
    }
    return out;
}

struct Replay {
    std::vector<Replayed_Move> Moves;
    std::size_t Second_Beam_Ons = 0;
};

Replay Replay_Program(const Definition& d, const std::string& text, Semicolon_Reading reading, bool follow_jumps_once) {
    NC_Replayer machine(Program_Lines(text));
    machine.Follow_Beam(d.BeamON_NC_Code, d.BeamOFF_NC_Code);
    machine.Read_Semicolons_As(reading);
    machine.Follow_Jumps_Once(follow_jumps_once);
    machine.Follow_Program();
    return {machine.Moves(), machine.Second_Beam_Ons().size()};
}

// The program read, with the editor's beam where it switches none of its
// own, and the save, each replayed on every path the machine takes.
struct Both_Replays {
    Both_Replays(const Definition& d, const std::string& read_text, const std::string& saved_text,
                 Semicolon_Reading reading, bool follow_jumps_once)
        : Reference_Text(Holds_Beam_Codes(d, read_text) ? read_text : With_Editor_Beam(d, read_text)),
          Saved_Lines(Program_Lines(saved_text)), Reference_Lines(Program_Lines(Reference_Text)),
          Saved(Replay_Program(d, saved_text, reading, follow_jumps_once)),
          Reference(Replay_Program(d, Reference_Text, reading, follow_jumps_once)) {}
    std::string Reference_Text;
    std::vector<std::string> Saved_Lines, Reference_Lines;
    Replay Saved, Reference;
};

std::string Where(const std::vector<std::string>& lines, const Replayed_Move& m) {
    return "line " + std::to_string(m.Line + 1) + " `" + (m.Line < lines.size() ? lines[m.Line] : std::string()) +
           "`";
}

// Each drawn cut that no lit move of the save makes.
std::vector<std::string> Drawn_Cuts_Unlit(const std::vector<Drawn_Cut>& cuts, const Replay& saved) {
    std::vector<std::string> problems;
    for (const Drawn_Cut& cut : cuts) {
        const bool made = std::any_of(saved.Moves.begin(), saved.Moves.end(),
                                      [&cut](const Replayed_Move& m) { return m.Lit && Matches(m, cut); });
        if (!made) problems.push_back("a drawn cut no lit move makes: " + Cut_Text(cut));
    }
    return problems;
}

}  // namespace

std::vector<std::string> Check_Two_Truths(const Definition& d, const std::string& read_text,
                                          const std::string& saved_text, Semicolon_Reading reading,
                                          bool follow_jumps_once) {
    const Both_Replays both(d, read_text, saved_text, reading, follow_jumps_once);
    const Replay &saved = both.Saved, &reference = both.Reference;
    const std::vector<std::string> &saved_lines = both.Saved_Lines, &reference_lines = both.Reference_Lines;
    // Where the job draws: every drawn cut is made lit.
    const std::vector<Drawn_Cut> cuts = Drawn_Cuts(d);
    std::vector<std::string> problems = Drawn_Cuts_Unlit(cuts, saved);
    // On every path, each move as the program read makes it, with its beam.
    const std::size_t n = std::min(saved.Moves.size(), reference.Moves.size());
    for (std::size_t k = 0; k < n; ++k) {
        const Replayed_Move &m = saved.Moves[k], &was = reference.Moves[k];
        if (!Same_Move(m, was)) {
            problems.push_back("the save moves otherwise from move " + std::to_string(k + 1) + ": " +
                               Where(saved_lines, m) + ": " + Shape_Text(m) + ", the program read " +
                               Where(reference_lines, was) + ": " + Shape_Text(was));
            return problems;
        }
        // Where a call of a body elsewhere may have switched the beam, the
        // save must leave it to that body too.
        auto beam = [](const Replayed_Move& move) {
            return !move.Beam_Known ? "unknown" : move.Lit ? "lit" : "dark";
        };
        if (m.Beam_Known != was.Beam_Known || (was.Beam_Known && m.Lit != was.Lit))
            problems.push_back(std::string(beam(m)) + " in the save, " + beam(was) +
                               " in the program read: " + Where(saved_lines, m) + ": " + Shape_Text(m));
    }
    if (saved.Moves.size() != reference.Moves.size())
        problems.push_back("the save makes " + std::to_string(saved.Moves.size()) + " moves, the program read " +
                           std::to_string(reference.Moves.size()));
    if (saved.Second_Beam_Ons > reference.Second_Beam_Ons)
        problems.push_back("a beam-on runs while the beam is on: " + std::to_string(saved.Second_Beam_Ons) +
                           " times in the save, " + std::to_string(reference.Second_Beam_Ons) +
                           " in the program read");
    return problems;
}

std::vector<std::string> Check_Edited_Beam(const Definition& d, const std::string& read_text,
                                           const std::string& saved_text, Semicolon_Reading reading,
                                           bool follow_jumps_once) {
    const Both_Replays both(d, read_text, saved_text, reading, follow_jumps_once);
    const Replay &saved = both.Saved, &reference = both.Reference;
    const std::vector<std::string> &saved_lines = both.Saved_Lines, &reference_lines = both.Reference_Lines;
    auto lit_in = [](const std::vector<Replayed_Move>& moves, const Replayed_Move& m) {
        return std::any_of(moves.begin(), moves.end(),
                           [&m](const Replayed_Move& other) { return other.Lit && Same_Move(m, other); });
    };
    const std::vector<Drawn_Cut> cuts = Drawn_Cuts(d);
    std::vector<std::string> problems = Drawn_Cuts_Unlit(cuts, saved);
    for (const Replayed_Move& m : saved.Moves) {
        if (!m.Lit) continue;
        const bool drawn = std::any_of(cuts.begin(), cuts.end(), [&m](const Drawn_Cut& cut) { return Matches(m, cut); });
        if (!drawn && !lit_in(reference.Moves, m))
            problems.push_back("a lit move neither drawn nor lit in the program read at " + Where(saved_lines, m) +
                               ": " + Shape_Text(m));
    }
    for (const Replayed_Move& was : reference.Moves) {
        if (!was.Lit) continue;
        const bool still_made = std::any_of(saved.Moves.begin(), saved.Moves.end(),
                                            [&was](const Replayed_Move& m) { return Same_Move(m, was); });
        if (still_made && !lit_in(saved.Moves, was))
            problems.push_back("a motion the program read made lit, dark in the save: " +
                               Where(reference_lines, was) + ": " + Shape_Text(was));
    }
    return problems;
}

}  // namespace marvok::testing
