// What the program asks about the system it runs on. The questions came from
// a Windows world (the 9x family, a run hosted by the development
// environment); here they have fixed answers, which tests may change.
#pragma once

#include <string>
#include <vector>

namespace marvok {

// A rectangle of a screen that windows may use (without task bars and
// panels), in twips from the top-left corner of the virtual desktop.
struct Screen_Area_twip {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

class Platform_Info_Port {
public:
    virtual ~Platform_Info_Port() = default;
    // True on a system of the Windows 9x family.
    virtual bool Windows9x_Family() const = 0;
    // True when the program runs as its own built executable, False when it is
    // hosted by its development environment.
    virtual bool Built_Program() const = 0;
    // The usable area of every screen; empty when no screen is known (the
    // program then places windows where they are asked to go).
    virtual std::vector<Screen_Area_twip> Available_Screen_Areas() const = 0;

    // ---- Start-up: the display's colours and the program's folders ------------
    // Bits per pixel of the screen the program starts on (times its colour
    // planes): 2 to this power is the number of colours it shows.
    virtual int Display_Colour_Bits() const = 0;
    // The folder of the files the program writes (its logs and backup), and
    // the folder of the files that come with it and are only read (the
    // explanation texts, the help pages, the sounds). Empty when unknown.
    virtual std::string Data_Folder() const = 0;
    virtual std::string Share_Folder() const = 0;
};

// The answers on Linux: never the 9x family, always the built program. The
// screens are known only to the window side (Qt_Platform_Info).
class Linux_Platform_Info : public Platform_Info_Port {
public:
    bool Windows9x_Family() const override { return false; }
    bool Built_Program() const override { return true; }
    std::vector<Screen_Area_twip> Available_Screen_Areas() const override { return {}; }
    // True colour unless the window side knows the screen.
    int Display_Colour_Bits() const override { return 24; }
    // $MARVOK_HOME when set, else the user's data folder for the program.
    std::string Data_Folder() const override;
    // share/marvok beside the folder of the executable.
    std::string Share_Folder() const override;
};

}  // namespace marvok
