#include "common/ui/number_box_guard.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

#include <memory>

namespace marvok {

namespace {

// The toolkit's editing keys that may come without Ctrl on some platforms.
bool Is_Editing_Key(const QKeyEvent& key) {
    for (const QKeySequence::StandardKey k :
         {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo,
          QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord, QKeySequence::DeleteEndOfLine,
          QKeySequence::DeleteCompleteLine})
        if (key.matches(k)) return true;
    switch (key.key()) {
    case Qt::Key_Paste:
    case Qt::Key_Cut:
    case Qt::Key_Undo:
    case Qt::Key_Redo: return true;
    default: return false;
    }
}

}  // namespace

Number_Box_Guard::Number_Box_Guard(QWidget* keys, QLineEdit* line, std::function<bool()> filtered)
    : QObject(line), keys_(keys), line_(line), filtered_(std::move(filtered)) {
    keys->installEventFilter(this);
    if (static_cast<QWidget*>(line) != keys) line->installEventFilter(this);
}

bool Number_Box_Guard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (watched != keys_ && watched != line_) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        // The shortcut dispatcher, which watches the whole application, has
        // seen the key before the box would.
        const bool ctrl = (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
        if (ctrl) return true;
        return Filtered() && event->type() == QEvent::KeyPress && Is_Editing_Key(*key);
    }
    case QEvent::ContextMenu:
        if (watched != line_ || !Filtered()) return false;
        Show_Context_Menu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (watched != line_ || !Filtered()) return false;
        event->ignore();
        return true;
    case QEvent::InputMethod:
        return Filtered();
    default: return false;
    }
}

void Number_Box_Guard::Show_Context_Menu(const QPoint& global) {
    // The box's own menu, less what would put text into it unchecked.
    const std::unique_ptr<QMenu> menu(line_->createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        const QString name = action->objectName();
        if (name == QLatin1String("edit-paste") || name == QLatin1String("edit-undo") ||
            name == QLatin1String("edit-redo"))
            action->setEnabled(false);
    }
    menu->exec(global);
}

}  // namespace marvok
