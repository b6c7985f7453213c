#include "options/settings_defaults.h"

#include <string>
#include <variant>

#include "common/logs/error_message.h"
#include "files/settings_keys.h"

namespace marvok {

namespace {

// The key's default from the table. A key the table does not hold, or of
// another kind, is a fault of the caller: it is reported, and the kind's
// zero value stands in.
template <class T>
T Default_Of(Definition& d, Services& s, std::string_view key) {
    const Setting_Key* row = Find_Setting_Key(key);
    if (row != nullptr && row->Default) {
        const Setting_Value value = row->Default(d, s);
        if (const T* typed = std::get_if<T>(&value)) return *typed;
    }
    Programming_Error_Message(d, s, "Settings_Defaults:Default_Of", "", std::string(key) + "の既定値");
    return T{};
}

}  // namespace

bool Default_Boolean(Definition& d, Services& s, std::string_view key) { return Default_Of<bool>(d, s, key); }

int16_t Default_Integer(Definition& d, Services& s, std::string_view key) { return Default_Of<int16_t>(d, s, key); }

int32_t Default_Long(Definition& d, Services& s, std::string_view key) { return Default_Of<int32_t>(d, s, key); }

float Default_Single(Definition& d, Services& s, std::string_view key) { return Default_Of<float>(d, s, key); }

std::string Default_Text(Definition& d, Services& s, std::string_view key) { return Default_Of<std::string>(d, s, key); }

}  // namespace marvok
