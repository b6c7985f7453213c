#include "support/program_kinds.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace marvok::testing {

namespace {

constexpr const char* Beam_On = "G22L9100;";
constexpr const char* Beam_Off = "G22L9101;";

// A program as it is written: its main run and, after its M30, the bodies
// the run calls. Each kind adds a block of lines at a time while the
// program has room for it, and the main run is made up with rapids to the
// length asked for.
class Program_Writer {
public:
    explicit Program_Writer(int lines) : lines_(std::max(lines, 40)) {}

    // Whether `run` more lines of the main run and `after` more after its
    // end keep the program within its length.
    bool Room(int run, int after = 0) const { return Count() + run + after <= lines_; }

    void Run(std::string line) { run_.push_back(std::move(line)); }
    void After(std::string line) { after_.push_back(std::move(line)); }

    // A point of the work area, another at each call, written as a CAM
    // writes one: "X235.Y120.". The points wander over 0..480 by 0..440 mm
    // in steps of 5 mm, so that no two blocks in a row name the same one.
    std::string Point() {
        const int k = points_++;
        return "X" + std::to_string(5 * ((k * 37) % 97)) + ".Y" + std::to_string(5 * ((k * 53) % 89)) + ".";
    }
    std::string Rapid() { return "G00" + Point() + ";"; }
    std::string Feed() { return "G01" + Point() + "F1000;"; }
    std::string Cut() { return "G01" + Point() + ";"; }

    // A sequence number no block of the program holds yet, and a program
    // number no program of it holds yet. Sequence numbers begin at 10 and
    // program numbers at 1000; neither reaches the beam codes' programs
    // (9100, 9101) nor five digits within a program of 3000 lines.
    int Sequence_Number() { return next_sequence_number_++; }
    int Program_Number() { return next_program_number_++; }

    std::string Text() {
        while (Room(1)) Run(Rapid());
        std::string text = "%\r\nO0001\r\nG90G92X0.Y0.\r\n";
        for (const std::string& line : run_) text += line + "\r\n";
        text += "M30;\r\n";
        for (const std::string& line : after_) text += line + "\r\n";
        text += "%\r\n";
        return text;
    }

private:
    // The opening three lines, the end (M30 and the closing "%") and those
    // written so far.
    int Count() const { return 5 + static_cast<int>(run_.size() + after_.size()); }

    int lines_;
    std::vector<std::string> run_, after_;
    int points_ = 1;
    int next_sequence_number_ = 10;
    int next_program_number_ = 1000;
};

void No_Beam_Codes(Program_Writer& p) {
    while (p.Room(4)) {
        p.Run(p.Rapid());
        p.Run(p.Feed());
        p.Run(p.Cut());
        p.Run(p.Cut());
    }
}

// The pierce routine the control holds, and one for a thicker plate: a
// program that calls them reads on past each call with the tool lost until
// a block names both axes again, as every block here does.
void External_Calls(Program_Writer& p, bool own_codes) {
    const int unit = own_codes ? 5 : 4;
    for (int k = 0; p.Room(unit); ++k) {
        p.Run(p.Rapid());
        p.Run(k % 3 == 2 ? "M98P9110;" : "M98P9100;");
        p.Run(p.Feed());
        p.Run(p.Cut());
        if (own_codes) p.Run(Beam_Off);
    }
}

// A body of the program's own: a numbered block after M30 up to its M99,
// moving by increments so that it cuts wherever it is called from, by at
// most 5 mm on each axis and never back below the point it was called at.
struct Local_Body {
    int Number = 0;
    bool Written = false;
};

void Write_Local_Body(Program_Writer& p, Local_Body& body, bool own_codes, int k) {
    const std::string number = "N" + std::to_string(body.Number);
    if (own_codes) {
        p.After(number + Beam_On);
        p.After(k % 2 == 0 ? "G91G01X5.Y0.F1000;" : "G91G01X0.Y5.F1000;");
        p.After(Beam_Off);
    } else {
        p.After(number + (k % 2 == 0 ? "G91G01X5.Y0.F1000;" : "G91G01X0.Y5.F1000;"));
        p.After(k % 2 == 0 ? "G01X0.Y5.;" : "G01X5.Y0.;");
    }
    p.After("G90;");
    p.After("M99;");
    body.Written = true;
}

// Bodies called again and again, in turns by M97 P and by M98 H, each
// written after M30 at its first call: one body for about every thirty
// lines, each called some five times. `goto_into`: the main run also
// jumps into each body's block by a GOTO (alone, one the machine may pass
// by) just before it first calls it.
void Local_Bodies(Program_Writer& p, bool own_codes, int lines, bool goto_into) {
    const int body_lines = own_codes ? 5 : 4;
    const int unit = own_codes ? 5 : 3;
    std::vector<Local_Body> bodies(static_cast<std::size_t>(std::max(4, lines / 30)));
    for (Local_Body& body : bodies) body.Number = p.Sequence_Number() + 5000;
    for (int k = 0;; ++k) {
        Local_Body& body = bodies[static_cast<std::size_t>(k) % bodies.size()];
        const int jump = goto_into && !body.Written ? 1 : 0;
        if (!p.Room(unit + jump, body.Written ? 0 : body_lines)) break;
        const std::string number = std::to_string(body.Number);
        p.Run(p.Rapid());
        if (jump) p.Run("GOTO" + number + ";");
        // Each body is called by both words, whatever the count of bodies.
        const int round = k / static_cast<int>(bodies.size());
        p.Run(((k + round) % 2 == 0 ? "M97P" : "M98H") + number + ";");
        if (own_codes) {
            p.Run(Beam_On);
            p.Run(p.Feed());
            p.Run(Beam_Off);
        } else {
            p.Run(p.Feed());
        }
        if (!body.Written) Write_Local_Body(p, body, own_codes, k);
    }
}

// A sub-program for every seventh line, each called once: the run's rapid
// and call, and after M30 the program's number, its pierce, its cut, the
// beam put out and its M99.
void Bodies_Called_Once(Program_Writer& p) {
    while (p.Room(2, 5)) {
        const std::string number = std::to_string(p.Program_Number());
        p.Run(p.Rapid());
        p.Run("M98P" + number + ";");
        p.After("O" + number);
        p.After(Beam_On);
        p.After(p.Feed());
        p.After(Beam_Off);
        p.After("M99;");
    }
}

// In turns: a cut the run jumps over by a GOTO; a part cut again and again
// by an M96 back to its rapid, a jump the machine takes on its input; a
// part within two such loops, one inside the other; and an M96 that jumps
// forward over a part. A GOTO alone is one the machine may pass by, and
// an M96 P one it takes on a condition: every loop ends, and the run
// reaches M30.
void Goto_Loops(Program_Writer& p) {
    for (int k = 0;; ++k) {
        switch (k % 4) {
            case 0: {
                if (!p.Room(7)) return;
                const std::string target = std::to_string(p.Sequence_Number());
                p.Run(p.Rapid());
                p.Run(Beam_On);
                p.Run(p.Feed());
                p.Run("GOTO" + target + ";");
                p.Run(p.Cut());
                p.Run("N" + target + p.Cut());
                p.Run(Beam_Off);
                break;
            }
            case 1: {
                if (!p.Room(6)) return;
                const std::string loop = std::to_string(p.Sequence_Number());
                p.Run("N" + loop + p.Rapid());
                p.Run(Beam_On);
                p.Run(p.Feed());
                p.Run(p.Cut());
                p.Run(Beam_Off);
                p.Run("M96P" + loop + "Q1;");
                break;
            }
            case 2: {
                if (!p.Room(9)) return;
                const std::string outer = std::to_string(p.Sequence_Number());
                const std::string inner = std::to_string(p.Sequence_Number());
                p.Run("N" + outer + p.Rapid());
                p.Run(Beam_On);
                p.Run("N" + inner + p.Feed());
                p.Run(p.Cut());
                p.Run("M96P" + inner + "Q1;");
                p.Run(Beam_Off);
                p.Run(p.Rapid());
                p.Run(p.Cut());
                p.Run("M96P" + outer + "Q2;");
                break;
            }
            default: {
                if (!p.Room(9)) return;
                const std::string target = std::to_string(p.Sequence_Number());
                p.Run(p.Rapid());
                p.Run(Beam_On);
                p.Run(p.Feed());
                p.Run(Beam_Off);
                p.Run("M96P" + target + "Q1;");
                p.Run(p.Rapid());
                p.Run(Beam_On);
                p.Run(p.Cut());
                p.Run("N" + target + Beam_Off);
                break;
            }
        }
    }
}

// Blocks of six lines (a numbered rapid, four feeds, an M96 back to the
// block before), after them a block that lights the beam after its rapid
// and jumps back to the last of them, and the beam put out after it. The
// feeds of every block cut only where the path from the lit block reaches
// them: that path comes back one block with each walk of the course, some
// fifty blocks at 300 lines and five hundred at 3000.
void Backward_Chain(Program_Writer& p) {
    int before = -1;
    // The lit block and the beam put out take five lines.
    while (p.Room(6 + 5)) {
        const int number = p.Sequence_Number();
        p.Run("N" + std::to_string(number) + p.Rapid());
        p.Run(p.Feed());
        p.Run(p.Cut());
        p.Run(p.Cut());
        p.Run(p.Cut());
        p.Run(before < 0 ? p.Cut() : "M96P" + std::to_string(before) + "Q1;");
        before = number;
    }
    p.Run("N" + std::to_string(p.Sequence_Number()) + p.Rapid());
    p.Run(Beam_On);
    p.Run(p.Feed());
    p.Run("M96P" + std::to_string(before) + "Q1;");
    p.Run(Beam_Off);
}

// The beam lit before each rapid, so that the rapid is made with it on,
// the cuts after it, and the beam put out.
void Beam_On_Before_Each_Rapid(Program_Writer& p) {
    while (p.Room(5)) {
        p.Run(Beam_On);
        p.Run(p.Rapid());
        p.Run(p.Feed());
        p.Run(p.Cut());
        p.Run(Beam_Off);
    }
}

// Local bodies called again and again, each jumping over a line of its
// own, in turns with sub-programs each called once that return by M99 P to
// the numbered feed right after their call.
void Bodies_Returning_Elsewhere(Program_Writer& p, int lines) {
    std::vector<Local_Body> bodies(static_cast<std::size_t>(std::max(4, lines / 30)));
    for (Local_Body& body : bodies) body.Number = p.Sequence_Number() + 5000;
    for (int k = 0;; ++k) {
        if (k % 2 == 0) {
            Local_Body& body = bodies[static_cast<std::size_t>(k / 2) % bodies.size()];
            if (!p.Room(3, body.Written ? 0 : 6)) break;
            const std::string number = std::to_string(body.Number);
            p.Run(p.Rapid());
            p.Run("M97P" + number + ";");
            p.Run(p.Feed());
            if (body.Written) continue;
            const std::string over = std::to_string(p.Sequence_Number());
            p.After("N" + number + "G91G01X5.Y0.F1000;");
            p.After("GOTO" + over + ";");
            p.After("G01X0.Y5.;");
            p.After("N" + over + "G01X0.Y5.;");
            p.After("G90;");
            p.After("M99;");
            body.Written = true;
        } else {
            if (!p.Room(3, 4)) break;
            const std::string number = std::to_string(p.Program_Number());
            const std::string back = std::to_string(p.Sequence_Number());
            p.Run(p.Rapid());
            p.Run("M98P" + number + ";");
            p.Run("N" + back + p.Feed());
            p.After("O" + number);
            p.After("G91G01X5.Y0.F1000;");
            p.After("G90;");
            p.After("M99P" + back + ";");
        }
    }
}

}  // namespace

const char* Program_Kind_Name(Program_Kind kind) {
    switch (kind) {
        case Program_Kind::No_Beam_Codes: return "No_Beam_Codes";
        case Program_Kind::External_Calls: return "External_Calls";
        case Program_Kind::External_Calls_Without_Codes: return "External_Calls_Without_Codes";
        case Program_Kind::Local_Bodies_With_Codes: return "Local_Bodies_With_Codes";
        case Program_Kind::Local_Bodies_Without_Codes: return "Local_Bodies_Without_Codes";
        case Program_Kind::Bodies_Called_Once: return "Bodies_Called_Once";
        case Program_Kind::Goto_Loops: return "Goto_Loops";
        case Program_Kind::Backward_Chain: return "Backward_Chain";
        case Program_Kind::Goto_Into_Every_Body: return "Goto_Into_Every_Body";
        case Program_Kind::Beam_On_Before_Each_Rapid: return "Beam_On_Before_Each_Rapid";
        case Program_Kind::Bodies_Returning_Elsewhere: return "Bodies_Returning_Elsewhere";
    }
    return "Unknown";
}

std::string Program_Of_Kind(Program_Kind kind, int lines) {
    Program_Writer p(lines);
    switch (kind) {
        case Program_Kind::No_Beam_Codes: No_Beam_Codes(p); break;
        case Program_Kind::External_Calls: External_Calls(p, true); break;
        case Program_Kind::External_Calls_Without_Codes: External_Calls(p, false); break;
        case Program_Kind::Local_Bodies_With_Codes: Local_Bodies(p, true, lines, false); break;
        case Program_Kind::Local_Bodies_Without_Codes: Local_Bodies(p, false, lines, false); break;
        case Program_Kind::Bodies_Called_Once: Bodies_Called_Once(p); break;
        case Program_Kind::Goto_Loops: Goto_Loops(p); break;
        case Program_Kind::Backward_Chain: Backward_Chain(p); break;
        case Program_Kind::Goto_Into_Every_Body: Local_Bodies(p, true, lines, true); break;
        case Program_Kind::Beam_On_Before_Each_Rapid: Beam_On_Before_Each_Rapid(p); break;
        case Program_Kind::Bodies_Returning_Elsewhere: Bodies_Returning_Elsewhere(p, lines); break;
    }
    return p.Text();
}

}  // namespace marvok::testing
