// Reading a text file field by field, as the job file and NC program readers
// do: blanks before a field are skipped; a field that begins with a double
// quote is the text up to the next double quote on its line (the rest of
// that line up to a comma is dropped); any other field ends at a comma or at
// the line end. So a line holding commas gives several fields. Line ends are
// CR LF, LF or CR alone. Every field read counts as one line for the line
// numbers of messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace marvok {

class Delimited_Input {
public:
    explicit Delimited_Input(std::string_view text) : text_(text) {}

    // True when no field is left: the end of the text, or only a final line
    // end after the last field.
    bool At_End() const { return pos_ >= text_.size(); }

    // The next field; also counts it. Call only while !At_End().
    std::string Next_Field();
    // The same, as a view into the text (valid while the text lives), for
    // readers that go through a whole file without copying every line.
    std::string_view Next_Field_View();

    // The rest of the line whole, commas and double quotes in it, blanks
    // before it skipped: for a text of lines, not of fields (an NC program).
    // Also counts it, as a field. Call only while !At_End().
    std::string_view Next_Line_View();

    // Fields read so far (the number of the field just read).
    int32_t Field_Number() const { return field_number_; }

private:
    bool At_Line_End(std::size_t p) const { return p >= text_.size() || text_[p] == '\r' || text_[p] == '\n'; }
    // Moves past the line end at pos_ (CR LF, LF or CR).
    void Skip_Line_End();

    std::string_view text_;
    std::size_t pos_ = 0;
    int32_t field_number_ = 0;
};

}  // namespace marvok
