// The program's own tool-tip: one label shown just below the pointer, on
// top of every window and without taking the focus. Loaded once with the
// main window and kept for the whole run; an empty text hides it.
#pragma once

#include <QLabel>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <string>

namespace marvok {

class ToolTip : public QWidget {
    Q_OBJECT
public:
    // Loads the tool-tip: off the screen, in the desktop's tool-tip colours,
    // with no text and hidden.
    explicit ToolTip(QWidget* owner = nullptr);

    // The text now set ("" when hidden).
    std::string ShowToolTip() const { return ToolTip_String; }
    // Shows the text just below the pointer, or hides the tool-tip for "".
    // The same text again does nothing, so the tool-tip does not follow the
    // pointer while its text stays.
    void Set_ShowToolTip(const std::string& text);

    // The owner it stays above; null makes it a free window again. It keeps
    // its place and its kind either way.
    void Set_Owner(QWidget* owner);

    QLabel* labToolTip() const { return label_; }
    // Where the pointer is, in screen pixels; tests put it where they need.
    void Set_Pointer_Position(std::function<QPoint()> position) { pointer_ = std::move(position); }

private:
    QLabel* label_;
    std::string ToolTip_String;
    std::function<QPoint()> pointer_;
};

}  // namespace marvok
