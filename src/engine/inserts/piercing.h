// Where a closed contour (a circle or a long hole) is pierced, as inserting
// and modifying it both work it out.
#pragma once

#include <cstdint>

namespace marvok {

// The values of the piercing option slot.
inline constexpr int16_t Pierce_Inside = 0;
inline constexpr int16_t Pierce_On = 1;
inline constexpr int16_t Pierce_Outside = 2;

// The length of a pierce line; below this radius an inside pierce starts at
// the centre.
inline constexpr float Pierce_Length_mm = 3.0f;

inline constexpr const char* Piercing_Description =
    "加工ｵﾌﾟｼｮﾝ(operation_option_form.ComboOption(ﾋﾟｱｼﾝｸﾞの位置点).ListIndex)の設定";

}  // namespace marvok
