/*
 * Builds the adapters behind the program's ports, puts plain pointers to them into one shared
 * bundle, and brings up the windows that work through it. The constructor makes the adapters first
 * and fills the bundle last, taking a caller's port where one is given. Start then shows the
 * splash, whose factory callback creates the main window, ties the adapters to it and starts it.
 * The adapters belong to this object, so they must outlive both windows.
 */
#include "main_window/ui/marvok_application.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "common/window_helpers.h"
#include "engine/view/step_drawing.h"
#include "engine/ui/qt_make_sure_port.h"
#include "engine/edits/undo_ring.h"
#include "files/job_file_procedures.h"
#include "main_window/start_end/log_files.h"
#include "main_window/ui/marvok_window.h"
#include "main_window/ui/qt_tool_tip_port.h"
#include "main_window/ui/splash_window.h"
#include "numeric_input/ui/marvok_palettes.h"
#include "numeric_input/ui/qt_basic_line_questions.h"
#include "options/ui/qt_option_dialogs.h"
#include "platform/qt_file_chooser.h"
#include "platform/qt_instance_lock.h"
#include "platform/qt_platform_info.h"
#include "platform/qt_ports.h"
#include "platform/qt_processes.h"
#include "platform/qt_settings_store.h"
#include "platform/qt_sound_player.h"

namespace marvok {

// Every end of the program leaves the lock behind it free.
class Application_End : public Program_End_Port {
public:
    Application_End(Qt_Instance_Lock& lock, Program_End_Port* end) : lock_(lock), end_(end) {}
    // The lock is released first because control never comes back from here. A given end_ takes
    // the call ahead of the Qt one.
    [[noreturn]] void End_Program(int exit_code) override {
        lock_.Release();
        if (end_) end_->End_Program(exit_code);
        qt_end_.End_Program(exit_code);
    }

private:
    Qt_Instance_Lock& lock_;
    Program_End_Port* end_;
    Qt_Program_End qt_end_;
};

// The override ports and err are kept by pointer and reference and stay the caller's, so they must
// outlive this object.
Marvok_Application::Marvok_Application(const Marvok_Port_Overrides& overrides, std::ostream& err)
    : err_(err), d_(std::make_unique<Definition>()) {
    // Without the translations installed the buttons stay in English; nothing else changes.
    if (qt_texts_.load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_texts_);
    log_files_ = std::make_unique<File_Log_Files>(log_);
    messages_ = std::make_unique<Qt_Message_Box>();
    clock_ = std::make_unique<System_Clock>();
    lock_ = std::make_unique<Qt_Instance_Lock>();
    // An overriding program end is wrapped rather than put into the bundle directly, so that it
    // too frees the lock.
    program_end_ = std::make_unique<Application_End>(*lock_, overrides.Program_End);
    platform_info_ = std::make_unique<Qt_Platform_Info>();
    // Made only when needed, unlike the other defaults; with an override sound_ stays null.
    if (!overrides.Sound) sound_ = std::make_unique<Qt_Sound_Player>();
    settings_ = std::make_unique<Qt_Settings_Store>();
    processes_ = std::make_unique<Qt_Processes>();
    file_chooser_ = std::make_unique<Qt_File_Chooser>();
    make_sure_ = std::make_unique<Qt_Make_Sure_Port>();
    // From here on several adapters take s_ by reference while its ports are still to be filled in
    // below, so their constructors cannot count on them.
    option_dialogs_ = std::make_unique<Qt_Option_Dialogs>(*d_, s_);
    basic_line_move_question_ = std::make_unique<Qt_Basic_Line_Move_Question>(*d_, s_);
    basic_line_addition_edit_question_ = std::make_unique<Qt_Basic_Line_Addition_Edit_Question>(*d_, s_);
    palettes_ = std::make_unique<Marvok_Palettes>(*d_, s_);
    data_files_ = std::make_unique<Job_Data_Files>(*d_, s_);
    step_drawing_ = std::make_unique<Step_Drawing_Adapter>(*d_, s_);
    undo_snapshot_ = std::make_unique<Undo_Ring_Snapshot>(*d_, s_);
    work_area_scroll_ = std::make_unique<Work_Area_Scroll_Adapter>(*d_, s_);
    tool_tip_ = std::make_unique<Qt_Tool_Tip_Port>();

    s_.Messages = overrides.Messages ? overrides.Messages : messages_.get();
    s_.Clock = overrides.Clock ? overrides.Clock : clock_.get();
    s_.Program_End = program_end_.get();
    s_.Log = &log_;
    s_.Data_Files = data_files_.get();
    s_.Sound = overrides.Sound ? overrides.Sound : sound_.get();
    s_.Platform_Info = overrides.Platform_Info ? overrides.Platform_Info : platform_info_.get();
    // This port lives inside palettes_, which also serves as Arrangements further down.
    s_.Numerical_Input = &palettes_->Numerical_Input();
    s_.Step_Drawing = step_drawing_.get();
    s_.Undo_Snapshot = undo_snapshot_.get();
    s_.Work_Area_Scroll = work_area_scroll_.get();
    s_.Make_Sure = make_sure_.get();
    s_.File_Chooser = overrides.File_Chooser ? overrides.File_Chooser : file_chooser_.get();
    s_.Settings = settings_.get();
    s_.Log_Files = log_files_.get();
    s_.Instance_Lock = lock_.get();
    s_.Processes = overrides.Processes ? overrides.Processes : processes_.get();
    s_.Arrangements = palettes_.get();
    s_.Option_Dialogs = option_dialogs_.get();
    s_.Basic_Line_Move_Question = basic_line_move_question_.get();
    s_.Basic_Line_Addition_Edit_Question = basic_line_addition_edit_question_.get();
    s_.Tool_Tip = tool_tip_.get();
}

// The windows go first, while the definition, bundle and adapters they refer to still exist;
// members are destroyed only after this body. The main window precedes the splash because it was
// handed the splash's form. A window already gone reads as null, and deleting null does nothing.
Marvok_Application::~Marvok_Application() {
    delete main_window_.data();
    delete splash_.data();
    s_.Parent_Object = nullptr;
}

// Null before Start and again once the splash has been deleted.
Splash_Window* Marvok_Application::Splash() const { return splash_; }

Marvok* Marvok_Application::Main_Window() const { return main_window_; }

void Marvok_Application::Start() {
    splash_ = new Splash_Window(*d_, s_);
    messages_->Set_Parent(splash_);
    // Set before the form's checks run, so the factory is ready whenever the splash asks for it.
    splash_->Set_Main_Window_Factory([this] { Create_Main_Window(); });
    splash_->show();
    splash_->Form().Form_Initialize();
}

void Marvok_Application::Create_Main_Window() {
    // A repeated call keeps the existing window.
    if (main_window_) return;
    main_window_ = new Marvok(*d_, s_, *palettes_, splash_ ? &splash_->Form() : nullptr, err_);
    s_.Parent_Object = main_window_;
    palettes_->Set_Main_Window(main_window_);
    file_chooser_->Set_Parent(main_window_);
    make_sure_->Set_Owner(main_window_);
    option_dialogs_->Set_Main_Window(main_window_);
    // The window is looked up at each call, so the port gets null rather than a dangling pointer
    // after the window is deleted.
    tool_tip_->Set_Window([this]() -> ToolTip* { return main_window_ ? main_window_->Tool_Tip() : nullptr; });
    basic_line_addition_edit_question_->Set_Main_Window(main_window_);
    main_window_->Set_Splash_Window(splash_);
    // Messages move to the main window before their old parent goes. The splash may still be
    // running the factory call that led here, so its deletion waits for the event loop.
    main_window_->Set_Unload_Splash([this] {
        messages_->Set_Parent(main_window_);
        if (splash_) {
            splash_->hide();
            splash_->deleteLater();
        }
    });
    // Connected before Start, so a finish reported during that call is passed on too.
    connect(main_window_, &Marvok::Start_Up_Has_Finished, this, [this] { emit Start_Up_Finished(main_window_); });
    main_window_->Start();
}

}  // namespace marvok
