// The explanation palette as the numerical input palette reaches it: after
// every change of the layout word, the edit kind or the operation it is told
// to show the explanation that now applies.
#pragma once

namespace marvok {

class Operation_Arrangements {
public:
    virtual ~Operation_Arrangements() = default;
    virtual void Display_operation_arrangements() = 0;
};

}  // namespace marvok
