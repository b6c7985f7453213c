// The step debug viewer "Marvok Debug": a modeless window owned by the main
// window that shows every field of one chosen step and the engine's counters,
// reference lines and switches, refreshed after every change of the data
// while it is open. It only reads; all its texts come from the core
// (engine/step_debug_view.h).
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "common/definition.h"
#include "common/ports/services.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace marvok {

class Program_Debug : public QWidget {
    Q_OBJECT
public:
    // Creating the window centres it and remembers that position.
    Program_Debug(Definition& d, Services& s, QWidget* main_window);

    // Marks the viewer open, puts it on top where it was remembered, shows
    // reference line 0 and the target step, and checks its menu item.
    void Form_Load();
    // True raises the window to the top of the window order, False lowers
    // it to the bottom; neither moves nor resizes it.
    void Set_OnTop(bool on_top);
    // The record box goes back to the target step, is held within the
    // record counter, and everything is shown anew.
    void Debug_Laser_Data();
    // Everything shown anew from the numbers standing in the two boxes.
    void Debug_Laser_Data_Sub();

    // The controls, by their names.
    QLineEdit* text_Display_No() const { return text_Display_No_; }
    QLineEdit* text_BasicLine_No() const { return text_BasicLine_No_; }
    QToolButton* UpDownDebugDataNo_Up() const { return data_up_; }
    QToolButton* UpDownDebugDataNo_Down() const { return data_down_; }
    QToolButton* UpDownDebugBasicLineNo_Up() const { return line_up_; }
    QToolButton* UpDownDebugBasicLineNo_Down() const { return line_down_; }
    QGroupBox* frameBasicLineCoordinates() const { return line_frame_; }
    // The value label of that name; null for an unknown name.
    QLabel* Value_Label(std::string_view name) const;
    // True once closing has given the window up (it is deleted later).
    bool Released() const { return released_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build_Controls();
    QWidget* Number_Box(const char* caption, QLineEdit*& box, QToolButton*& up, QToolButton*& down,
                        const char* box_name, const char* updown_name);
    QGroupBox* Frame(std::string_view name, int value_columns);
    void Text_Display_No_Change();
    void text_BasicLine_No_Change();
    void UpDown_Click(const char* label, QLineEdit* box, int16_t maximum, int step);
    void Form_Unload();
    void Remember_Position();

    Definition& d_;
    Services& s_;
    QWidget* main_window_;
    QLineEdit* text_Display_No_ = nullptr;
    QLineEdit* text_BasicLine_No_ = nullptr;
    QToolButton* data_up_ = nullptr;
    QToolButton* data_down_ = nullptr;
    QToolButton* line_up_ = nullptr;
    QToolButton* line_down_ = nullptr;
    QGroupBox* line_frame_ = nullptr;
    std::map<std::string, QLabel*, std::less<>> value_labels_;
    std::map<std::string, QGroupBox*, std::less<>> frames_;
    // The up-down controls' maxima, set at every refresh.
    int16_t data_updown_max_ = 0;
    int16_t line_updown_max_ = 0;
    bool released_ = false;
};

// The main window's side of the viewer: the Tools menu command and the
// refreshes that every change asks for. The window instance lives while the
// viewer is open, and after it closes only when the main window keeps window
// positions (SaveFormDisplayPosition).
class Step_Debug_Viewer {
public:
    Step_Debug_Viewer(Definition& d, Services& s, QWidget* main_window) : d_(d), s_(s), main_window_(main_window) {}

    // mnu_Tools_DebugLaserData_Item: opens the viewer, or does nothing while
    // it is open.
    void mnu_Tools_DebugLaserData_Item_Click();
    // Refreshes while the viewer is open; nothing otherwise.
    void Debug_Laser_Data();
    void Debug_Laser_Data_Sub();

    Program_Debug* Form() const { return form_; }

private:
    Definition& d_;
    Services& s_;
    QWidget* main_window_;
    QPointer<Program_Debug> form_;
};

// The viewers as the logic reaches them (Services::Viewers): the refreshes go
// to the step debug viewer while it is open, and the NC viewer's rebuild to
// the function the main window gives.
class Viewer_Port_Adapter : public Viewer_Port {
public:
    explicit Viewer_Port_Adapter(Step_Debug_Viewer& debug_viewer, std::function<void()> make_nc_data_display = {})
        : debug_viewer_(debug_viewer), make_nc_data_display_(std::move(make_nc_data_display)) {}

    void Debug_Laser_Data() override { debug_viewer_.Debug_Laser_Data(); }
    void Debug_Laser_Data_Sub() override { debug_viewer_.Debug_Laser_Data_Sub(); }
    void Make_NC_Data_Display() override {
        if (make_nc_data_display_) make_nc_data_display_();
    }

private:
    Step_Debug_Viewer& debug_viewer_;
    std::function<void()> make_nc_data_display_;
};

}  // namespace marvok
