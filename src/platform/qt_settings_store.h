// The settings store as an INI file through QSettings: Marvok.ini in the
// folder named by MARVOK_HOME, or ~/.config/Marvok/ otherwise. Sections are
// INI sections; values are written as plain texts and read back as texts.
#pragma once

#include <QSettings>
#include <QString>

#include <map>

#include "common/ports/settings_store.h"

namespace marvok {

// The store's file: $MARVOK_HOME/Marvok.ini when MARVOK_HOME is set, else
// Marvok/Marvok.ini in the user's configuration folder.
QString Settings_File_Path();

class Qt_Settings_Store : public Settings_Store {
public:
    explicit Qt_Settings_Store(const QString& file_path = Settings_File_Path());
    std::optional<std::string> Read(const std::string& section, const std::string& key) override;
    void Write(const std::string& section, const std::string& key, const std::string& text) override;
    // QSettings writes through a temporary file that replaces the old one
    // only when complete. Its status keeps a format fault of the read for
    // good, so after one the write is judged by what the file now holds:
    // every value written reads back as written.
    bool Sync() override;
    std::string Location() const override;

private:
    QSettings settings_;
    // Every value written through this store, by key path.
    std::map<QString, QString> written_;
};

}  // namespace marvok
