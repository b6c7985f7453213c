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
                                                  bool follow_jumps_once, Block_Skip skip) {
    NC_Replayer machine(Program_Lines(program_text));
    machine.Follow_Beam(on_code, off_code);
    machine.Read_Semicolons_As(reading);
    machine.Follow_Jumps_Once(follow_jumps_once);
    machine.Skip_Blocks(skip);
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
                                    bool follow_jumps_once, Block_Skip skip) {
    const std::vector<std::string> lines = Program_Lines(program_text);
    const std::vector<Replayed_Move> moves =
        Where_The_Program_Cuts(program_text, d.BeamON_NC_Code, d.BeamOFF_NC_Code, reading, follow_jumps_once, skip);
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
                                                 bool follow_jumps_once, Block_Skip skip) {
    const std::vector<std::string> lines = Program_Lines(saved_text);
    const std::vector<Replayed_Move> read =
        Where_The_Program_Cuts(read_text, d.BeamON_NC_Code, d.BeamOFF_NC_Code, reading, follow_jumps_once, skip);
    const std::vector<Replayed_Move> saved =
        Where_The_Program_Cuts(saved_text, d.BeamON_NC_Code, d.BeamOFF_NC_Code, reading, follow_jumps_once, skip);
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
// the editor gives a program of its own steps, from the move the line makes
// where it runs: lit for a feed, an arc or a circle, dark for a rapid or a
// return; a move of another axis alone under a feed may run with either. A
// line that makes no move of its own is dark where it moves only by words
// after its ";" or where it ends the program or jumps under both readings
// of ';', and keeps the beam it finds otherwise. The line after one that
// ends the program under only one reading is dark: a control that reads on
// runs it so. Every line has its need, those after the program's end too,
// which run only where a jump or a call reaches them; and wherever a line
// runs, on every path, it runs with its need: there is no other truth, so
// after a call of a body elsewhere the next line that needs a beam has it.
enum class Need { Any, Lit, Dark };

Need Move_Need(const Replayed_Move& own) {
    return own.Motion == 0 ? Need::Dark : own.Other_Axis ? Need::Any : Need::Lit;
}

struct Line_Need {
    // The need as the text reads top to bottom, with the move the line
    // makes there.
    Need Beam = Need::Any;
    std::optional<Replayed_Move> Own;
    bool After_One_Reading_End = false;
    bool Dark_Without_Own_Move = false;
};

// What one line does under one reading of ';'.
struct Line_Run {
    std::optional<Replayed_Move> Own;
    bool Tail = false, Ends = false;
};

Line_Run Run_Line(NC_Replayer& machine, const std::string& line, std::size_t k, Semicolon_Reading reading) {
    Line_Run run;
    const std::size_t before = machine.Moves().size();
    machine.Block(line);
    for (std::size_t m = before; m < machine.Moves().size(); ++m) {
        const Replayed_Move& move = machine.Moves()[m];
        if (move.Line != k) continue;
        if (!move.After_Semicolon_Or_In_Body && !run.Own) run.Own = move;
        run.Tail |= move.After_Semicolon_Or_In_Body;
    }
    run.Ends = machine.Ended() || Jumps(line, reading);
    return run;
}

std::vector<Line_Need> Editor_Beam_Needs(const std::vector<std::string>& lines, Block_Skip skip) {
    // Each line where it stands, with the modes the lines before it left (a
    // body called, the motion it leaves), as the editor reads the text: the
    // lines after an end and the bodies' own lines too. A "/" line runs, or
    // not, as the machine that cuts the program reads it: with block delete
    // off its feed is a feed like any other and needs the beam.
    NC_Replayer blocks(lines), comment(lines);
    blocks.Skip_Blocks(skip);
    comment.Skip_Blocks(skip);
    comment.Read_Semicolons_As(Semicolon_Reading::Begins_Comment);
    blocks.Read_Every_Line(true);
    comment.Read_Every_Line(true);
    std::vector<Line_Need> needs(lines.size());
    bool after_one_reading_end = false;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Line_Run a = Run_Line(blocks, lines[k], k, Semicolon_Reading::Ends_Block);
        const Line_Run b = Run_Line(comment, lines[k], k, Semicolon_Reading::Begins_Comment);
        Line_Need& need = needs[k];
        need.Own = a.Own ? a.Own : b.Own;
        need.After_One_Reading_End = after_one_reading_end;
        need.Dark_Without_Own_Move = a.Tail || (a.Ends && b.Ends);
        if (need.After_One_Reading_End) need.Beam = Need::Dark;
        else if (need.Own) need.Beam = Move_Need(*need.Own);
        else if (need.Dark_Without_Own_Move) need.Beam = Need::Dark;
        after_one_reading_end = a.Ends != b.Ends;
    }
    return needs;
}

// The beam each line takes where it runs, from the move it makes there.
NC_Replayer::Line_Beam Editor_Line_Beam(const std::vector<Line_Need>& needs) {
    return [needs](std::size_t line, const Replayed_Move* own) -> std::optional<bool> {
        if (line >= needs.size()) return std::nullopt;
        const Line_Need& need = needs[line];
        Need beam = Need::Any;
        if (need.After_One_Reading_End) beam = Need::Dark;
        else if (own) beam = Move_Need(*own);
        else if (need.Dark_Without_Own_Move) beam = Need::Dark;
        if (beam == Need::Any) return std::nullopt;
        return beam == Need::Lit;
    };
}

// The beam each block after a line's ";" takes where ';' ends the block,
// from the move it makes there: the editor's beam holds on every path, a
// feed lit and a rapid dark after the ";" too.
NC_Replayer::Tail_Beam Editor_Tail_Beam() {
    return [](std::size_t, const Replayed_Move& own) -> std::optional<bool> {
        const Need beam = Move_Need(own);
        if (beam == Need::Any) return std::nullopt;
        return beam == Need::Lit;
    };
}

struct Replay {
    std::vector<Replayed_Move> Moves;
    std::size_t Second_Beam_Ons = 0;
};

Replay Replay_Program(const Definition& d, const std::vector<std::string>& lines, Semicolon_Reading reading,
                      bool follow_jumps_once, Block_Skip skip, NC_Replayer::Line_Beam line_beam) {
    NC_Replayer machine(lines);
    machine.Follow_Beam(d.BeamON_NC_Code, d.BeamOFF_NC_Code);
    machine.Read_Semicolons_As(reading);
    machine.Follow_Jumps_Once(follow_jumps_once);
    machine.Skip_Blocks(skip);
    if (line_beam) machine.Give_Tail_Blocks_Beam(Editor_Tail_Beam());
    machine.Give_Lines_Beam(std::move(line_beam));
    machine.Follow_Program();
    return {machine.Moves(), machine.Second_Beam_Ons().size()};
}

// The program read and the save, each replayed on every path the machine
// takes with one setting of the jumps. The program read runs with its own
// beam codes where it has them, and with the editor's beam, line by line,
// where it switches none of its own.
struct Both_Replays {
    Both_Replays(const Definition& d, const std::string& read_text, const std::string& saved_text,
                 Semicolon_Reading reading, bool follow_jumps_once, Block_Skip skip)
        : Own_Beam(Holds_Beam_Codes(d, read_text)), Reference_Lines(Program_Lines(read_text)),
          Saved_Lines(Program_Lines(saved_text)),
          Needs(Own_Beam ? std::vector<Line_Need>{} : Editor_Beam_Needs(Reference_Lines, skip)),
          Saved(Replay_Program(d, Saved_Lines, reading, follow_jumps_once, skip, {})),
          Reference(Replay_Program(d, Reference_Lines, reading, follow_jumps_once, skip,
                                   Own_Beam ? NC_Replayer::Line_Beam{} : Editor_Line_Beam(Needs))) {}
    // A move of the program read that may run with either beam: in a
    // program with no beam codes of its own, one of a line that needs
    // neither.
    bool Either_Beam(const Replayed_Move& was) const {
        return !Own_Beam && was.Line < Needs.size() && Needs[was.Line].Beam == Need::Any;
    }
    bool Own_Beam;
    std::vector<std::string> Reference_Lines, Saved_Lines;
    std::vector<Line_Need> Needs;
    Replay Saved, Reference;
};

std::string Where(const std::vector<std::string>& lines, const Replayed_Move& m) {
    return "line " + std::to_string(m.Line + 1) + " `" + (m.Line < lines.size() ? lines[m.Line] : std::string()) +
           "`";
}

// Each drawn cut that no lit move of the save makes, on any of its paths.
// The editor draws a "/" block as block skip on reads it, passed over; with
// block skip off a "/" end or jump may leave a drawn cut where no path
// goes, in the program read as in the save. Such a cut, one that neither
// makes on any path, lit or dark, is asked of neither: what the machine
// does there is the program read's, held move by move.
std::vector<std::string> Drawn_Cuts_Unlit(const std::vector<Drawn_Cut>& cuts,
                                          const std::vector<const Both_Replays*>& runs, Block_Skip skip) {
    auto made_in = [&runs](const Drawn_Cut& cut, bool lit, auto moves_of) {
        return std::any_of(runs.begin(), runs.end(), [&](const Both_Replays* run) {
            const std::vector<Replayed_Move>& moves = moves_of(*run);
            return std::any_of(moves.begin(), moves.end(),
                               [&](const Replayed_Move& m) { return (m.Lit || !lit) && Matches(m, cut); });
        });
    };
    auto saved = [](const Both_Replays& run) -> const std::vector<Replayed_Move>& { return run.Saved.Moves; };
    auto reference = [](const Both_Replays& run) -> const std::vector<Replayed_Move>& { return run.Reference.Moves; };
    std::vector<std::string> problems;
    for (const Drawn_Cut& cut : cuts) {
        if (made_in(cut, true, saved)) continue;
        if (skip == Block_Skip::Off && !made_in(cut, false, saved) && !made_in(cut, false, reference)) continue;
        problems.push_back("a drawn cut no lit move makes: " + Cut_Text(cut));
    }
    return problems;
}

// The save's moves held one for one against the program read's on the
// paths of one run, each with the beam the program read gave it.
std::vector<std::string> Moves_As_Read(const Both_Replays& both) {
    const Replay &saved = both.Saved, &reference = both.Reference;
    const std::vector<std::string> &saved_lines = both.Saved_Lines, &reference_lines = both.Reference_Lines;
    std::vector<std::string> problems;
    const std::size_t n = std::min(saved.Moves.size(), reference.Moves.size());
    for (std::size_t k = 0; k < n; ++k) {
        const Replayed_Move &m = saved.Moves[k], &was = reference.Moves[k];
        if (!Same_Move(m, was)) {
            problems.push_back("the save moves otherwise from move " + std::to_string(k + 1) + ": " +
                               Where(saved_lines, m) + ": " + Shape_Text(m) + ", the program read " +
                               Where(reference_lines, was) + ": " + Shape_Text(was));
            return problems;
        }
        if (both.Either_Beam(was)) continue;
        // Where a call of a body elsewhere may have switched the beam of a
        // program that switches its own, the save must leave it to that
        // body too; in one that switches none, the beam is always known.
        auto beam = [](const Replayed_Move& move) {
            return !move.Beam_Known ? "unknown" : move.Lit ? "lit" : "dark";
        };
        if (m.Beam_Known != was.Beam_Known || (was.Beam_Known && m.Lit != was.Lit))
            problems.push_back(std::string(beam(m)) + " in the save, " + beam(was) +
                               " in the program read: " + Where(saved_lines, m) + ": " + Shape_Text(m) +
                               ", the program read " + Where(reference_lines, was));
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

// The runs a check follows: each jump taken once where the caller asks,
// and then none taken, so that the way a jump does not go is followed too
// (a conditional jump's other branch, the blocks after an M99 P).
std::vector<Both_Replays> Every_Path(const Definition& d, const std::string& read_text, const std::string& saved_text,
                                     Semicolon_Reading reading, bool follow_jumps_once, Block_Skip skip) {
    std::vector<Both_Replays> runs;
    runs.emplace_back(d, read_text, saved_text, reading, follow_jumps_once, skip);
    if (follow_jumps_once) runs.emplace_back(d, read_text, saved_text, reading, false, skip);
    return runs;
}

constexpr const char* No_Jump_Taken = "with no jump taken: ";

}  // namespace

std::vector<std::string> Check_Two_Truths(const Definition& d, const std::string& read_text,
                                          const std::string& saved_text, Semicolon_Reading reading,
                                          bool follow_jumps_once, Block_Skip skip) {
    const std::vector<Both_Replays> runs = Every_Path(d, read_text, saved_text, reading, follow_jumps_once, skip);
    // Where the job draws: every drawn cut is made lit, on one path or
    // another.
    std::vector<const Both_Replays*> all;
    for (const Both_Replays& run : runs) all.push_back(&run);
    std::vector<std::string> problems = Drawn_Cuts_Unlit(Drawn_Cuts(d), all, skip);
    // On every path, each move as the program read makes it, with its beam;
    // what the run with no jump taken finds again is told once.
    const std::vector<std::string> jumping = Moves_As_Read(runs.front());
    problems.insert(problems.end(), jumping.begin(), jumping.end());
    for (std::size_t r = 1; r < runs.size(); ++r)
        for (const std::string& problem : Moves_As_Read(runs[r]))
            if (std::find(jumping.begin(), jumping.end(), problem) == jumping.end())
                problems.push_back(No_Jump_Taken + problem);
    return problems;
}

std::vector<std::string> Check_Edited_Beam(const Definition& d, const std::string& read_text,
                                           const std::string& saved_text, Semicolon_Reading reading,
                                           bool follow_jumps_once, Block_Skip skip) {
    const std::vector<Both_Replays> runs = Every_Path(d, read_text, saved_text, reading, follow_jumps_once, skip);
    std::vector<const Both_Replays*> all;
    for (const Both_Replays& run : runs) all.push_back(&run);
    // The moves of every run together: the save no longer makes the moves
    // of the program read one for one, so each is held against what the
    // program read made on any path.
    auto lit_in_saves = [&all](const Replayed_Move& m) {
        return std::any_of(all.begin(), all.end(), [&m](const Both_Replays* run) {
            return std::any_of(run->Saved.Moves.begin(), run->Saved.Moves.end(),
                               [&m](const Replayed_Move& other) { return other.Lit && Same_Move(m, other); });
        });
    };
    // Lit in the program read, or where the program read leaves the beam
    // free.
    auto lit_in_reference = [&all](const Replayed_Move& m) {
        return std::any_of(all.begin(), all.end(), [&m](const Both_Replays* run) {
            return std::any_of(run->Reference.Moves.begin(), run->Reference.Moves.end(),
                               [&m, run](const Replayed_Move& other) {
                                   return (other.Lit || run->Either_Beam(other)) && Same_Move(m, other);
                               });
        });
    };
    const std::vector<Drawn_Cut> cuts = Drawn_Cuts(d);
    std::vector<std::string> problems = Drawn_Cuts_Unlit(cuts, all, skip);
    auto add = [&problems](std::string problem) {
        if (std::find(problems.begin(), problems.end(), problem) == problems.end()) problems.push_back(std::move(problem));
    };
    for (const Both_Replays* run : all) {
        for (const Replayed_Move& m : run->Saved.Moves) {
            if (!m.Lit) continue;
            const bool drawn = std::any_of(cuts.begin(), cuts.end(), [&m](const Drawn_Cut& cut) { return Matches(m, cut); });
            if (!drawn && !lit_in_reference(m))
                add("a lit move neither drawn nor lit in the program read at " + Where(run->Saved_Lines, m) + ": " +
                    Shape_Text(m));
        }
    }
    for (const Both_Replays* run : all) {
        for (const Replayed_Move& was : run->Reference.Moves) {
            if (!was.Lit || run->Either_Beam(was)) continue;
            const bool still_made = std::any_of(all.begin(), all.end(), [&was](const Both_Replays* other) {
                return std::any_of(other->Saved.Moves.begin(), other->Saved.Moves.end(),
                                   [&was](const Replayed_Move& m) { return Same_Move(m, was); });
            });
            if (still_made && !lit_in_saves(was))
                add("a motion the program read made lit, dark in the save: " + Where(run->Reference_Lines, was) +
                    ": " + Shape_Text(was));
        }
    }
    return problems;
}

}  // namespace marvok::testing
