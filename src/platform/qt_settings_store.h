// The settings store as an INI file through QSettings: Marvok.ini in the
// folder named by MARVOK_HOME, or ~/.config/Marvok/ otherwise. Sections are
// INI sections; values are written as plain texts and read back as texts.
#pragma once

#include <QSettings>
#include <QString>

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
    // only when complete.
    bool Sync() override;
    std::string Location() const override;

private:
    QSettings settings_;
};

}  // namespace marvok
