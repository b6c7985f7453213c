// The per-user settings store: named texts addressed by section and key,
// under the application "Marvok". The Qt implementation keeps them in an INI
// file; tests use a recording fake. Values are the program's own texts
// ("True", "False", decimal numbers in the C locale, texts as they are).
#pragma once

#include <optional>
#include <string>

namespace marvok {

class Settings_Store {
public:
    virtual ~Settings_Store() = default;
    // The text stored under the key, or nothing when the key is missing.
    // Key names are matched in their exact letter case.
    virtual std::optional<std::string> Read(const std::string& section, const std::string& key) = 0;
    // Stores a text under the key (kept in memory until Sync).
    virtual void Write(const std::string& section, const std::string& key, const std::string& text) = 0;
    // Writes what was stored to the store's file; False when that failed
    // (the file as it was before is left whole).
    virtual bool Sync() = 0;
    // Where the store lives, as the operator would look for it (a file path).
    virtual std::string Location() const = 0;
};

}  // namespace marvok
