#include "engine/inserts/program_end.h"

#include <algorithm>

#include "common/logs/error_message.h"
#include "common/numbers/number_texts.h"
#include "engine/nc/nc_block_words.h"
#include "engine/nc/nc_line_tail.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_words.h"

namespace marvok {

std::string Program_End_Word(const Definition& d, std::string_view block, Program_Progress& progress) {
    if (block.empty() || Reference_Text_Start(d, block)) return {};
    const Normalized_Block normalized(block);
    std::string word;
    if (!Ends_The_Program(d, block, normalized.View(), progress, &word)) return {};
    // A block that ends the program is named even where no word of it can be.
    return word.empty() ? std::string(normalized.View()) : word;
}

namespace {

// The word with which a stored step ends the program, the course having
// reached it; a step of its own kind is written as a move. Words after a
// ";" that the reader cannot follow (";G91") end nothing: the machine runs
// on through the steps after them, which stay typed code when read back.
std::string Step_End_Word(const Definition& d, const Laser_Data_Type& step, Program_Progress& progress) {
    if (step.ReferenceDirectInput) return {};
    if (!step.CodeDirectInput) {
        progress = Program_Under_Way;
        return {};
    }
    const std::string_view block = step.CodeDirectStrings;
    if (block.empty() || Reference_Text_Start(d, block)) return {};
    const Normalized_Block normalized(block);
    std::string word;
    switch (Program_End_Of_Line(d, block, normalized.View(), progress, &word)) {
        case Program_End_Kind::None:
        case Program_End_Kind::Unfollowable_Words_After: return {};
        case Program_End_Kind::Ends:
        case Program_End_Kind::Ends_After_Its_Block: break;
    }
    return word.empty() ? std::string(normalized.View()) : word;
}

// Step `step` (from 1) of the job file `file_name`, named as the reader's
// notes name a file's steps.
std::string File_Step_Place(std::string_view file_name, std::size_t step) {
    return std::string(file_name) + " のﾃﾞｰﾀ番号" + std::to_string(step);
}

std::string Followed_End_Fault(const std::string& word) {
    return "ﾜｰﾄﾞ(" + word + ")でﾌﾟﾛｸﾞﾗﾑが終了した後にﾃﾞｰﾀが続く";
}

// A program a call names begins with its number and ends nothing: steps
// stored in it run only where it is called.
std::string Within_Called_Fault(const std::string& number) {
    return "ﾜｰﾄﾞ(" + number + ")で始まるｻﾌﾞﾌﾟﾛｸﾞﾗﾑの中になる";
}
std::string Followed_Called_Fault(const std::string& number) {
    return "ﾜｰﾄﾞ(" + number + ")で始まるｻﾌﾞﾌﾟﾛｸﾞﾗﾑの中にﾃﾞｰﾀが続く";
}

// The number word of a program number line ("O9001" of "O9001(HOLE)"), or
// empty.
std::string Program_Number_Word(const Definition& d, std::string_view normalized) {
    const std::string_view digits = Program_Number_Digits(d, normalized);
    if (digits.empty()) return {};
    return std::string(digits.data() - 1, digits.size() + 1);
}

// Follows the course through a block standing before any block has run, or
// within a program the calls name (see Called_Programs): true when the
// block stands in such a program, which runs only where it is called and
// neither begins nor ends the program that runs. Only typed code can hold
// a program's number; any other block stands where the one before did.
bool Stands_In_Called_Program(const Definition& d, const Laser_Data_Type& step, int16_t index,
                              const Called_Programs& calls, Program_Course& course) {
    if (course.Progress.Begun && !course.In_Called_Program) return false;
    if (!step.CodeDirectInput || step.ReferenceDirectInput) return course.In_Called_Program;
    const Normalized_Block normalized(step.CodeDirectStrings);
    const bool was_inside = course.In_Called_Program;
    if (!Stands_In_Called_Program(d, normalized.View(), calls, course.In_Called_Program)) return false;
    if (!was_inside) {
        course.Called_At = index;
        course.Called_Number = Program_Number_Word(d, normalized.View());
    }
    return true;
}

// Whether the job's step after `before` begins a program no call names,
// which ends a program a call names before it.
bool Next_Step_Begins_Program_That_Runs(const Definition& d, int16_t before, const Called_Programs& calls) {
    if (before < 0 || before >= d.Laser_Data_Counter) return false;
    const Laser_Data_Type& next = d.Laser_Data[static_cast<std::size_t>(before + 1)];
    if (!next.CodeDirectInput || next.ReferenceDirectInput) return false;
    const Normalized_Block normalized(next.CodeDirectStrings);
    const std::string_view digits = Program_Number_Digits(d, normalized.View());
    return !digits.empty() && !calls.Names(digits);
}

// Whether typed code ends the program only by the words after its ";"
// that the reader cannot follow (a mode other than the one in force), and
// not by an end of its own or of those words: what it leaves is unknown,
// as it is where the code is the last step.
bool Ends_Only_By_Its_Tail(const Definition& d, std::string_view typed, Program_Progress progress) {
    const NC_Line line = Read_NC_Line(typed);
    if (line.Kind != NC_Line_Tail::Runs) return false;
    const Normalized_Block block(line.Block);
    if (Ends_The_Program(d, line.Block, block.View(), progress)) return false;
    for (std::string_view rest = line.Tail; !rest.empty();) {
        rest.remove_prefix(1);  // the ";"
        const std::string_view segment = rest.substr(0, NC_Block_End(rest));
        rest.remove_prefix(segment.size());
        const Normalized_Block normalized(segment);
        if (Ends_The_Program(d, segment, normalized.View(), progress)) return false;
    }
    return true;
}

}  // namespace

std::string Unfollowed_Move_Text(std::string_view word) {
    return "ﾜｰﾄﾞ(" + std::string(word) + ")による工具の動きが分からない";
}

Program_Course Program_Course_Up_To(const Definition& d, int16_t last, const Called_Programs* calls) {
    const Called_Programs job_calls = calls ? Called_Programs() : Called_Programs::Of_Job(d);
    const Called_Programs& called = calls ? *calls : job_calls;
    Program_Course course;
    const int end = std::clamp<int>(last, 0, std::min<int>(d.Laser_Data_Counter, Max_Laser_Data));
    const int head = std::min<int>(Steps_Before_Start_Text(d), end);
    for (int i = 1; i <= end; ++i) {
        if (i == head + 1) course.Progress = Start_Text_Progress(d, course.Progress);
        const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        if (Stands_In_Called_Program(d, step, static_cast<int16_t>(i), called, course)) continue;
        std::string word = Step_End_Word(d, step, course.Progress);
        if (word.empty()) continue;
        course.Ended_At = static_cast<int16_t>(i);
        course.Ending_Word = std::move(word);
        return course;
    }
    if (head == end) course.Progress = Start_Text_Progress(d, course.Progress);
    return course;
}

std::optional<std::string> Program_End_Fault(const Definition& d, int16_t before, bool steps_follow,
                                             std::string_view typed, std::span<const Laser_Data_Type> inserted,
                                             std::size_t* ending_step) {
    if (ending_step) *ending_step = 0;
    // The calls of the new steps name programs too.
    Called_Programs calls = Called_Programs::Of_Job(d);
    for (const Laser_Data_Type& step : inserted)
        if (step.CodeDirectInput) calls.Add_Line(step.CodeDirectStrings);
    calls.Add_Line(typed);
    Program_Course course = Program_Course_Up_To(d, before, &calls);
    if (course.Ended_At > 0)
        return "ﾃﾞｰﾀ番号" + std::to_string(course.Ended_At) + "のﾜｰﾄﾞ(" + course.Ending_Word +
               ")でﾌﾟﾛｸﾞﾗﾑが終了した後になる";
    if (course.In_Called_Program)
        return "ﾃﾞｰﾀ番号" + std::to_string(course.Called_At) + "の" + Within_Called_Fault(course.Called_Number);
    // A new step that ends the program is no fault when nothing follows it.
    std::size_t opened_at = 0;  // the new step that opens a program a call names
    for (std::size_t i = 0; i < inserted.size(); ++i) {
        const bool was_inside = course.In_Called_Program;
        if (Stands_In_Called_Program(d, inserted[i], 0, calls, course)) {
            if (!was_inside) opened_at = i + 1;
            continue;
        }
        const std::string word = Step_End_Word(d, inserted[i], course.Progress);
        if (word.empty()) continue;
        if (i + 1 >= inserted.size() && !steps_follow) return std::nullopt;
        if (ending_step) *ending_step = i + 1;
        return Followed_End_Fault(word);
    }
    // New steps that leave a program a call names open would take the job's
    // steps after them into it.
    if (course.In_Called_Program) {
        if (!steps_follow || Next_Step_Begins_Program_That_Runs(d, before, calls)) return std::nullopt;
        if (ending_step) *ending_step = opened_at;
        return Followed_Called_Fault(course.Called_Number);
    }
    if (!steps_follow || typed.empty()) return std::nullopt;
    if (!course.Progress.Begun) {
        Laser_Data_Type step;
        step.CodeDirectInput = true;
        step.CodeDirectStrings = std::string(typed);
        if (Stands_In_Called_Program(d, step, 0, calls, course) &&
            !Next_Step_Begins_Program_That_Runs(d, before, calls))
            return Followed_Called_Fault(course.Called_Number);
        if (course.In_Called_Program) return std::nullopt;
    }
    const Program_Progress before_typed = course.Progress;
    const std::string word = Program_End_Word(d, typed, course.Progress);
    if (word.empty()) return std::nullopt;
    if (Ends_Only_By_Its_Tail(d, typed, before_typed)) return Unfollowed_Move_Text(word);
    return Followed_End_Fault(word);
}

bool Refuse_Steps_Past_Program_End(Definition& d, Services& s, Numerical_Input_Services& palette,
                                   int16_t operation, int16_t before, bool steps_follow,
                                   std::span<const Laser_Data_Type> inserted, std::string_view inserted_from) {
    const bool text = operation == Op_Code_Direct || operation == Op_Reference;
    const bool file = operation == -1;
    const std::string typed = operation == Op_Code_Direct
                                  ? palette.Coordinate_Text(Reference_Axis::X, NifCodeReferenceDirect_Index)
                                  : std::string();
    std::size_t ending_step = 0;
    const std::optional<std::string> fault =
        Program_End_Fault(d, before, steps_follow, typed, inserted, &ending_step);
    if (!fault) return false;
    // A job file's steps are typed in no box of the palette: the refusal
    // names the file's step that ends the program, or else the row showing
    // where the file goes, which is the file insert's own box.
    int16_t row = NifCodeReferenceDirect_Index;
    if (file) {
        row = NifCoordinates_Index;
    } else if (!text) {
        const uint32_t shown = static_cast<uint32_t>(palette.DisplayFrames());
        row = 0;
        while (row + 1 < Nif_Row_Count && (shown & (1u << row)) == 0) ++row;
    }
    const std::string place =
        file && ending_step > 0 ? File_Step_Place(inserted_from, ending_step) : palette.Frame_Name(row);
    Unsavable_Value_Error_Message(d, s, place, *fault);
    palette.Focus_Box(Reference_Axis::X, row);
    return true;
}

}  // namespace marvok
