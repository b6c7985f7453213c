// Where the job and NC file procedures report how far they have come: the
// label and the bar of the progress window. The core reports through this;
// the procedures forward it to the main window.
#pragma once

#include <cstdint>
#include <string>

namespace marvok {

class File_Progress {
public:
    virtual ~File_Progress() = default;
    virtual void Label(const std::string& text) = 0;
    // A percentage 0..100; below 0 empties the bar and hides its figures.
    virtual void Bar(int16_t rate) = 0;
};

}  // namespace marvok
