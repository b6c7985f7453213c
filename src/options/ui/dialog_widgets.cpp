/*
 * Builds controls for settings pages and keeps user actions apart from redrawing. Typing, arrow
 * clicks and option clicks leave as signals carrying the text or an index where one is needed,
 * while the Show functions write state back with signals blocked. A listener acts on the signal,
 * then shows the resulting state.
 */
#include "options/ui/dialog_widgets.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QSignalBlocker>

namespace marvok {

// ---- Up-down ------------------------------------------------------------------

Up_Down_Box::Up_Down_Box(QWidget* parent)
    : QWidget(parent), text_(new QLineEdit(this)), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setObjectName(QStringLiteral("Up"));
    down_->setObjectName(QStringLiteral("Down"));
    up_->setFocusPolicy(Qt::NoFocus);
    down_->setFocusPolicy(Qt::NoFocus);
    connect(text_, &QLineEdit::textEdited, this, &Up_Down_Box::Text_Edited);
    connect(up_, &QToolButton::clicked, this, &Up_Down_Box::Up_Clicked);
    connect(down_, &QToolButton::clicked, this, &Up_Down_Box::Down_Clicked);
}

void Up_Down_Box::Show_Text(const QString& text) {
    // Equal text returns early, so showing what was just typed leaves the selection and undo
    // history alone. Otherwise the cursor is kept within the new length: cursor 5 with a
    // 3-character text becomes 3.
    if (text_->text() == text) return;
    const QSignalBlocker blocker(text_);
    const int cursor = text_->cursorPosition();
    text_->setText(text);
    text_->setCursorPosition(std::min<int>(cursor, static_cast<int>(text.size())));
}

void Up_Down_Box::Set_Arrows_Enabled(bool enabled) {
    up_->setEnabled(enabled);
    down_->setEnabled(enabled);
}

void Up_Down_Box::Set_Tool_Tips(const QString& box_tip, const QString& arrows_tip) {
    text_->setToolTip(box_tip);
    up_->setToolTip(arrows_tip);
    down_->setToolTip(arrows_tip);
}

void Up_Down_Box::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The arrows stand right of the box, one above the other.
    const int h = height();
    // At height 25 the arrows are max(12, 15) = 15 pixels wide; the upper is 12 pixels high and
    // the lower 13, so an odd height leaves no gap.
    const int arrow_width = std::max(12, h * 3 / 5);
    text_->setGeometry(0, 0, width() - arrow_width, h);
    up_->setGeometry(width() - arrow_width, 0, arrow_width, h / 2);
    down_->setGeometry(width() - arrow_width, h / 2, arrow_width, h - h / 2);
}

// ---- Option-button arrays ---------------------------------------------------------

Option_Button_Array::Option_Button_Array(QObject* parent) : QObject(parent), group_(new QButtonGroup(this)) {
    // With exclusion off, a click toggles its button and leaves the neighbours alone, so the
    // listener must show the whole choice again afterwards.
    group_->setExclusive(false);
    connect(group_, &QButtonGroup::idClicked, this, &Option_Button_Array::Clicked);
}

QRadioButton* Option_Button_Array::Add(int index, const QString& caption, const QString& tool_tip,
                                       QWidget* container) {
    auto* button = new QRadioButton(caption, container);
    button->setAutoExclusive(false);
    button->setToolTip(tool_tip);
    group_->addButton(button, index);
    return button;
}

QRadioButton* Option_Button_Array::Button(int index) const {
    return qobject_cast<QRadioButton*>(group_->button(index));
}

void Option_Button_Array::Show_Selected(int index, bool selected) {
    QRadioButton* button = Button(index);
    if (button == nullptr) return;
    const QSignalBlocker blocker(button);
    button->setChecked(selected);
}

// ---- Check boxes ---------------------------------------------------------------------

QCheckBox* Make_Check_Box(const Check_Box_Row& row, QWidget* parent) {
    auto* box = new QCheckBox(QString::fromStdString(row.Caption), parent);
    box->setObjectName(QString::fromStdString(row.Name));
    if (!row.Tool_Tip.empty()) box->setToolTip(QString::fromStdString(row.Tool_Tip));
    return box;
}

QString Wrapped_Caption(const QString& caption, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    QString wrapped;
    QString line;
    for (const QChar c : caption) {
        // The empty-line test gives a character wider than the width its own line, with no blank
        // line before it. At width 30 with 12-pixel characters, ABCDE becomes AB, CD and E.
        if (!line.isEmpty() && metrics.horizontalAdvance(line + c) > width) {
            wrapped += line + QLatin1Char('\n');
            line.clear();
        }
        line += c;
    }
    return wrapped + line;
}

}  // namespace marvok
