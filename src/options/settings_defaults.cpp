// PENDING-I16: replaced by the key table's defaults once the store lands.
#include "options/settings_defaults.h"

#include <map>
#include <string>

namespace marvok {

namespace {
const std::map<std::string, double, std::less<>>& Pending() {
    static const std::map<std::string, double, std::less<>> m{
        {"WorkSize_mm", 500},
        {"EditDeleteAdjust_code_Delete", 0},
        {"EditEndPointAdjust_code_Delete", 2}, {"EditStartPointAdjust_code_Delete", 2}, {"EditGroup_code_Delete", 1},
        {"EditEndPointAdjust_code_Move", 2}, {"EditStartPointAdjust_code_Move", 2}, {"EditGroup_code_Move", 1},
        {"EditEndPointAdjust_code_Modify", 2}, {"EditStartPointAdjust_code_Modify", 2}, {"EditGroup_code_Modify", 1},
        {"EditEndPointAdjust_code_Insert", 1}, {"EditStartPointAdjust_code_Insert", 1}, {"EditGroup_code_Insert", 1},
        {"EditEndPointAdjust_code_FileInsert", 1}, {"EditStartPointAdjust_code_FileInsert", 1}, {"EditGroup_code_FileInsert", 1},
    };
    return m;
}
double Of(std::string_view key) {
    const auto it = Pending().find(key);
    return it == Pending().end() ? 0 : it->second;
}
}  // namespace

bool Default_Boolean(Definition&, Services&, std::string_view key) { return Of(key) != 0; }
int16_t Default_Integer(Definition&, Services&, std::string_view key) { return static_cast<int16_t>(Of(key)); }
float Default_Single(Definition&, Services&, std::string_view key) { return static_cast<float>(Of(key)); }

}  // namespace marvok
