// The main window `Marvok` as a model: its start-up (the stages of
// Form_Initialize reported on the splash, and Form_Initialize2 at the first
// resize), the full redraw, the exit commands and the end process. The Qt
// window owns one and implements Parent_Object_Type and Marvok_View for it.
#pragma once

#include <exception>
#include <functional>
#include <ostream>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"
#include "main_window/marvok_view.h"
#include "main_window/work_area/work_area_scaling.h"

namespace marvok {

class Splash_Form;
class Marvok_Commands;

// The caption's head, the program's title.
inline constexpr const char* Marvok_Caption_Head = "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ";

class Marvok_Form {
public:
    // The splash reports the start-up's stages until the first resize
    // unloads it; err receives what cannot go to the operation log.
    Marvok_Form(Definition& d, Services& s, Marvok_View& view, Splash_Form* splash, std::ostream& err)
        : d_(d), s_(s), view_(view), splash_(splash), err_(err) {}

    // The command state the toolbar stages fill and the new job brings into
    // line; without one (core tests of other stages) those steps are left out.
    void Set_Commands(Marvok_Commands* commands) { commands_ = commands; }
    // How the drawing view is drawn again (the drawing-view command run in
    // the view), for an exit the operator cancels there.
    void Set_Draft_Redraw(std::function<void()> redraw) { draft_redraw_ = std::move(redraw); }

    // ---- Start-up ------------------------------------------------------------------
    // The creation handler: every stage of the start-up up to the new job.
    // In the built program a failure records the abnormal end, is reported
    // and ends the program.
    void Form_Initialize();
    // Finishes start-up; run once, by the first resize.
    void Form_Initialize2();
    // The one tick of the timer that gives the numerical input palette the focus.
    void Wait_numerical_input_form_Display_Timer_Timer();

    // ---- The work area ---------------------------------------------------------------
    // The full redraw, and the window's resize handler: the work area is
    // sized to scale and laid out, the picture cleared, and the grid, the
    // reference lines and the steps up to the trace point drawn again. Its
    // first call during start-up finishes the start-up.
    void Form_Resize();
    // The layout's own state: the free area, the viewport, and the
    // design-mode state kept while the drawing view is shown.
    Work_Area_Layout_State& Layout() { return layout_; }

    // ---- The job -------------------------------------------------------------------
    // The caption: the program's title, the job's name and the material.
    void TitleBar_Display();

    // ---- The end of the program ----------------------------------------------------------
    // The window is being closed: the close itself is always cancelled, and
    // File > Exit runs instead. Returns the Cancel value (True).
    bool Form_Unload();
    // File > Exit: the save question, then the end process. Returns only
    // when the operator cancels, or while the end process already runs.
    void mnu_File_End_Item_Click();
    // File > exit without recording the settings.
    void mnu_File_End_RegNoSave_Item_Click();
    // The orderly end of the program; never returns. A second call (a fatal
    // error inside the end process) ends the program at once.
    [[noreturn]] void Marvok_End_Process();
    bool End_Process_Started() const { return end_started_; }

    // ---- Extension points of the commands built later ------------------------------------
    // Keeps the design mode's display state as the drawing view is entered,
    // and puts it back as it is left.
    void Save_DesignMode_Variable();
    void Load_DesignMode_Variable();

private:
    // The stages of Form_Initialize, in order.
    void Initialize_Stages(bool built);
    void Stage_Window(bool built);
    void Stage_Folders_And_Trace_Log(bool built);
    void Stage_Sounds();
    void Stage_Fixed_Files();
    void Stage_Notepad();
    void Stage_Toolbars();
    void Stage_Code_Tables();
    void Stage_Load_Windows();
    void Stage_Settings();
    void Stage_Operation_Log(bool built);
    void Stage_Arrangements();
    void Stage_Origin_Record();
    void Stage_Start_Values();
    void Stage_New_Job();
    void Stage_End();
    void Finish_Start_Up();
    // The failure of a built run's start-up.
    void Initialisation_Failed(const std::exception& e);

    void Splash(const std::string& text, const std::string& step);
    void Debug_Box(const char* place, const std::string& text);
    void Check_Folder(const std::string& path);
    void Check_File(const std::string& path);
    std::string Trace_Head_Line(bool built, const std::string& event_word);
    void Read_Or_Default(bool read, const char* key);

    Definition& d_;
    Services& s_;
    Marvok_View& view_;
    Splash_Form* splash_;
    std::ostream& err_;
    Marvok_Commands* commands_ = nullptr;
    std::function<void()> draft_redraw_;
    bool built_ = true;
    bool initialize2_started_ = false;
    bool end_started_ = false;
    Work_Area_Layout_State layout_;
};

}  // namespace marvok
