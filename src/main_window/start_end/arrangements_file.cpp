/*
 * Sorts the fields of a text under the operation or edit kind whose header came last; one pointer
 * into the result carries the state between fields.
 */
#include "main_window/start_end/arrangements_file.h"

#include "files/delimited_input.h"

namespace marvok {

std::string Arrangements_Header(const char* name) { return std::string("[$") + name + "$]"; }

Arrangements_Texts Parse_Arrangements(std::string_view text, const std::function<void()>& on_header) {
    Arrangements_Texts texts;
    // Points into the fixed arrays of texts, so it stays valid through the loop; null until the
    // first header.
    std::string* current = nullptr;
    Delimited_Input input(text);
    while (!input.At_End()) {
        const std::string item = input.Next_Field();
        std::string* header_text = nullptr;
        for (int k = 0; k < Operation_Count && !header_text; ++k) {
            if (item == Arrangements_Header(Operation_Names[static_cast<std::size_t>(k)]))
                header_text = &texts.Operation[static_cast<std::size_t>(k)];
        }
        // Skipped once an operation matched, so a name in both tables would count as the
        // operation.
        for (int k = 0; k < Edit_Kind_Count && !header_text; ++k) {
            if (item == Arrangements_Header(Edit_Kind_Names[static_cast<std::size_t>(k)]))
                header_text = &texts.Edit[static_cast<std::size_t>(k)];
        }
        if (header_text) {
            current = header_text;
            if (on_header) on_header();
            continue;
        }
        if (current) *current += item + "\r\n";
    }
    return texts;
}

}  // namespace marvok
