#include "platform/qt_settings_store.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>
#include <QVariant>

namespace marvok {

namespace {

QString Key_Path(const std::string& section, const std::string& key) {
    return QString::fromStdString(section) + "/" + QString::fromStdString(key);
}

std::optional<QString> Value_Text(const QSettings& settings, const QString& path) {
    const QVariant value = settings.value(path);
    if (!value.isValid()) return std::nullopt;
    // A hand-edited value with unquoted commas reads as a list: it was one text.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(',');
    if (!value.canConvert<QString>()) return std::nullopt;
    return value.toString();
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
    const std::optional<QString> text = Value_Text(settings_, Key_Path(section, key));
    if (!text) return std::nullopt;
    return text->toStdString();
}

void Qt_Settings_Store::Write(const std::string& section, const std::string& key, const std::string& text) {
    const QString path = Key_Path(section, key);
    const QString value = QString::fromStdString(text);
    settings_.setValue(path, value);
    written_[path] = value;
}

bool Qt_Settings_Store::Sync() {
    settings_.sync();
    if (settings_.status() == QSettings::NoError) return true;
    // A file that could not be parsed when read is rewritten whole by the
    // sync; only the file itself tells whether that write succeeded. It is
    // read through a copy: every QSettings of the same file shares the
    // values held in memory, written or not.
    QFile file(settings_.fileName());
    if (!file.open(QIODevice::ReadOnly)) return false;
    QTemporaryFile copy;
    if (!copy.open() || copy.write(file.readAll()) < 0 || !copy.flush()) return false;
    const QSettings on_disk(copy.fileName(), QSettings::IniFormat);
    for (const auto& [path, value] : written_) {
        if (Value_Text(on_disk, path) != value) return false;
    }
    return true;
}

std::string Qt_Settings_Store::Location() const { return settings_.fileName().toStdString(); }

}  // namespace marvok
