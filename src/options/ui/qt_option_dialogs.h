// The settings dialogs behind the port the main window's menu commands call:
// each call builds the dialog's model and window anew, loads them on the
// frame and runs the window modally through the one dialog runner.
#pragma once

#include "common/definition.h"
#include "common/ports/option_dialogs_port.h"
#include "common/ports/services.h"
#include "options/ui/frame_dialog.h"

class QWidget;

namespace marvok {

class Qt_Option_Dialogs : public Option_Dialogs_Port {
public:
    Qt_Option_Dialogs(Definition& d, Services& s, QWidget* main_window = nullptr)
        : d_(d), s_(s), main_window_(main_window) {}
    void Set_Main_Window(QWidget* main_window) { main_window_ = main_window; }

    void Show_BackUp_Setting() override;
    void Show_WorkSize_Setting() override;
    void Show_Edit_Details_Option(int16_t tab) override;
    void Show_Marvok_Setting() override;
    // ---- NC output details -------------------------------------------------------
    void Show_NC_Details_Option(int16_t tab) override;
    // ---- Origin ------------------------------------------------------------------
    void Show_Origin_Set_Form() override;
    // Sounds
    void Show_SoundFile_Select() override;
    // Display details
    void Show_Details_Option(int16_t tab) override;

    // Runs each dialog; exec() unless a test drives it another way.
    Dialog_Runner Runner;

private:
    Definition& d_;
    Services& s_;
    QWidget* main_window_;
};

}  // namespace marvok
