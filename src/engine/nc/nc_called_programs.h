// The programs a program's own calls name. A file may hold several programs,
// each from the line that begins with its number ("O9001", "O09001" and
// ":9001" are one number) to the next: the one that runs is the first that
// no call of the file names, and a program a call names (M98 P, M198 P,
// G65 P, G66 P) runs only where it is called. Written before the program that runs,
// its lines are run nowhere in the order they stand: they begin nothing, end
// nothing, set no mode of the program that runs and are not drawn; the line
// that begins with the number of a program no call names begins the program
// that runs. The reader, the program builder, the beam takeoff and the
// course of a program through the job follow the lines so alike, each call
// told by the word table (see Names_By).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/definition.h"
#include "engine/nc/nc_job_view.h"

namespace marvok {

class Called_Programs {
public:
    // Names no program.
    Called_Programs() = default;
    // The programs the calls of a program's text name, its lines split at
    // CR LF or LF. Found when first asked; the text must outlive them.
    static Called_Programs Of_Text(const Definition& d, std::string_view text);
    // The programs the job's own blocks call, as the builder writes them:
    // the start text and the end text where they are written, and every
    // typed step. Found when first asked, from the job as it stands then.
    static Called_Programs Of_Job(const Definition& d);
    // The same of the job an edit would leave.
    static Called_Programs Of_Job(const Job_View& view);

    // Adds the programs the calls of one line name, in every block of it
    // (after a ";" too), as the block reader reads its words (see
    // Names_By). A P of more than four digits with no L names its last four
    // digits as well (P00021000 calls 1000 twice on some controls); a P
    // that is a variable or an expression names none this program can tell.
    void Add_Line(std::string_view line);
    // Adds the program of these digits (leading zeros aside).
    void Add_Program(std::string_view digits);
    // Whether a call names the program of these digits (leading zeros aside).
    bool Names(std::string_view digits) const;

private:
    void Collect() const;
    void Add_Numbers(std::string_view line) const;

    const Definition* d_ = nullptr;
    std::optional<Job_View> job_;
    std::string_view text_;
    mutable bool collected_ = true;
    mutable std::vector<std::string> numbers_;  // without leading zeros, sorted
};

// The digits of the program number a normalized block begins with, after
// its sequence number too ("O9001", "N5O9001", ":9001"); empty for any other
// block and for an O-word statement ("O100SUB").
std::string_view Program_Number_Digits(const Definition& d, std::string_view normalized);

// Follows the lines that stand before any block has run, and those of a
// program the calls name: `inside` tells whether the line before stood in
// such a program and becomes whether this one does. A program number line
// names the program its lines belong to. True when the line stands in a
// program that runs only where it is called, its number line included.
bool Stands_In_Called_Program(const Definition& d, std::string_view normalized, const Called_Programs& calls,
                              bool& inside);

// How many of the job's first steps a control reads before the start text,
// when it is written: the start text stands where the program that runs
// begins, after them. They are the job's leading tape marks ("%"), and
// where a line of the program's own number follows, the programs the job's
// calls name written before it and that line too (a number line that holds
// more than the number and a comment stays after the start text). 0 where
// the start text is not written or the job begins otherwise. `calls`, where
// given, are the programs the job's calls name (Called_Programs::Of_Job),
// found once for all who ask.
int16_t Steps_Before_Start_Text(const Definition& d);
int16_t Steps_Before_Start_Text(const Definition& d, const Called_Programs& calls);
int16_t Steps_Before_Start_Text(const Job_View& view, const Called_Programs& calls);

// The last step of the programs the job's own calls name that stand before
// the program that runs, or 0 where none does (the start text, written
// before them, begins the program where it holds a block that runs). The
// job's modes after it are those before it: the blocks it closes set none
// of the program that runs.
int16_t Last_Step_Of_Called_Programs(const Definition& d);
int16_t Last_Step_Of_Called_Programs(const Definition& d, const Called_Programs& calls);

}  // namespace marvok
