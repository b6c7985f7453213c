/*
 * Draws the status bar's small pictures in code, so no image files are needed. Status_Picture
 * chooses a drawing by key, and each drawing starts from the transparent square made by Blank. A
 * new pixmap is painted on every call; nothing is cached.
 */
#include "main_window/ui/status_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace marvok {

namespace {

constexpr int Side = 16;

QPixmap Blank() {
    QPixmap pixmap(Side, Side);
    // A new QPixmap has undefined contents, so it must be filled before anything is drawn on it.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap Mouse() {
    QPixmap pixmap = Blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(235, 235, 235));
    // The half coordinates centre the one-pixel pen on whole pixels, which keeps straight edges
    // sharp under antialiasing.
    p.drawRoundedRect(QRectF(4.5, 2.5, 8, 12), 4, 4);
    p.drawLine(QPointF(4.5, 7.5), QPointF(12.5, 7.5));
    p.drawLine(QPointF(8.5, 2.5), QPointF(8.5, 7.5));
    return pixmap;
}

QPixmap Hint() {
    QPixmap pixmap = Blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 120, 0), 1));
    p.setBrush(QColor(255, 230, 60));
    p.drawEllipse(QRectF(3.5, 1.5, 9, 9));
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(6, 10.5, 4, 4));
    return pixmap;
}

QPixmap Wait() {
    QPixmap pixmap = Blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 60, 20), 1));
    p.drawLine(QPointF(3.5, 1.5), QPointF(12.5, 1.5));
    p.drawLine(QPointF(3.5, 14.5), QPointF(12.5, 14.5));
    // One closed outline makes both halves of the glass: it passes through (8, 8) twice, so the
    // two triangles meet there.
    QPainterPath glass;
    glass.moveTo(4.5, 2);
    glass.lineTo(11.5, 2);
    glass.lineTo(8, 8);
    glass.lineTo(11.5, 14);
    glass.lineTo(4.5, 14);
    glass.lineTo(8, 8);
    glass.closeSubpath();
    p.setBrush(QColor(250, 220, 140));
    p.drawPath(glass);
    return pixmap;
}

}  // namespace

QStringList Status_Picture_Keys() { return {"Mouse", "Hint", "Wait", "No_Picture"}; }

// An unknown key gives the same transparent square as "No_Picture", never a null pixmap.
QPixmap Status_Picture(const QString& key) {
    if (key == "Mouse") return Mouse();
    if (key == "Hint") return Hint();
    if (key == "Wait") return Wait();
    return Blank();
}

}  // namespace marvok
