// Controls the settings pages are built from: the up-down box (a free-text
// box with two arrow buttons, which must take any text), a column of check
// boxes made from their rows, and option-button arrays whose ids are the
// array indexes.
#pragma once

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>
#include <vector>

#include "options/dialog_controls.h"

class QCheckBox;

namespace marvok {

// The up-down: its arrows are separate from the box, so the box takes any
// text; what an arrow does is the model's.
class Up_Down_Box : public QWidget {
    Q_OBJECT

public:
    explicit Up_Down_Box(QWidget* parent = nullptr);
    QLineEdit* Text_Box() const { return text_; }
    QToolButton* Up_Button() const { return up_; }
    QToolButton* Down_Button() const { return down_; }
    // The text shown, without a change reaching the model.
    void Show_Text(const QString& text);
    void Set_Arrows_Enabled(bool enabled);
    void Set_Tool_Tips(const QString& box_tip, const QString& arrows_tip);

signals:
    void Text_Edited(const QString& text);
    void Up_Clicked();
    void Down_Clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* text_;
    QToolButton* up_;
    QToolButton* down_;
};

// Option buttons of one array, in a QButtonGroup whose ids are the array's
// indexes. An array may span several frames, each frame holding one choice,
// so the group only carries the clicks: which buttons are selected is the
// model's, shown again after every click.
class Option_Button_Array : public QObject {
    Q_OBJECT

public:
    explicit Option_Button_Array(QObject* parent = nullptr);
    // Adds the button of index `index` to a container.
    QRadioButton* Add(int index, const QString& caption, const QString& tool_tip, QWidget* container);
    QRadioButton* Button(int index) const;
    QButtonGroup* Group() const { return group_; }
    // Shows button `index` selected, without a click reaching the model.
    void Show_Selected(int index, bool selected);

signals:
    void Clicked(int index);

private:
    QButtonGroup* group_;
};

// A check box made from its row: its caption, tool tip and name.
QCheckBox* Make_Check_Box(const Check_Box_Row& row, QWidget* parent);

// The caption broken into lines no wider than `width` pixels in the font,
// between any two characters (Japanese has no blanks to break at).
QString Wrapped_Caption(const QString& caption, const QFont& font, int width);

}  // namespace marvok
