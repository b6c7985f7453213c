#include "engine/ui/qt_make_sure_port.h"

#include <QGuiApplication>
#include <QScreen>

#include "common/ui/qt_form_window.h"
#include "engine/ui/make_sure_dialog.h"

namespace marvok {

namespace {

void Centre(QWidget& window, QWidget* owner) {
    const QRect area = owner ? owner->frameGeometry()
                             : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                                 : QRect());
    QRect frame = window.frameGeometry();
    frame.moveCenter(area.center());
    window.move(frame.topLeft());
}

}  // namespace

Make_Sure_Answer Qt_Make_Sure_Port::Show(const Make_Sure_Layout& layout, bool keep_position) {
    Make_Sure_Dialog dialog(owner_);
    dialog.Apply_Layout(layout);
    // The kept place is the client area's, read and given the same way.
    if (kept_position_) Move_Client_To(dialog, *kept_position_);
    else Centre(dialog, owner_);
    if (Runner) Runner(dialog);
    else dialog.exec();
    if (keep_position) kept_position_ = Client_Position(dialog);
    else kept_position_.reset();
    return dialog.Answer();
}

}  // namespace marvok
