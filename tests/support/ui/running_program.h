// The program as main() puts it together, in a folder of its own, with the
// boxes, the end, the sounds, the file chooser and the edit confirmation
// scripted. Window tests that need the whole program start it through this,
// so that each starts it the same way as the program does.
#pragma once

#include <QPoint>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>

#include "main_window/ui/marvok_application.h"
#include "platform/qt_platform_info.h"
#include "support/fakes.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace marvok {

class Marvok;
class Marvok_Palettes;
class Numerical_Input_Window;
class Operation_Option_Window;

namespace testing {

// The files that come with the program are those of the build.
struct Build_Platform_Info : Qt_Platform_Info {
    std::string Share_Folder() const override;
};

class Running_Program {
public:
    // Makes the application in a new MARVOK_HOME; nothing shows until Start.
    Running_Program();
    // Ends nothing: a test that wants the end process calls Exit itself.
    virtual ~Running_Program();
    Running_Program(const Running_Program&) = delete;
    Running_Program& operator=(const Running_Program&) = delete;

    // Shows the splash and goes on to the main window without waiting for
    // the splash's timer.
    void Start();
    // Asks the running window to close as File > Exit does; the end process
    // ends the program, which the fake turns into Program_Ended.
    void Exit();
    // A new application in the same folder, as the operator starting the
    // program again finds it.
    void Restart();

    Definition& d() { return App->D(); }
    Services& s() { return App->S(); }
    Marvok_Palettes& Palettes() { return App->Palettes(); }
    Numerical_Input_Window* Numerical();
    Operation_Option_Window* Options();
    QString File(const QString& name) const { return Home.filePath(name); }
    std::string Path(const char* name) const { return Home.filePath(name).toStdString(); }

    QTemporaryDir Home;
    Fake_Message_Box Messages;
    Fake_Program_End Program_End;
    Build_Platform_Info Platform_Info;
    Fake_Sound_Player Sound;
    Fake_File_Chooser Chooser;
    Fake_Make_Sure Make_Sure;
    Marvok_Port_Overrides Ports;
    std::unique_ptr<Marvok_Application> App;
    Marvok* Window = nullptr;

private:
    void Make_Application();

public:
    // A menu item of the running window chosen, as a click on it chooses it.
    void Click(const std::string& key);

    // The operator's keys on the palettes. A character off the keyboard (a
    // line's Japanese name) comes as the input method hands it over, as text
    // alone.
    static void Keys(QWidget* box, const QString& text);
    // Picks an item of a list with the keys, as the operator may.
    static void Choose(QComboBox* list, int index);
    static void Type(QLineEdit* box, const QString& text);
    // A coordinate row of the numerical input palette.
    void Type(int row, const QString& x, const QString& y = QString());
    void Operation(int16_t operation);

    // A point of the job in twips of the work area's picture.
    QPoint Picture_Twips(float x_mm, float y_mm);
    // A move from the origin and a cut along Y = 10, both drawn.
    void Two_Steps();
};

}  // namespace testing
}  // namespace marvok
