#include "main_window/ui/help_window.h"

#include <QApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "common/ui/qt_form_window.h"

namespace marvok {

Help_Window::Help_Window(const QString& help_folder, QWidget* owner)
    : QWidget(owner, Qt::Window), folder_(help_folder), browser_(new QTextBrowser(this)) {
    setObjectName("Help_Window");
    setWindowTitle(QString::fromUtf8("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成 ﾍﾙﾌﾟ"));
    browser_->setObjectName("Help_Browser");
    // Pages link to each other only; nothing is handed to another program.
    browser_->setOpenExternalLinks(false);
    browser_->setSearchPaths({help_folder});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 520);
}

void Help_Window::Show_Page(const QString& page) {
    browser_->setSource(QUrl::fromLocalFile(folder_ + page));
    if (!isVisible()) {
        // Placed by the program, wholly on the screen: in the middle of its
        // available area, unless the operator has moved it before.
        if (!placed_) {
            if (const QScreen* screen = this->screen()) {
                const QRect area = screen->availableGeometry();
                resize(std::min(width(), area.width()), std::min(height(), area.height()));
                move(area.center() - rect().center());
            }
            placed_ = true;
        }
        Keep_On_Screen(*this, QApplication::activeWindow());
    }
    show();
    raise();
    activateWindow();
}

}  // namespace marvok
