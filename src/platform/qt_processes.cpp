/*
 * Starts programs, reads environment variables and locates executables through Qt, converting
 * between std::string and QString on the way.
 */
#include "platform/qt_processes.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace marvok {

bool Qt_Processes::Start_Detached(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& a : arguments) list << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), list);
}

// An unset variable and an empty one both give an empty string.
std::string Qt_Processes::Environment(const std::string& name) const {
    return qEnvironmentVariable(name.c_str()).toStdString();
}

std::string Qt_Processes::Find_Executable(const std::string& name) const {
    const QString program = QString::fromStdString(name);
    if (program.contains('/')) {
        const QFileInfo file(program);
        // A relative path is resolved against the current directory, not PATH; a failed check
        // gives an empty string.
        return file.isFile() && file.isExecutable() ? file.absoluteFilePath().toStdString() : std::string();
    }
    return QStandardPaths::findExecutable(program).toStdString();
}

}  // namespace marvok
