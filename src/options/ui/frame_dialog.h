// The Qt side of the settings dialog frame: a fixed-size QDialog over the
// main window, without minimise and maximise buttons (and without a close
// box where its kind has none), laid out in twips at 15 twips a pixel, and
// the frame's view of it (Dialog_Form). Every dialog on the frame derives
// from Frame_Dialog, and each opening builds it anew.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"
#include "common/ui/qt_form_window.h"
#include "options/settings_dialog_frame.h"

namespace marvok {

class Frame_Dialog;

// Shows a dialog on the frame modally; exec() unless a test drives the
// dialog object another way. One function serves every dialog.
using Dialog_Runner = std::function<void(Frame_Dialog&)>;
void Run_Dialog(const Dialog_Runner& runner, Frame_Dialog& dialog);

// A dialog window as the frame sees it.
class Qt_Dialog_Form : public Dialog_Form {
public:
    Qt_Dialog_Form(QWidget* window, QWidget* main_window) : window_(window), main_window_(main_window), form_(window) {}

    std::string hWnd_Text() const override { return form_.hWnd_Text(); }
    Window_State State() const override { return form_.State(); }
    double Width_twip() const override { return form_.Width_twip(); }
    double Height_twip() const override { return form_.Height_twip(); }
    void Set_Top_twip(int32_t top) override;
    void Set_Left_twip(int32_t left) override;
    Drawing_Surface& Surface() override { return form_.Surface(); }
    int32_t Top_twip() const override;
    int32_t Left_twip() const override;
    void Set_Owner(bool owned_by_main_window) override;
    void Set_On_Top() override;
    void Set_Caption(const std::string& caption) override;

private:
    QWidget* window_;
    QWidget* main_window_;
    Qt_Form_Window form_;
};

class Frame_Dialog : public QDialog {
    Q_OBJECT

public:
    Frame_Dialog(Definition& d, Services& s, Dialog_Kind kind, QWidget* main_window);

    Dialog_Kind Kind() const { return kind_; }
    Dialog_Form& Form() { return form_; }

    // Geometry in twips of a control inside its container.
    static void Place(QWidget* widget, int left, int top, int width, int height);
    // The inner size of the dialog, in twips; the dialog keeps it.
    void Set_Client_Size(int width, int height);

    // Esc and the close box: the dialog's own closing without a button
    // (Close_Box_Closing), then the dialog goes. A kind without a close box
    // ignores both.
    void reject() override;

protected:
    virtual void Close_Box_Closing() {}
    // Ends the modal showing after a button closed the dialog.
    void Finish(int result) { QDialog::done(result); }

    Definition& d_;
    Services& s_;

private:
    Dialog_Kind kind_;
    Qt_Dialog_Form form_;
};

}  // namespace marvok
