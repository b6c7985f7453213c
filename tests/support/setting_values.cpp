#include "support/setting_values.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

namespace marvok::testing {

namespace {

template <class T>
T Uniform(std::mt19937& rng, int64_t low, int64_t high) {
    return static_cast<T>(std::uniform_int_distribution<int64_t>(low, high)(rng));
}

Setting_Value Random_Value(Setting_Kind kind, std::mt19937& rng) {
    const int bucket = Uniform<int>(rng, 0, 3);
    switch (kind) {
    case Setting_Kind::Boolean: return Uniform<int>(rng, 0, 1) == 1;
    case Setting_Kind::Integer:
        if (bucket <= 1) return Uniform<int16_t>(rng, -2, 100);
        if (bucket == 2) return Uniform<int16_t>(rng, 100, 3000);
        return Uniform<int16_t>(rng, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
    case Setting_Kind::Long:
        if (bucket <= 1) return Uniform<int32_t>(rng, 0, 0xFFFFFF);
        if (bucket == 2) return Uniform<int32_t>(rng, -2, 100);
        return Uniform<int32_t>(rng, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    case Setting_Kind::Single: {
        static constexpr std::array<float, 5> rates{1.0f, 0.5f, 0.25f, 0.125f, 2.0f};
        if (bucket == 0) return rates[Uniform<std::size_t>(rng, 0, rates.size() - 1)];
        // Within 7 significant digits, which the stored form keeps.
        return static_cast<float>(Uniform<int32_t>(rng, -79999, 79999)) / 8.0f;
    }
    case Setting_Kind::Text: break;
    }
    static const std::array<const char*, 10> fragments{"G01", "\r\n", ",", "@", "ｱｲｳ", "(", "M", " ", "a,b", "%;"};
    std::string text;
    const int count = Uniform<int>(rng, 0, 4);
    for (int i = 0; i < count; ++i) text += fragments[Uniform<std::size_t>(rng, 0, fragments.size() - 1)];
    return text;
}

}  // namespace

Setting_Value Other_Setting_Value(const Setting_Key& row, std::mt19937& rng, Definition& d, Services& s) {
    const Setting_Value default_value = row.Default(d, s);
    for (int attempt = 0; attempt < 10000; ++attempt) {
        Setting_Value v = Random_Value(row.Kind, rng);
        // An option of -1 stands for the first entry, which is the default.
        if (row.Kind == Setting_Kind::Integer && std::get<int16_t>(v) == -1 && row.Name.rfind("OP_", 0) == 0) continue;
        if (v != default_value && (!row.Accepts || row.Accepts(v, d, s))) return v;
    }
    ADD_FAILURE() << "No other value found for " << row.Name;
    return default_value;
}

void Set_Every_Setting_Away_From_Default(Definition& d, Services& s, uint32_t seed, Switches switches) {
    std::mt19937 rng(seed);
    for (const Setting_Key& row : Setting_Keys()) {
        if (row.Own_Switch != Reg_Switch::None) {
            const bool on = switches == Switches::All_On || !std::get<bool>(row.Default(d, s));
            row.Set(d, s, on);
            continue;
        }
        row.Set(d, s, Other_Setting_Value(row, rng, d, s));
    }
}

}  // namespace marvok::testing
