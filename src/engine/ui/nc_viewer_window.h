// The NC viewer: a modeless window owned by the main window that shows the
// NC program of the job being edited, rebuilt while it is open whenever the
// job, the material or the NC settings change.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"

class QPlainTextEdit;

namespace marvok {

inline constexpr const char* NC_Viewer_Caption = "編集中のﾃﾞｰﾀのNCｺｰﾄﾞ";
inline constexpr const char* NC_Viewer_Caption_Building = "編集中のﾃﾞｰﾀのNCｺｰﾄﾞ (作成中)";

class NC_Data_Indication_Form : public QWidget {
    Q_OBJECT
public:
    // Creating the window centres it and remembers that position.
    NC_Data_Indication_Form(Definition& d, Services& s, QWidget* main_window);

    // Marks the viewer open, checks its menu item and puts it where it was
    // remembered, on top of the window order.
    void Form_Load();
    // Rebuilds the text; True when every step converted. A step that
    // cannot be converted is reported, and the lines before it stay.
    bool Make_NC_Data_Display();
    // True raises the window to the top of the window order, False lowers
    // it to the bottom; neither moves nor resizes it.
    void Set_OnTop(bool on_top);

    // The program as built, CR LF between lines.
    const std::string& NC_Text() const { return text_; }
    QPlainTextEdit* Text_Box() const { return text_box_; }
    // True once closing has given the window up (it is deleted later).
    bool Released() const { return released_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Unload();
    void Remember_Position();

    Definition& d_;
    Services& s_;
    QWidget* main_window_;
    QPlainTextEdit* text_box_;
    std::string text_;
    bool released_ = false;
};

// The main window's side of the viewer: the Tools menu command and the
// rebuild that every change asks for. The window instance lives while the
// viewer is open, and after it closes only when the main window keeps
// window positions (SaveFormDisplayPosition).
class NC_Viewer {
public:
    NC_Viewer(Definition& d, Services& s, QWidget* main_window) : d_(d), s_(s), main_window_(main_window) {}

    // mnu_Tools_DisplayNCData_Item: opens the viewer and builds its text,
    // or does nothing while it is open.
    void mnu_Tools_DisplayNCData_Item_Click();
    // Rebuilds the viewer's text while it is open; True when every step
    // converted (and when the viewer is closed).
    bool Make_NC_Data_Display();

    NC_Data_Indication_Form* Form() const { return form_; }

private:
    Definition& d_;
    Services& s_;
    QWidget* main_window_;
    QPointer<NC_Data_Indication_Form> form_;
};

}  // namespace marvok
