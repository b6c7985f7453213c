// A text box whose key filter lets only the characters of a number in
// ("0" to "9", "+", "-", "."). Ctrl keys there are the program's shortcuts
// and nothing else: the toolkit's own meanings of them (paste, cut, undo,
// delete to the end of the line ...) would edit the box behind the filter's
// back, so the box never sees them. While the filter is on, the other ways
// round it are shut too: the toolkit's editing keys without Ctrl (paste on
// Shift+Insert ...), Paste in the box's context menu, text dropped on it and
// text composed by an input method.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QLineEdit;
class QWidget;

namespace marvok {

class Number_Box_Guard : public QObject {
    Q_OBJECT
public:
    // `keys` is the widget that receives the box's keys (the box itself, or
    // an editable list around it); `line` the line edit that holds the text.
    // `filtered` says at each event whether the key filter is on. Owned by
    // `line`.
    Number_Box_Guard(QWidget* keys, QLineEdit* line, std::function<bool()> filtered);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Filtered() const { return !filtered_ || filtered_(); }
    void Show_Context_Menu(const QPoint& global);

    QPointer<QWidget> keys_;
    QPointer<QLineEdit> line_;
    std::function<bool()> filtered_;
};

}  // namespace marvok
