#include "platform/qt_ports.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QMessageBox>

#include <algorithm>
#include <cstdlib>

namespace marvok {

namespace {

QMessageBox::StandardButton To_Qt(Message_Answer answer) {
    switch (answer) {
    case Message_Answer::OK: return QMessageBox::Ok;
    case Message_Answer::Cancel: return QMessageBox::Cancel;
    case Message_Answer::Yes: return QMessageBox::Yes;
    case Message_Answer::No: return QMessageBox::No;
    case Message_Answer::Retry: return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButtons Buttons_Of(Message_Buttons buttons) {
    switch (buttons) {
    case Message_Buttons::OK: return QMessageBox::Ok;
    case Message_Buttons::OK_Cancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Message_Buttons::Yes_No: return QMessageBox::Yes | QMessageBox::No;
    case Message_Buttons::Yes_No_Cancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Message_Buttons::Retry_Cancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon Icon_Of(Message_Icon icon) {
    switch (icon) {
    case Message_Icon::None: return QMessageBox::NoIcon;
    case Message_Icon::Critical: return QMessageBox::Critical;
    case Message_Icon::Warning: return QMessageBox::Warning;
    case Message_Icon::Information: return QMessageBox::Information;
    case Message_Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The answer a box gives when closed without a button: Cancel or No where
// the box has one, else its only button.
Message_Answer Escape_Answer(Message_Buttons buttons) {
    switch (buttons) {
    case Message_Buttons::OK: return Message_Answer::OK;
    case Message_Buttons::Yes_No: return Message_Answer::No;
    default: return Message_Answer::Cancel;
    }
}

}  // namespace

int Title_Bar_Width_px(const QString& title, const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The bar's icon and its three buttons, each somewhat more than a line
    // wide with the space around it, and the margins on either side of the
    // title: a window manager's title font may also be larger than ours.
    return metrics.horizontalAdvance(title) * 5 / 4 + 8 * metrics.height();
}

std::unique_ptr<QMessageBox> Make_Message_Box(const Message_Box_Request& request, QWidget* parent) {
    QString text = QString::fromStdString(request.Text);
    text.replace("\r\n", "\n");
    auto box = std::make_unique<QMessageBox>(Icon_Of(request.Icon), QString::fromStdString(request.Title), text,
                                             Buttons_Of(request.Buttons), parent);
    box->setDefaultButton(To_Qt(request.Default_Button));
    // The box sizes itself to its layout whenever it lays itself out; a row
    // as wide as the title needs makes every such size wide enough.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        const QMargins margins = grid->contentsMargins();
        const int width = Title_Bar_Width_px(box->windowTitle(), box->font()) - margins.left() - margins.right();
        grid->addItem(new QSpacerItem(std::max(width, 0), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

Message_Answer Qt_Message_Box::Show(const Message_Box_Request& request) {
    const std::unique_ptr<QMessageBox> box = Make_Message_Box(request, parent_);
    switch (box->exec()) {
    case QMessageBox::Ok: return Message_Answer::OK;
    case QMessageBox::Cancel: return Message_Answer::Cancel;
    case QMessageBox::Yes: return Message_Answer::Yes;
    case QMessageBox::No: return Message_Answer::No;
    case QMessageBox::Retry: return Message_Answer::Retry;
    default: return Escape_Answer(request.Buttons);
    }
}

Clock_Time System_Clock::Now() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
}

void Qt_Program_End::End_Program(int exit_code) {
    if (QCoreApplication::instance()) QCoreApplication::exit(exit_code);
    std::exit(exit_code);
}

}  // namespace marvok
