#include "files/delimited_input.h"

#include "common/text_scans.h"

namespace marvok {

namespace {

// The characters that end an unquoted field, looked up once per character:
// a whole job file is some four megabytes of them.
struct Field_Ends {
    bool at[256] = {};
    constexpr Field_Ends() {
        at[static_cast<unsigned char>('\r')] = true;
        at[static_cast<unsigned char>('\n')] = true;
        at[static_cast<unsigned char>(',')] = true;
    }
};
constexpr Field_Ends Ends_Field{};

}  // namespace

void Delimited_Input::Skip_Line_End() {
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}

std::string Delimited_Input::Next_Field() { return std::string(Next_Field_View()); }

std::string_view Delimited_Input::Next_Line_View() {
    ++field_number_;
    // Scanned in locals, which the members would not let stay in registers:
    // an NC program is read a line at a time.
    const char* const data = text_.data();
    const std::size_t size = text_.size();
    std::size_t p = pos_;
    while (p < size && data[p] == ' ') ++p;
    const std::size_t start = p;
    p = Find_First_Of<'\r', '\n'>(data, p, size);
    const std::size_t end = p;
    // The line end as Skip_Line_End passes it.
    if (p < size && data[p] == '\r') ++p;
    if (p < size && data[p] == '\n') ++p;
    pos_ = p;
    return std::string_view(data + start, end - start);
}

std::string_view Delimited_Input::Next_Field_View() {
    ++field_number_;
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;

    std::string_view field;
    if (pos_ < text_.size() && text_[pos_] == '"') {
        ++pos_;
        const std::size_t start = pos_;
        while (!At_Line_End(pos_) && text_[pos_] != '"') ++pos_;
        field = text_.substr(start, pos_ - start);
        if (pos_ < text_.size() && text_[pos_] == '"') ++pos_;
        // What follows the closing quote up to the next delimiter is dropped.
        while (!At_Line_End(pos_) && text_[pos_] != ',') ++pos_;
    } else {
        const std::size_t start = pos_;
        const char* const data = text_.data();
        const std::size_t size = text_.size();
        std::size_t p = pos_;
        while (p < size && !Ends_Field.at[static_cast<unsigned char>(data[p])]) ++p;
        pos_ = p;
        field = text_.substr(start, pos_ - start);
    }

    if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        // A comma that ends its line leaves one empty field before the line end.
        if (pos_ < text_.size() && At_Line_End(pos_)) return field;
    } else {
        Skip_Line_End();
    }
    return field;
}

}  // namespace marvok
