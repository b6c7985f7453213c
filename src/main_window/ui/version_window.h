// The about window "Version": product name, version and contact line on a
// grey gradient under a title picture, without a title bar. A left-button
// drag on any part but the OK labels moves it; a double-click there, or a
// click on the OK labels, closes it.
#pragma once

#include <QDialog>
#include <QPoint>

#include "common/definition.h"
#include "common/ports/services.h"
#include "main_window/start_end/version_form.h"

class QLabel;

namespace marvok {

class Version : public QDialog {
    Q_OBJECT
public:
    // The product name shown is the application's own name.
    Version(Definition& d, Services& s, QWidget* main_window);

    Version_Form& Form() { return form_; }
    QLabel* Label(const char* name) const;
    // The set-up before the window is shown: centred, the separator drawn,
    // the texts set, then the completion sound.
    void Form_Load();
    void Version_Quit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QLabel* Make_Label(const char* name, const QString& text, int x, int y, int width, int height);
    void Show_Shadow();
    void Drag_Start(const QPoint& global);
    void Drag_Move(const QPoint& global, Qt::MouseButtons buttons);

    Definition& d_;
    Services& s_;
    Version_Form form_;
    QLabel* ok_ = nullptr;
    QLabel* ok_shadow_ = nullptr;
    bool dragging_ = false;
    QPoint drag_offset_;
};

}  // namespace marvok
