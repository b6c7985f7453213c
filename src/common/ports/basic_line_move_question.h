// The question asked per group when a reference line moves: does the group
// move with the line? The window ("中心線/補助線の移動") has four buttons and
// no other way to close.
#pragma once

#include <string>

namespace marvok {

class Basic_Line_Move_Question_Port {
public:
    virtual ~Basic_Line_Move_Question_Port() = default;
    // Shows the question modally and gives back the answer word of the button
    // pressed: "Move", "AllMove", "NoMove" or "AllNoMove".
    virtual std::string Ask(const std::string& question) = 0;
};

}  // namespace marvok
