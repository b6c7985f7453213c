#include "platform/qt_file_chooser.h"

#include <QFileDialog>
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
    if (!Run(dialog)) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
    return chosen.front().toStdString();
}

bool Qt_File_Chooser::Run(QFileDialog& dialog) { return dialog.exec() == QDialog::Accepted; }

}  // namespace marvok
