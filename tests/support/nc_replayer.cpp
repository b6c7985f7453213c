#include "support/nc_replayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace marvok::testing {

namespace replayer_detail {

struct Word {
    char Letter;
    std::string Number;
    // A variable or a bracketed expression is a value the machine would take
    // from memory the tests do not model.
    bool Readable() const { return Number.find_first_of("#[]") == std::string::npos; }
    bool Has_Digit() const { return Number.find_first_of("0123456789") != std::string::npos; }
    double Value() const { return std::strtod(Number.c_str(), nullptr); }
    int Whole() const { return static_cast<int>(std::lround(Value())); }
};

}  // namespace replayer_detail

namespace {

using replayer_detail::Word;

bool Is_Letter(char c) { return c >= 'A' && c <= 'Z'; }
bool Is_Blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0' || (c >= '\x11' && c <= '\x14') ||
           c == '\x7f';
}
bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// The block in upper case without blanks.
std::string Block_Text(std::string_view line) {
    std::string text;
    for (char c : line) {
        if (Is_Blank(c)) continue;
        text += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return text;
}

// The blocks of a line: up to each ";" outside a comment, and the rest.
std::vector<std::string_view> Line_Blocks(std::string_view line) {
    std::vector<std::string_view> blocks;
    std::size_t from = 0;
    for (std::size_t k = 0; k < line.size(); ++k) {
        if (line[k] == '(') {
            k = line.find(')', k);
            if (k == std::string_view::npos) break;
        } else if (line[k] == ';') {
            blocks.push_back(line.substr(from, k - from));
            from = k + 1;
        }
    }
    blocks.push_back(line.substr(std::min(from, line.size())));
    return blocks;
}

// Where the block-delete "/" stands: first, or right after the sequence
// number; npos where the block has none.
std::size_t Skip_Mark_At(const std::string& text) {
    std::size_t k = 0;
    if (k < text.size() && text[k] == 'N') {
        ++k;
        while (k < text.size() && Is_Digit(text[k])) ++k;
    }
    return k < text.size() && text[k] == '/' ? k : std::string::npos;
}

// A block the control passes over while block delete is on.
bool Deleted(const std::string& text) { return Skip_Mark_At(text) != std::string::npos; }

// The block as a control with block delete off reads it: the "/" passed
// over, so that what stands after it is read as the block's start (a
// program's number, a tape mark, a sequence number).
std::string Without_Skip_Mark(std::string text) {
    if (const std::size_t at = Skip_Mark_At(text); at != std::string::npos) text.erase(at, 1);
    return text;
}

// A "%" first, or right after the sequence number: the tape's start or end.
bool Tape_Mark(const std::string& text) {
    std::size_t k = 0;
    if (k < text.size() && text[k] == 'N') {
        ++k;
        while (k < text.size() && Is_Digit(text[k])) ++k;
    }
    return k < text.size() && text[k] == '%';
}

// The number at the front of the text, when digits stand there.
std::optional<long> Number_At(const std::string& text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && Is_Digit(text[end])) ++end;
    if (end == at) return std::nullopt;
    return std::strtol(text.substr(at, end - at).c_str(), nullptr, 10);
}

// The name of a LinuxCNC subroutine an O word names and what it does with
// it ("O<HOLE>SUB" gives "HOLE" and "SUB"), where the text begins with one.
std::optional<std::pair<std::string, std::string>> O_Word(const std::string& text) {
    if (text.size() < 3 || text[0] != 'O' || text[1] != '<') return std::nullopt;
    const std::size_t close = text.find('>');
    if (close == std::string::npos) return std::nullopt;
    std::size_t end = close + 1;
    while (end < text.size() && Is_Letter(text[end])) ++end;
    return std::pair{text.substr(2, close - 2), text.substr(close + 1, end - close - 1)};
}

// The number of the program a line begins ("O1000", "O01000", ":1000"), if
// it begins one.
std::optional<long> Program_Number(const std::string& text) {
    if (text.empty() || (text[0] != 'O' && text[0] != ':')) return std::nullopt;
    std::size_t k = 1;
    while (k < text.size() && Is_Digit(text[k])) ++k;
    if (k == 1) return std::nullopt;
    return std::strtol(text.substr(1, k - 1).c_str(), nullptr, 10);
}

// The GOTOs of a block's text outside comments (alone or after an
// IF [...]), in their order: each with the number it names, none for a
// variable or an expression.
std::vector<std::optional<long>> Gotos(const std::string& text) {
    std::vector<std::optional<long>> numbers;
    bool in_comment = false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '(') in_comment = true;
        else if (text[k] == ')') in_comment = false;
        else if (!in_comment && text.compare(k, 4, "GOTO") == 0) {
            numbers.push_back(Number_At(text, k + 4));
            k += 3;
        }
    }
    return numbers;
}

// The first line that begins with sequence number n, if one does; with
// block delete off, one that begins with "/" and then the number too.
std::optional<std::size_t> Line_Numbered(const std::vector<std::string>& program, long n, Block_Skip skip) {
    for (std::size_t k = 0; k < program.size(); ++k) {
        const std::string text = skip == Block_Skip::Off ? Without_Skip_Mark(Block_Text(program[k]))
                                                         : Block_Text(program[k]);
        if (!text.empty() && text[0] == 'N' && Number_At(text, 1) == n) return k;
    }
    return std::nullopt;
}

// The block cut into letter-and-number words; comments are left out. A
// bracketed expression belongs to the word it follows, letters inside it too.
std::vector<Word> Words(const std::string& text) {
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
            int depth = 0;
            while (i < text.size()) {
                const char n = text[i];
                if (depth == 0 && (Is_Letter(n) || n == '(' || n == ';')) break;
                if (n == '[') ++depth;
                else if (n == ']' && depth > 0) --depth;
                w.Number += n;
                ++i;
            }
            words.push_back(w);
        } else {
            ++i;  // ";", "%", "#" and the like
        }
    }
    return words;
}

// A G word as its number in tenths (G1 and G01 give 10, G92.1 gives 921);
// none for a G the machine cannot read.
std::optional<int> G_Code(const Word& w) {
    if (!w.Readable() || !w.Has_Digit()) return std::nullopt;
    return static_cast<int>(std::lround(w.Value() * 10.0));
}

// An M word's number; none for one that cannot be read or is no whole number.
std::optional<int> M_Code(const Word& w) {
    if (!w.Readable() || !w.Has_Digit()) return std::nullopt;
    const double v = w.Value();
    if (std::fabs(v - std::round(v)) > 1e-9) return std::nullopt;
    return static_cast<int>(std::lround(v));
}

// The sequence number an M99's or an M97's P names; none for a variable.
std::optional<long> Sequence_Named(const Word& p) {
    if (!p.Readable() || !p.Has_Digit()) return std::nullopt;
    return std::lround(p.Value());
}

// Two words alike as a control reads them: the letter, and the value (G22
// and G022), or the text where a value cannot be read.
bool Same_Word(const Word& a, const Word& b) {
    if (a.Letter != b.Letter) return false;
    if (a.Readable() && a.Has_Digit() && b.Readable() && b.Has_Digit()) return a.Value() == b.Value();
    return a.Number == b.Number;
}

// An I or a J that names a centre, one that cannot be read included.
bool Names_Centre(const Word* w) { return w && (!w->Readable() || w->Has_Digit()); }

bool Is_Cycle(int g) { return g == 730 || g == 740 || g == 760 || (g >= 810 && g <= 890 && g % 10 == 0); }

// A scaling factor: as written with a decimal point, in thousandths without.
double Factor(const Word& w) {
    const double factor = w.Number.find('.') != std::string::npos ? w.Value() : w.Value() / 1000.0;
    return factor == 0.0 ? 1.0 : factor;
}

// A work frame's origin in the machine's coordinates: G54 at the machine's
// origin, each further frame elsewhere.
Replayed_Point Frame_Origin(int frame) { return Replayed_Point::At_mm(150.25 * frame, -75.5 * frame); }

// An extended frame's origin, away from every origin of G54 to G59.
Replayed_Point Extended_Frame_Origin(int n) { return Replayed_Point::At_mm(-33.125 * n, 91.75 * n); }

// An arc's centre in millimetres, from its start and end in millimetres and
// its I and J or R in millionths.
std::optional<std::pair<double, double>> Arc_Centre(double sx, double sy, double ex, double ey,
                                                    std::optional<double> i, std::optional<double> j,
                                                    std::optional<double> r, int motion) {
    const double scale = 1e6;
    if (i || j) return std::pair{sx + (i ? *i / scale : 0.0), sy + (j ? *j / scale : 0.0)};
    if (!r) return std::nullopt;
    // An R arc whose end is its start: a Fanuc-style control makes no move,
    // LinuxCNC stops; there is no centre.
    if (sx == ex && sy == ey) return std::nullopt;
    // The centre lies on the chord's normal; left of the way from start to
    // end for a counter-clockwise arc of at most half a turn, right of it
    // for a clockwise one, the other side for more than half a turn.
    const double radius = std::fabs(*r / scale);
    const double dx = ex - sx, dy = ey - sy;
    const double chord = std::hypot(dx, dy);
    const double h = std::sqrt(std::max(0.0, radius * radius - chord * chord / 4.0));
    const bool left = (motion == 3) == (*r > 0);
    const double side = left ? 1.0 : -1.0;
    return std::pair{(sx + ex) / 2.0 - side * h * dy / chord, (sy + ey) / 2.0 + side * h * dx / chord};
}

}  // namespace

NC_Replayer::NC_Replayer() {
    for (std::size_t k = 0; k < frames_.size(); ++k) frames_[k] = Frame_Origin(static_cast<int>(k));
}

NC_Replayer::NC_Replayer(std::vector<std::string> program) : NC_Replayer() {
    program_ = std::move(program);
    Index_Program();
}

void NC_Replayer::Skip_Blocks(Block_Skip skip) {
    block_skip_ = skip;
    // With block delete off a "/" line may begin a program or the run.
    Index_Program();
}

std::string NC_Replayer::Text(std::string_view block) const {
    std::string text = Block_Text(block);
    return block_skip_ == Block_Skip::Off ? Without_Skip_Mark(std::move(text)) : text;
}

void NC_Replayer::Index_Program() {
    bodies_.clear();
    subroutines_.clear();
    program_starts_.assign(program_.size(), false);
    for (std::size_t k = 0; k < program_.size(); ++k) {
        const std::optional<long> number = Program_Number(Text(program_[k]));
        if (!number) continue;
        program_starts_[k] = true;
        bodies_.try_emplace(*number, k + 1);  // the first program of a number is the one called
    }
    // The programs the program's own calls name, as Call() takes each P.
    std::vector<long> called;
    for (const std::string& line : program_) {
        for (const std::string_view block : Line_Blocks(line)) {
            const Word *p = nullptr, *l = nullptr;
            bool call = false;
            const std::vector<Word> words = Words(Text(block));
            for (const Word& w : words) {
                if (w.Letter == 'P') p = &w;
                else if (w.Letter == 'L') l = &w;
                else if (w.Letter == 'G') call |= G_Code(w) == 650;
                else if (w.Letter == 'M') call |= M_Code(w) == 98 || M_Code(w) == 198;
            }
            if (!call || !p || !p->Readable() || !p->Has_Digit() || p->Number.find('.') != std::string::npos) continue;
            long number = std::strtol(p->Number.c_str(), nullptr, 10);
            if (!l && std::count_if(p->Number.begin(), p->Number.end(), Is_Digit) > 4) number %= 10000;
            called.push_back(number);
        }
    }
    // Such a program written before the first one no call names: its lines
    // do nothing where they stand.
    called_in_place_.assign(program_.size(), false);
    bool inside = false;
    for (std::size_t k = 0; k < program_.size(); ++k) {
        const std::string text = Text(program_[k]);
        if (const std::optional<long> number = Program_Number(text)) {
            inside = std::find(called.begin(), called.end(), *number) != called.end();
            called_in_place_[k] = inside;
        } else if (inside) {
            called_in_place_[k] = true;
        } else if (!Words(text).empty() && !Tape_Mark(text) && !(block_skip_ == Block_Skip::On && Deleted(text))) {
            break;  // the program that runs has begun
        }
    }
    // A LinuxCNC subroutine's lines, from its "o<name> sub" to its
    // "o<name> endsub", run only where a call names it.
    std::optional<std::string> defining;
    for (std::size_t k = 0; k < program_.size(); ++k) {
        const auto o = O_Word(Text(program_[k]));
        if (!defining && o && o->second == "SUB") {
            defining = o->first;
            subroutines_.try_emplace(o->first, k + 1);
        }
        if (defining) called_in_place_[k] = true;
        if (defining && o && o->first == *defining && o->second == "ENDSUB") defining.reset();
    }
}

void NC_Replayer::Follow_Beam(std::string_view on_code, std::string_view off_code) {
    for (const auto& [text, on] : {std::pair{on_code, true}, std::pair{off_code, false}}) {
        Beam_Code code;
        code.On = on;
        for (const Word& w : Words(Block_Text(text))) code.Words.emplace_back(w.Letter, w.Number);
        // An empty code would be found everywhere.
        if (!code.Words.empty()) beam_codes_.push_back(std::move(code));
    }
}

bool NC_Replayer::Holds_Beam_Code(std::string_view line) const {
    for (const std::string_view block : Line_Blocks(line))
        if (!Beam_Switches(Words(Block_Text(block))).empty()) return true;
    return false;
}

std::vector<Replayed_Block> NC_Replayer::Follow_Program() {
    std::vector<Replayed_Block> blocks;
    blocks.reserve(program_.size());
    taking_jumps_ = follow_jumps_;
    jumped_from_.assign(program_.size(), false);
    // A return to a block before its call may run the main program again
    // and again: as a body that never comes back, it is left there.
    long lines_left = Max_Body_Blocks;
    for (std::size_t k = 0; k < program_.size() && --lines_left >= 0;) {
        body_blocks_left_ = Max_Body_Blocks;
        jump_to_.reset();
        blocks.push_back(Run(program_[k], k));
        k = jump_to_ ? *jump_to_ : k + 1;
    }
    jump_to_.reset();
    taking_jumps_ = false;
    return blocks;
}

Replayed_Block NC_Replayer::Still() const {
    Replayed_Block result;
    result.Start = result.End = position_;
    result.Motion = Reported_Motion();
    result.Compensation = compensation_;
    result.Compensation_Register = compensation_register_;
    result.Line = line_;
    return result;
}

Replayed_Block NC_Replayer::Block(std::string_view line) {
    body_blocks_left_ = Max_Body_Blocks;
    if (read_every_line_) ended_ = false;
    return Run(line, lines_given_++);
}

Replayed_Block NC_Replayer::Run(std::string_view line, std::size_t index) {
    // A body's line runs within its caller's line, which goes on after it.
    const std::size_t caller = line_;
    line_ = index;
    if (depth_ == 0 && !read_every_line_ && index < called_in_place_.size() && called_in_place_[index]) {
        const Replayed_Block still = Still();
        line_ = caller;
        return still;
    }
    // The line's beam follows the move its first block makes here; a line
    // that makes none takes it before the rest of its line runs.
    line_beam_due_ = line_beam_ && !ended_;
    // A body's lines, called from a block after a ";", are lines of their own.
    const bool tail_due_before = tail_beam_due_;
    tail_beam_due_ = false;
    const std::vector<std::string_view> blocks = Line_Blocks(line);
    const Replayed_Block first = Run_Block(blocks.front());
    Take_Line_Beam(nullptr);
    if (semicolons_ == Semicolon_Reading::Ends_Block) {
        // A jump taken leaves the rest of its line.
        const bool was_after = after_semicolon_;
        after_semicolon_ = true;
        for (std::size_t k = 1; k < blocks.size() && !jump_to_; ++k) {
            // A tape mark is read by its "%", whatever follows it.
            const std::string text = Text(blocks[k]);
            const std::vector<Word> words = Words(text);
            // A GOTO is a statement of its own, whose letters are no words.
            const bool alarm = Gotos(text).empty() &&
                               std::any_of(words.begin(), words.end(), [](const Word& w) { return w.Number.empty(); });
            if (!alarm || Tape_Mark(text)) {
                tail_beam_due_ = static_cast<bool>(tail_beam_);
                Run_Block(blocks[k]);
                tail_beam_due_ = false;
            }
        }
        after_semicolon_ = was_after;
    }
    tail_beam_due_ = tail_due_before;
    line_ = caller;
    return first;
}

std::vector<NC_Replayer::Beam_Switch> NC_Replayer::Beam_Switches(const std::vector<Word>& words) const {
    std::vector<Beam_Switch> found;
    if (beam_codes_.empty()) return found;
    for (std::size_t at = 0; at < words.size(); ++at) {
        for (const Beam_Code& code : beam_codes_) {
            if (at + code.Words.size() > words.size()) continue;
            bool same = true;
            for (std::size_t k = 0; k < code.Words.size() && same; ++k)
                same = Same_Word(words[at + k], Word{code.Words[k].first, code.Words[k].second});
            if (same) found.push_back({at, code.Words.size(), code.On});
        }
    }
    return found;
}

std::optional<Replayed_Move> NC_Replayer::Own_Move(const Replayed_Block& result) {
    if (result.Moved) {
        Replayed_Move move;
        move.Start = result.Start;
        move.End = result.End;
        move.Motion = result.Motion;
        move.Centre_X = result.Centre_X;
        move.Centre_Y = result.Centre_Y;
        own_move_ = move;
    }
    std::optional<Replayed_Move> own = std::move(own_move_);
    own_move_.reset();
    return own;
}

void NC_Replayer::Keep_Move(Replayed_Move move, Replayed_Block& result) {
    move.Lit = beam_;
    move.Beam_Known = beam_known_;
    move.Line = line_;
    move.After_Semicolon_Or_In_Body = after_semicolon_ || depth_ > 0;
    if (!move.Other_Axis) result.Lit = beam_;
    moves_.push_back(std::move(move));
}

void NC_Replayer::Take_Line_Beam(const Replayed_Move* own) {
    if (!line_beam_due_) return;
    line_beam_due_ = false;
    if (const std::optional<bool> beam = line_beam_(line_, own)) {
        beam_ = *beam;
        beam_known_ = true;
    }
}

void NC_Replayer::Switch_Beam(bool on) {
    if (on && beam_ && beam_known_) second_beam_ons_.push_back(line_);
    beam_ = on;
    beam_known_ = true;
}

std::optional<Replayed_Move> NC_Replayer::Other_Axis_Move(const std::vector<Word>& words, const Replayed_Block& result) {
    // In a canned cycle, and in the blocks whose axis words are values of
    // their own, no axis moves.
    if (cycle_ != 0 || result.Unreadable) return std::nullopt;
    bool home = false;
    for (const Word& w : words) {
        if (w.Letter != 'G') continue;
        const std::optional<int> g = G_Code(w);
        if (!g) continue;
        if (*g == 40 || *g == 650 || *g == 660 || *g == 100 || *g == 920 || *g == 921 || *g == 520 || *g == 680 ||
            *g == 510 || *g == 511 || *g == 120 || *g == 130 || *g == 260 || *g == 290 || *g == 360 || *g == 370)
            return std::nullopt;
        home |= *g == 280 || *g == 300 || *g == 530;
    }
    const double unit = inches_ ? 25.4 : 1.0;
    bool moved = false;
    for (const Word& w : words) {
        if (std::string_view("ZABCUVW").find(w.Letter) == std::string_view::npos || !w.Readable() || !w.Has_Digit())
            continue;
        int64_t& at = other_axes_[w.Letter];
        const int64_t value = std::llround(w.Value() * unit * 1e6);
        const int64_t to = home ? std::numeric_limits<int64_t>::min() : incremental_ ? at + value : value;
        moved |= to != at;
        at = to;
    }
    if (!moved) return std::nullopt;
    Replayed_Move move;
    move.Start = move.End = position_;
    move.Motion = home || result.Motion == 0 ? 0 : 1;
    move.Other_Axis = true;
    return move;
}

bool NC_Replayer::Take_Jump(std::optional<long> number) {
    if (!taking_jumps_ || !number || line_ >= jumped_from_.size() || jumped_from_[line_]) return false;
    const std::optional<std::size_t> target = Line_Numbered(program_, *number, block_skip_);
    if (!target) return false;
    jumped_from_[line_] = true;
    jump_to_ = *target;
    return true;
}

Replayed_Block NC_Replayer::Run_Block(std::string_view line) {
    if (ended_) return Still();
    const std::string text = Text(line);
    if (parameter_entry_) {
        // A parameter's number and value: data, up to the G11 that ends
        // the entry.
        for (const Word& w : Words(text))
            if (w.Letter == 'G' && G_Code(w) == 110) parameter_entry_ = false;
        return Still();
    }
    if (Tape_Mark(text)) {
        // Before any block the tape's start; after one, its end.
        if (begun_) ended_ = true;
        return Still();
    }
    if (block_skip_ == Block_Skip::On && Deleted(text)) return Still();
    // A program's number once the program's body has begun begins another
    // program, whose blocks run only when called; before it, after blocks
    // that only set the machine up, it is the program's own.
    if (depth_ == 0 && Program_Number(text)) {
        if (body_begun_) {
            ended_ = true;
            return Still();
        }
        body_begun_ = true;
    }
    if (const auto o = O_Word(text)) {
        // A subroutine's call, and its end or return within it.
        if (o->second == "CALL") {
            Take_Line_Beam(nullptr);
            Replayed_Block result = Still();
            begun_ = body_begun_ = true;
            const auto body = subroutines_.find(o->first);
            if (body == subroutines_.end() || depth_ >= Max_Call_Depth) {
                result.Unreadable = true;
                beam_known_ = false;
                ++calls_not_followed_;
            } else {
                Run_Body(body->second, 1, result);
            }
            return result;
        }
        if (depth_ > 0 && (o->second == "ENDSUB" || o->second == "RETURN")) returning_ = true;
        return Still();
    }
    const std::vector<Word> all_words = Words(text);
    if (all_words.empty()) return Still();
    begun_ = true;

    // The beam codes before the first axis word switch before the move,
    // the others after it. Their words are the beam's alone: the L of
    // "G22L9100" counts no call.
    const std::vector<Beam_Switch> switches = Beam_Switches(all_words);
    std::vector<Word> other_words;
    for (std::size_t k = 0; k < all_words.size() && !switches.empty(); ++k) {
        const bool code = std::any_of(switches.begin(), switches.end(),
                                      [k](const Beam_Switch& b) { return k >= b.At && k < b.At + b.Length; });
        if (!code) other_words.push_back(all_words[k]);
    }
    const std::vector<Word>& words = switches.empty() ? all_words : other_words;
    const std::size_t first_axis = static_cast<std::size_t>(
        std::find_if(all_words.begin(), all_words.end(),
                     [](const Word& w) {
                         return std::string_view("XYIJRZABCUVW").find(w.Letter) != std::string_view::npos;
                     }) -
        all_words.begin());

    const Word *p = nullptr, *l = nullptr, *h = nullptr, *q = nullptr;
    bool sub_call = false, macro_call = false, local_call = false, back = false, end = false, m98 = false;
    bool branch = false, off_after = false;
    for (const Word& w : words) {
        if (w.Letter == 'P') p = &w;
        else if (w.Letter == 'L') l = &w;
        else if (w.Letter == 'H' && !h) h = &w;
        else if (w.Letter == 'Q' && !q) q = &w;
        else if (w.Letter == 'G') macro_call |= G_Code(w) == 650;
        else if (w.Letter == 'M') {
            const std::optional<int> m = M_Code(w);
            if (!m) continue;
            m98 |= *m == 98;
            sub_call |= *m == 98 || *m == 198;
            local_call |= *m == 97;
            back |= *m == 99;
            branch |= *m == 96;
            end |= *m == 2 || *m == 30;
            off_after |= *m == 88;  // the beam off once the block's move is made
        }
    }
    if (!h) h = q;  // the block M98 calls
    own_move_.reset();
    Replayed_Block result = Follow(words);
    std::optional<Replayed_Move> own = Own_Move(result);
    if (!own) own = Other_Axis_Move(words, result);
    Take_Line_Beam(own ? &*own : nullptr);
    if (tail_beam_due_ && own) {
        tail_beam_due_ = false;
        if (const std::optional<bool> beam = tail_beam_(line_, *own)) {
            beam_ = *beam;
            beam_known_ = true;
        }
    }
    for (const Beam_Switch& b : switches)
        if (b.At < first_axis) Switch_Beam(b.On);
    if (own) Keep_Move(std::move(*own), result);
    for (const Beam_Switch& b : switches)
        if (b.At >= first_axis) Switch_Beam(b.On);
    if (off_after) Switch_Beam(false);
    // M98 and M99 without a P are this controller's own words (the tracing
    // control on and off) outside a body; M98 with an H or a Q and no P
    // calls the blocks of this program from the one it numbers, as M97 P
    // does.
    if ((sub_call && p) || macro_call) Call(p, l, result);
    else if (local_call && p) Call_Block(p, result);
    else if (m98 && h) Call_Block(h, result);
    // A block that moves the tool, or leaves it where the program cannot
    // tell, begins the program's body.
    if (result.Moved || result.Unreadable || (sub_call && p) || macro_call || (local_call && p) || (m98 && h))
        body_begun_ = true;
    if (end) ended_ = true;
    if (back && depth_ > 0) {
        // Back to the caller: to the block after the call, or with a P to
        // the block of that number, wherever the setting stands.
        returning_ = true;
        if (p) {
            const std::optional<long> number = Sequence_Named(*p);
            return_to_ = number ? Line_Numbered(program_, *number, block_skip_) : std::nullopt;
            if (!return_to_) result.Unreadable = true;
        }
    } else if (!ended_) {
        // A jump, taken only when the setting asks for it, in a body as in
        // the main program. Not taken, a GOTO and an M96 let the next line
        // run, and an M99 to the block its P names runs no later line in
        // the order it stands; nor does a restart.
        const std::vector<std::optional<long>> gotos = Gotos(text);
        bool jumped = !gotos.empty() && Take_Jump(gotos.front());
        if (branch && p && !jumped) jumped = Take_Jump(Sequence_Named(*p));
        if (depth_ == 0 && back && p && !jumped && !Take_Jump(Sequence_Named(*p))) ended_ = true;
        if (depth_ == 0 && back && !p && bare_m99_ == Bare_M99_Reading::Restart) ended_ = true;
    }
    return result;
}

void NC_Replayer::Call(const Word* p, const Word* l, Replayed_Block& result) {
    // A body the machine does not hold may switch the beam.
    auto refused = [this, &result] {
        result.Unreadable = true;
        beam_known_ = false;
        ++calls_not_followed_;
    };
    if (!p || !p->Readable() || !p->Has_Digit() || p->Number.find('.') != std::string::npos) return refused();
    long number = std::strtol(p->Number.c_str(), nullptr, 10);
    long times = 1;
    if (l) {
        if (!l->Readable() || !l->Has_Digit() || l->Value() < 1.0) return refused();
        times = std::lround(l->Value());
    } else {
        // More than four digits: the count before the program's number.
        const auto digits = std::count_if(p->Number.begin(), p->Number.end(), Is_Digit);
        if (digits > 4) {
            times = std::max(1L, number / 10000);
            number %= 10000;
        }
    }
    const auto body = bodies_.find(number);
    if (body == bodies_.end() || depth_ >= Max_Call_Depth) return refused();
    Run_Body(body->second, times, result);
}

void NC_Replayer::Call_Block(const Word* p, Replayed_Block& result) {
    auto refused = [this, &result] {
        result.Unreadable = true;
        beam_known_ = false;
        ++calls_not_followed_;
    };
    if (!p->Readable() || !p->Has_Digit() || p->Number.find('.') != std::string::npos) return refused();
    const long number = std::strtol(p->Number.c_str(), nullptr, 10);
    std::size_t first = program_.size();
    for (std::size_t k = 0; k < program_.size() && first == program_.size(); ++k) {
        const std::string text = Text(program_[k]);
        if (!text.empty() && text[0] == 'N' && Number_At(text, 1) == number) first = k;
    }
    if (first == program_.size() || depth_ >= Max_Call_Depth) return refused();
    Run_Body(first, 1, result);
}

void NC_Replayer::Run_Body(std::size_t first, long times, Replayed_Block& result) {
    ++depth_;
    bool unreadable = false;
    std::optional<std::size_t> back_to;
    for (long t = 0; t < times && !ended_ && body_blocks_left_ >= 0 && !back_to; ++t) {
        for (std::size_t k = first; k < program_.size();) {
            // The next program begins: the body ends as at its M99.
            if (program_starts_[k]) break;
            if (--body_blocks_left_ < 0) {
                unreadable = true;
                break;
            }
            jump_to_.reset();
            unreadable |= Run(program_[k], k).Unreadable;
            if (ended_ || returning_) break;
            // A jump in the body goes on at its target, in the body.
            k = jump_to_ ? *jump_to_ : k + 1;
        }
        jump_to_.reset();
        returning_ = false;
        // An M99 P goes back to the caller's block of that number at once,
        // however often the call was to run the body.
        back_to = return_to_;
        return_to_.reset();
    }
    --depth_;
    // The caller goes on there, as after a jump: the rest of its line does
    // not run.
    jump_to_ = back_to;
    result.End = position_;
    result.Moved = !(result.End == result.Start);
    result.Motion = Reported_Motion();
    result.Centre_X.reset();
    result.Centre_Y.reset();
    result.Compensation = compensation_;
    result.Compensation_Register = compensation_register_;
    result.Unreadable |= unreadable;
}

Replayed_Point& NC_Replayer::Extended_Origin(int n) {
    return extended_.try_emplace(n, Extended_Frame_Origin(n)).first->second;
}

Replayed_Point NC_Replayer::Offset() {
    Replayed_Point offset = extended_frame_ > 0 ? Extended_Origin(extended_frame_) : frames_[static_cast<std::size_t>(frame_)];
    offset.X += external_.X + local_.X + (g92_set_aside_ ? 0 : g92_.X);
    offset.Y += external_.Y + local_.Y + (g92_set_aside_ ? 0 : g92_.Y);
    return offset;
}

NC_Replayer::Plane_Point NC_Replayer::Transform(Plane_Point p) const {
    if (scaling_) {
        p.X = scaling_->Centre.X + (p.X - scaling_->Centre.X) * scaling_->Factor_X;
        p.Y = scaling_->Centre.Y + (p.Y - scaling_->Centre.Y) * scaling_->Factor_Y;
    }
    if (mirror_x_) p.X = 2.0 * *mirror_x_ - p.X;
    if (mirror_y_) p.Y = 2.0 * *mirror_y_ - p.Y;
    if (rotation_) {
        const double a = rotation_->Degrees * std::numbers::pi / 180.0;
        const double dx = p.X - rotation_->Centre.X, dy = p.Y - rotation_->Centre.Y;
        p.X = rotation_->Centre.X + std::cos(a) * dx - std::sin(a) * dy;
        p.Y = rotation_->Centre.Y + std::sin(a) * dx + std::cos(a) * dy;
    }
    return p;
}

NC_Replayer::Plane_Point NC_Replayer::Untransform(Plane_Point p) const {
    if (rotation_) {
        const double a = -rotation_->Degrees * std::numbers::pi / 180.0;
        const double dx = p.X - rotation_->Centre.X, dy = p.Y - rotation_->Centre.Y;
        p.X = rotation_->Centre.X + std::cos(a) * dx - std::sin(a) * dy;
        p.Y = rotation_->Centre.Y + std::sin(a) * dx + std::cos(a) * dy;
    }
    if (mirror_x_) p.X = 2.0 * *mirror_x_ - p.X;
    if (mirror_y_) p.Y = 2.0 * *mirror_y_ - p.Y;
    if (scaling_) {
        p.X = scaling_->Centre.X + (p.X - scaling_->Centre.X) / scaling_->Factor_X;
        p.Y = scaling_->Centre.Y + (p.Y - scaling_->Centre.Y) / scaling_->Factor_Y;
    }
    return p;
}

bool NC_Replayer::Mirrored() const {
    bool odd = mirror_x_.has_value() != mirror_y_.has_value();
    if (scaling_ && scaling_->Factor_X < 0) odd = !odd;
    if (scaling_ && scaling_->Factor_Y < 0) odd = !odd;
    return odd;
}

Replayed_Block NC_Replayer::Follow(const std::vector<Word>& words) {
    Replayed_Block result = Still();

    // The data words the G words of the block read. A P beside a dwell, a
    // data setting, a call or a cycle is theirs, not an extended frame's.
    const Word *p = nullptr, *l = nullptr, *d = nullptr, *h = nullptr;
    bool p_elsewhere = false;
    for (const Word& w : words) {
        if (w.Letter == 'P') p = &w;
        else if (w.Letter == 'L') l = &w;
        else if (w.Letter == 'D') d = &w;
        else if (w.Letter == 'H') h = &w;
        else if (w.Letter == 'G') {
            const std::optional<int> g = G_Code(w);
            p_elsewhere |= g && (*g == 40 || *g == 50 || *g == 51 || *g == 80 || *g == 100 || *g == 640 ||
                                 *g == 650 || Is_Cycle(*g));
        } else if (w.Letter == 'M') {
            const std::optional<int> m = M_Code(w);
            p_elsewhere |= m && (*m == 98 || *m == 99 || *m == 198);
        }
    }
    const bool p_readable = p && p->Readable() && p->Has_Digit();

    const double scale = 1e6;  // millionths in a millimetre
    bool dwell = false, set_starting_point = false, cancel_g92 = false, circle_cut = false, reference_return = false;
    bool circle_cut_clockwise = false;
    bool local_shift = false, machine_move = false, data_setting = false, compensation_named = false;
    bool rotation_on = false, rotation_off = false, scaling_on = false, scaling_off = false, mirror_on = false,
         mirror_off = false, macro_call = false;
    int pattern = 0;  // a punch's pattern word: 260, 290, 360 or 370
    // Mode words first: they hold for the values of their whole block.
    for (const Word& w : words) {
        if (w.Letter != 'G') continue;
        const std::optional<int> code = G_Code(w);
        if (!code) continue;
        const int g = *code;
        if (g == 0 || g == 10 || g == 20 || g == 30) {
            motion_ = g / 10;
            cycle_ = 0;
        } else if (Is_Cycle(g)) cycle_ = g / 10;
        else if (g == 800) cycle_ = 0;
        else if (g == 900) incremental_ = false;
        else if (g == 910) incremental_ = true;
        else if (g == 901) absolute_centre_ = true;
        else if (g == 911) absolute_centre_ = false;
        else if (g == 160) polar_ = true;
        else if (g == 150) polar_ = false;
        else if (g == 650) macro_call = true;
        else if (g == 920) set_starting_point = true;
        else if (g == 921) cancel_g92 = true;
        else if (g == 922) g92_set_aside_ = true;
        else if (g == 923) g92_set_aside_ = false;
        else if (g == 40) dwell = true;
        else if (g == 120 || g == 130) {
            circle_cut = true;
            circle_cut_clockwise = g == 120;
        }
        else if (g == 280 || g == 300) reference_return = true;
        else if (g == 200 || g == 700) inches_ = true;
        else if (g == 210 || g == 710) inches_ = false;
        else if (g == 170 || g == 180 || g == 190) xy_plane_ = g == 170;
        else if (g == 540 && p_readable && !p_elsewhere && p->Whole() >= 1) extended_frame_ = p->Whole();
        else if (g == 541) extended_frame_ = p_readable && !p_elsewhere ? std::max(1, p->Whole()) : 1;
        else if (g >= 540 && g <= 590 && g % 10 == 0) {
            // The absolute values keep their G92 and G52 shifts and move
            // with the frame.
            frame_ = g / 10 - 54;
            extended_frame_ = 0;
        } else if (g == 260 || g == 290 || g == 360 || g == 370) pattern = g;
        else if (g == 520) local_shift = true;
        else if (g == 530) machine_move = true;
        else if (g == 100) data_setting = true;
        else if (g == 400) {
            compensation_ = 40;
            compensation_register_ = 0;
        } else if (g == 410 || g == 420) {
            compensation_ = g / 10;
            compensation_named = true;
        } else if (g == 680) rotation_on = true;
        else if (g == 690) rotation_off = true;
        else if (g == 510) scaling_on = true;
        else if (g == 500) scaling_off = true;
        else if (g == 511) mirror_on = true;
        else if (g == 501) mirror_off = true;
    }
    // Where the tool stands in the program's own values: read in the frame
    // the block chooses, back through the scaling, mirror and rotation in
    // force before it.
    const Replayed_Point offset = Offset();
    const Plane_Point standing =
        Untransform({static_cast<double>(position_.X - offset.X), static_cast<double>(position_.Y - offset.Y)});
    // A macro call's other words are its arguments.
    if (compensation_ != 40 && !macro_call) {
        const Word* named = d ? d : (compensation_named ? h : nullptr);
        if (named && named->Readable() && named->Has_Digit()) compensation_register_ = named->Whole();
    }

    const double unit = inches_ ? 25.4 : 1.0;
    std::optional<double> x, y, i, j, r;
    const Word *i_word = nullptr, *j_word = nullptr, *r_word = nullptr;
    bool x_named = false, y_named = false, point_unreadable = false, centre_unreadable = false;
    for (const Word& w : words) {
        if (w.Letter != 'X' && w.Letter != 'Y' && w.Letter != 'I' && w.Letter != 'J' && w.Letter != 'R') continue;
        std::optional<double> value;
        if (w.Readable()) value = w.Value() * unit * scale;
        const bool point = w.Letter == 'X' || w.Letter == 'Y';
        (point ? point_unreadable : centre_unreadable) |= !w.Readable();
        if (w.Letter == 'X') {
            x = value;
            x_named = true;
        } else if (w.Letter == 'Y') {
            y = value;
            y_named = true;
        } else if (w.Letter == 'I') {
            i = value;
            i_word = &w;
        } else if (w.Letter == 'J') {
            j = value;
            j_word = &w;
        } else {
            r = value;
            r_word = &w;
        }
    }
    result.Motion = Reported_Motion();
    result.Compensation = compensation_;
    result.Compensation_Register = compensation_register_;
    // A block that names where the tool goes begins the program's body,
    // where it stands too; the X, Y, I, J and R of a dwell, a data setting,
    // G92, G92.1, G52 and the words that turn scaling, mirror and rotation
    // on or off are values of their own.
    const bool values_of_their_own = dwell || macro_call || data_setting || cancel_g92 || set_starting_point ||
                                     local_shift || rotation_on || rotation_off || scaling_on || scaling_off ||
                                     mirror_on || mirror_off;
    if (!values_of_their_own && (x_named || y_named || i_word || j_word || r_word)) body_begun_ = true;
    if (dwell || macro_call) return result;
    if (circle_cut) {
        // Round the point the tool stands on, and back to it.
        Replayed_Move move;
        move.Start = move.End = position_;
        move.Motion = circle_cut_clockwise != Mirrored() ? 2 : 3;
        move.Circle_Cut = true;
        move.Centre_X = position_.X_mm();
        move.Centre_Y = position_.Y_mm();
        if (i_word && i_word->Readable() && i_word->Has_Digit()) {
            double radius = std::fabs(*i) / scale;
            if (scaling_) radius *= std::fabs(scaling_->Factor_X);
            if (radius == 0.0) return result;
            move.Radius = radius;
        }
        own_move_ = move;
        return result;
    }

    const Word* k_word = nullptr;
    for (const Word& w : words)
        if (w.Letter == 'K') k_word = &w;
    if (pattern != 0 && (i_word || j_word || k_word || p)) {
        if (point_unreadable || centre_unreadable || (p && !p_readable) || (k_word && !k_word->Readable())) {
            result.Unreadable = true;
            return result;
        }
        // The block's own X and Y first, then the pattern from there: the
        // head ends at its last hole.
        Replayed_Point at = position_;
        if (x) at.X = std::llround(*x) + (incremental_ ? position_.X : offset.X);
        if (y) at.Y = std::llround(*y) + (incremental_ ? position_.Y : offset.Y);
        const double first = i ? *i : 0.0, second = j ? *j : 0.0;  // millionths (I, and J as a pitch)
        const double angle = j_word ? j_word->Value() : 0.0;        // degrees (J as an angle)
        const long k_count = k_word ? std::lround(k_word->Value()) : 0;
        const double p_value = p ? p->Value() : 0.0;
        double dx = 0.0, dy = 0.0;
        if (pattern == 260 || pattern == 290) {
            const double step = pattern == 260 ? (k_count != 0 ? 360.0 / static_cast<double>(k_count) : 0.0) : p_value;
            const double a = (angle + step * static_cast<double>(std::max(0L, k_count - 1))) * std::numbers::pi / 180.0;
            dx = first * std::cos(a);
            dy = first * std::sin(a);
        } else {
            const long along = std::lround(p_value), across = k_count;
            if (pattern == 360) {
                dx = across % 2 == 0 ? first * static_cast<double>(along) : 0.0;
                dy = second * static_cast<double>(across);
            } else {
                dx = first * static_cast<double>(along);
                dy = along % 2 == 0 ? second * static_cast<double>(across) : 0.0;
            }
        }
        const Replayed_Point end{at.X + std::llround(dx), at.Y + std::llround(dy)};
        result.Motion = 0;
        result.End = end;
        result.Moved = !(end == position_);
        position_ = end;
        return result;
    }

    if (data_setting) {
        // Only a work frame's origin moves the program's values; tool
        // offsets and the like are kept by the machine alone. L50 and L52
        // begin a parameter entry.
        const int kind = l && l->Readable() && l->Has_Digit() ? l->Whole() : -1;
        if (kind == 50 || kind == 52) {
            parameter_entry_ = true;
            return result;
        }
        if ((kind != 2 && kind != 20) || !p_readable) return result;
        if (point_unreadable) {
            result.Unreadable = true;
            return result;
        }
        const int n = p->Whole();
        Replayed_Point* origin = nullptr;
        if (kind == 2 && n == 0) origin = &external_;
        else if (kind == 2 && n >= 1 && n <= 6) origin = &frames_[static_cast<std::size_t>(n - 1)];
        else if (kind == 20 && n >= 1) origin = &Extended_Origin(n);
        if (!origin) return result;
        if (x) origin->X = std::llround(*x) + (incremental_ ? origin->X : 0);
        if (y) origin->Y = std::llround(*y) + (incremental_ ? origin->Y : 0);
        return result;
    }
    if (cancel_g92) {
        // Its X and Y name the axes; their values are no shift.
        const bool both = !x_named && !y_named;
        if (both || x_named) g92_.X = 0;
        if (both || y_named) g92_.Y = 0;
        return result;
    }
    if (set_starting_point) {
        if (point_unreadable) {
            result.Unreadable = true;
            return result;
        }
        if (g92_set_aside_) {
            g92_ = {};
            g92_set_aside_ = false;
        }
        const Replayed_Point now = Offset();
        if (x) g92_.X += position_.X - std::llround(*x) - now.X;
        if (y) g92_.Y += position_.Y - std::llround(*y) - now.Y;
        return result;
    }
    if (local_shift) {
        if (point_unreadable) {
            result.Unreadable = true;
            return result;
        }
        if (x) local_.X = std::llround(*x);
        if (y) local_.Y = std::llround(*y);
        return result;
    }
    if (rotation_off || scaling_off || mirror_off || rotation_on || scaling_on || mirror_on) {
        if (rotation_off) rotation_.reset();
        if (scaling_off) scaling_.reset();
        if (mirror_off) {
            if (x_named || !y_named) mirror_x_.reset();
            if (y_named || !x_named) mirror_y_.reset();
        }
        if (!rotation_on && !scaling_on && !mirror_on) return result;
        const bool angle_unreadable = rotation_on && r_word && (!r_word->Readable() || !r_word->Has_Digit());
        const bool factor_unreadable =
            scaling_on && ((p && !p_readable) || (i_word && !i_word->Readable()) || (j_word && !j_word->Readable()));
        if (point_unreadable || angle_unreadable || factor_unreadable) {
            result.Unreadable = true;
            return result;
        }
        const Plane_Point centre{x ? *x : standing.X, y ? *y : standing.Y};
        if (rotation_on) rotation_ = Rotation{centre, r_word ? r_word->Value() : 0.0};
        if (scaling_on) {
            const double common = p ? Factor(*p) : 1.0;
            scaling_ = Scaling{centre, i_word ? Factor(*i_word) : common, j_word ? Factor(*j_word) : common};
        }
        if (mirror_on) {
            if (x) mirror_x_ = *x;
            if (y) mirror_y_ = *y;
        }
        return result;
    }
    if (machine_move) {
        if (point_unreadable) {
            result.Unreadable = true;
            return result;
        }
        Replayed_Point end = position_;
        if (x) end.X = std::llround(*x);
        if (y) end.Y = std::llround(*y);
        result.Motion = 0;
        result.End = end;
        result.Moved = !(end == position_);
        position_ = end;
        return result;
    }
    if (reference_return) {
        // By way of the point named, to the reference point on each axis
        // named; the way there is not followed, so a point that cannot be
        // read still ends where it does.
        const bool every_axis = bare_returns_ == Bare_Return_Reading::Homes_Every_Axis &&
                                std::none_of(words.begin(), words.end(), [](const Word& w) {
                                    return std::string_view("XYZABCUVW").find(w.Letter) != std::string_view::npos;
                                });
        if (!x_named && !y_named && !every_axis) return result;
        Replayed_Point end = position_;
        const Replayed_Point reference = Replayed_Point::At_mm(Reference_X_mm, Reference_Y_mm);
        if (x_named || every_axis) end.X = reference.X;
        if (y_named || every_axis) end.Y = reference.Y;
        result.Motion = 0;
        result.End = end;
        result.Moved = !(end == position_);
        position_ = end;
        return result;
    }
    if (point_unreadable) {
        result.Unreadable = true;
        return result;
    }
    // In a canned cycle the block only takes the tool over its point.
    const bool turning = cycle_ == 0 && (motion_ == 2 || motion_ == 3) && xy_plane_;
    // A full circle, round its centre and back where it began; one whose
    // centre is its start moves nothing.
    auto keep_full_circle = [&](std::optional<double> cx, std::optional<double> cy) {
        if (cx && cy && std::fabs(*cx - position_.X_mm()) < 5e-7 && std::fabs(*cy - position_.Y_mm()) < 5e-7) return;
        Replayed_Move move;
        move.Start = move.End = position_;
        move.Motion = Mirrored() ? 5 - motion_ : motion_;
        move.Centre_X = cx;
        move.Centre_Y = cy;
        own_move_ = move;
    };
    // X and Y where it began, and I or J: a full circle too. An R beside
    // them makes it an R arc back where it started: a Fanuc-style control
    // takes the R first and makes no move, LinuxCNC stops.
    auto full_circle = [&](const Replayed_Point& end) {
        return turning && end == position_ && !r_word && (Names_Centre(i_word) || Names_Centre(j_word));
    };
    if (!x && !y) {
        if (full_circle(position_)) {
            std::optional<double> cx, cy;
            std::optional<Plane_Point> centre;
            if (!centre_unreadable && !absolute_centre_)
                centre = Plane_Point{standing.X + i.value_or(0.0), standing.Y + j.value_or(0.0)};
            else if (!centre_unreadable && i && j)
                centre = Plane_Point{*i, *j};
            if (centre) {
                const Plane_Point c = Transform(*centre);
                cx = (c.X + static_cast<double>(offset.X)) / scale;
                cy = (c.Y + static_cast<double>(offset.Y)) / scale;
            }
            keep_full_circle(cx, cy);
            result.Centre_X = cx;
            result.Centre_Y = cy;
        }
        return result;  // nothing else moves
    }

    if (polar_) {
        // Radius and angle about the frame's zero; the increment of one is
        // not modelled.
        if (incremental_) {
            result.Unreadable = true;
            return result;
        }
        const double radius = x ? *x : std::hypot(standing.X, standing.Y);
        const double degrees = y ? *y / (unit * scale) : std::atan2(standing.Y, standing.X) * 180.0 / std::numbers::pi;
        const double a = degrees * std::numbers::pi / 180.0;
        x = radius * std::cos(a);
        y = radius * std::sin(a);
    }
    const bool arc = turning && !centre_unreadable;
    if (arc && absolute_centre_) {
        // The centre itself, made the way from the start as under G91.1.
        if (i && j) {
            const Plane_Point from = Transformed() ? standing
                                                   : Plane_Point{static_cast<double>(position_.X - offset.X),
                                                                 static_cast<double>(position_.Y - offset.Y)};
            i = *i - from.X;
            j = *j - from.Y;
        } else {
            i.reset();
            j.reset();
        }
    }
    if (!Transformed()) {
        Replayed_Point end = position_;
        if (x) end.X = std::llround(*x) + (incremental_ ? position_.X : offset.X);
        if (y) end.Y = std::llround(*y) + (incremental_ ? position_.Y : offset.Y);
        result.End = end;
        result.Moved = !(end == position_);
        if (arc) {
            if (const auto centre = Arc_Centre(position_.X_mm(), position_.Y_mm(), end.X_mm(), end.Y_mm(), i, j, r, motion_)) {
                result.Centre_X = centre->first;
                result.Centre_Y = centre->second;
            }
        }
        if (full_circle(end)) keep_full_circle(result.Centre_X, result.Centre_Y);
        position_ = end;
        return result;
    }

    // The programmed points, then where scaling, mirror and rotation take them.
    Plane_Point to = standing;
    if (x) to.X = *x + (incremental_ ? standing.X : 0.0);
    if (y) to.Y = *y + (incremental_ ? standing.Y : 0.0);
    const Plane_Point moved = Transform(to);
    const Replayed_Point end{std::llround(moved.X + static_cast<double>(offset.X)),
                             std::llround(moved.Y + static_cast<double>(offset.Y))};
    result.End = end;
    result.Moved = !(end == position_);
    if (arc) {
        if (const auto centre = Arc_Centre(standing.X / scale, standing.Y / scale, to.X / scale, to.Y / scale, i, j, r, motion_)) {
            const Plane_Point c = Transform({centre->first * scale, centre->second * scale});
            result.Centre_X = (c.X + static_cast<double>(offset.X)) / scale;
            result.Centre_Y = (c.Y + static_cast<double>(offset.Y)) / scale;
        }
    }
    if (full_circle(end)) keep_full_circle(result.Centre_X, result.Centre_Y);
    if (turning && Mirrored()) result.Motion = motion_ == 2 ? 3 : 2;
    position_ = end;
    return result;
}

std::vector<long> Sequence_Numbers(const std::vector<std::string>& program) {
    std::vector<long> numbers;
    for (const std::string& line : program) {
        const std::string text = Block_Text(line);
        if (text.empty() || text[0] != 'N') continue;
        if (const std::optional<long> n = Number_At(text, 1)) numbers.push_back(*n);
    }
    return numbers;
}

std::vector<long> Jump_Numbers(const std::vector<std::string>& program) {
    std::vector<long> numbers;
    for (const std::string& line : program) {
        const std::string text = Block_Text(line);
        for (const std::optional<long> n : Gotos(text))
            if (n) numbers.push_back(*n);
        // M99, M97 or M96 with a P; M98 with an H or a Q and no P.
        const std::vector<Word> words = Words(text);
        bool by_p = false, m98 = false;
        const Word *p = nullptr, *h = nullptr, *q = nullptr;
        for (const Word& w : words) {
            if (w.Letter == 'M' && (M_Code(w) == 99 || M_Code(w) == 97 || M_Code(w) == 96)) by_p = true;
            if (w.Letter == 'M' && M_Code(w) == 98) m98 = true;
            if (w.Letter == 'P' && !p) p = &w;
            if (w.Letter == 'H' && !h) h = &w;
            if (w.Letter == 'Q' && !q) q = &w;
        }
        if (!h) h = q;
        const Word* named = by_p && p ? p : m98 && !p ? h : nullptr;
        if (named) {
            if (const std::optional<long> n = Sequence_Named(*named)) numbers.push_back(*n);
        }
    }
    return numbers;
}

bool Jumps(const std::string& line, Semicolon_Reading reading) {
    const std::vector<std::string_view> blocks = Line_Blocks(line);
    const std::size_t runs = reading == Semicolon_Reading::Ends_Block ? blocks.size() : 1;
    for (std::size_t k = 0; k < runs; ++k) {
        const std::string text = Block_Text(blocks[k]);
        if (!Gotos(text).empty()) return true;
        bool back = false, p = false;
        for (const Word& w : Words(text)) {
            back |= w.Letter == 'M' && (M_Code(w) == 99 || M_Code(w) == 96);
            p |= w.Letter == 'P';
        }
        if (back && p) return true;
    }
    return false;
}

}  // namespace marvok::testing
