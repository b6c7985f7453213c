// The question asked when the operator has typed a new position for the
// reference line chosen in the main window's side panel: is the number a new
// auxiliary line ("追加"), a new position of the chosen line ("変更"), or
// neither? The window ("中心線/補助線の追加･変更の確認") only asks; the side
// panel carries the answer out.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace marvok {

// The captions of the reference-line commands: add, change, delete. The
// question's first two buttons carry the first two.
inline constexpr std::array<const char*, 3> BasicLine_Operation_Name{"追加", "変更", "削除"};

class Basic_Line_Addition_Edit_Question_Port {
public:
    virtual ~Basic_Line_Addition_Edit_Question_Port() = default;
    // Shows the question modally for axis x_y ("X" or "Y") and the line
    // chosen in that axis's combo box (its ListIndex; 0 is the processing
    // origin, which cannot be changed). Gives back the answer word:
    // "Addition", "Edit", "Cansel" (spelled so), or "" when the window was
    // closed without a button.
    virtual std::string Ask(const std::string& x_y, int16_t basic_line_list_index) = 0;
};

}  // namespace marvok
