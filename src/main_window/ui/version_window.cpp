/*
 * Builds the about window from labels laid over a self-painted gradient and turns pointer events
 * into the OK shadow, dragging and closing. The labels cover much of the window, so eventFilter
 * handles their mouse events, while the window's own handlers take those on the bare background.
 * Both routes share Drag_Start, Drag_Move and Version_Quit. The shadow's colour is kept in form_,
 * and Show_Shadow copies it to the label after each pointer report. The constructor leaves three
 * labels empty, so Form_Load has to run before the window is shown.
 */
#include "main_window/ui/version_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "common/ui/qt_form_window.h"
#include "common/window_helpers.h"

namespace marvok {

namespace {

// The client area: 6000 x 2715 twips.
constexpr int Window_Width_px = 6000 / Twips_Per_Pixel;
constexpr int Window_Height_px = 2715 / Twips_Per_Pixel;

const char* const Contact_Line = "Marvok 開発ﾁｰﾑ  support@marvok.example";

// Red sits in the lowest byte, then green, then blue: 0x108000 gives red 0x00, green 0x80, blue
// 0x10. QColor's own integer form has red and blue the other way round, so the value can't be
// passed straight in.
QColor Colour_Of(Colour_Value value) {
    const auto v = static_cast<uint32_t>(value);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

QFont Label_Font(int point_size, bool bold = false) {
    QFont font;
    // Families are tried in order, so a system without the first falls back to one of the others
    // if it is installed.
    font.setFamilies({QString::fromUtf8("ＭＳ Ｐゴシック"), "IPAPGothic", "IPAGothic"});
    font.setPointSize(point_size);
    font.setBold(bold);
    return font;
}

// The title picture of our own: the product's name over a beam crossing a plate.
QPixmap Title_Picture(int width, int height) {
    QPixmap picture(width, height);
    // A new pixmap holds undefined pixels. The clear fill lets the window's gradient show outside
    // the rounded corners.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient plate(0, 0, width, 0);
    plate.setColorAt(0, QColor(0x20, 0x30, 0x58));
    plate.setColorAt(1, QColor(0x50, 0x68, 0x98));
    p.setBrush(plate);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, width, height), 6, 6);
    p.setPen(QPen(QColor(0xFF, 0x40, 0x30), 2));
    // For 336 x 92 the beam runs from about (208, 0) down to (235, 64), and the next line goes on
    // from there to x = 319.
    p.drawLine(QPointF(width * 0.62, 0), QPointF(width * 0.70, height * 0.70));
    p.setPen(QPen(QColor(0xFF, 0xC0, 0x60), 1.5));
    p.drawLine(QPointF(width * 0.70, height * 0.70), QPointF(width * 0.95, height * 0.70));
    p.setPen(Qt::white);
    QFont font = Label_Font(28, true);
    p.setFont(font);
    p.drawText(QRectF(16, 0, width - 16, height * 0.70), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::applicationName());
    p.setFont(Label_Font(9));
    p.drawText(QRectF(16, height * 0.70, width - 16, height * 0.30), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成"));
    return picture;
}

// The icon of our own, 32 x 32: a cutting head over its target.
QPixmap Icon_Picture() {
    QPixmap icon(32, 32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
    p.setBrush(QColor(0xE0, 0xE0, 0xE0));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(QPen(QColor(0xD0, 0x20, 0x20), 2));
    p.drawLine(QPointF(16, 6), QPointF(16, 26));
    p.drawLine(QPointF(6, 16), QPointF(26, 16));
    p.setBrush(QColor(0xD0, 0x20, 0x20));
    p.drawEllipse(QRectF(13, 13, 6, 6));
    return icon;
}

// Both labels count as OK, because the shadow shows one pixel beyond the upper and left edges of
// the label above it, and a click there must act the same.
bool Is_OK_Label(const QObject* o) {
    return o->objectName() == "LabOK" || o->objectName() == "LabOKShadow";
}

}  // namespace

Version::Version(Definition& d, Services& s, QWidget* main_window)
    : QDialog(main_window, Qt::Dialog | Qt::FramelessWindowHint), d_(d), s_(s), form_(d, s) {
    setObjectName("Version");
    setModal(true);
    setFixedSize(Window_Width_px, Window_Height_px);
    // Without tracking, move events come only while a button is held, and the shadow would not
    // react to a pointer just passing over.
    setMouseTracking(true);

    auto* title = Make_Label("imageTitle", "", 8, 8, 336, 92);
    title->setPixmap(Title_Picture(336, 92));
    auto* icon = Make_Label("imageIcon", "", 356, 38, 32, 32);
    icon->setPixmap(Icon_Picture());
    Make_Label("labProductName", "", 16, 117, 300, 20)->setFont(Label_Font(12, true));
    Make_Label("labVersion_", "Vresion", 16, 139, 60, 16);
    Make_Label("labVersion", "", 80, 139, 200, 16);
    Make_Label("labContactCaption", QString::fromUtf8("連絡先"), 16, 158, 60, 16)->setToolTip("mail to");
    Make_Label("labContact", "", 80, 158, 260, 16)->setToolTip("mail to");

    // The shadow lies 20 twips up and to the left of the OK label, under it.
    const QString ok_tip = QString::fromUtf8("ｸﾘｯｸすると閉じます");
    // The shadow is made first because later siblings are stacked on top; swapping the two lines
    // would put it over the OK label.
    ok_shadow_ = Make_Label("LabOKShadow", "OK", 350, 150, 40, 22);
    ok_ = Make_Label("LabOK", "OK", 351, 151, 40, 22);
    for (QLabel* label : {ok_shadow_, ok_}) {
        label->setFont(Label_Font(14, true));
        label->setToolTip(ok_tip);
        label->setAlignment(Qt::AlignCenter);
        label->setCursor(Qt::PointingHandCursor);
    }
    // Make_Label gives each label the common colour. Only the upper OK label is turned white here;
    // the shadow takes its colour from form_.
    QPalette white = ok_->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    ok_->setPalette(white);
    Show_Shadow();
}

// The label is a child of the window, which deletes it and finds it again by this name. Installing
// the filter here means a new label joins in dragging and closing without further code.
QLabel* Version::Make_Label(const char* name, const QString& text, int x, int y, int width, int height) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(x, y, width, height);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Colour_Of(Version_Label_Colour));
    label->setPalette(palette);
    label->setMouseTracking(true);
    label->installEventFilter(this);
    return label;
}

// Gives null for an unknown name, so the names used in Form_Load must stay equal to those given in
// the constructor.
QLabel* Version::Label(const char* name) const { return findChild<QLabel*>(name); }

void Version::Form_Load() {
    Qt_Form_Window window(this);
    SetFormCenter(d_, s_, window);
    Draw3DLine(d_, s_, window, 120, 1680, static_cast<int32_t>(window.Width_twip()) - 240);
    Label("labProductName")->setText(QCoreApplication::applicationName());
    Label("labVersion")->setText(QString::fromStdString(d_.Program_Version));
    Label("labContact")->setText(QString::fromUtf8(Contact_Line));
    form_.Form_Load();
}

// The common way out for an OK click and for both double-click routes. form_ is told first, then
// accept() hides the dialog with the Accepted result.
void Version::Version_Quit() {
    form_.Version_Quit();
    accept();
}

void Version::Show_Shadow() {
    QPalette palette = ok_shadow_->palette();
    palette.setColor(QPalette::WindowText, Colour_Of(form_.LabOKShadow_ForeColor()));
    ok_shadow_->setPalette(palette);
}

void Version::Drag_Start(const QPoint& global) {
    // The window system moves the window when it can; otherwise the window
    // follows the pointer itself.
    QWindow* handle = windowHandle();
    // There is no handle before the native window exists, and startSystemMove returns false where
    // the platform can't do it. When it succeeds, dragging_ stays false so that Drag_Move does not
    // move the window as well.
    if (handle != nullptr && handle->startSystemMove()) return;
    dragging_ = true;
    // With the window at (100, 100) and a press at (130, 120) the offset is (30, 20); a pointer at
    // (150, 150) then puts the window at (120, 130).
    drag_offset_ = global - pos();
}

void Version::Drag_Move(const QPoint& global, Qt::MouseButtons buttons) {
    // The button is tested too, so a drag whose release never arrived does not leave the window
    // following a free pointer.
    if (dragging_ && (buttons & Qt::LeftButton)) move(global - drag_offset_);
}

// Returning true ends the event here: the label does not handle it and it is not passed up to the
// window, whose own handlers would otherwise act on it a second time.
bool Version::eventFilter(QObject* watched, QEvent* event) {
    auto* label = qobject_cast<QLabel*>(watched);
    if (label == nullptr || label->parent() != this) return QDialog::eventFilter(watched, event);
    const bool ok_label = Is_OK_Label(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!ok_label && mouse->button() == Qt::LeftButton) Drag_Start(mouse->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (ok_label) {
            form_.Pointer_Over_OK();
            Show_Shadow();
        } else {
            Drag_Move(mouse->globalPosition().toPoint(), mouse->buttons());
        }
        // The other labels and pictures leave the shadow as it is.
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        dragging_ = false;
        // The release goes to the label that was pressed even if the pointer has left it. The
        // rectangle test lets the user slide off to cancel: on a 40 x 22 label, a release at (45,
        // 10) closes nothing.
        if (ok_label && mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint()))
            Version_Quit();
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // On OK the first release has already closed the window, so a double-click there is just
        // swallowed.
        if (!ok_label) Version_Quit();
        return true;
    default: return QDialog::eventFilter(watched, event);
    }
}

void Version::paintEvent(QPaintEvent*) {
    // 256 bands of grey, black at the top to white at the bottom.
    QPainter p(this);
    const double band = height() / 256.0;
    for (int k = 0; k < 256; ++k) {
        const int top = static_cast<int>(k * band);
        // The extra pixel makes neighbouring bands overlap, so no gap or empty band arises when
        // the window is under 256 pixels high. At height 192 a band is 0.75: band 1 covers rows 0
        // and 1, and band 2 then paints over row 1.
        const int bottom = static_cast<int>((k + 1) * band) + 1;
        p.fillRect(QRect(0, top, width(), bottom - top), QColor(k, k, k));
    }
}

void Version::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Drag_Start(event->globalPosition().toPoint());
}

void Version::mouseMoveEvent(QMouseEvent* event) {
    // Reached only where no label lies under the pointer, so this is what tells form_ that the
    // pointer is off the OK labels.
    form_.Pointer_Over_Background();
    Show_Shadow();
    Drag_Move(event->globalPosition().toPoint(), event->buttons());
}

void Version::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void Version::mouseDoubleClickEvent(QMouseEvent*) { Version_Quit(); }

}  // namespace marvok
