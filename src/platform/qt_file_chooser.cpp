#include "platform/qt_file_chooser.h"

#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QRegularExpression>

namespace marvok {

namespace {

// The patterns of one filter entry, each in its own, lower and upper case,
// without repeats.
QStringList Both_Cases(const QString& patterns) {
    QStringList out;
    for (const QString& raw : patterns.split(';', Qt::SkipEmptyParts)) {
        const QString pattern = raw.trimmed();
        for (const QString& one : {pattern, pattern.toLower(), pattern.toUpper()})
            if (!one.isEmpty() && !out.contains(one)) out.push_back(one);
    }
    return out;
}

// Sizes the list of Qt's own dialog so that every column can be read: the
// size, type and date columns as wide as their texts, the name taking the
// rest. The dialog builds its list only as it is shown (and restores the
// columns it remembers then), so the columns are set at the show.
class Readable_Columns : public QObject {
public:
    explicit Readable_Columns(QFileDialog& dialog) : QObject(&dialog) { dialog.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || done_) return false;
        auto* view = watched->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (view == nullptr) return false;  // a dialog of the desktop: its own look
        done_ = true;
        QHeaderView* header = view->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        return false;
    }

private:
    bool done_ = false;
};

// Room for a name of some length beside the size, type and date.
constexpr int Dialog_Width = 760, Dialog_Height = 480;

void Make_Readable(QFileDialog& dialog) {
    new Readable_Columns(dialog);
    dialog.resize(dialog.size().expandedTo(QSize(Dialog_Width, Dialog_Height)));
}

}  // namespace

QStringList Qt_Name_Filters(const std::string& filter) {
    static const QRegularExpression trailing_patterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        description.remove(trailing_patterns);
        filters.push_back(description.trimmed() + " (" + Both_Cases(parts[i + 1]).join(' ') + ")");
    }
    return filters;
}

std::optional<std::string> Qt_File_Chooser::Open_File(const std::string& title, const std::string& filter) {
    QFileDialog dialog(parent_, QString::fromStdString(title));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(Qt_Name_Filters(filter));
    Make_Readable(dialog);
    if (!Run(dialog)) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
    return chosen.front().toStdString();
}

std::optional<std::string> Qt_File_Chooser::Save_File(const std::string& title, const std::string& filter,
                                                      const std::string& preset_name) {
    QFileDialog dialog(parent_, QString::fromStdString(title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setDefaultSuffix(QString());
    dialog.setNameFilters(Qt_Name_Filters(filter));
    if (!preset_name.empty()) dialog.selectFile(QString::fromStdString(preset_name));
    Make_Readable(dialog);
    if (!Run(dialog)) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
    return chosen.front().toStdString();
}

bool Qt_File_Chooser::Run(QFileDialog& dialog) { return dialog.exec() == QDialog::Accepted; }

}  // namespace marvok
