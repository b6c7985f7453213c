// The explanation texts of "Arrangements.txt": one text per operation and
// one per edit kind, each under its header "[$" + name + "$]". The file is
// read item by item as the job files are (a comma splits a line), and each
// item becomes one line of the current text.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "common/laser_data_types.h"

namespace marvok {

struct Arrangements_Texts {
    std::array<std::string, Operation_Count> Operation{};
    std::array<std::string, Edit_Kind_Count> Edit{};
};

// The texts of the file's content (already decoded to UTF-8). Items before
// the first header are ignored; every other item is added to the text of
// the last header followed by CR LF; a header met twice goes on adding to
// the same text. on_header runs for every header read.
Arrangements_Texts Parse_Arrangements(std::string_view text, const std::function<void()>& on_header = {});

// The header of an operation or an edit kind: "[$直線移動$]".
std::string Arrangements_Header(const char* name);

}  // namespace marvok
