/*
 * Turns clock times into text of a fixed layout, whatever the locale.
 */
#include "common/ports/ports.h"

#include <cstdio>

namespace marvok {

std::string Long_Time_Text(const Clock_Time& t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d:%02d:%02d", t.Hour, t.Minute, t.Second);
    return buffer;
}

std::string General_Date_Text(const Clock_Time& t) {
    char buffer[48];
    // Only the hour is unpadded: 9:05:00 on 1 January 2000 gives "2000/01/01 9:05:00".
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d %d:%02d:%02d", t.Year, t.Month, t.Day,
                  t.Hour, t.Minute, t.Second);
    return buffer;
}

}  // namespace marvok
