/*
 * Derives the program's folders from the environment, Qt or the executable's place.
 */
#include "common/ports/platform_info.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace marvok {

std::string Linux_Platform_Info::Data_Folder() const {
    const QString home = qEnvironmentVariable("MARVOK_HOME");
    // An empty value counts as unset; a relative one is resolved against the current directory.
    if (!home.isEmpty()) return QDir::cleanPath(QDir(home).absolutePath()).toStdString();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

std::string Linux_Platform_Info::Share_Folder() const {
    // applicationDirPath needs the application object to exist.
    if (QCoreApplication::instance() == nullptr) return {};
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/marvok").toStdString();
}

}  // namespace marvok
