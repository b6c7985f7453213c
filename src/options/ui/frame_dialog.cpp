#include "options/ui/frame_dialog.h"

#include <QStringList>
#include <cmath>

namespace marvok {

namespace {

// The layouts were designed for a small proportional Japanese dialog font.
constexpr int Font_Pixel_Size = 12;
const QStringList Font_Families{QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")};

}  // namespace

void Run_Dialog(const Dialog_Runner& runner, Frame_Dialog& dialog) {
    if (runner) runner(dialog);
    else dialog.exec();
}

// ---- The frame's view of the window ------------------------------------------

// A dialog that reopens where it was closed is put back where it was read:
// both are the client area's place.
void Qt_Dialog_Form::Set_Top_twip(int32_t top) {
    Move_Client_To(*window_, {Client_Position(*window_).x(), Pixels_Of_Twips(top)});
}

void Qt_Dialog_Form::Set_Left_twip(int32_t left) {
    Move_Client_To(*window_, {Pixels_Of_Twips(left), Client_Position(*window_).y()});
}

int32_t Qt_Dialog_Form::Top_twip() const { return Twips_Of_Pixels(Client_Position(*window_).y()); }

int32_t Qt_Dialog_Form::Left_twip() const { return Twips_Of_Pixels(Client_Position(*window_).x()); }

void Qt_Dialog_Form::Set_Owner(bool owned_by_main_window) {
    // A dialog is made with the main window as its parent, which keeps it
    // above that window while shown; it is destroyed once closed, which
    // ends the ownership. Only a dialog made without a parent takes one now.
    if (owned_by_main_window && main_window_ != nullptr && window_->parentWidget() == nullptr)
        window_->setParent(main_window_, window_->windowFlags());
}

void Qt_Dialog_Form::Set_On_Top() { window_->raise(); }

void Qt_Dialog_Form::Set_Caption(const std::string& caption) {
    window_->setWindowTitle(QString::fromStdString(caption));
}

// ---- The dialog -------------------------------------------------------------------

Frame_Dialog::Frame_Dialog(Definition& d, Services& s, Dialog_Kind kind, QWidget* main_window)
    : QDialog(Dialog_Row(kind).Owned ? main_window : nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint |
                  (Dialog_Row(kind).Close_Box ? Qt::WindowCloseButtonHint : Qt::WindowType(0))),
      d_(d),
      s_(s),
      kind_(kind),
      form_(this, main_window) {
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont f = font();
    f.setFamilies(Font_Families + f.families());
    f.setPixelSize(Font_Pixel_Size);
    setFont(f);
    // The caption of a fixed caption stands from the start; the others are
    // completed when the dialog loads.
    if (!Dialog_Row(kind).Title_Before) setWindowTitle(QString::fromUtf8(Dialog_Row(kind).Caption));
}

void Frame_Dialog::Place(QWidget* widget, int left, int top, int width, int height) {
    Set_Twip_Geometry(widget, left, top, width, height);
}

void Frame_Dialog::Set_Client_Size(int width, int height) { setFixedSize(Layout_Pixels(width), Layout_Pixels(height)); }

void Frame_Dialog::reject() {
    if (!Dialog_Row(kind_).Close_Box) return;
    Close_Box_Closing();
    QDialog::reject();
}

}  // namespace marvok
