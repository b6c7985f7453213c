#include "main_window/ui/help_window.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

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
    show();
    raise();
    activateWindow();
}

}  // namespace marvok
