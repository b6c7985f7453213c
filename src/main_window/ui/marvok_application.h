// The program put together: one Definition on the heap, the Qt side of
// every port in one Services bundle, the logs, the settings store, the
// palettes, the splash and the main window. main() starts it; tests start
// it with some ports of their own.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTranslator>

#include <iostream>
#include <memory>
#include <ostream>

#include "common/definition.h"
#include "common/logs/log_service.h"
#include "common/ports/services.h"

namespace marvok {

class File_Log_Files;
class Marvok;
class Job_Data_Files;
class Qt_File_Chooser;
class Qt_Instance_Lock;
class Qt_Make_Sure_Port;
class Qt_Basic_Line_Addition_Edit_Question;
class Qt_Basic_Line_Move_Question;
class Qt_Message_Box;
class Qt_Option_Dialogs;
class Qt_Tool_Tip_Port;
class Qt_Platform_Info;
class Qt_Processes;
class Qt_Settings_Store;
class Qt_Sound_Player;
class Splash_Window;
class Marvok_Palettes;
class Step_Drawing_Adapter;
class Undo_Ring_Snapshot;
class Work_Area_Scroll_Adapter;
class System_Clock;
class Application_End;

// Ports a test puts in place of the Qt ones; each left null takes the Qt one.
struct Marvok_Port_Overrides {
    Message_Box_Port* Messages = nullptr;
    Program_End_Port* Program_End = nullptr;
    Platform_Info_Port* Platform_Info = nullptr;
    Sound_Player_Port* Sound = nullptr;
    Process_Port* Processes = nullptr;
    Clock_Port* Clock = nullptr;
    File_Chooser_Port* File_Chooser = nullptr;
};

class Marvok_Application : public QObject {
    Q_OBJECT
public:
    explicit Marvok_Application(const Marvok_Port_Overrides& overrides = {}, std::ostream& err = std::cerr);
    ~Marvok_Application() override;

    // Shows the splash and runs its checks; its timer goes on from there to
    // the main window. May end the program.
    void Start();

    Definition& D() { return *d_; }
    Services& S() { return s_; }
    Splash_Window* Splash() const;
    Marvok* Main_Window() const;
    Marvok_Palettes& Palettes() { return *palettes_; }
    Qt_Instance_Lock& Lock() { return *lock_; }
    Log_Service& Log() { return log_; }

signals:
    // The main window has finished its start-up and takes input.
    void Start_Up_Finished(QWidget* main_window);

private:
    void Create_Main_Window();

    std::ostream& err_;
    // Qt's own texts (the buttons of the standard boxes, the file chooser)
    // in Japanese, as every other text of the program.
    QTranslator qt_texts_;
    std::unique_ptr<Definition> d_;
    Services s_;
    Log_Service log_;
    std::unique_ptr<File_Log_Files> log_files_;
    std::unique_ptr<Qt_Message_Box> messages_;
    std::unique_ptr<System_Clock> clock_;
    std::unique_ptr<Qt_Instance_Lock> lock_;
    std::unique_ptr<Application_End> program_end_;
    std::unique_ptr<Qt_Platform_Info> platform_info_;
    std::unique_ptr<Qt_Sound_Player> sound_;
    std::unique_ptr<Qt_Settings_Store> settings_;
    std::unique_ptr<Qt_Processes> processes_;
    std::unique_ptr<Qt_File_Chooser> file_chooser_;
    std::unique_ptr<Qt_Make_Sure_Port> make_sure_;
    std::unique_ptr<Qt_Option_Dialogs> option_dialogs_;
    std::unique_ptr<Qt_Basic_Line_Move_Question> basic_line_move_question_;
    std::unique_ptr<Qt_Basic_Line_Addition_Edit_Question> basic_line_addition_edit_question_;
    std::unique_ptr<Marvok_Palettes> palettes_;
    std::unique_ptr<Job_Data_Files> data_files_;
    std::unique_ptr<Step_Drawing_Adapter> step_drawing_;
    std::unique_ptr<Undo_Ring_Snapshot> undo_snapshot_;
    std::unique_ptr<Work_Area_Scroll_Adapter> work_area_scroll_;
    std::unique_ptr<Qt_Tool_Tip_Port> tool_tip_;
    QPointer<Splash_Window> splash_;
    QPointer<Marvok> main_window_;
};

}  // namespace marvok
