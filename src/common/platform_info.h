// What the program asks about the system it runs on. The questions came from
// a Windows world (the 9x family, a run hosted by the development
// environment); here they have fixed answers, which tests may change.
#pragma once

namespace marvok {

class Platform_Info_Port {
public:
    virtual ~Platform_Info_Port() = default;
    // True on a system of the Windows 9x family.
    virtual bool Windows9x_Family() const = 0;
    // True when the program runs as its own built executable, False when it is
    // hosted by its development environment.
    virtual bool Built_Program() const = 0;
};

// The answers on Linux: never the 9x family, always the built program.
class Linux_Platform_Info : public Platform_Info_Port {
public:
    bool Windows9x_Family() const override { return false; }
    bool Built_Program() const override { return true; }
};

}  // namespace marvok
