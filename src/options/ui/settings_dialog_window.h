// The host of a settings dialog's pages: one page, or a QTabWidget with a
// page per tab whose current tab the opener chooses, and the buttons OK,
// "ｷｬﾝｾﾙ" and "既定値". Every action goes to the dialog's model; afterwards
// the pages show the model again.
#pragma once

#include <vector>

#include "options/settings_dialog_model.h"
#include "options/ui/frame_dialog.h"

class QHBoxLayout;
class QPushButton;
class QTabWidget;

namespace marvok {

// A page's widgets. Show_Model fills them from the model with their signals
// blocked, so that showing a value never reaches the model as an action.
class Settings_Page_Widget : public QWidget {
public:
    using QWidget::QWidget;
    virtual void Show_Model() = 0;
    // Gives the focus to the control a refusal of OK names.
    virtual void Focus_Control(int) {}
};

class Settings_Dialog_Window : public Frame_Dialog {
    Q_OBJECT

public:
    Settings_Dialog_Window(Definition& d, Services& s, Settings_Dialog_Model& model, QWidget* main_window);

    Settings_Dialog_Model& Model() { return model_; }
    // The frame's loading and the model's, then the controls show it.
    void Form_Load();
    // Every page, the tab shown and the buttons' states from the model.
    void Show_Model();

    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }
    // Null for a dialog without "既定値".
    QPushButton* cmdFixed() const { return cmdFixed_; }
    // Null for a dialog without tabs.
    QTabWidget* Tabs() const { return tabs_; }
    Settings_Page_Widget* Page_Widget(int index) const { return pages_[static_cast<std::size_t>(index)]; }

protected:
    // A dialog without tabs has one page; a tabbed one a tab control (its
    // place in twips) to which its pages are added in tab order.
    void Set_Single_Page(Settings_Page_Widget* page);
    QTabWidget* Make_Tabs(int left, int top, int width, int height);
    void Add_Tab(Settings_Page_Widget* page, const QString& caption);
    // Places the buttons, each 975 × 315 twips, at their Left and one Top;
    // a Left below 0 leaves the button out of sight (not made).
    void Place_Buttons(int fixed_left, int ok_left, int cancel_left, int top);
    // For a dialog laid out by a layout: "既定値", OK and "ｷｬﾝｾﾙ" in one row at
    // the right, each 975 × 315 twips.
    QHBoxLayout* Button_Row();
    // Hook after every action, for what a dialog shows beside its pages.
    virtual void Show_Dialog_Model() {}

    void Close_Box_Closing() override;

private:
    void OK_Clicked();
    void Cancel_Clicked();
    void Fixed_Clicked();
    void Tab_Changed(int index);

    Settings_Dialog_Model& model_;
    QTabWidget* tabs_ = nullptr;
    std::vector<Settings_Page_Widget*> pages_;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdFixed_ = nullptr;
    bool showing_ = false;
};

}  // namespace marvok
