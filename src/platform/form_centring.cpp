#include "platform/form_centring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace marvok {

void Centre_Form(QWidget& form, const QWidget* main_window) {
    if (form.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
    const QSize size = form.frameGeometry().size();
    QRect area;
    if (main_window && main_window->isMaximized()) {
        area = QRect(main_window->mapToGlobal(QPoint(0, 0)), main_window->size());
    } else {
        const QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
        if (!screen) return;
        area = screen->geometry();
    }
    // Integer halves truncated towards zero, so a window larger than the
    // area gets a negative offset, as it always has.
    const int top = (area.height() - size.height()) / 2;
    const int left = (area.width() - size.width()) / 2;
    form.move(area.left() + left, area.top() + top);
}

}  // namespace marvok
