// The help viewer: our own HTML pages from the share folder's Help/ in a
// browser window. Links between the pages stay inside it.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace marvok {

class Help_Window : public QWidget {
    Q_OBJECT
public:
    // help_folder ends in "/".
    explicit Help_Window(const QString& help_folder, QWidget* owner = nullptr);

    // Shows a page of the folder (its file name) and brings the window up.
    void Show_Page(const QString& page);
    QTextBrowser* Browser() const { return browser_; }

private:
    QString folder_;
    QTextBrowser* browser_;
    bool placed_ = false;
};

}  // namespace marvok
