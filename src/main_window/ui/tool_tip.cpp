/*
 * Shows a short text in a small window of its own below the pointer, without taking the focus.
 * Setting a text places and shows it; setting an empty one hides it.
 */
#include "main_window/ui/tool_tip.h"

#include <QCursor>
#include <QPalette>

#include "common/ui/image_surface.h"
#include "common/ui/qt_form_window.h"

namespace marvok {

namespace {

constexpr Qt::WindowFlags Tool_Tip_Flags = Qt::ToolTip | Qt::FramelessWindowHint;
// The tool-tip's top lies this far below the pointer.
constexpr int Below_Pointer_twip = 300;
// Where it waits before its first text: off the screen.
constexpr int Parked_twip = -3000;

}  // namespace

ToolTip::ToolTip(QWidget* owner)
    : QWidget(owner, Tool_Tip_Flags), label_(new QLabel(this)), pointer_([] { return QCursor::pos(); }) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    move(Parked_twip / Twips_Per_Pixel, Parked_twip / Twips_Per_Pixel);
    label_->move(0, 0);
    label_->setAutoFillBackground(true);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
    label_->setPalette(palette);
    raise();
    Set_ShowToolTip("");
    hide();
}

void ToolTip::Set_ShowToolTip(const std::string& text) {
    // Repeating the same text returns early, so the tip stays where it first appeared instead of
    // following the pointer.
    if (text == ToolTip_String) return;
    ToolTip_String = text;
    if (text.empty()) {
        hide();
        return;
    }
    const QPoint at = pointer_();
    label_->setText(QString::fromStdString(text));
    label_->adjustSize();
    // The window takes the label's new size before Keep_On_Screen runs, which needs the final size
    // and position.
    resize(label_->size());
    move(at.x(), at.y() + Below_Pointer_twip / Twips_Per_Pixel);
    Keep_On_Screen(*this);
    show();
    raise();
}

// setParent() hides the window and resets its position, so both are saved before and restored
// after.
void ToolTip::Set_Owner(QWidget* owner) {
    const QPoint at = pos();
    const bool visible = isVisible();
    setParent(owner, Tool_Tip_Flags);
    move(at);
    if (visible) show();
}

}  // namespace marvok
