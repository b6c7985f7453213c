// The program's own tool-tip window as logic reaches it: the text it shows,
// and setting one. An empty text hides it; the same text again leaves it
// where it is.
#pragma once

#include <string>

namespace marvok {

class Tool_Tip_Port {
public:
    virtual ~Tool_Tip_Port() = default;
    virtual std::string ShowToolTip() const = 0;
    virtual void Set_ShowToolTip(const std::string& text) = 0;
};

}  // namespace marvok
