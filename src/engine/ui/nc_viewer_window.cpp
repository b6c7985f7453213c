#include "engine/ui/nc_viewer_window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>

#include "common/logs/management_log.h"
#include "common/ui/qt_form_window.h"
#include "common/window_helpers.h"
#include "engine/nc/nc_program_builder.h"

namespace marvok {

namespace {

// Window positions are kept in twips as 16-bit values; a position beyond
// that range (a very wide desktop) is held at the range's edge.
int16_t Position_Twips(int pixels) {
    const int twips = std::clamp(pixels, INT16_MIN / Twips_Per_Pixel, INT16_MAX / Twips_Per_Pixel) * Twips_Per_Pixel;
    return static_cast<int16_t>(twips);
}

QString Display_Text(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

}  // namespace

NC_Data_Indication_Form::NC_Data_Indication_Form(Definition& d, Services& s, QWidget* main_window)
    : QWidget(main_window, Qt::Tool), d_(d), s_(s), main_window_(main_window), text_box_(new QPlainTextEdit(this)) {
    Trace_Scope trace(d_, s_, "NC_Data_Indication_form:Form_Initialize");
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QString::fromUtf8(NC_Viewer_Caption));
    text_box_->setReadOnly(true);
    text_box_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_box_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_box_);
    resize(360, 480);
    Qt_Form_Window form(this);
    SetFormCenter(d_, s_, form);
    Remember_Position();
}

void NC_Data_Indication_Form::Remember_Position() {
    d_.NC_Data_Indication_form_Position_Top = Position_Twips(y());
    d_.NC_Data_Indication_form_Position_Left = Position_Twips(x());
}

void NC_Data_Indication_Form::Form_Load() {
    Trace_Scope trace(d_, s_, "NC_Data_Indication_form:Form_Load");
    d_.NC_Data_Indication_Flag = true;
    Set_OnTop(true);
    move(d_.NC_Data_Indication_form_Position_Left / Twips_Per_Pixel,
         d_.NC_Data_Indication_form_Position_Top / Twips_Per_Pixel);
    if (s_.Parent_Object) s_.Parent_Object->Set_Menu_Checked(Menu_Item::Tools_DisplayNCData, true);
}

bool NC_Data_Indication_Form::Make_NC_Data_Display() {
    setWindowTitle(QString::fromUtf8(NC_Viewer_Caption_Building));
    text_box_->clear();
    const bool converted = Make_NC_Data_Text(d_, s_, text_);
    text_box_->setPlainText(Display_Text(text_));
    setWindowTitle(QString::fromUtf8(NC_Viewer_Caption));
    return converted;
}

void NC_Data_Indication_Form::Set_OnTop(bool on_top) {
    if (on_top) raise();
    else lower();
}

void NC_Data_Indication_Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
    Trace_Scope trace(d_, s_, "NC_Data_Indication_form:Form_Resize");
    if (s_.Numerical_Input) s_.Numerical_Input->NumericalInputForm_SetAlwaysFocus();
}

void NC_Data_Indication_Form::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void NC_Data_Indication_Form::Form_Unload() {
    Trace_Scope trace(d_, s_, "NC_Data_Indication_form:Form_Unload");
    if (s_.Parent_Object) s_.Parent_Object->Set_Menu_Checked(Menu_Item::Tools_DisplayNCData, false);
    Remember_Position();
    d_.NC_Data_Indication_Flag = false;
    if (s_.Numerical_Input) s_.Numerical_Input->NumericalInputForm_SetAlwaysFocus();
    // Without kept positions the next opening makes a new, centred window.
    const bool keep = s_.Parent_Object && s_.Parent_Object->SaveFormDisplayPosition;
    if (!keep) {
        released_ = true;
        deleteLater();
    }
}

void NC_Viewer::mnu_Tools_DisplayNCData_Item_Click() {
    if (d_.NC_Data_Indication_Flag) return;
    if (form_ && form_->Released()) form_ = nullptr;
    if (!form_) form_ = new NC_Data_Indication_Form(d_, s_, main_window_);
    form_->Form_Load();
    form_->show();
    form_->Make_NC_Data_Display();
}

bool NC_Viewer::Make_NC_Data_Display() {
    if (!form_ || form_->Released() || !d_.NC_Data_Indication_Flag) return true;
    return form_->Make_NC_Data_Display();
}

}  // namespace marvok
