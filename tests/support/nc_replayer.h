// A small machine of the tests' own that follows an NC program block by
// block and tells where the tool stands, to check what the editor writes and
// reads against. It shares no code with the editor's block reader and knows
// only what a plain cutting machine does with the words:
//   G00 G01 G02 G03   motion, modal (also written G0 to G3); X and Y give
//                     the end, an arc its centre by R (negative: more than
//                     half a turn) or by I and J; an arc without X and Y is
//                     a full circle about the centre its I and J name,
//                     which its block tells, and ends where it began (see
//                     The moves below); an R arc whose end is its start,
//                     an R beside I and J too, has no centre and moves
//                     nothing; each of them ends a canned cycle;
//   G90 G91           absolute or incremental X and Y;
//   G90.1 G91.1       how an arc's I and J name its centre, modal (G91.1
//                     at the start): under G91.1 they are the way from the
//                     arc's start to its centre (one not named is 0); under
//                     G90.1 they are the centre itself, an absolute point
//                     of the frame in force (work frame, external shift,
//                     G92 and G52 added as to an absolute X and Y), in G91
//                     too. A G90.1 arc naming only one of I and J, and no
//                     R, has no centre, though its X and Y still end the
//                     move; an R arc is the same under both;
//   G16 G15           polar points, modal until G15: in G90 a move's X is
//                     the radius and its Y the angle in degrees, counter-
//                     clockwise from the X axis, about the zero of the
//                     frame in force (where an absolute X0 Y0 would go);
//                     one of them not named is taken from where the tool
//                     stands, read as radius and angle about that zero.
//                     In inches the radius is scaled, the angle not. A
//                     move in G91 under G16 is reported Unreadable (its
//                     centre, where the tool stands, is not modelled).
//                     I and J of an arc stay as they are; only the moves
//                     of G00 to G03 and of a canned cycle are polar;
//   G73 G74 G76       canned cycles, modal until G80 or one of G00 to G03
//   G81 to G89        (in one block the later word holds): a block naming
//                     X or Y while one is in force is a rapid to that point
//                     (Motion 0) in the distance mode in force, and its R,
//                     Z, Q, P, F, K and L are data: the tool ends over the
//                     point, the hole itself (Z) and a repeat by K or L
//                     are not modelled. Every block in a cycle reports
//                     Motion 0. G80 ends the cycle; the modal motion is
//                     then the one in force before it (G00 to G03 are
//                     modal apart from the cycle), unless the G80 block
//                     names another;
//   G92               the point where the tool stands is, from now on, the
//                     X (and Y) the block names: absolute X and Y are
//                     measured from the origin this gives; an increment is
//                     the move alone; a G92 shift set aside by G92.2 is
//                     dropped first; with scaling, mirror or rotation in
//                     force it is taken as if they were not (a machine
//                     refuses it there);
//   G92.1             the G92 shift is gone on the axes named, on both
//                     when none is (its X and Y are data, written 0):
//                     absolute values are measured from the work frame
//                     (and G52) again;
//   G92.2 G92.3       the G92 shift is set aside, and taken up again;
//   G52               a local shift of the frame: the X and Y named (the
//                     shift itself, in G90 and in G91 alike) are added to
//                     absolute X and Y on top of the work frame and G92,
//                     on each axis named, until another G52; G52 X0 Y0
//                     ends it; it holds in every work frame. The block
//                     moves nothing;
//   G53               a rapid in this block alone (its Motion is 0, the
//                     modal motion stays) to the X and Y named, read in
//                     the machine's own coordinates, absolute in G91 too;
//                     the machine's origin is where G54's origin lies
//                     until a G10 moves it; no G92, G52, scaling, mirror
//                     or rotation applies;
//   G28 G30           a rapid to the machine's reference point on the axes
//                     the block names (the point lies where no program
//                     would guess it); one naming no axis moves nothing
//                     on one control and takes every axis home on another
//                     (see Bare_Return_Reading);
//   G20 G21           inch or millimetre values: X, Y, I, J and R, and the
//   G70 G71           X and Y of G92, G52, G53, G10, G68, G51 and G51.1
//                     alike (G70 and G71 as G20 and G21);
//   G54 to G59        work frames, each with an origin of its own;
//   G54.1 Pn, G54 Pn  extended work frame n (G54.1 without P: P1; G54
//                     without P is G54 itself), each with an origin of its
//                     own, apart from those of G54 to G59, until one of
//                     G54 to G59 is chosen; a G92 shift and a G52 shift
//                     hold in every frame;
//   G10 L2 Pn         X and Y set the origin of work frame n (P1 for G54
//                     to P6 for G59; P0 the external shift added to every
//                     frame) in machine coordinates, or are added to it in
//                     G91; L20 Pn does the same for extended frame n. When
//                     the frame is the one in force, absolute values move
//                     with it at once. Any other G10 (L10 to L13 for tool
//                     offsets, no L, or no P) changes no frame; no G10
//                     moves the tool: its X, Y and R are data;
//   G10 L50, G10 L52  a parameter entry: every line after it, up to and
//                     with the one holding G11, is a parameter's number
//                     (N) and value (R, P): data, nothing moves;
//   G26 G29 G36 G37   a turret punch's patterns, in a block that names
//                     any of I, J, K or P (otherwise data, as a mill reads
//                     G26, and G29, G36 and G37 naming only X and Y): the
//                     block's own X and Y take the head there first (no
//                     scaling, mirror, rotation or polar points apply),
//                     then the head ends at the pattern's last hole, a
//                     rapid (Motion 0) with no centre. G26 I r J a K n: n
//                     holes evenly round a circle of radius r about the
//                     head, the first at a degrees; G29 I r J a P s K n:
//                     n holes on such a circle from a degrees, s degrees
//                     apart; G36 I dx P m J dy K n: a grid from the head,
//                     rows of m pitches dx along X, n pitches dy apart,
//                     each row back the way the one before came; G37 the
//                     same by columns along Y. A value not named is 0; an
//                     I, J, K or P that cannot be read is Unreadable;
//   G40 G41 G42       cutter compensation, modal: each block tells the
//                     word in force and the offset register named with it
//                     by the D (or H) of the block that set G41 or G42; a
//                     D while it is in force names another; G40 clears the
//                     register to 0. The position is still the programmed
//                     path: the offset path the machine cuts is not
//                     modelled;
//   G51 G50           scaling of later points about the block's X and Y,
//                     until G50: P the factor on both axes, I and J the
//                     factors on X and on Y alone (before P); a factor
//                     written with a decimal point is the factor itself,
//                     one without is in thousandths (P1500 = P1.5); none
//                     gives 1, and 0 is taken as 1 (a machine refuses it);
//                     a negative factor mirrors its axis;
//   G51.1 G50.1       mirror of later points about the line of each axis
//                     named (X named: x' = 2X - x; likewise Y), until
//                     G50.1, which ends the mirror of each axis it names,
//                     of both when it names none;
//   G68 G69           rotation of later points about the block's X and Y
//                     by R degrees counter-clockwise (R as written, in
//                     inch mode too; no R: 0), until G69;
//   G17 G18 G19       the arc plane: an arc outside the X-Y plane has no
//                     centre in it, though its X and Y still end the move;
//   G04               a dwell: its words move nothing;
//   G12 G13           a circle cut: the tool comes back where it began;
//   M98 Pn Lk         a call of sub-program n, k times (no L: once; an L
//                     below 1 cannot be followed). A P of more than four
//                     digits and no L holds both: P00021000 calls 1000
//                     twice (leading digits 0: once). The body is the
//                     lines after the program's first line that begins
//                     "On" (O1000 and O01000 alike) or ":n", up to and with
//                     its M99, or up to the next such line or the program's
//                     end. Its blocks run as any other (their modes hold
//                     after it), and may call further down to
//                     Max_Call_Depth bodies running at once. The block's
//                     own X and Y move first; it reports Start where it
//                     began, End where the body left the tool, the modal
//                     motion and compensation after the body, no centre.
//                     A call without a program given, of a body not found,
//                     too deep, with a P or L that cannot be read, or whose
//                     body holds a block that cannot be followed (or runs
//                     more than Max_Body_Blocks blocks) is Unreadable; a
//                     call that cannot be made moves nothing;
//   M198 Pn           a call of sub-program n kept outside the control's
//                     memory, followed as M98 P is;
//   M97 Pn, M98 Hn    a call of the blocks of this program from the one
//   M98 Qn            numbered n (N100 and N0100 alike) up to and with its
//                     M99, followed as M98 is (once; a number no line
//                     begins with is Unreadable); M98 with an H or a Q and
//                     no P (an H before a Q);
//   G65 Pn Lk         a macro call, followed as M98 is; every other word
//                     of its block is an argument to the macro, data;
//   o<name> sub       a LinuxCNC subroutine: its lines up to its
//   o<name> call      "o<name> endsub" run only where "o<name> call" calls
//                     it, as M98 P runs a body (an "o<name> return" in it
//                     goes back too); a call of a subroutine not defined is
//                     Unreadable;
//   M99               in a body: back to the block after the call, with a
//                     P to the first block of that number instead (the rest
//                     of the calling line does not run, and a call to run
//                     the body again ends there: Pn that no line begins
//                     with goes back as without a P, Unreadable); in the
//                     main program with a P: a jump to the block it names,
//                     not followed (but see Jumps below), so no later line
//                     runs (as after M02).
//                     M98 and M99 without a P outside a body are this
//                     controller's tracing control on and off: data; a
//                     machine told to read a bare M99 as a restart
//                     (Read_Bare_M99_As) starts the main program again
//                     there, which is not followed: no later line runs;
//   GOTO n            a jump (IF [...] GOTO n too), followed only as told
//                     under Jumps below; otherwise its words are data and
//                     the next line runs;
//   M96 Pn            a jump where an input is off, followed as GOTO n is;
//                     without a P, data;
//   "On" ":n"         a line that begins with a program's number once the
//                     program's body has begun (a block has moved the tool,
//                     named where it goes or left it unknown, a call has
//                     run, or a program's number has been read before), in
//                     the main program: another program begins, which runs
//                     only where it is called; no later line does anything,
//                     as after M02. Before it, after blocks that only set
//                     the machine up (M66, G90, F500, a G92), the number is
//                     the program's own, and the program runs on. The
//                     machine runs the first program that no M98 P, M198 P
//                     or G65 P of the program given names (P as a call reads it);
//                     a program one names, written before it, runs only
//                     where it is called: its lines, from its number to
//                     the next program's, do nothing where they stand, and
//                     none of them is a block that has run;
//   M88               the beam off once the block's own move is made;
//   M02 M30           the program's end: no later line does anything
//                     (Moved false, Start and End where the tool stands),
//                     sub-program bodies written after it included;
//   "%"               (first, or first after a sequence number) the tape's
//                     start before any block has run, and nothing; after a
//                     block has run (one with a word, not skipped; in a
//                     body too), the program's end as M02;
//   "(" ... ")"       a comment. Tabs are blanks.
//   "/"               (first, or first after a sequence number: N123/...)
//                     block delete, the operator's switch (Skip_Blocks).
//                     On, as the machine starts: the block is skipped, it
//                     does nothing at all. Off: the "/" is passed over and
//                     the block runs as any other: its moves, beam codes,
//                     jumps (GOTO, M96 Pn, M99 Pn), calls (M97, M98, M198,
//                     G65) and ends; what stands after the "/" is read as
//                     the block's start ("/N10" leads with N10, "/O100"
//                     begins a program, "/%" is a tape mark).
// Scaling, mirror and rotation: the blocks that turn them on or off move
// nothing. Their centres and axis lines are absolute values of the work
// frame in force (in G91 as well); a centre's axis not named is where the
// tool stands. Each later move's end and arc centre is scaled, then
// mirrored, then turned, each about its own centre; an increment is taken
// from where the tool stands read back through them, so it is scaled,
// mirrored and turned alike, and an absolute move's axis not named keeps
// that read-back value. An arc under a single mirror (or one negative
// factor) turns the other way: its block's Motion tells the way the machine
// turns, G02 for a programmed G03 and back; an arc's centre is the
// programmed centre moved as the points are.
// G words are read as numbers: G1, G01 and G001 are one word; one written
// with a decimal (G92.1, G54.1, G50.1, G51.1) is a word of its own.
// An X or Y holding a variable or a bracketed expression (X#1, X[#1+2]) is
// a value the machine would take from memory the tests do not model: the
// block is reported Unreadable, the tool stays where it is and no shift,
// frame, centre or origin its X and Y would set changes (the block's mode
// words still hold); likewise a G68 whose R, or a G51 whose P, I or J,
// cannot be read. An arc whose I, J or R cannot be read has no centre. A
// G28 or G30 still ends at the reference point on each axis it names.
// A block's own move is made before a call or an end it names. The other
// axes (Z, A, B, C, U, V, W) are followed apart: where a block that moves
// no X or Y changes one of them (absolute or incremental, in inches scaled;
// a G28, G30 or G53 naming one takes it to a place of its own), that is a
// move of its own, Other_Axis, a rapid under G00, G28, G30 and G53 and a
// feed otherwise; they are values of their own in a canned cycle and in the
// blocks whose X and Y are (G04, G10, G65, G92, G52, G68, G51 and the
// like). Every other word (N, O, F, H, D, M, S, T, L, P, Q, K, G09, G22,
// G66, ...) is data and moves nothing. A P in a block with G04, G05, G05.1, G08, G10,
// G64, G65, M98, M99, M198 or a canned cycle word is that word's, never a G54's
// extended frame. NUL, DC1 to DC4 and DEL are passed over as blanks are.
// Positions are held in whole millionths of a millimetre, in the machine's
// coordinates, so that a program written with four decimals is followed
// exactly.
//
// The beam. A laser cuts where its beam is on, so the machine can be told
// which codes switch it (Follow_Beam; one call for each pair, the metal and
// the plastic pair say; without a call it knows none and the beam stays
// off). The beam starts off. A code is the words of its text, as written in
// the editor's settings ("G22L9100": a G22 call of built-in program 9100,
// "M103", "M86"); it stands in a block when its words stand there one after
// another, outside comments (a comment between them is no word), each with
// the same letter and value (G22 and G022, L9100 and L09100 alike; a value
// that cannot be read only as the same text). Its words are the beam's
// alone: the L of "G22L9100" counts no call of the block, and no other
// word reads them. Where it stands matters: a code before the block's first
// axis word (X, Y, I, J, R, Z, A, B, C, U, V or W) switches the beam
// before the block's move, one after it after the move (and before a call
// or an end the block names). Several
// codes in a block switch in their order. A skipped block, a comment, a
// block after the end and the words after a ";" that the reading of a ";"
// does not run switch nothing. A body runs with the beam as its caller left
// it, and the codes it follows hold after it returns. A line given a beam
// of its own (Give_Lines_Beam) switches to it as it begins, before any code
// it holds.
//
// The moves. Every move the machine makes is kept, in the order it runs
// (Moves()): those of the blocks after a ";" within a line and those inside
// a called body too, each with the line it stands on and the beam during it.
// A move is Motion 0 (a rapid, a reference-point return, G53, and every
// move in a canned cycle), 1 (a feed line), 2 (a clockwise arc) or 3 (a
// counter-clockwise one), as the machine turns (a mirrored G03 is 2). An
// arc's centre is told where the block tells it (none where it cannot be
// read, or for an arc out of the X-Y plane). A full circle (G02 or G03 with
// I or J and no R, and no X and Y or X and Y that end where it began) is an
// arc whose End is its Start, with its centre; one whose I and J put the
// centre on the start moves nothing. A circle cut (G12 clockwise, G13
// counter-clockwise; a single mirror turns it the other way) is a move
// with Circle_Cut set, whose Start, End and centre are the point the tool
// stands on, the circle's centre, and whose Radius is its I (in inches
// scaled, and by the X factor under G51; none where I is missing or cannot
// be read; an I of 0 moves nothing). A block that moves nothing is no move.
// A block reports Lit when the beam was on during its own move (a full
// circle and a circle cut included; a call's body not), false when it made
// none.
//
// Jumps. With Follow_Jumps_Once set, Follow_Program takes each jump the
// first time it is reached, in the main program and in a body alike: GOTO n
// (alone or after IF [...], whatever the condition), M96 Pn (whatever the
// input), and in the main program M99 Pn, which then ends nothing. A jump
// in a body goes on at its target within the body's run.
// It goes on at the first line that begins with sequence number n (N10 and
// N0010 alike), with the beam and every mode as the jumping line left them;
// the rest of the jumping line does not run. Each jumping line is taken at
// most once. A jump not taken (a second time, to a number no line begins
// with, to a variable or an expression, one in a line given
// to Block(), or with the setting off) is what it is without the setting:
// after GOTO the next line runs, and M99 Pn ends the program. A block that
// ends the program and jumps ends it.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace marvok::testing {

struct Replayed_Point {
    int64_t X = 0;  // millionths of a millimetre
    int64_t Y = 0;
    static Replayed_Point At_mm(double x, double y) { return {std::llround(x * 1e6), std::llround(y * 1e6)}; }
    double X_mm() const { return static_cast<double>(X) / 1e6; }
    double Y_mm() const { return static_cast<double>(Y) / 1e6; }
    bool operator==(const Replayed_Point&) const = default;
};

// What one block did.
struct Replayed_Block {
    bool Moved = false;
    // 0 to 3: the motion of the block's move (a reference-point return, and
    // every block in a canned cycle, 0).
    int Motion = 1;
    Replayed_Point Start, End;
    std::optional<double> Centre_X, Centre_Y;  // an arc's centre, in millimetres
    int Compensation = 40;          // the cutter compensation in force at the block: 40, 41 or 42
    int Compensation_Register = 0;  // the offset register named with G41 or G42; 0 under G40
    // An X or Y the machine would take from a variable, a polar increment or
    // a call it cannot follow: the target is unknown.
    bool Unreadable = false;
    // The beam was on during the block's own move; false when it made none.
    bool Lit = false;
    // The index of the line the block stands on (0 for the first): in the
    // program given, or the count of lines Block() was given before it.
    std::size_t Line = 0;
};

// One move the machine made.
struct Replayed_Move {
    Replayed_Point Start, End;
    // 0 rapid, 1 feed line, 2 clockwise arc, 3 counter-clockwise arc.
    int Motion = 1;
    std::optional<double> Centre_X, Centre_Y;  // an arc's centre, in millimetres
    // A circle cut (G12, G13): Start, End and centre are its centre.
    bool Circle_Cut = false;
    std::optional<double> Radius;  // a circle cut's radius, in millimetres
    bool Lit = false;              // the beam was on
    // The beam was known: no call of a body the machine does not hold
    // (which may switch it) has run since a code last switched it.
    bool Beam_Known = true;
    std::size_t Line = 0;          // the index of the line it stands on, as Replayed_Block's
    // Made by the words after a ";" within a line, or within a called body.
    bool After_Semicolon_Or_In_Body = false;
    // A move of another axis alone (Z, A, B, C, U, V, W): X and Y stay, so
    // Start and End are where the tool stands.
    bool Other_Axis = false;
};

namespace replayer_detail {
struct Word;
}

// How a machine reads a ";" within a line. Every control ends a block at a
// ";" that ends its line; within a line, one ends the block there and runs
// the words after it as blocks of their own (a block of them holding a
// letter with no value raises an alarm on a real control; this machine
// runs nothing of it, but for a tape mark, "%" and what follows it; a
// GOTO, alone or after an IF [...], is a statement and no such letter),
// another takes the ";" for the start of a comment.
enum class Semicolon_Reading { Ends_Block, Begins_Comment };

// How a machine reads a G28 or G30 that names no axis: one moves nothing,
// another takes every axis to the reference point.
enum class Bare_Return_Reading { Moves_Nothing, Homes_Every_Axis };

// Whether the machine skips a block that begins with "/" (block delete,
// a switch on the control's panel): On skips it, Off runs it as if the "/"
// were not there.
enum class Block_Skip { On, Off };

// How a machine reads M99 without a P in the main program: this
// controller's tracing control off, or a restart of the program from its
// top.
enum class Bare_M99_Reading { Tracing_Control, Restart };

class NC_Replayer {
public:
    // A machine that is given each line as it comes: it knows no sub-program.
    NC_Replayer();
    // A machine that holds the whole program, so that its calls find their
    // bodies; its lines are still followed one by one, by Block() or by
    // Follow_Program().
    explicit NC_Replayer(std::vector<std::string> program);

    // Where the reference-point returns G28 and G30 take the tool.
    static constexpr double Reference_X_mm = -417.0625;
    static constexpr double Reference_Y_mm = 1283.5;
    // The bodies that may run at once, one called from another.
    static constexpr int Max_Call_Depth = 8;
    // The blocks one call may run, its bodies' calls included, before it
    // is taken as a call that never comes back.
    static constexpr long Max_Body_Blocks = 200000;

    // Follows one line of the program, as the main program's, and reports
    // its first block: the one every reading of a ";" runs.
    Replayed_Block Block(std::string_view line);
    void Read_Semicolons_As(Semicolon_Reading reading) { semicolons_ = reading; }
    void Read_Bare_Returns_As(Bare_Return_Reading reading) { bare_returns_ = reading; }
    void Read_Bare_M99_As(Bare_M99_Reading reading) { bare_m99_ = reading; }
    // Block delete on or off; on until this is called. A "/" block that
    // runs can jump back where it ran before: each jump is still taken
    // once at most (see Jumps), and calls are held to Max_Call_Depth and
    // Max_Body_Blocks, so the program's run always ends.
    void Skip_Blocks(Block_Skip skip);
    // Takes the code texts given as the beam switching on and off, beside
    // any pair given before.
    void Follow_Beam(std::string_view on_code, std::string_view off_code);
    // Whether a block of the line, its first or one after a ";", holds one
    // of the beam codes given.
    bool Holds_Beam_Code(std::string_view line) const;
    // Follow_Program takes each jump of the main program once.
    void Follow_Jumps_Once(bool follow) { follow_jumps_ = follow; }
    // How a program that switches no beam of its own is cut with a beam
    // worked out for each line: given the line (its index, as Replayed_Move's
    // Line) and the move its first block makes where it runs now (none where
    // it makes none), the beam the line takes as it begins, or none to keep
    // the beam it finds. It is asked each time a line begins to run,
    // wherever it runs: in the order it stands, where a jump lands, in a
    // body called, so that a line's beam can follow the move it makes on
    // each path. The beam is then known, and such a switch is no code: it
    // is never a second pierce. The codes of the line's blocks switch after
    // it, as they stand.
    using Line_Beam = std::function<std::optional<bool>(std::size_t line, const Replayed_Move* own)>;
    void Give_Lines_Beam(Line_Beam beam) { line_beam_ = std::move(beam); }
    // ... and, where ';' ends a block, the beam each block after a line's
    // ";" takes before it runs, from the move it makes (a move of X and Y,
    // a circle, another axis): none to keep the beam it finds. Its own
    // beam codes switch after it, as they stand.
    using Tail_Beam = std::function<std::optional<bool>(std::size_t line, const Replayed_Move& own)>;
    void Give_Tail_Blocks_Beam(Tail_Beam beam) { tail_beam_ = std::move(beam); }
    // Block() runs every line given where it stands, as a reader that takes
    // the text from top to bottom: an end followed holds only for the line
    // that followed it (Ended() tells it until the next line is given), and
    // the lines of a program called in place and of a LinuxCNC subroutine
    // run too, with the modes the lines before them left.
    void Read_Every_Line(bool every) { read_every_line_ = every; }
    // Follows each line of the program given, in its order: one block each,
    // and again from a jump's target line where a jump is taken.
    std::vector<Replayed_Block> Follow_Program();
    // Every move made so far, in the order the machine made them.
    const std::vector<Replayed_Move>& Moves() const { return moves_; }
    bool Beam_On() const { return beam_; }
    bool Beam_Known() const { return beam_known_; }
    // The calls of a body the machine does not hold followed so far.
    int Calls_Not_Followed() const { return calls_not_followed_; }
    // The lines (as Replayed_Block's Line) where a beam-on code ran while
    // the beam was on already and known to be: a second pierce. After a
    // call of a body the machine does not hold, the beam is not known until
    // a code switches it.
    const std::vector<std::size_t>& Second_Beam_Ons() const { return second_beam_ons_; }
    const Replayed_Point& Position() const { return position_; }
    bool Incremental() const { return incremental_; }
    // M02, M30, M99 with a P (or read as a restart) in the main program, a
    // closing "%" or the number of another program has been followed.
    bool Ended() const { return ended_; }

private:
    // A point of the program's own plane, in millionths, not rounded.
    struct Plane_Point {
        double X = 0.0, Y = 0.0;
    };
    struct Scaling {
        Plane_Point Centre;
        double Factor_X = 1.0, Factor_Y = 1.0;
    };
    struct Rotation {
        Plane_Point Centre;
        double Degrees = 0.0;
    };

    using Word = replayer_detail::Word;
    // A beam code: its words, letter and number as written.
    struct Beam_Code {
        std::vector<std::pair<char, std::string>> Words;
        bool On = false;
    };
    // Where the program's bodies, subroutines and programs called in place
    // stand, as block delete reads the lines.
    void Index_Program();
    // The block in upper case without blanks, and without the "/" where
    // block delete is off.
    std::string Text(std::string_view block) const;
    // One line, in the main program or in a body: its first block, then
    // the blocks after its ";" as the reading of a ";" runs them. `index`:
    // where it stands in the program.
    Replayed_Block Run(std::string_view line, std::size_t index);
    // A beam code in a block: the words it takes, from the first, and
    // whether it switches the beam on.
    struct Beam_Switch {
        std::size_t At = 0, Length = 0;
        bool On = false;
    };
    // The beam codes a block's words hold, in their order.
    std::vector<Beam_Switch> Beam_Switches(const std::vector<Word>& words) const;
    // The block's own move, if it made one: of X and Y (or a full circle, a
    // circle cut), not yet kept.
    std::optional<Replayed_Move> Own_Move(const Replayed_Block& result);
    // Keeps a move of the block with the beam on it; a move of X and Y is
    // the block's own, which reports its beam.
    void Keep_Move(Replayed_Move move, Replayed_Block& result);
    // The line running takes the beam the line beam gives it, once.
    void Take_Line_Beam(const Replayed_Move* own);
    // A GOTO, an M96 Pn or an M99 Pn of the main program: taken when the
    // setting asks and it can be, false otherwise.
    bool Take_Jump(std::optional<long> number);
    // One block: its move, then the call or the end it names.
    Replayed_Block Run_Block(std::string_view block);
    // The block's own words but for calls and ends.
    Replayed_Block Follow(const std::vector<Word>& words);
    // What a block that does nothing reports.
    Replayed_Block Still() const;
    void Call(const Word* p, const Word* l, Replayed_Block& result);
    // M97 Pn (M98 Hn, M98 Qn): the blocks from the one numbered n, up to its M99.
    void Call_Block(const Word* p, Replayed_Block& result);
    // Runs a body from its line `first`, `times` times, and reports where it
    // left the tool.
    void Run_Body(std::size_t first, long times, Replayed_Block& result);
    int Reported_Motion() const { return cycle_ != 0 ? 0 : motion_; }

    // What an absolute X or Y of the program adds to give the position: the
    // origin of the work frame in force, the external shift, the G92 shift
    // (unless set aside) and the G52 shift.
    Replayed_Point Offset();
    Replayed_Point& Extended_Origin(int n);
    bool Transformed() const { return scaling_ || mirror_x_ || mirror_y_ || rotation_; }
    // A programmed point scaled, mirrored and turned, and back.
    Plane_Point Transform(Plane_Point p) const;
    Plane_Point Untransform(Plane_Point p) const;
    bool Mirrored() const;  // an odd number of axes mirrored: arcs turn the other way

    Replayed_Point position_;
    std::array<Replayed_Point, 6> frames_;        // the origins of G54 to G59
    std::map<int, Replayed_Point> extended_;     // the origins of the extended frames G10 L20 has set
    Replayed_Point external_;                     // G10 L2 P0: added to every frame's origin
    Replayed_Point g92_, local_;
    bool g92_set_aside_ = false;
    int frame_ = 0;           // 0 for G54, 1 for G55, ...
    int extended_frame_ = 0;  // n for G54.1 Pn; 0 when one of G54 to G59 is in force
    Semicolon_Reading semicolons_ = Semicolon_Reading::Ends_Block;
    Bare_Return_Reading bare_returns_ = Bare_Return_Reading::Moves_Nothing;
    Bare_M99_Reading bare_m99_ = Bare_M99_Reading::Tracing_Control;
    Block_Skip block_skip_ = Block_Skip::On;
    bool incremental_ = false;
    bool inches_ = false;
    bool xy_plane_ = true;
    int motion_ = 1;
    int compensation_ = 40;
    int compensation_register_ = 0;
    std::optional<Scaling> scaling_;
    std::optional<double> mirror_x_, mirror_y_;  // the mirror lines, in millionths
    std::optional<Rotation> rotation_;
    bool absolute_centre_ = false;  // G90.1
    bool polar_ = false;            // G16
    int cycle_ = 0;                 // the canned cycle in force (81 for G81), 0 after G80

    // The program given, the first line of each body by its number, and
    // which lines begin a program of their own.
    std::vector<std::string> program_;
    std::map<long, std::size_t> bodies_;
    std::map<std::string, std::size_t> subroutines_;  // the first line of each LinuxCNC subroutine's body
    std::vector<bool> program_starts_;
    std::vector<bool> called_in_place_;  // the lines of a called program before the one that runs
    int depth_ = 0;               // the bodies running
    bool returning_ = false;      // an M99 of the body running has been followed
    std::optional<std::size_t> return_to_;  // ... with a P: the caller's line it goes back to
    long body_blocks_left_ = 0;   // what the call followed now may still run
    bool begun_ = false;          // a block has run: a "%" now ends the program
    // A block that moved the tool, named where it goes or left it where the
    // program cannot tell, a call, or a program's number has run in the
    // main program: another program's number now ends it.
    bool body_begun_ = false;
    bool ended_ = false;
    bool parameter_entry_ = false;  // between G10 L50 or L52 and G11

    std::vector<Beam_Code> beam_codes_;
    bool beam_ = false;
    bool beam_known_ = true;
    int calls_not_followed_ = 0;
    std::vector<std::size_t> second_beam_ons_;
    // Where the other axes stand (Z, A, B, C, U, V, W), in millionths.
    std::map<char, int64_t> other_axes_;
    // A move of the other axes the block names, where X and Y stay, not yet
    // kept; where they stand from now on.
    std::optional<Replayed_Move> Other_Axis_Move(const std::vector<Word>& words, const Replayed_Block& result);
    void Switch_Beam(bool on);
    std::vector<Replayed_Move> moves_;
    // A move Follow made that its block's Start and End cannot tell: a full
    // circle or a circle cut.
    std::optional<Replayed_Move> own_move_;
    std::size_t line_ = 0;          // the line running
    bool after_semicolon_ = false;  // the blocks after a ";" of the line are running
    std::size_t lines_given_ = 0;   // the lines Block() has been given
    bool follow_jumps_ = false;
    bool taking_jumps_ = false;     // Follow_Program runs with the setting on
    Line_Beam line_beam_;
    bool line_beam_due_ = false;  // the line running has not taken its beam yet
    Tail_Beam tail_beam_;
    bool tail_beam_due_ = false;  // a block after the line's ";" runs, and has not taken its beam yet
    bool read_every_line_ = false;
    std::vector<bool> jumped_from_;             // the lines whose jump has been taken
    std::optional<std::size_t> jump_to_;        // the line a jump taken goes on at
};

// The sequence number each line of a program begins with (after blanks), in
// their order; lines without one are left out. N20 and N0020 are one number.
std::vector<long> Sequence_Numbers(const std::vector<std::string>& program);

// The sequence numbers the jumps of a program name, in their order: GOTO n
// (alone or after an IF [...]), M99 P n, M96 P n, M97 P n, and M98 H n and
// M98 Q n without a P, outside comments. A jump to a
// variable or an expression names none the tests can tell. A control finds
// the block by the number it begins with, and stops with an alarm when no
// block holds it.
std::vector<long> Jump_Numbers(const std::vector<std::string>& program);

// Whether a block of the line that the reading of ';' runs jumps: a GOTO
// (alone or after an IF [...]), or an M99 or an M96 with a P.
bool Jumps(const std::string& line, Semicolon_Reading reading);

}  // namespace marvok::testing
