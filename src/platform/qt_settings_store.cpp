#include "platform/qt_settings_store.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

namespace marvok {

namespace {

QString Key_Path(const std::string& section, const std::string& key) {
    return QString::fromStdString(section) + "/" + QString::fromStdString(key);
}

}  // namespace

QString Settings_File_Path() {
    const QString home = qEnvironmentVariable("MARVOK_HOME");
    if (!home.isEmpty()) return QDir(home).filePath("Marvok.ini");
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath("Marvok/Marvok.ini");
}

Qt_Settings_Store::Qt_Settings_Store(const QString& file_path) : settings_(file_path, QSettings::IniFormat) {}

std::optional<std::string> Qt_Settings_Store::Read(const std::string& section, const std::string& key) {
    const QVariant value = settings_.value(Key_Path(section, key));
    if (!value.isValid()) return std::nullopt;
    // A hand-edited value with unquoted commas reads as a list: it was one text.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(',').toStdString();
    if (!value.canConvert<QString>()) return std::nullopt;
    return value.toString().toStdString();
}

void Qt_Settings_Store::Write(const std::string& section, const std::string& key, const std::string& text) {
    settings_.setValue(Key_Path(section, key), QString::fromStdString(text));
}

bool Qt_Settings_Store::Sync() {
    settings_.sync();
    return settings_.status() == QSettings::NoError;
}

std::string Qt_Settings_Store::Location() const { return settings_.fileName().toStdString(); }

}  // namespace marvok
